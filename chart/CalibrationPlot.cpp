#include "chart/CalibrationPlot.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "curve/SheetPages.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tolvane {
namespace {

using sheet::kPageHeight;
using sheet::kPageWidth;

constexpr double kMargin = kTuningPageMargin;
constexpr double kScaleLeft = 190;
constexpr double kScaleRight = kPageWidth - kMargin - 55; // the values' column after it
constexpr double kRowsTop = kTuningRowsTop;
constexpr double kRowHeight = 24; // a note: its residual's bar over its held-out error's
constexpr double kBarHeight = 8;
constexpr int kNotesPerPage = 24;
constexpr int kTextFont = 9;
const QColor kWhiskerColour(0x10, 0x50, 0xc0);

// A line of the picture: a played note, the heading of the check notes, or a check note.
struct Entry {
    const TuningRow* played = nullptr;
    std::optional<std::size_t> checked; // the check note's place among them
};

// The lines of the picture in order: the notes played, in the tuning's order; then, apart, the
// notes given to check the calibration, in their file's.
std::vector<Entry> EntriesOf(const TuningPage& page) {
    std::vector<Entry> entries;
    for (const TuningRow& row : page.rows)
        if (row.playedHz && row.residualCents)
            entries.push_back({&row, {}});
    if (page.checked && !page.checked->notes.empty()) {
        entries.push_back({});
        for (std::size_t i = 0; i < page.checked->notes.size(); ++i)
            entries.push_back({nullptr, i});
    }
    return entries;
}

// "tsu kan": a note by its fingering and register.
QString NoteName(const Fingering& fingering, bool kan) {
    return Pages::tr("%1 %2").arg(FingeringLabel(fingering.name),
                                  kan ? Pages::tr("kan") : Pages::tr("otsu"));
}

QString Signed(double cents) {
    return Pages::tr("%1 c").arg(SignedRounded(cents, 1));
}

// `value` in the column right of the scale, in the row at `top`.
void PaintValue(QPainter& painter, const QString& value, double top) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(
        QPointF(kPageWidth - kMargin - metrics.horizontalAdvance(value), top + kBarHeight - 1),
        value);
}

// ±`sigma` about `cents` across the middle of a bar at `top`, with a tick at each end.
void PaintWhisker(QPainter& painter, double cents, double sigma, double top) {
    const double middle = top + kBarHeight / 2;
    const double low = CalibrationX(cents - sigma);
    const double high = CalibrationX(cents + sigma);
    painter.setPen(QPen(kWhiskerColour, 0.8));
    painter.drawLine(QPointF(low, middle), QPointF(high, middle));
    for (const double x : {low, high})
        painter.drawLine(QPointF(x, middle - kBarHeight / 2 - 1),
                         QPointF(x, middle + kBarHeight / 2 + 1));
}

// A bar from 0 to `cents` between `top` and `top + kBarHeight`, filled or open, kept within the
// scale, with its uncertainty where known; its value in the column right of the scale, where no
// line of the scale runs.
enum class Fill { Filled, Open, Hatched };
void PaintBar(QPainter& painter, double cents, std::optional<double> sigma, double top, Fill fill) {
    const double zero = CalibrationX(0);
    const double end = CalibrationX(cents);
    const QRectF bar(QPointF(std::min(zero, end), top),
                     QPointF(std::max(zero, end), top + kBarHeight));
    painter.setPen(QPen(Qt::black, 0.6));
    const QColor dark(0x40, 0x40, 0x40);
    painter.setBrush(fill == Fill::Filled    ? QBrush(dark)
                     : fill == Fill::Hatched ? QBrush(dark, Qt::BDiagPattern)
                                             : QBrush(Qt::NoBrush));
    painter.drawRect(bar);
    painter.setBrush(Qt::NoBrush);
    if (sigma)
        PaintWhisker(painter, cents, *sigma, top);
    painter.setPen(Qt::black);
    PaintValue(painter, Signed(cents), top);
}

} // namespace

