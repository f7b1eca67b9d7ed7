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

constexpr double kNearestReadingReach = 0.01; // of the length

} // namespace

MadeProfile ProfileFromMeasured(const MeasuredBore& measured, int sun, std::int32_t coefficient,
                                double lengthMm) {
    const std::vector<MeasuredPoint>& rows = measured.rows;
    const bool inMm = measured.unit == PositionUnit::Millimetre;
    const double reach =
        kNearestReadingReach * (inMm ? lengthMm
                                     : UnitsFromMillimetres(lengthMm, sun, lengthMm) -
                                           UnitsFromMillimetres(0, sun, lengthMm));
    // Undoes the scaling from the reference length to `sun`.
    const long double scale = IntPower(GetDiameterRatio(coefficient, sun), sun - 18);
    MadeProfile made;
    std::vector<int> missing;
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
            continue;
        }
        made.values[station - kTopEndStation] = static_cast<double>(*diameter / scale);
    }
    if (!missing.empty()) {
        std::string stations;
        for (const int station : missing)
            stations += (stations.empty() ? "" : ", ") + std::to_string(station);
        throw AppError("the readings do not reach station" +
                       std::string(missing.size() > 1 ? "s " : " ") + stations +
                       " (more than 1 % of the length beyond the first or last reading)");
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
