#include "curve/MeasuredBore.h"

#include "base/AppError.h"
#include "curve/BoreScale.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tolvane {
namespace {

constexpr double kOutsideTolerance = 0.02; // of the bore's length

// Two decimals with "." whatever the locale.
std::string Number(double value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

int ClampedPixel(long double value) {
    return static_cast<int>(std::clamp<long double>(
        RoundHalfEven(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::optional<double> MeasuredAt(const MeasuredBore& measured, double position) {
    const std::vector<MeasuredPoint>& bore = measured.rows;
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

void RequireWithinBore(const MeasuredBore& bore, int sun, double lengthMm) {
    const bool inMm = bore.unit == PositionUnit::Millimetre;
    // The ends and the tolerance in the file's own unit.
    const double top = inMm ? 0 : UnitsFromMillimetres(0, sun, lengthMm);
    const double bottom = inMm ? lengthMm : UnitsFromMillimetres(lengthMm, sun, lengthMm);
    const double slack = kOutsideTolerance * (bottom - top);
    const char* unit = inMm ? " mm" : " station units";
    const char* readIn = inMm ? "; the file was read in mm (its header names position_mm)"
                              : "; the file was read in station units (a header that names "
                                "position_mm reads it in mm)";
    // The reading furthest outside tells the most: a whole file in the wrong unit shows there.
    std::size_t worst = 0;
    double worstExcess = 0;
    for (std::size_t i = 0; i < bore.rows.size(); ++i) {
        const double position = bore.rows[i].position;
        const double excess = std::max(top - slack - position, position - bottom - slack);
        if (excess > worstExcess) {
            worst = i;
            worstExcess = excess;
        }
    }
    if (worstExcess <= 0)
        return;
    const double position = bore.rows[worst].position;
    const bool before = position < top;
    throw AppError("line " + std::to_string(bore.lines[worst]) + ": " + Number(position) + unit +
                   " lies " + (before ? "before the top end (" : "past the bottom end (") +
                   Number(before ? top : bottom) + unit + ") of the " + std::to_string(sun) +
                   "-sun bore by more than 2 % of its length" + readIn);
}

std::vector<ChartPoint> MeasuredChartPoints(const MeasuredBore& bore, std::int32_t base, int sun,
                                            double lengthMm) {
    using namespace frame;
    std::vector<ChartPoint> points;
    for (const MeasuredPoint& row : bore.rows) {
        const double units = bore.unit == PositionUnit::Millimetre
                                 ? UnitsFromMillimetres(row.position, sun, lengthMm)
                                 : row.position;
        // The height as the curve's: in mm above the base, scaled, held as a double, rounded.
        const double height = static_cast<double>((static_cast<long double>(row.diameter) - base) *
                                                  kPixelsPerMillimetre);
        points.push_back({ClampedPixel(static_cast<long double>(units) * kPixelsPerStation),
                          ClampedPixel(kBottomRow - RoundHalfEven(height))});
    }
    return points;
}

} // namespace tolvane
