#include "curve/ChartStations.h"

#include "base/AppError.h"
#include "curve/BoreScale.h"

#include <cmath>
#include <string>

namespace tolvane {
namespace {

// Below this a double still holds every hundredth exactly enough for two decimals to mean
// something; beyond it the cell would be noise, or hundreds of digits long.
constexpr double kLargestDiameter = 1e13;

AppError Unwritable(int sun, int station, const char* what) {
    return AppError("length " + std::to_string(sun) + ", station " + std::to_string(station) +
                    ": " + what);
}

} // namespace

double Hundredths(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

void RequireTableDiameter(double diameter, int sun, int station, const char* what) {
    if (!(std::abs(diameter) < kLargestDiameter))
        throw Unwritable(sun, station, what);
}

ChartStations StationsOf(const Bore& bore, double ratio, int sun, double lengthMm,
                         const MeasuredBore* measured) {
    const Bore diameters = ScaleBore(bore, ratio, sun);
    for (int i = 0; i < kStationCount; ++i)
        RequireTableDiameter(diameters[i], sun, i,
                             "the scaled diameter is not a number of mm with two decimals");
    const Curve curve = ComputeCurve(bore, ratio, sun);
    if (!curve.points)
        throw Unwritable(sun, curve.unfitStation,
                         "the chart point lies beyond the chart's pixel coordinates");
    ChartStations stations;
    for (int i = 0; i < kStationCount; ++i) {
        ChartStation& station = stations[i];
        station.pixel = (*curve.points)[i];
        station.position = double(station.pixel.x) / frame::kPixelsPerStation;
        station.millimetres = StationMillimetres(i, lengthMm);
        station.diameter = diameters[i];
        if (measured && measured->unit == PositionUnit::Station)
            station.measured = MeasuredAt(*measured, station.position);
        else if (measured && station.millimetres)
            station.measured = MeasuredAt(*measured, *station.millimetres);
        if (station.measured) {
            station.difference = *station.measured - station.diameter;
            for (double value : {*station.measured, *station.difference})
                RequireTableDiameter(
                    value, sun, i, "the measured diameter is not a number of mm with two decimals");
        }
    }
    return stations;
}

} // namespace tolvane
