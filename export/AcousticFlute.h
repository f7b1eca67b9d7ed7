#pragma once

#include "acoustics/Air.h"
#include "acoustics/AirColumn.h"
#include "acoustics/Calibration.h"
#include "acoustics/CheckedNotes.h"
#include "acoustics/FluteTuning.h"
#include "acoustics/HoleDesign.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "acoustics/ReamPlan.h"
#include "curve/MeasuredPlaces.h"
#include "profile/Fingerings.h"
#include "profile/ProfileFormat.h"

#include <cstdint>
#include <optional>
#include <vector>

// The flutes the tuning plays: the family's target bore of a length, or a measured bore, with
// their holes.
namespace tolvane {

// What a run's acoustics are made from, beside the bore.
struct AcousticSetup {
    Air air = AirAt(kDefaultCelsius, kDefaultHumidity);
    double a4 = kDefaultA4;
    double utaguchiK = kUtaguchiK;

    // What played notes told the model, when they were given: its k and pull stand in
    // Played(), its holes' lengths in every flute made here.
    std::vector<PlayedNote> played;
    std::optional<Calibration> calibration;
    // Notes played to check the calibration, with what the calibrated model misses them by.
    std::optional<CheckedNotes> checked;
    // What in the played notes a maker should look at again: notes far from the calibrated
    // model.
    std::vector<Text> calibrationWarnings;

    Playing Played() const {
        const Playing playing{air, a4, utaguchiK};
        return calibration ? CalibratedPlaying(playing, *calibration) : playing;
    }
    std::vector<Fingering> fingerings;
    // Holes from a file, for the flute as given; none for the default holes.
    std::optional<std::vector<ToneHole>> holes;
    // The bamboo's outer diameter in mm (the default holes' chimneys and the bottom end's
    // flange), instead of 34 mm scaled like the bore.
    std::optional<double> outerMm;
    // Where the jet is blown, in mm from the top end: 0 for the shakuhachi's open top; more for a
    // mouth in the side below a closed top end.
    double mouthMm = 0;
    // A hole design asked for: its limits are the 18-sun flute's, scaled like the bore, unless
    // `designLimitsGiven`.
    std::optional<HoleDesignGoal> design;
    bool designLimitsGiven = false;
    // A ream plan of the measured bore asked for.
    std::optional<ReamGoal> ream;
};

// The target flute of `sun` sun, `lengthMm` long, from `bore` at `coefficient`, with its holes:
// the default ones (their diameter and the outer diameter scaled like the bore), or the file's,
// placed for a flute `givenMm` long and stretched in proportion to the length. Its bottom end
// lies in a flange of the outer diameter.
Flute TargetFlute(const Bore& bore, std::int32_t coefficient, int sun, double lengthMm,
                  const AcousticSetup& setup, double givenMm);

// The measured bore of a flute `lengthMm` long with the holes and outer diameter of `target`:
// its readings in mm from the top end (station units placed on `lengthMm`), the first and last
// diameters carried to the ends, as the model plays them (ModelBore). Its bottom end lies at
// `endMm` (a bamboo longer or shorter than the flute), at `lengthMm` when not given.
Flute MeasuredFlute(const MeasuredBore& measured, int sun, double lengthMm, const Flute& target,
                    std::optional<double> endMm = std::nullopt);

} // namespace tolvane
