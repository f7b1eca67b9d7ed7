#include "curve/MadeProfile.h"

#include "base/AppError.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/TableNumbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// How far a station may lie beyond the first or last reading and still take it: further out, the
// bore may turn (it opens fastest at the bottom end), and the nearest reading would flatten it.
constexpr double kNearestReadingReachMm = 1;

} // namespace

MadeProfile ProfileFromMeasured(const MeasuredBore& measured, int sun, std::int32_t coefficient,
                                double lengthMm) {
    const std::vector<MeasuredPoint>& rows = measured.rows;
    const bool inMm = measured.unit == PositionUnit::Millimetre;
    // Station units per mm, for a file in station units.
    const double unitsPerMm = inMm ? 1
                                   : (UnitsFromMillimetres(lengthMm, sun, lengthMm) -
                                      UnitsFromMillimetres(0, sun, lengthMm)) /
                                         lengthMm;
    const double reach = kNearestReadingReachMm * unitsPerMm;
    // Undoes the scaling from the reference length to `sun`.
    const long double scale = DiameterScale(GetDiameterRatio(coefficient, sun), sun);
    MadeProfile made;
    std::vector<int> missing;
    double furthest = 0; // mm beyond the readings, of the stations missing
    for (int station = kTopEndStation; station <= kBottomEndStation; ++station) {
        const double mm = *StationMillimetres(station, lengthMm);
        const double at = inMm ? mm : UnitsFromMillimetres(mm, sun, lengthMm);
        std::optional<double> diameter = MeasuredAt(measured, at);
        if (!diameter && at < rows.front().position && rows.front().position - at < reach)
            diameter = rows.front().diameter;
        if (!diameter && at > rows.back().position && at - rows.back().position < reach)
            diameter = rows.back().diameter;
        if (!diameter) {
            missing.push_back(station);
            furthest =
                std::max(furthest, std::max(rows.front().position - at, at - rows.back().position) /
                                       unitsPerMm);
            continue;
        }
        made.values[station - kTopEndStation] = static_cast<double>(*diameter / scale);
    }
    if (!missing.empty()) {
        std::string stations;
        for (const int station : missing)
            stations += (stations.empty() ? "" : ", ") + std::to_string(station);
        const std::string beyond = TwoDecimalsText(furthest);
        throw AppError(missing.size() > 1
                           ? Text("the readings do not reach stations %1 (up to %2 mm beyond the "
                                  "first or last reading; a station takes the nearest reading "
                                  "only within 1 mm)",
                                  stations, beyond)
                           : Text("the readings do not reach station %1 (up to %2 mm beyond the "
                                  "first or last reading; a station takes the nearest reading "
                                  "only within 1 mm)",
                                  stations, beyond));
    }
    // As the file holds the values, to the hundredth: of stations that read the same, the first.
    const auto narrowest =
        std::min_element(made.values.begin(), made.values.end(),
                         [](double a, double b) { return Hundredths(a) < Hundredths(b); });
    made.narrowestStation = int(narrowest - made.values.begin()) + kTopEndStation;
    made.narrowest = *narrowest;
    return made;
}

} // namespace tolvane
