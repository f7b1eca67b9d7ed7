#pragma once

// The acoustic model's limits and tolerances, each named once: what it plays, how finely it
// looks, and how it tells a register from a side resonance.
namespace tolvane {

// The band the notes are looked for in and the impedance is written for, every 1 Hz.
inline constexpr double kLowestHz = 20;
inline constexpr double kHighestHz = 4000;
inline constexpr int kImpedanceStepHz = 1;

// The scan for minima steps by 1 % and looks closer wherever the playing impedance's imaginary
// part turns near zero, so that two crossings within one step are found too.
inline constexpr double kScanStep = 1.01;
// A decision that plays the same flute again and again scans for its notes from this share of
// the lowest note the flute plays, where no flute has a resonance below its lowest register,
// not from kLowestHz: a fifth of each trial's work saved.
inline constexpr double kScanFromLowestNote = 0.5;
// Roots and turning points are refined to this part of their frequency.
inline constexpr double kRootTolerance = 1e-12;
// A minimum is a resonance the jet can drive when |Z| there is below the characteristic
// impedance ρc/S of the top end: a dip that stays above it is the shoulder of a peak.
inline constexpr double kResonanceDepth = 1;
// Kan is the register a player overblows to: the strongest resonance (the smallest |Z|) from
// 1.7 to 2.3 times otsu. A weaker dip or one outside that band is a side resonance of the bore
// below a cross-fingering's open holes.
inline constexpr double kKanLowest = 1.7;
inline constexpr double kKanHighest = 2.3;
// A resonance's depth is how far its |Z| lies below kResonanceDepth. Another resonance in kan's
// band at least 90 % as deep as kan's is as strong: the player may overblow to either, and the
// tuning says so instead of choosing silently.
inline constexpr double kKanRivalShare = 0.9;

// A tuned length is found to this part of itself.
inline constexpr double kLengthTolerance = 1e-7;

// The slope ∂ Im Z/∂f by central differences this part of the frequency either side.
inline constexpr double kFiniteDifferenceStep = 1e-6;

// The bores the model is made for: plane waves, with boundary layers thin beside the radius.
inline constexpr double kNarrowestBoreMm = 2;
inline constexpr double kWidestBoreMm = 100;
// The tone-hole formulas are fitted for holes from a tenth of the bore's radius up; a hole
// narrower than 1 mm is none a finger covers.
inline constexpr double kNarrowestHoleMm = 1;

// A gauge file is played as the model sees it: readings closer together than 1 mm stand at one
// place (a step where their diameters differ), and readings that lie within 0.005 mm of the
// straight line between their neighbours are left out.
inline constexpr double kOnePlaceMm = 1;
inline constexpr double kStraightWithinMm = 0.005;

// Where to ream: each place's band, its widening in diameter, and the places' spacing.
inline constexpr double kBandMm = 10;
inline constexpr double kWideningMm = 0.1;
inline constexpr double kSensitivityStepMm = 5;

} // namespace tolvane
