#pragma once

// The defaults and ranges of what a maker sets for a hole design and a ream plan, each named
// once: the command's options and the workbench's fields take theirs from here.
namespace tolvane {

// A range a maker may set, both ends allowed.
struct DecisionRange {
    double low = 0;
    double high = 0;
};

// Otsu weighs 1 in a decision, kan this much (a player bends kan more easily).
inline constexpr double kKanWeight = 0.25;
inline constexpr DecisionRange kKanWeightRange{0, 10};

// The drill's sizes at 18 sun (scaled like the bore at other lengths unless given), and the
// step between the drills a maker has.
inline constexpr double kSmallestHoleMm = 6;
inline constexpr double kLargestHoleMm = 13;
inline constexpr double kDrillStepMm = 0.5;
// The sizes a maker may give instead, and the steps between drills.
inline constexpr DecisionRange kHoleRangeMm{1, 40};
inline constexpr DecisionRange kDrillStepRangeMm{0.01, 5};

// A ream plan's bands, and the most a band changes in one pass.
inline constexpr double kReamBandMm = 10;
inline constexpr double kMostReamMm = 0.3;
inline constexpr DecisionRange kReamBandRangeMm{2, 100};
inline constexpr DecisionRange kMostReamRangeMm{0.01, 2};

} // namespace tolvane
