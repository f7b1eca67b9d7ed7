#pragma once

#include "curve/MeasuredPlaces.h"
#include "profile/ProfileFormat.h"

#include <cstdint>

namespace tolvane {

// A reference profile made from a measured flute of `sun` sun, `lengthMm` long, drawn with the
// ratio of `coefficient`: the diameter at each of the 55 profile stations, straight between the
// two nearest readings, divided by the ratio raised to `sun` - 18. A station within 1 mm outside
// the readings takes the nearest reading; one further out is an error (AppError) that names every
// such station and how far out the furthest lies.
struct MadeProfile {
    ProfileValues values{};
    int narrowestStation = 0; // 5 to 59
    double narrowest = 0;     // mm
};
MadeProfile ProfileFromMeasured(const MeasuredBore& measured, int sun, std::int32_t coefficient,
                                double lengthMm);

} // namespace tolvane
