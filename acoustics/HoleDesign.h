#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/FluteTuning.h"
#include "profile/Fingerings.h"

#include <vector>

// The tone holes that make a bore play its scale: their diameters, places, or both, found so
// that every fingering that opens a hole plays its target, within the bounds a maker's drill and
// hand set.
namespace tolvane {

enum class HoleDesignMode { Diameters, Places, Both };

// What the holes may be. Front holes (all but the back hole) stand at least the larger of two
// neighbours' diameters plus `gapMm` apart, centre to centre, so that a finger closes one and
// leaves the other, and at most `reachMm` apart, a hand's reach: the traditional layouts space
// the front holes a tenth of the flute's length apart (Kouno's kuhanwari, towari and tohanwari),
// and makers keep that layout up to flutes of about 2.3–2.4 shaku, whose 73 mm are the most a
// hand spans (beyond them the holes are moved for the fingers: N. Ching, "Shaku Design",
// navaching.com/shaku/optimal.html).
struct HoleLimits {
    double smallestMm = 6;
    double largestMm = 13;
    double gapMm = 4;
    double reachMm = 73;
};

// A limit a designed hole ended against.
struct LimitReached {
    enum class Kind { Smallest, Largest, Gap, Reach, Place };
    int hole = 0;
    Kind kind = Kind::Largest;
    double value = 0; // the diameter or distance in mm at the limit
};

struct HoleDesignGoal {
    HoleDesignMode mode = HoleDesignMode::Diameters;
    double kanWeight = 0.25; // otsu weighs 1
    HoleLimits limits;
};

struct HoleDesign {
    std::vector<ToneHole> holes; // all the flute's holes, the designed ones changed
    std::vector<int> designed;   // the numbers of the holes some fingering opens
    std::vector<int> kept;       // the others, as given
    FluteNotes before;
    FluteNotes after;
    std::vector<LimitReached> limits;
    int evaluations = 0;
};

// The weighted sum of squared cents by which `notes` miss their targets, over the fingerings
// that open a hole: otsu weighs 1, kan `kanWeight`; a note the flute does not play counts as
// 200 cents off.
double DesignError(const FluteNotes& notes, const std::vector<Fingering>& fingerings,
                   const Playing& playing, int sun, double kanWeight);

// Finds the holes of `flute` as `goal` asks: the diameters (places kept), the places (diameters
// kept) or both, of every hole a fingering opens, minimising DesignError within the limits;
// the holes no fingering opens stay as given. Starts from the holes as given (moved within the
// limits). Throws AppError for a model error, Stopped on Ctrl-C.
HoleDesign DesignHoles(const Flute& flute, const std::vector<Fingering>& fingerings,
                       const Playing& playing, int sun, const HoleDesignGoal& goal);

} // namespace tolvane
