#pragma once

#include "curve/MeasuredBore.h"
#include "curve/PlotAxes.h"
#include "curve/TemplateTiles.h"
#include "profile/ProfileFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The numbers of the workbench tools: the rows of a bench sheet, the tiles of a full-size
// template, and a reference profile made from a measured flute. Positions in mm from the top
// end, as BoreScale places the stations.
namespace tolvane {

// One row of a bench sheet: the target diameter `mm` from the top end, and, with a measured bore,
// the measured diameter there and the difference, measured - target.
struct SheetRow {
    double mm = 0;
    double target = 0;
    std::optional<double> measured;
    std::optional<double> difference;
};

// Rows at 0, step, 2 × step, … before the bottom end, and a last row at the bottom end, of the
// flute of `sun` sun drawn with `ratio`, `lengthMm` long. Throws AppError when a diameter cannot
// be written with two decimals.
std::vector<SheetRow> SheetRows(const Bore& bore, double ratio, int sun, double lengthMm,
                                double stepMm, const MeasuredBore* measured = nullptr);

// The target bore in mm from the top end: stations 5 to 59 with their scaled diameters.
std::vector<BorePoint> TargetInMillimetres(const Bore& bore, double ratio, int sun,
                                           double lengthMm);
// The readings of a measured bore in mm from the top end.
std::vector<BorePoint> MeasuredInMillimetres(const MeasuredBore& measured, int sun,
                                             double lengthMm);

// A reference profile made from a measured flute of `sun` sun, `lengthMm` long, drawn with the
// ratio of `coefficient`: the diameter at each of the 55 profile stations, straight between the
// two nearest readings, divided by the ratio raised to `sun` - 18. A station less than 1 % of the
// length outside the readings takes the nearest reading; one further out is an error (AppError)
// that names every such station.
struct MadeProfile {
    ProfileValues values{};
    int narrowestStation = 0; // 5 to 59
    double narrowest = 0;     // mm
};
MadeProfile ProfileFromMeasured(const MeasuredBore& measured, int sun, std::int32_t coefficient,
                                double lengthMm);

} // namespace tolvane
