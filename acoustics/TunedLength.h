#pragma once

#include "acoustics/FluteTuning.h"

#include <functional>

namespace tolvane {

// The length in mm at which the flute `fluteOfLength` makes plays `targetHz` with no hole open
// (ro's otsu), starting the search from `startMm`. The note falls as the flute grows, close to
// in inverse proportion, so each turn scales the length by played / target. Throws AppError when
// the flute plays no ro, or when no length from kShortestFluteMm to kLongestFluteMm plays it;
// Stopped on Ctrl-C.
double TunedLength(const std::function<Flute(double lengthMm)>& fluteOfLength,
                   const Playing& playing, double targetHz, double startMm);

// `flute` cut at `lengthMm` from its top end: its bore ends there, its holes stay where they are.
Flute CutFlute(const Flute& flute, double lengthMm);

// Where to cut a bamboo that is already made (a measured bore with its holes) so that ro plays
// `targetHz`: a saw only shortens, so never beyond its own length. When even its full length
// plays ro sharp, `tooShortByMm` says about how much longer it would have to be (grown on at its
// bottom diameter) and `sharpCents` by how much ro is sharp.
struct BambooCut {
    double lengthMm = 0; // where to cut; the bamboo's own length when it is too short
    double tooShortByMm = 0;
    double sharpCents = 0;
};
BambooCut CutToPitch(const Flute& bamboo, const Playing& playing, double targetHz);

} // namespace tolvane
