#pragma once

#include "profile/MeasuredFile.h"

#include <optional>

namespace tolvane {

// The diameter at `position`, linear between the two nearest rows; empty outside the rows.
std::optional<double> MeasuredAt(const MeasuredBore& bore, double position);

} // namespace tolvane
