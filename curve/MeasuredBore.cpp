#include "curve/MeasuredBore.h"

#include <algorithm>
#include <limits>

namespace tolvane {
namespace {

int ClampedPixel(long double value) {
    return static_cast<int>(std::clamp<long double>(
        RoundHalfEven(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::optional<double> MeasuredAt(const MeasuredBore& bore, double position) {
    if (bore.empty() || position < bore.front().position || position > bore.back().position)
        return std::nullopt;
    const auto after =
        std::lower_bound(bore.begin(), bore.end(), position,
                         [](const MeasuredPoint& point, double at) { return point.position < at; });
    if (after->position == position)
        return after->diameter;
    const MeasuredPoint& before = *(after - 1);
    const double share = (position - before.position) / (after->position - before.position);
    return before.diameter + share * (after->diameter - before.diameter);
}

std::vector<ChartPoint> MeasuredChartPoints(const MeasuredBore& bore, std::int32_t base) {
    using namespace frame;
    std::vector<ChartPoint> points;
    for (const MeasuredPoint& row : bore) {
        // The height as the curve's: in mm above the base, scaled, held as a double, rounded.
        const double height = static_cast<double>((static_cast<long double>(row.diameter) - base) *
                                                  kPixelsPerMillimetre);
        points.push_back({ClampedPixel(static_cast<long double>(row.position) * kPixelsPerStation),
                          ClampedPixel(kBottomRow - RoundHalfEven(height))});
    }
    return points;
}

} // namespace tolvane
