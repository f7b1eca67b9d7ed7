#pragma once

#include "curve/MeasuredPlaces.h"
#include "curve/PlotAxes.h"
#include "profile/ProfileFormat.h"

#include <optional>
#include <vector>

// The numbers of a bench sheet, in mm from the flute's top end, as BoreScale places the stations.
namespace tolvane {

// One row of a bench sheet: the target diameter `mm` from the top end (`fromBottom` from the
// bottom end: makers gauge a two-piece flute from both ends), and, with a measured bore, the
// measured diameter there and the difference, measured - target.
struct SheetRow {
    double mm = 0;
    double fromBottom = 0;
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

} // namespace tolvane
