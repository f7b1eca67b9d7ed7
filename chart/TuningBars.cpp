#include "chart/TuningBars.h"

#include "acoustics/NoteTargets.h"
#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kMargin = 50;
constexpr double kScaleLeft = 190;
constexpr double kScaleRight = 445;
constexpr double kScaleCents = 100;
constexpr double kRowHeight = kTuningRowHeight;
constexpr double kFingeringGap = 14;
constexpr double kBarHeight = 9;
// Every figure a maker reads off the page, at least this size.
constexpr int kFigureFont = 9;
static_assert(kTuningFingeringHeight == 2 * kRowHeight + kFingeringGap);

double XOf(double cents) {
    const double clipped = std::clamp(cents, -kScaleCents, kScaleCents);
    return (kScaleLeft + kScaleRight) / 2 + clipped / kScaleCents * (kScaleRight - kScaleLeft) / 2;
}

QString SignedCents(double cents) {
    return QStringLiteral("%1 c").arg(SignedRounded(cents, 1));
}

void PaintScale(QPainter& painter, double top, double bottom) {
    painter.setFont(PageFont(kFigureFont));
    for (int cents = -100; cents <= 100; cents += 25) {
        const double x = XOf(cents);
        painter.setPen(QPen(cents == 0 ? Qt::black : Qt::gray, cents == 0 ? 1 : 0.4,
                            cents == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(x, top - 12), QPointF(x, bottom));
        const QString label = cents > 0 ? QStringLiteral("+%1").arg(cents) : QString::number(cents);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(x - painter.fontMetrics().horizontalAdvance(label) / 2.0, top - 16), label);
    }
    painter.drawText(QPointF(kMargin, top - 16), Pages::tr("cents off the target"));
}

// A bar from 0 to `cents`, filled for the target bore and open for the measured one; beyond the
// scale it ends in an arrow.
void PaintBar(QPainter& painter, double cents, double y, bool measured) {
    const double zero = XOf(0);
    const double end = XOf(cents);
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(measured ? QBrush(Qt::white) : QBrush(Qt::darkGray));
    painter.drawRect(QRectF(std::min(zero, end), y, std::abs(end - zero), kBarHeight));
    if (std::abs(cents) > kScaleCents) {
        const double tip = end + (cents > 0 ? 7 : -7);
        QPainterPath arrow;
        arrow.moveTo(end, y - 1.5);
        arrow.lineTo(tip, y + kBarHeight / 2);
        arrow.lineTo(end, y + kBarHeight + 1.5);
        arrow.closeSubpath();
        painter.setBrush(Qt::black);
        painter.drawPath(arrow);
    }
    painter.setBrush(Qt::NoBrush);
}

// What the flute played, where a note was played: a black diamond on the row's scale, over its
// bars, so that the model's prediction and the played note are read side by side.
void PaintPlayed(QPainter& painter, double cents, double y, double height) {
    const double x = XOf(cents);
    const double middle = y + height / 2;
    QPainterPath diamond;
    diamond.moveTo(x, middle - 5);
    diamond.lineTo(x + 4, middle);
    diamond.lineTo(x, middle + 5);
    diamond.lineTo(x - 4, middle);
    diamond.closeSubpath();
    painter.setPen(QPen(Qt::white, 0.8));
    painter.setBrush(Qt::black);
    painter.drawPath(diamond);
    painter.setBrush(Qt::NoBrush);
}

void PaintRow(QPainter& painter, const TuningRow& row, double y, bool withMeasured) {
    painter.setPen(Qt::black);
    painter.setFont(PageFont(10));
    const QString name =
        Pages::tr("%1 %2", "fingering and register")
            .arg(FingeringLabel(row.fingering->name), RegisterName(row.registerNumber));
    painter.drawText(QPointF(kMargin, y + 10), name);
    // The target after the name, however long a fingerings file's name is.
    const double after = kMargin + painter.fontMetrics().horizontalAdvance(name) + 6;
    painter.setFont(PageFont(kFigureFont));
    painter.drawText(
        QPointF(std::max(kMargin + 60, after), y + 10),
        QStringLiteral("%1  %2 Hz").arg(NoteText(row.note)).arg(row.targetHz, 0, 'f', 1));
    const auto paintOne = [&](std::optional<double> cents, std::optional<double> hz, double at,
                              bool measured) {
        QString text = Pages::tr("none");
        if (cents) {
            PaintBar(painter, *cents, at, measured);
            text = QStringLiteral("%1  %2 Hz").arg(SignedCents(*cents)).arg(*hz, 0, 'f', 1);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(kScaleRight + 14, at + kBarHeight - 0.5), text);
    };
    paintOne(row.Cents(), row.hz, y + 1, false);
    if (withMeasured)
        paintOne(row.MeasuredCents(), row.measuredHz, y + 2 + kBarHeight, true);
    if (const std::optional<double> played = row.PlayedCents())
        PaintPlayed(painter, *played, y + 1, withMeasured ? 2 * kBarHeight + 1 : kBarHeight);
    // A rival of kan under its values, in the gap before the next fingering.
    if (row.rivalHz)
        painter.drawText(QPointF(kScaleRight + 14,
                                 y + (withMeasured ? 3 : 2) * (kBarHeight + 2) + kBarHeight - 0.5),
                         QStringLiteral("‡ %1 Hz").arg(*row.rivalHz, 0, 'f', 1));
}

