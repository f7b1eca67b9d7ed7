#include "chart/BoreChart.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartFonts.h"
#include "chart/MeasuredOverlay.h"
#include "chart/SunItems.h"
#include "curve/CurveGeometry.h"

#include <cmath>

namespace tolvane {
namespace {

QImage Background() {
    QImage background = NewChartImage();
    ChartCanvas canvas(background, ProportionalJapaneseFont());
    DrawGrid(canvas);
    return background;
}

} // namespace

BoreChart::BoreChart()
    : image_(NewChartImage())
    , background_(Background())
    , canvas_(image_, ProportionalJapaneseFont()) {}

void BoreChart::Start(const Bore& bore, int sun, double ratio) {
    bore_ = bore;
    sun_ = sun;
    ratio_ = ratio;
    hasCurve_ = true;
    canvas_.CopyFrom(background_, background_.rect());
    canvas_.ForgetWrittenBoxes();
    DrawState(canvas_);
    Changed();
}

void BoreChart::Replace(int sun, double ratio) {
    if (!hasCurve_)
        return;
    // Erase with exactly the length and ratio the curve on the chart was drawn with, and only
    // then take the new ones: the XOR pen removes just what the same drawing put there. Beneath
    // the texts the erasing pen inverts the text's pixels, so their boxes take back the
    // background instead; there the curve was never drawn.
    PlotCurve(canvas_, ComputeCurve(bore_, ratio_, sun_));
    for (const QRect& box : canvas_.WrittenBoxes())
        canvas_.CopyFrom(background_, box);
    canvas_.ForgetWrittenBoxes();
    sun_ = sun;
    ratio_ = ratio;
    DrawState(canvas_);
    Changed();
}

void BoreChart::DrawState(ChartCanvas& canvas) const {
    DrawCurve(canvas, bore_, ratio_, sun_);
    DrawTitle(canvas, SunItemText(sun_));
}

QImage BoreChart::Drawn(double scale) const {
    if (scale == 1)
        return image_;
    QImage image(int(std::lround(frame::kWidth * scale)), int(std::lround(frame::kHeight * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!hasCurve_)
        return image;
    ChartCanvas canvas(image, ProportionalJapaneseFont(scale), scale);
    DrawGrid(canvas);
    DrawState(canvas);
    return image;
}

void BoreChart::DrawMeasured(const MeasuredBore& measured, double lengthMm) {
    if (!hasCurve_)
        return;
    if (const auto base = ComputeCurve(bore_, ratio_, sun_).base)
        DrawMeasuredBore(canvas_, measured, *base, sun_, lengthMm);
    Changed();
}

void BoreChart::Changed() {
    if (onChanged_)
        onChanged_();
}

void DrawChart(BoreChart& chart, const Bore& bore, int sun, std::int32_t coefficient) {
    chart.Start(bore, sun, GetDiameterRatio(coefficient, sun));
}

QImage ChartImage(const Bore& bore, int sun, std::int32_t coefficient) {
    BoreChart chart;
    DrawChart(chart, bore, sun, coefficient);
    return chart.image();
}

} // namespace tolvane
