#pragma once

#include "acoustics/DecisionDefaults.h"
#include "base/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// The drills a maker has: every `stepMm` (sizes that are whole multiples of it), or the sizes
// listed.
struct DrillSizes {
    double stepMm = kDrillStepMm;
    std::vector<double> sizesMm; // ascending; when given, the step is not used

    // The sizes from `lowestMm` to `highestMm`, smallest first; none when no drill fits.
    std::vector<double> Within(double lowestMm, double highestMm) const;
    // The drills as a maker names them: "every 0.50 mm", "8.00, 8.50, 10.00 mm".
    Text Named() const;
};

// The drills as a maker writes them: a step of kDrillStepRangeMm ("0.5"), or sizes within
// kHoleRangeMm separated by commas, smallest first ("8,8.5,10"); one size too large for a step
// alone is a single drill ("10"). None when the text is neither.
std::optional<DrillSizes> ReadDrillSizes(const std::string& text);

} // namespace tolvane
