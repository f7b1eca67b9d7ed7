#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/DecisionDefaults.h"
#include "acoustics/DrillSizes.h"
#include "acoustics/FluteTuning.h"
#include "acoustics/NoteGoals.h"
#include "base/Text.h"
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
    double smallestMm = kSmallestHoleMm;
    double largestMm = kLargestHoleMm;
    double gapMm = 4;
    double reachMm = 73;
};

// A limit a designed hole ended against.
struct LimitReached {
    // Gap, Reach and Place of a place; Spacing and Bore of a diameter that fixed places or the
    // bore keep below the largest size; BeyondReach of a place kept as given that stands
    // farther from its neighbour than a hand reaches.
    enum class Kind { Smallest, Largest, Gap, Reach, Place, Spacing, Bore, BeyondReach };
    int hole = 0;
    Kind kind = Kind::Largest;
    double value = 0;   // the diameter or distance in mm at the limit
    int neighbour = 0;  // of BeyondReach: the other hole, numbered above `hole`
    double limitMm = 0; // of BeyondReach: the reach
    // Of a diameter's limit: the drill's size the hole is made with, where that is not the
    // limit's (a bound of 13 mm drilled at 12.70); 0 where they are the same.
    double drilledMm = 0;
};

struct HoleDesignGoal {
    HoleDesignMode mode = HoleDesignMode::Diameters;
    double kanWeight = kKanWeight; // otsu weighs 1
    HoleLimits limits;
    DrillSizes drills;
    // The holes are drilled already (the flute was played): a drill only removes, so each hole
    // keeps at least its diameter, and stays where it is.
    bool enlargeOnly = false;
    // The holes the maker keeps as they are, by number: the design leaves them alone.
    std::vector<int> locked;
};

struct HoleDesign {
    std::vector<ToneHole> holes;    // all the flute's holes, the designed ones at drill sizes
    std::vector<double> designedMm; // per hole: the diameter found, before the drill's size
    std::vector<int> designed;      // the numbers of the holes it found
    std::vector<int> kept;          // the others, as given: no fingering opens them
    std::vector<int> locked;        // or the maker keeps them
    FluteNotes before;
    FluteNotes after;                                 // with the holes at drill sizes
    NoteGoals::Basis basis = NoteGoals::Basis::Scale; // what the design aimed at
    std::vector<LimitReached> limits;
    int evaluations = 0;
    bool settled = true; // false when the minimiser ran out of evaluations before it settled
    // Why the design is no success, when it is not: nothing to design, a spacing the holes
    // could not keep, or notes further from their goals than with the holes as given. The
    // holes are then not to be used.
    std::optional<Text> failure;
};

// How far `notes` miss their goals, over the fingerings that open a hole: the weighted sum of
// squared cents (otsu weighs 1, kan `kanWeight`; a note the flute does not play counts as 200
// cents off) and the weights' sum.
struct DesignMiss {
    double squares = 0;
    double weights = 0;
    double RmsCents() const;
};
DesignMiss DesignError(const FluteNotes& notes, const NoteGoals& goals, double kanWeight);

// Finds the holes of `flute` as `goal` asks: the diameters (places kept), the places (diameters
// kept) or both, of every hole a fingering opens, minimising DesignError within the limits, then
// each diameter at the drill size nearest it; the holes no fingering opens stay as given. Starts
// from the holes as given (moved within the limits). Says why in `failure` when it is no success.
// Throws AppError for a model error, or for drilled holes asked to move; Stopped on Ctrl-C.
HoleDesign DesignHoles(const Flute& flute, const std::vector<Fingering>& fingerings,
                       const Playing& playing, const NoteGoals& goals, const HoleDesignGoal& goal);

} // namespace tolvane
