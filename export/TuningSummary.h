#pragma once

#include "acoustics/TunedLength.h"

#include "export/LengthOutputs.h"

#include <QString>

namespace tolvane {

// The tuning of a length in one line: "23 sun (728.09 mm, 25 °C): ro A3 +25 c, kan ro +49 c,
// octave +24 c; widest: chi +26 c", the first fingering's notes and the note furthest from its
// target.
QString TuningLine(const LengthSource& source);

// "23 sun: holes 1–4 ⌀10.90 ⌀10.20 ⌀10.60 ⌀9.80 mm; otsu within 0.3 c, kan within 12.0 c
// (kan chi +12 c)": the designed holes (diameters, places or both, as designed), the otsu and kan
// furthest from their targets, the holes kept, and each limit reached.
QString DesignLine(const LengthSource& source);

// "23 sun: ream 3 bands, at most 0.21 mm; kan ro +38 c → +6 c, ro +2 c → +1 c": the plan, and the
// measured note furthest from its target and ro, before and after.
QString ReamLine(const LengthSource& source);

// "23 sun: cut to 741.8 mm for A3 at 440 Hz".
QString TunedLengthLine(int sun, double lengthMm, double a4);
// "23 sun: cut the bamboo to 720.3 mm (7.8 mm off its bottom end) for A3 at 440 Hz", or that it
// is too short, for a measured bamboo `bambooMm` long.
QString BambooCutLine(int sun, const BambooCut& cut, double bambooMm, double a4);

} // namespace tolvane
