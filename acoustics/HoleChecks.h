#pragma once

#include "acoustics/AirColumn.h"
#include "profile/Fingerings.h"

#include <vector>

namespace tolvane {

// Throws AppError "line N: …" (the hole's line) unless every hole of `flute` lies on its bore
// with the whole of its opening, is narrower than the bore at its centre, and overlaps no other
// hole along the bore, and its chimney is not negative.
void RequireHolesFit(const Flute& flute);

// The bores the model is made for: plane waves, with boundary layers thin beside the radius.
inline constexpr double kNarrowestBoreMm = 2;
inline constexpr double kWidestBoreMm = 100;

// Throws AppError unless every diameter of the bore of `flute` is from 2 to 100 mm.
void RequireModelledBore(const Flute& flute);

// Throws AppError "line N: …" (the fingering's line) unless every hole a fingering opens is one
// of `holes`.
void RequireFingeredHolesExist(const std::vector<Fingering>& fingerings,
                               const std::vector<ToneHole>& holes);

} // namespace tolvane
