#pragma once

#include "curve/CurveGeometry.h"
#include "profile/MeasuredFile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// The diameter at `position`, in the bore's own unit, linear between the two nearest rows;
// empty outside the rows.
std::optional<double> MeasuredAt(const MeasuredBore& bore, double position);

// Throws AppError "line N: …" unless every reading lies within the bore of the flute of `sun`
// sun, `lengthMm` long: not before its top end nor past its bottom end by more than 2 % of its
// length, in the file's own unit. A file in mm read as station units (or the reverse) lies far
// outside, and the message says which unit it was read in.
void RequireWithinBore(const MeasuredBore& bore, int sun, double lengthMm);

// Where the rows of a measured bore lie on the chart of `sun` sun (a flute `lengthMm` long) whose
// curve has the base level `base`: 12 pixels per station unit along, the curve's heights up,
// rounded as the curve's points are and held within 32 bits (drawing clips them anyway).
std::vector<ChartPoint> MeasuredChartPoints(const MeasuredBore& bore, std::int32_t base, int sun,
                                            double lengthMm);

} // namespace tolvane
