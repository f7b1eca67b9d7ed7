#pragma once

#include "curve/CurveGeometry.h"
#include "curve/MeasuredPlaces.h"

#include <array>
#include <optional>

namespace tolvane {

// One station of a chart as its table gives it: the chart pixel, the position along the bore in
// the units of the chart's distance numbers (the station's own place, which the pixel rounds)
// and in mm from the top end (none for
// stations 0 to 4), the scaled inner diameter, and with a measured bore the measured diameter at
// that position and the difference, measured - target.
struct ChartStation {
    ChartPoint pixel;
    double position = 0;
    std::optional<double> millimetres;
    double diameter = 0;
    std::optional<double> measured;
    std::optional<double> difference;
};
using ChartStations = std::array<ChartStation, kStationCount>;

// The stations of the chart of `sun` sun drawn with `ratio`, of a flute `lengthMm` long. A
// measured bore is compared at each station's place in its own unit: in station units the
// station's own place, not its pixel's, as the sheet and a made profile compare. Every number
// is one that a table can write as a finite number with its decimals: a diameter beyond 10^13 mm or
// a curve beyond the chart's pixel coordinates throws AppError naming the length and the station.
ChartStations StationsOf(const Bore& bore, double ratio, int sun, double lengthMm,
                         const MeasuredBore* measured = nullptr);

} // namespace tolvane
