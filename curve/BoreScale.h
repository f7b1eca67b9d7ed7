#pragma once

#include "profile/ProfileFormat.h"

#include <optional>

// The bore at full size: where the stations lie in millimetres from the flute's top end. The
// first profile station (station 5) is the top end, at 0 mm; the last (station 59) the bottom
// end, at the flute's length. The stations between lie in proportion to their unrounded places
// on the chart: station i at (i - 5) / 53.7 of the length, since the chart puts the last station
// 53.7 station units after station 5. Stations 0 to 4 repeat the top for the chart only and have
// no place in mm.
namespace tolvane {

inline constexpr int kTopEndStation = kFirstFileStation;    // 5
inline constexpr int kBottomEndStation = kStationCount - 1; // 59

// The length of the flute of `sun` sun that plays its pitch: the 18-sun flute is 1.8 shaku,
// 18 × 1000/33 = 545.45 mm (one shaku, ten sun, is 10/33 m), and every sun more or less is one
// equal-tempered semitone, the chart's own stretch: 545.45 mm × 2^((sun − 18) / 12), 728.09 mm
// at 23 sun.
double PitchLengthMm(int sun);

// Where `station` lies, in mm from the top end of a flute `lengthMm` long; empty for 0 to 4.
std::optional<double> StationMillimetres(int station, double lengthMm);

// The chart's position in station units of the point `mm` from the top end of the flute of
// `sun` sun, `lengthMm` long, and back: linear, from the top end's place to the bottom end's.
double UnitsFromMillimetres(double mm, int sun, double lengthMm);
double MillimetresFromUnits(double units, int sun, double lengthMm);

// The diameter `mm` from the top end on the straight segment between the two neighbouring
// stations of `diameters` (a bore's 60 stations), as the chart draws it; empty outside 0 to the
// length.
std::optional<double> DiameterAtMillimetres(const Bore& diameters, double mm, double lengthMm);

} // namespace tolvane
