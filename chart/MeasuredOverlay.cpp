#include "chart/MeasuredOverlay.h"

#include "curve/ChartFrame.h"
#include "curve/CurveGeometry.h"

#include <algorithm>
#include <limits>

namespace tolvane {
namespace {

// A pixel coordinate, rounded like the curve's and held within 32 bits; the line is clipped to
// the image anyway.
int Pixel(long double value) {
    const long double rounded = RoundHalfEven(value);
    return static_cast<int>(std::clamp<long double>(rounded, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

} // namespace

void DrawMeasuredBore(ChartCanvas& canvas, const MeasuredBore& bore, std::int32_t base) {
    using namespace frame;
    canvas.SetPen(kMeasuredColor, ChartCanvas::PenMode::Copy);
    for (std::size_t i = 0; i < bore.size(); ++i) {
        const int x = Pixel(static_cast<long double>(bore[i].position) * kPixelsPerStation);
        // The height as the curve's: in mm above the base, scaled, held as a double, rounded.
        const double height = static_cast<double>(
            (static_cast<long double>(bore[i].diameter) - base) * kPixelsPerMillimetre);
        const int y = Pixel(kBottomRow - RoundHalfEven(height));
        if (i == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    const int sampleY = kTitleY + kLegendSampleRaise;
    canvas.TextOut(kLegendX + kLegendSampleLength + kLegendTextGap, kTitleY,
                   QStringLiteral("実測 measured"));
    canvas.MoveTo(kLegendX, sampleY);
    canvas.LineTo(kLegendX + kLegendSampleLength, sampleY);
}

} // namespace tolvane
