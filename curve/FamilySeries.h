#pragma once

#include "curve/PlotAxes.h"
#include "profile/ProfileFormat.h"

#include <cstdint>
#include <vector>

namespace tolvane {

// The scaled bore of the pipe of `sun` sun at `coefficient`, as the family chart draws it: per
// station its unrounded position on the chart, in station units, and its diameter. Throws
// AppError naming the length and station when a diameter cannot be written as a number of mm.
std::vector<BorePoint> FamilySeries(const Bore& bore, std::int32_t coefficient, int sun);

} // namespace tolvane
