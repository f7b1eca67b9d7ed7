#include "curve/BoreScale.h"

#include "curve/ChartChoices.h"
#include "curve/ChartFrame.h"
#include "curve/CurveGeometry.h"

namespace tolvane {
namespace {

// Station units from the top end's station to the bottom end's, as the chart places them.
constexpr long double kBoreSpan = frame::kLastStationPixels / frame::kPixelsPerStation - 5;

// The chart's unrounded place, in station units, of the top end and of the bottom end.
std::pair<long double, long double> EndsInUnits(int sun) {
    const auto pixels = StationPixels(sun);
    return {pixels[kTopEndStation] / frame::kPixelsPerStation,
            pixels[kBottomEndStation] / frame::kPixelsPerStation};
}

} // namespace

double PitchLengthMm(int sun) {
    const long double stretch =
        static_cast<long double>(GetPitchLength(sun)) / GetPitchLength(choices::kReferenceSun);
    return static_cast<double>(choices::kReferenceSun * 1000.0L / 33 * stretch);
}

std::optional<double> StationMillimetres(int station, double lengthMm) {
    if (station < kTopEndStation || station > kBottomEndStation)
        return std::nullopt;
    if (station == kBottomEndStation)
        return lengthMm;
    return static_cast<double>((station - kTopEndStation) / kBoreSpan * lengthMm);
}

double UnitsFromMillimetres(double mm, int sun, double lengthMm) {
    const auto [top, bottom] = EndsInUnits(sun);
    return static_cast<double>(top + mm / lengthMm * (bottom - top));
}

double MillimetresFromUnits(double units, int sun, double lengthMm) {
    const auto [top, bottom] = EndsInUnits(sun);
    return static_cast<double>((units - top) / (bottom - top) * lengthMm);
}

std::optional<double> DiameterAtMillimetres(const Bore& diameters, double mm, double lengthMm) {
    if (!(mm >= 0 && mm <= lengthMm))
        return std::nullopt;
    for (int station = kTopEndStation; station < kBottomEndStation; ++station) {
        const double from = *StationMillimetres(station, lengthMm);
        const double to = *StationMillimetres(station + 1, lengthMm);
        if (mm <= to || station + 1 == kBottomEndStation) {
            const double share = (mm - from) / (to - from);
            return diameters[station] + share * (diameters[station + 1] - diameters[station]);
        }
    }
    return std::nullopt;
}

} // namespace tolvane
