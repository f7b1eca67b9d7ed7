#include "curve/MeasuredPlaces.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "curve/BoreScale.h"
#include "curve/TableNumbers.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

constexpr double kHeadShare = 0.2;      // the first fifth of the bore
constexpr double kFarFromTarget = 0.25; // of the target diameter
constexpr std::size_t kMostFarReadings = 5;

// Two decimals with "." whatever the locale; a huge number cut with "…".
std::string Number(double value) {
    return ShownValue(TwoDecimalsText(value), 20);
}

Text ReadIn(const MeasuredBore& bore) {
    return bore.unit == PositionUnit::Millimetre
               ? Text("the file was read in mm (its header names position_mm)")
               : Text("the file was read in station units (a header that names position_mm "
                      "reads it in mm)");
}

// A reading's position in mm from the top end.
double InMillimetres(const MeasuredBore& bore, double position, int sun, double lengthMm) {
    return bore.unit == PositionUnit::Millimetre ? position
                                                 : MillimetresFromUnits(position, sun, lengthMm);
}

int ClampedPixel(long double value) {
    return static_cast<int>(std::clamp<long double>(
        RoundHalfEven(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::optional<double> MeasuredAt(const MeasuredBore& measured, double position) {
    const std::vector<MeasuredPoint>& bore = measured.rows;
    if (bore.empty())
        return std::nullopt;
    // A place a table prints rounded (728.09 for the 23-sun bottom end at 728.0945) reaches its
    // station: half the last printed digit beyond an end counts as the end.
    const double slack = measured.unit == PositionUnit::Millimetre ? 0.005 : 0.0005;
    if (position < bore.front().position)
        return bore.front().position - position <= slack ? std::optional(bore.front().diameter)
                                                         : std::nullopt;
    if (position > bore.back().position)
        return position - bore.back().position <= slack ? std::optional(bore.back().diameter)
                                                        : std::nullopt;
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
    const double slack = kGaugeSlack * (bottom - top);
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
    const std::string edge = Number(before ? top : bottom);
    Text what =
        inMm ? (before ? Text("%1 mm lies before the top end (%2 mm) of the %3-sun bore by more "
                              "than 2 % of its length; %4",
                              Number(position), edge, sun, ReadIn(bore))
                       : Text("%1 mm lies past the bottom end (%2 mm) of the %3-sun bore by more "
                              "than 2 % of its length; %4",
                              Number(position), edge, sun, ReadIn(bore)))
             : (before ? Text("%1 station units lie before the top end (%2 station units) of the "
                              "%3-sun bore by more than 2 % of its length; %4",
                              Number(position), edge, sun, ReadIn(bore))
                       : Text("%1 station units lie past the bottom end (%2 station units) of "
                              "the %3-sun bore by more than 2 % of its length; %4",
                              Number(position), edge, sun, ReadIn(bore)));
    throw BadLine(bore.lines[worst], std::move(what));
}

std::vector<Text> MeasuredWarnings(const MeasuredBore& bore, const Bore& diameters, int sun,
                                   double lengthMm) {
    std::vector<Text> warnings;
    double furthest = -1e300;
    for (const MeasuredPoint& row : bore.rows)
        furthest = std::max(furthest, InMillimetres(bore, row.position, sun, lengthMm));
    if (furthest < kHeadShare * lengthMm)
        warnings.push_back(Text("every reading lies in the first fifth of the %1-sun bore (the "
                                "last at %2 mm of %3 mm); %4",
                                sun, Number(furthest), Number(lengthMm), ReadIn(bore)));
    std::size_t far = 0;
    for (std::size_t i = 0; i < bore.rows.size(); ++i) {
        const double mm =
            std::clamp(InMillimetres(bore, bore.rows[i].position, sun, lengthMm), 0.0, lengthMm);
        const std::optional<double> target = DiameterAtMillimetres(diameters, mm, lengthMm);
        const double diameter = bore.rows[i].diameter;
        if (!target || std::abs(diameter - *target) <= kFarFromTarget * *target)
            continue;
        if (++far <= kMostFarReadings)
            warnings.push_back(
                Text("line %1: %2", bore.lines[i],
                     Text("%1 mm is more than 25 % away from the target, %2 mm at %3 mm from the "
                          "top end",
                          Number(diameter), Number(*target), Number(mm))));
    }
    if (far > kMostFarReadings)
        warnings.push_back(Text("%1 more readings are more than 25 % away from the target",
                                far - kMostFarReadings));
    return warnings;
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
