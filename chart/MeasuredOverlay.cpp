#include "chart/MeasuredOverlay.h"

#include "curve/ChartFrame.h"
#include "curve/MeasuredPlaces.h"

namespace tolvane {

QString MeasuredLegendText() {
    return QStringLiteral("実測 measured");
}

void DrawMeasuredBore(ChartCanvas& canvas, const MeasuredBore& bore, std::int32_t base, int sun,
                      double lengthMm) {
    using namespace frame;
    canvas.SetPen(kMeasuredColor, ChartCanvas::PenMode::Copy);
    const std::vector<ChartPoint> points = MeasuredChartPoints(bore, base, sun, lengthMm);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            canvas.MoveTo(points[i].x, points[i].y);
        else
            canvas.LineTo(points[i].x, points[i].y);
    }
    const int sampleY = kTitleY + kLegendSampleRaise;
    canvas.TextOut(kLegendX + kLegendSampleLength + kLegendTextGap, kTitleY, MeasuredLegendText());
    canvas.MoveTo(kLegendX, sampleY);
    canvas.LineTo(kLegendX + kLegendSampleLength, sampleY);
}

} // namespace tolvane
