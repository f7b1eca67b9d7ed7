#include "chart/BoreChart.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartFonts.h"
#include "chart/SunItems.h"
#include "curve/CurveGeometry.h"

namespace tolvane {

BoreChart::BoreChart()
    : image_(NewChartImage())
    , canvas_(image_, ProportionalJapaneseFont()) {}

void BoreChart::Start(const Bore& bore, int sun, double ratio) {
    bore_ = bore;
    DrawGrid(canvas_);
    DrawCurve(canvas_, bore_, ratio, sun);
    DrawTitle(canvas_, SunItemText(sun));
    sun_ = sun;
    ratio_ = ratio;
    hasCurve_ = true;
    if (onChanged_)
        onChanged_();
}

void BoreChart::Replace(int sun, double ratio) {
    if (!hasCurve_)
        return;
    // Erase with exactly the length and ratio the curve on the chart was drawn with, and only
    // then take the new ones: the XOR pen removes just what the same drawing put there.
    DrawCurve(canvas_, bore_, ratio_, sun_);
    sun_ = sun;
    ratio_ = ratio;
    DrawCurve(canvas_, bore_, ratio_, sun_);
    // Erasing inverts the title's pixels where the old curve crossed it; written again, it
    // always reads clean.
    DrawTitle(canvas_, SunItemText(sun_));
    if (onChanged_)
        onChanged_();
}

void BoreChart::Clear() {
    canvas_.Clear();
    hasCurve_ = false;
    if (onChanged_)
        onChanged_();
}

void DrawWindowChart(BoreChart& chart, const Bore& bore, int sun, std::int32_t coefficient) {
    chart.Clear();
    chart.Start(bore, frame::kReferenceSun, frame::kStartRatio);
    if (coefficient != frame::kStartCoefficient)
        chart.Replace(frame::kReferenceSun, GetDiameterRatio(coefficient, frame::kReferenceSun));
    if (sun != frame::kReferenceSun)
        chart.Replace(sun, GetDiameterRatio(coefficient, sun));
}

QImage WindowChart(const Bore& bore, int sun, std::int32_t coefficient) {
    BoreChart chart;
    DrawWindowChart(chart, bore, sun, coefficient);
    return chart.image();
}

} // namespace tolvane
