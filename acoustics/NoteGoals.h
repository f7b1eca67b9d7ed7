#pragma once

#include "acoustics/FluteTuning.h"
#include "profile/Fingerings.h"

#include <optional>
#include <string>
#include <vector>

// The notes a decision (a hole design, a ream plan) aims at, per fingering. The model's figures
// are exact to its formulas, not to a real flute: aimed at the equal-tempered scale, its own
// bias would be reamed or drilled in. So a decision aims either at what a known bore plays in
// the same model (the bias cancels), or at the scale through a model calibrated on the notes a
// flute played.
namespace tolvane {

struct NoteGoal {
    std::optional<double> otsuHz; // none: the decision leaves that register alone
    std::optional<double> kanHz;
};

struct NoteGoals {
    enum class Basis { Scale, Calibrated, Bore };
    Basis basis = Basis::Scale;
    std::vector<NoteGoal> notes; // per fingering

    std::optional<double> Hz(std::size_t fingering, bool kan) const {
        return kan ? notes[fingering].kanHz : notes[fingering].otsuHz;
    }
};

// The equal-tempered notes of the flute of `sun` sun, as the model of `playing` sees them:
// where a calibration found the jet pulling kan sharp, kan's goal lies that much lower in the
// model. `basis` says whether a calibration stands behind them.
NoteGoals ScaleGoals(const std::vector<Fingering>& fingerings, const Playing& playing, int sun);

// What `reference` plays in the same model: aimed at, a bore that equals its reference needs
// nothing, whatever the model's bias. A note the reference does not play is no goal.
NoteGoals BoreGoals(const FluteNotes& reference);

// `rows` (of TuneFlute, otsu and kan of each fingering in turn) with their targets at what a
// known bore plays, where the goals are that bore's; as they are otherwise.
std::vector<TuningRow> AgainstGoals(std::vector<TuningRow> rows, const NoteGoals& goals);

// The cents by which `hz` of one fingering and register misses its goal.
double CentsOff(const NoteGoals& goals, std::size_t fingering, bool kan, double hz);

} // namespace tolvane
