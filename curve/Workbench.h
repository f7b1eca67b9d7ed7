#pragma once

#include "curve/MeasuredBore.h"
#include "curve/PlotAxes.h"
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

// A paper, landscape, in mm.
struct Paper {
    double widthMm = 0;
    double heightMm = 0;
};
// "a4", "a3" or "letter"; empty for any other name.
std::optional<Paper> PaperNamed(const std::string& name);

// How the bore of a flute `lengthMm` long is cut into landscape pages at full size: each page
// shows a strip of the bore as wide as the paper less its margins, and each strip overlaps the
// one before by kOverlapMm, so that the pages can be laid over each other at their alignment
// marks, which stand at the middle of each overlap.
struct TemplateTiles {
    static constexpr double kMarginMm = 10;
    static constexpr double kOverlapMm = 10;
    // The drawing reaches a little beyond both ends, for the ruler's first and last numbers.
    static constexpr double kBeyondEndsMm = 10;

    Paper paper;
    double lengthMm = 0;
    int pages = 0;

    static TemplateTiles For(const Paper& paper, double lengthMm);
    double StripWidthMm() const { return paper.widthMm - 2 * kMarginMm; }
    // The bore's mm at the strip's left edge on page `page` (from 0).
    double StripStartMm(int page) const;
    // The bore's mm of the alignment marks on page `page`: the middles of its overlaps.
    std::vector<double> MarksMm(int page) const;
};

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
