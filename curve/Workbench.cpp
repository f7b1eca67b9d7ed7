#include "curve/Workbench.h"

#include "base/AppError.h"
#include "curve/BoreScale.h"
#include "curve/ChartStations.h"
#include "curve/CurveGeometry.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kNearestReadingReach = 0.01; // of the length

// The measured diameter `mm` from the top end, in the bore's own unit.
std::optional<double> MeasuredAtMillimetres(const MeasuredBore& bore, double mm, int sun,
                                            double lengthMm) {
    return MeasuredAt(
        bore, bore.unit == PositionUnit::Millimetre ? mm : UnitsFromMillimetres(mm, sun, lengthMm));
}

} // namespace

std::vector<SheetRow> SheetRows(const Bore& bore, double ratio, int sun, double lengthMm,
                                double stepMm, const MeasuredBore* measured) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    for (int station = kTopEndStation; station <= kBottomEndStation; ++station)
        RequireTableDiameter(diameters[station], sun, station,
                             "the scaled diameter is not a number of mm with two decimals");
    std::vector<double> places;
    for (long k = 0; k * stepMm < lengthMm; ++k)
        places.push_back(k * stepMm);
    places.push_back(lengthMm);
    std::vector<SheetRow> rows;
    for (const double mm : places) {
        SheetRow row{mm, *DiameterAtMillimetres(diameters, mm, lengthMm), {}, {}};
        if (measured)
            row.measured = MeasuredAtMillimetres(*measured, mm, sun, lengthMm);
        if (row.measured)
            row.difference = *row.measured - row.target;
        rows.push_back(row);
    }
    return rows;
}

std::vector<BorePoint> TargetInMillimetres(const Bore& bore, double ratio, int sun,
                                           double lengthMm) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    std::vector<BorePoint> points;
    for (int station = kTopEndStation; station <= kBottomEndStation; ++station)
        points.push_back({*StationMillimetres(station, lengthMm), diameters[station]});
    return points;
}

std::vector<BorePoint> MeasuredInMillimetres(const MeasuredBore& measured, int sun,
                                             double lengthMm) {
    std::vector<BorePoint> points;
    for (const MeasuredPoint& row : measured.rows)
        points.push_back({measured.unit == PositionUnit::Millimetre
                              ? row.position
                              : MillimetresFromUnits(row.position, sun, lengthMm),
                          row.diameter});
    return points;
}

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
