#pragma once

#include "curve/MeasuredPlaces.h"
#include "curve/PlotAxes.h"
#include "profile/BoreMarks.h"
#include "profile/ProfileFormat.h"

#include <optional>
#include <string>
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
    std::vector<BoreMark> marks;  // the marks at this place
    std::optional<double> reamMm; // a ream plan's change of the diameter here, when planned

    // The marks' labels as data files write them, joined by ", "; empty for none.
    std::string MarkLabels() const;
};

// Rows at 0, step, 2 × step, … before the bottom end, and a last row at the bottom end, of the
// flute of `sun` sun drawn with `ratio`, `lengthMm` long, and a row at each mark, labelled (a
// mark on a row's place, to the hundredth, labels that row). Throws AppError when a diameter
// cannot be written with two decimals.
std::vector<SheetRow> SheetRows(const Bore& bore, double ratio, int sun, double lengthMm,
                                double stepMm, const MeasuredBore* measured = nullptr,
                                const std::vector<BoreMark>* marks = nullptr);

// Throws AppError "line N: …" unless every mark lies on the bore of a flute `lengthMm` long, from
// its top end to its bottom end (to the hundredth).
void RequireMarksOnBore(const std::vector<BoreMark>& marks, double lengthMm);

// The target bore in mm from the top end: stations 5 to 59 with their scaled diameters.
std::vector<BorePoint> TargetInMillimetres(const Bore& bore, double ratio, int sun,
                                           double lengthMm);
// The diameter of a target from TargetInMillimetres `mm` from the top end, straight between its
// two nearest stations; its end diameter beyond either end.
double TargetDiameterAt(const std::vector<BorePoint>& target, double mm);
// The readings of a measured bore in mm from the top end.
std::vector<BorePoint> MeasuredInMillimetres(const MeasuredBore& measured, int sun,
                                             double lengthMm);

} // namespace tolvane
