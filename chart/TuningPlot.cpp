#include "chart/TuningPlot.h"

#include "acoustics/NoteTargets.h"
#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/SunItems.h"
#include "chart/TwoDecimals.h"
#include "curve/SheetPages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using sheet::kPageHeight;
using sheet::kPageWidth;

constexpr double kMargin = 50;
constexpr double kScaleLeft = 190;
constexpr double kScaleRight = 445;
constexpr double kScaleCents = 100;
constexpr double kRowsTop = 175;
constexpr double kRowHeight = 24;
constexpr double kFingeringGap = 14;
constexpr double kBarHeight = 7;

double XOf(double cents) {
    const double clipped = std::clamp(cents, -kScaleCents, kScaleCents);
    return (kScaleLeft + kScaleRight) / 2 + clipped / kScaleCents * (kScaleRight - kScaleLeft) / 2;
}

QString SignedCents(double cents) {
    return QStringLiteral("%1%2 c").arg(cents >= 0 ? "+" : "").arg(cents, 0, 'f', 1);
}

void PaintHeader(QPainter& painter, const TuningPage& page) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(PageFont(16));
    painter.drawText(
        QPointF(kMargin, kMargin + 12),
        QStringLiteral("Tolvane  %1  %2 寸  tuning").arg(PlainSunItemText(page.sun)).arg(page.sun));
    painter.setFont(PageFont(10));
    QStringList inputs{CoefficientCaption(page.coefficient), ProfileCaption(page.profileName)};
    if (!page.measuredName.isEmpty())
        inputs << QStringLiteral("measured %1").arg(page.measuredName);
    painter.drawText(QPointF(kMargin, kMargin + 34), CaptionLine(inputs));
    painter.drawText(
        QPointF(kMargin, kMargin + 50),
        CaptionLine({QStringLiteral("flute length %1 mm (%2)")
                         .arg(TwoDecimals(page.lengthMm), LengthOrigin(page.pitchLength)),
                     PlayingCaption(page.playing)}));
    painter.drawLine(QPointF(kMargin, kMargin + 62), QPointF(kPageWidth - kMargin, kMargin + 62));
}

void PaintScale(QPainter& painter, double bottom) {
    painter.setFont(PageFont(8));
    for (int cents = -100; cents <= 100; cents += 25) {
        const double x = XOf(cents);
        painter.setPen(QPen(cents == 0 ? Qt::black : Qt::gray, cents == 0 ? 1 : 0.4,
                            cents == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(x, kRowsTop - 12), QPointF(x, bottom));
        const QString label = cents > 0 ? QStringLiteral("+%1").arg(cents) : QString::number(cents);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(x - painter.fontMetrics().horizontalAdvance(label) / 2.0, kRowsTop - 16),
            label);
    }
    painter.drawText(QPointF(kMargin, kRowsTop - 16), QStringLiteral("cents off the target"));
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

void PaintRow(QPainter& painter, const TuningRow& row, double y, bool withMeasured) {
    painter.setPen(Qt::black);
    painter.setFont(PageFont(10));
    painter.drawText(QPointF(kMargin, y + 10),
                     QStringLiteral("%1 %2").arg(QString::fromStdString(row.fingering->name),
                                                 row.registerNumber == 1 ? QStringLiteral("otsu")
                                                                         : QStringLiteral("kan")));
    painter.setFont(PageFont(8));
    painter.drawText(QPointF(kMargin + 60, y + 10),
                     QStringLiteral("%1  %2 Hz")
                         .arg(QString::fromStdString(NoteName(row.note)))
                         .arg(row.targetHz, 0, 'f', 1));
    const auto paintOne = [&](std::optional<double> cents, std::optional<double> hz, double at,
                              bool measured) {
        QString text = QStringLiteral("none");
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
}

std::optional<double> MeasuredBalance(const TuningRow& otsu, const TuningRow& kan) {
    const auto low = otsu.MeasuredCents();
    const auto high = kan.MeasuredCents();
    if (!low || !high)
        return std::nullopt;
    return *high - *low;
}

} // namespace

QString PlayingCaption(const Playing& playing) {
    return CaptionLine({QStringLiteral("%1 °C, %2 %")
                            .arg(playing.air.celsius, 0, 'f', 1)
                            .arg(playing.air.humidity, 0, 'f', 0),
                        QStringLiteral("A4 %1 Hz").arg(playing.a4, 0, 'f', 1),
                        QStringLiteral("utaguchi k %1").arg(playing.utaguchiK, 0, 'f', 3)});
}

QPageLayout TuningPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

void PaintTuningPage(QPainter& painter, const TuningPage& page) {
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintHeader(painter, page);
    const bool withMeasured = !page.measuredName.isEmpty();
    const double fingerings = double(page.rows.size() / 2);
    const double bottom = kRowsTop + fingerings * (2 * kRowHeight + kFingeringGap);
    PaintScale(painter, bottom - kFingeringGap);
    double y = kRowsTop;
    for (std::size_t i = 0; i + 1 < page.rows.size(); i += 2) {
        PaintRow(painter, page.rows[i], y, withMeasured);
        PaintRow(painter, page.rows[i + 1], y + kRowHeight, withMeasured);
        painter.setFont(PageFont(8));
        painter.setPen(Qt::black);
        QString balance = QStringLiteral("octave %1")
                              .arg(OctaveBalance(page.rows[i], page.rows[i + 1])
                                       ? SignedCents(*OctaveBalance(page.rows[i], page.rows[i + 1]))
                                       : QStringLiteral("none"));
        if (withMeasured)
            if (const auto measured = MeasuredBalance(page.rows[i], page.rows[i + 1]))
                balance += QStringLiteral(", measured %1").arg(SignedCents(*measured));
        painter.drawText(QPointF(kMargin, y + 2 * kRowHeight - 4), balance);
        y += 2 * kRowHeight + kFingeringGap;
    }
    painter.setFont(PageFont(8));
    const double legend = bottom + 16;
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::darkGray);
    painter.drawRect(QRectF(kMargin, legend - 7, 14, kBarHeight));
    painter.setBrush(Qt::white);
    if (withMeasured)
        painter.drawRect(QRectF(kMargin + 120, legend - 7, 14, kBarHeight));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPointF(kMargin + 20, legend), QStringLiteral("target bore"));
    if (withMeasured)
        painter.drawText(QPointF(kMargin + 140, legend), QStringLiteral("measured bore"));
    painter.drawText(QPointF(kMargin, legend + 16),
                     QStringLiteral("Cents off the equal-tempered note; octave = kan − otsu. "
                                    "Bars beyond ±100 c end in an arrow."));
    painter.drawText(QPointF(kMargin, legend + 28),
                     QStringLiteral("The air column only: meri, kari and the player move a note "
                                    "by tens of cents."));
}

} // namespace tolvane
