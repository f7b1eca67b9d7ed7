#pragma once

#include "curve/CurveGeometry.h"
#include "profile/MeasuredFile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// The diameter at `position`, linear between the two nearest rows; empty outside the rows.
std::optional<double> MeasuredAt(const MeasuredBore& bore, double position);

// Where the rows of a measured bore lie on a chart whose curve has the base level `base`: 12
// pixels per station unit along, the curve's heights up, rounded as the curve's points are and
// held within 32 bits (drawing clips them anyway).
std::vector<ChartPoint> MeasuredChartPoints(const MeasuredBore& bore, std::int32_t base);

} // namespace tolvane
