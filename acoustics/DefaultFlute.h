#pragma once

#include "acoustics/AirColumn.h"
#include "profile/Fingerings.h"

#include <vector>

// The five-hole shakuhachi that the tuning assumes unless told otherwise.
namespace tolvane {

// Hole centres as fractions of the flute's length from its bottom end, holes 1 to 5 (5 the back
// hole).
inline constexpr double kHoleFractionsFromBottom[] = {0.214, 0.312, 0.403, 0.514, 0.575};
inline constexpr double kHoleDiameterAt18Mm = 10;
inline constexpr double kOuterDiameterAt18Mm = 34;

// The default holes of a flute `lengthMm` long with the bore `bore`: each `holeDiameterMm` wide,
// its chimney half the difference of `outerDiameterMm` and the bore's diameter at its centre.
std::vector<ToneHole> DefaultHoles(const std::vector<BoreStation>& bore, double lengthMm,
                                   double holeDiameterMm, double outerDiameterMm);

// ro (no hole open, 0), tsu (1; 3), re (1 2; 5), chi (1 2 3; 7), ri (3 4; 10).
std::vector<Fingering> DefaultFingerings();

// Which holes of `holes` the fingering opens.
OpenHoles OpenFor(const Fingering& fingering, const std::vector<ToneHole>& holes);

} // namespace tolvane
