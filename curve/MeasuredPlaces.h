#pragma once

#include "base/Text.h"
#include "curve/CurveGeometry.h"
#include "profile/MeasuredBore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// How far a gauge's readings may lie outside the bore, as a share of its length: a gauge's slack
// at either end.
inline constexpr double kGaugeSlack = 0.02;
// The longest a bamboo to be cut to pitch may be, as a share of its pitch length.
inline constexpr double kLongestBambooShare = 1.1;

// The diameter at `position`, in the bore's own unit, linear between the two nearest rows;
// empty outside the rows, but for half a table's last digit (0.005 mm, 0.0005 station units)
// beyond the first or last, which takes that row's diameter.
std::optional<double> MeasuredAt(const MeasuredBore& bore, double position);

// Throws AppError "line N: …" unless every reading lies within the bore of the flute of `sun`
// sun, `lengthMm` long: not before its top end nor past its bottom end by more than 2 % of its
// length, in the file's own unit. A file in mm read as station units (or the reverse) lies far
// outside, and the message says which unit it was read in.
void RequireWithinBore(const MeasuredBore& bore, int sun, double lengthMm);

// What a maker should look at again in a gauge file read against the flute of `sun` sun,
// `lengthMm` long, whose scaled bore is `diameters` (60 stations): every reading in the first
// fifth of the bore (perhaps positions in station units under a position_mm header; a maker may
// also have measured only the head), and readings more than 25 % away from the target diameter
// at their place (perhaps a slipped decimal point), the first five by line. Empty when nothing
// stands out.
std::vector<Text> MeasuredWarnings(const MeasuredBore& bore, const Bore& diameters, int sun,
                                   double lengthMm);

// Where the rows of a measured bore lie on the chart of `sun` sun (a flute `lengthMm` long) whose
// curve has the base level `base`: 12 pixels per station unit along, the curve's heights up,
// rounded as the curve's points are and held within 32 bits (drawing clips them anyway).
std::vector<ChartPoint> MeasuredChartPoints(const MeasuredBore& bore, std::int32_t base, int sun,
                                            double lengthMm);

} // namespace tolvane
