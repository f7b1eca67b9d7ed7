#pragma once

#include "acoustics/WallLosses.h"
#include "profile/ToneHoles.h"

namespace tolvane {

// The network of a hole, and the impedance at its top side in a bore of radius `boreRadius` (m)
// whose bottom side sees `load`: the T network of Lefebvre & Scavone (J. Acoust. Soc. Am. 131(4),
// 3153-3163, 2012), series Za/2, shunt Zs, series Za/2. With b the hole's radius, δ = b/a and t the
// chimney:
//   tm = b δ/8 (1 + 0.207 δ³),   te = t + tm,
//   ti = b (0.822 − 0.095δ − 1.566δ² + 2.138δ³ − 1.640δ⁴ + 0.502δ⁵),
//   ta = (−0.35 + 0.06 tanh(2.7 t/b)) b δ² open,   (−0.20 − 0.10 tanh(2.4 t/b)) b δ² closed,
//   Zs = Zh (j k ti + j tan(k (te + tr)) + (kb)²/4) open,   Zh (j k ti − j cot(k te)) closed,
//   Za = j Zh k ta,   Zh = ρc / (πb²),
// where the chimney's k carries the losses of a tube of radius b, and tr = 0.8216 b is the
// radiation length of an opening in an infinite flange at low frequency (Norris & Sheng,
// J. Sound Vib. 135(1), 85-93, 1989), the flute's outer wall standing for the flange.
struct HoleNetwork {
    Complex halfSeries; // Za / 2
    Complex shunt;      // Zs
};
HoleNetwork HoleAt(const Air& air, const ToneHole& hole, double boreRadius, double omega, bool open,
                   bool wallLosses);
Complex ThroughHole(const HoleNetwork& network, Complex load);

} // namespace tolvane
