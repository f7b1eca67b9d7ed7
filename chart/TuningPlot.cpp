#include "chart/TuningPlot.h"

#include "chart/CalibrationPlot.h"

#include "acoustics/NoteTargets.h"
#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/TuningBars.h"
#include "chart/TwoDecimals.h"
#include "curve/SheetPages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using sheet::kPageHeight;
using sheet::kPageWidth;

constexpr double kMargin = kTuningPageMargin;
constexpr double kRowsTop = kTuningRowsTop;
constexpr double kRowHeight = kTuningRowHeight;
constexpr double kFingeringHeight = kTuningFingeringHeight;
// As many fingerings as leave room for the legend under them.
constexpr int kFingeringsPerPage = 8;

void PaintHeader(QPainter& painter, const TuningPage& page, int index) {
    const int pages = TuningPages(page);
    PaintTuningHeader(painter, page, Pages::tr("tuning"),
                      pages > 1 ? PageOfPages(index, pages) : QString());
}

} // namespace

void PaintTuningHeader(QPainter& painter, const TuningPage& page, const QString& what,
                       const QString& pageText) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(PageFont(16));
    painter.drawText(QPointF(kMargin, kMargin + 12), PageTitle(page.sun, what));
    painter.setFont(PageFont(10));
    QStringList inputs{CoefficientCaption(page.coefficient), ProfileCaption(page.profileName)};
    if (!page.measuredName.isEmpty())
        inputs << Pages::tr("measured %1").arg(page.measuredName);
    // The calibration on the shorter line; where the inputs' line is still wider than the margins
    // leave (a gauge file's long name beside a calibration), it is written a point smaller.
    if (page.playing.Calibrated())
        inputs << CalibrationCaption(page.playing);
    const QString inputsLine = CaptionLine(inputs);
    if (QFontMetricsF(painter.font()).horizontalAdvance(inputsLine) > kPageWidth - 2 * kMargin)
        painter.setFont(PageFont(9));
    painter.drawText(QPointF(kMargin, kMargin + 34), inputsLine);
    painter.setFont(PageFont(10));
    painter.drawText(
        QPointF(kMargin, kMargin + 50),
        CaptionLine({Pages::tr("flute length %1 (%2)")
                         .arg(FluteLengthText(page.lengthMm), LengthOrigin(page.pitchLength)),
                     PlayingCaption(page.playing, false)}));
    if (!pageText.isEmpty())
        painter.drawText(
            QPointF(kPageWidth - kMargin - painter.fontMetrics().horizontalAdvance(pageText),
                    kMargin + 12),
            pageText);
    painter.drawLine(QPointF(kMargin, kMargin + 62), QPointF(kPageWidth - kMargin, kMargin + 62));
}

QString PlayingCaption(const Playing& playing, bool withCalibration) {
    QStringList parts{Pages::tr("%1 °C, %2 %")
                          .arg(Figure(playing.air.celsius, 1), Figure(playing.air.humidity, 0)),
                      Pages::tr("A4 %1 Hz").arg(Figure(playing.a4, 1)),
                      Pages::tr("utaguchi k %1").arg(playing.utaguchiK, 0, 'f', 3)};
    if (withCalibration && playing.Calibrated())
        parts << CalibrationCaption(playing);
    return CaptionLine(parts);
}

QString CalibrationCaption(const Playing& playing) {
    return Pages::tr("calibrated from %n notes, rms %1 c, held out %2 c", nullptr,
                     playing.calibrationNotes)
        .arg(playing.calibrationRmsCents, 0, 'f', 1)
        .arg(playing.calibrationHeldOutRmsCents, 0, 'f', 1);
}

QPageLayout TuningPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

namespace {

// The pages of the bars, before the calibration's.
int BarPages(const TuningPage& page) {
    const int fingerings = int(page.rows.size() / 2);
    return std::max(1, (fingerings + kFingeringsPerPage - 1) / kFingeringsPerPage);
}

} // namespace

int TuningPages(const TuningPage& page) {
    return BarPages(page) + CalibrationPages(page);
}

std::optional<std::size_t> TuningRowAt(const TuningPage& page, int index, QPointF point) {
    if (index >= BarPages(page) || point.x() < kMargin || point.x() > kPageWidth - kMargin ||
        point.y() < kRowsTop)
        return std::nullopt;
    const int fingering = int((point.y() - kRowsTop) / kFingeringHeight);
    const double within = point.y() - kRowsTop - fingering * kFingeringHeight;
    if (fingering >= kFingeringsPerPage || within >= 2 * kRowHeight)
        return std::nullopt;
    const std::size_t row =
        std::size_t(2 * (index * kFingeringsPerPage + fingering) + (within >= kRowHeight ? 1 : 0));
    if (row >= page.rows.size())
        return std::nullopt;
    return row;
}

void PaintTuningPage(QPainter& painter, const TuningPage& page, int index) {
    if (const int bars = BarPages(page); index >= bars)
        return PaintCalibrationPage(painter, page, index - bars,
                                    PageOfPages(index, TuningPages(page)));
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintHeader(painter, page, index);
    const bool withMeasured = !page.measuredName.isEmpty();
    const std::size_t first = std::size_t(index * kFingeringsPerPage) * 2;
    const std::size_t end = std::min(page.rows.size(), first + 2 * kFingeringsPerPage);
    const TuningBars bars{
        kRowsTop,
        withMeasured,
        {Pages::tr("target bore"), Pages::tr("measured bore"), Pages::tr(", measured %1")}};
    PaintTuningBars(
        painter, bars,
        {page.rows.begin() + std::ptrdiff_t(first), page.rows.begin() + std::ptrdiff_t(end)});
}

} // namespace tolvane