double CalibrationX(double cents) {
    const double clipped = std::clamp(cents, -kCalibrationScaleCents, kCalibrationScaleCents);
    return (kScaleLeft + kScaleRight) / 2 +
           clipped / kCalibrationScaleCents * (kScaleRight - kScaleLeft) / 2;
}

int CalibrationPages(const TuningPage& page) {
    const int entries = int(EntriesOf(page).size());
    return (entries + kNotesPerPage - 1) / kNotesPerPage;
}

void PaintCalibrationPage(QPainter& painter, const TuningPage& page, int index,
                          const QString& pageText) {
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintTuningHeader(painter, page, Pages::tr("calibration"), pageText);
    const std::vector<Entry> entries = EntriesOf(page);
    const std::size_t first = std::size_t(index) * kNotesPerPage;
    const std::size_t end = std::min(entries.size(), first + kNotesPerPage);
    const double bottom = kRowsTop + double(end - first) * kRowHeight;
    painter.setFont(PageFont(kTextFont));
    const QFontMetricsF metrics(painter.font());
    // The scale: its numbers over it, a line at 0, dashed lines at ±10 c.
    for (int cents = -30; cents <= 30; cents += 10) {
        const double x = CalibrationX(cents);
        const bool suspect = std::abs(cents) == int(kSuspectLineCents);
        painter.setPen(QPen(cents == 0 ? Qt::black
                            : suspect  ? QColor(0xc0, 0x10, 0x10)
                                       : Qt::lightGray,
                            cents == 0 ? 0.8 : 0.5, suspect ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(x, kRowsTop - 6), QPointF(x, bottom));
        const QString number =
            cents > 0 ? QStringLiteral("+%1").arg(cents) : QString::number(cents);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2, kRowsTop - 10), number);
    }
    for (std::size_t i = first; i < end; ++i) {
        const Entry& entry = entries[i];
        const double top = kRowsTop + double(i - first) * kRowHeight;
        const QPointF nameAt(kMargin, top + kBarHeight - 1);
        painter.setPen(Qt::black);
        if (const TuningRow* row = entry.played) {
            painter.drawText(nameAt, NoteName(*row->fingering, row->registerNumber == 2));
            PaintBar(painter, *row->residualCents, row->residualSigmaCents, top + 1, Fill::Filled);
            if (row->leaveOneOutCents)
                PaintBar(painter, *row->leaveOneOutCents, row->leaveOneOutSigmaCents,
                         top + kBarHeight + 3, Fill::Open);
        } else if (!entry.checked) {
            painter.drawText(nameAt, Pages::tr("Checked, not fitted:"));
        } else {
            const PlayedNote& note = page.checked->notes[*entry.checked];
            painter.drawText(nameAt, NoteName(*page.rows[2 * note.fingering].fingering, note.kan));
            if (const std::optional<double> cents = page.checked->cents[*entry.checked])
                PaintBar(painter, *cents, std::nullopt, top + 1, Fill::Hatched);
            else // the calibrated model plays no such note
                PaintValue(painter, Pages::tr("none"), top);
        }
    }
    // What the bars and lines are.
    QStringList lines{
        Pages::tr("Filled: what the calibrated model misses each played note by (played − model). "
                  "Open: what it misses it by when calibrated without it (played − predicted "
                  "from the others), the error to expect of a note not played."),
        Pages::tr("Whiskers: one standard uncertainty either way, from how far the notes scatter "
                  "about the model and how much each note alone decides the calibration."),
        Pages::tr("Dashed: ±%1 c; a note beyond it is more than the model's error: a leak, a "
                  "wrong fingering or a half-covered hole?")
            .arg(kSuspectLineCents)};
    if (page.checked)
        lines << Pages::tr("Hatched: notes played but not given to the calibration, played − "
                           "calibrated model (rms %1 c): what to expect of what it predicts.")
                     .arg(Rounded(page.checked->rmsCents, 1));
    double y = bottom + 20;
    for (const QString& line : lines) {
        const QRectF box(kMargin, y, kPageWidth - 2 * kMargin, 200);
        const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, line);
        painter.drawText(box, Qt::TextWordWrap, line);
        y += used.height() + 6;
    }
}

} // namespace tolvane