// A fingering's two registers, and its octave balance under them.
void PaintFingering(QPainter& painter, const TuningRow& otsu, const TuningRow& kan, double y,
                    bool withMeasured, const BarNames& names) {
    PaintRow(painter, otsu, y, withMeasured);
    PaintRow(painter, kan, y + kRowHeight, withMeasured);
    painter.setFont(PageFont(kFigureFont));
    painter.setPen(Qt::black);
    const std::optional<double> balance = OctaveBalance(otsu, kan);
    const QString text =
        Pages::tr("octave %1").arg(balance ? SignedCents(*balance) : Pages::tr("none"));
    QString open;
    if (withMeasured)
        if (const std::optional<double> measured = MeasuredOctaveBalance(otsu, kan))
            open = names.openBalance.arg(SignedCents(*measured));
    // Left of the scale: on a second line where one would reach it.
    const double room = kScaleLeft - 6 - kMargin;
    const double baseline = y + 2 * kRowHeight - 4;
    if (painter.fontMetrics().horizontalAdvance(text + open) <= room) {
        painter.drawText(QPointF(kMargin, baseline), text + open);
    } else {
        painter.drawText(QPointF(kMargin, baseline), text);
        // The second line without the mark that joined it to the first (", " or "、").
        const qsizetype mark = open.startsWith(QLatin1String(", ")) ? 2
                               : open.startsWith(QChar(0x3001))     ? 1
                                                                    : 0;
        painter.drawText(QPointF(kMargin, baseline + painter.fontMetrics().height()),
                         open.mid(mark));
    }
}

double PaintLegend(QPainter& painter, double legend, const TuningBars& bars,
                   std::span<const TuningRow> rows) {
    const bool withMeasured = bars.withOpen;
    const BarNames& names = bars.names;
    painter.setFont(PageFont(kFigureFont));
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::darkGray);
    painter.drawRect(QRectF(kMargin, legend - 7, 14, kBarHeight));
    painter.setBrush(Qt::white);
    if (withMeasured)
        painter.drawRect(QRectF(kMargin + 120, legend - 7, 14, kBarHeight));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPointF(kMargin + 20, legend), names.filled);
    if (withMeasured)
        painter.drawText(QPointF(kMargin + 140, legend), names.open);
    painter.drawText(QPointF(kMargin, legend + 16),
                     bars.offGoals
                         ? Pages::tr("Cents off the notes aimed at, as page 1 says; octave = kan − "
                                     "otsu. Bars beyond ±100 c end in an arrow.")
                         : Pages::tr("Cents off the equal-tempered note; octave = kan − otsu. Bars "
                                     "beyond ±100 c end in an arrow."));
    painter.drawText(QPointF(kMargin, legend + 28),
                     Pages::tr("The air column only: meri, kari and the player move a note by "
                               "tens of cents."));
    double next = legend + 40;
    const bool played = std::any_of(rows.begin(), rows.end(),
                                    [](const TuningRow& row) { return row.playedHz.has_value(); });
    if (played) {
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(kMargin, next),
            Pages::tr("◆ (on the scale): what the flute played, where it was played."));
        next += 12;
    }
    const bool rivals = std::any_of(rows.begin(), rows.end(),
                                    [](const TuningRow& row) { return row.rivalHz.has_value(); });
    if (!rivals)
        return next - 8;
    painter.drawText(QPointF(kMargin, next),
                     Pages::tr("‡ Hz: another resonance as strong as kan's; the flute may sound "
                               "it instead."));
    return next + 4;
}

} // namespace

double PaintTuningBars(QPainter& painter, const TuningBars& bars, std::span<const TuningRow> rows) {
    const double bottom = bars.top + double(rows.size() / 2) * kTuningFingeringHeight;
    PaintScale(painter, bars.top, bottom - kFingeringGap);
    double y = bars.top;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        PaintFingering(painter, rows[i], rows[i + 1], y, bars.withOpen, bars.names);
        y += kTuningFingeringHeight;
    }
    return PaintLegend(painter, bottom + 16, bars, rows);
}

} // namespace tolvane
