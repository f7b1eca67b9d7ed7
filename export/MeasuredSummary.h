#pragma once

#include "curve/MeasuredPlaces.h"
#include "profile/ProfileFormat.h"

#include <QString>

namespace tolvane {

// One line on how far a measured bore is from the target of `sun` sun: the largest positive
// (wider: fill) and negative (narrower: ream) difference, where they are, and how many measured
// stations lie within ±0.05 mm. Throws as StationsOf.
QString MeasuredSummary(const Bore& bore, double ratio, int sun, double lengthMm,
                        const MeasuredBore& measured);

} // namespace tolvane
