#pragma once

#include "export/LengthOutputs.h"

#include <QString>

namespace tolvane {

// The tuning of a length in one line: "23 sun (728.09 mm, 25 °C): ro A3 +25 c, kan ro +49 c,
// octave +24 c; widest: chi +26 c", the first fingering's notes and the note furthest from its
// target.
QString TuningLine(const LengthSource& source);

// "23 sun: cut to 741.8 mm for A3 at 440 Hz".
QString TunedLengthLine(int sun, double lengthMm, double a4);

} // namespace tolvane
