#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/FluteTuning.h"
#include "profile/Fingerings.h"

#include <vector>

// How much to widen a measured bore, and where, to bring its notes to their targets: bands of
// even width along the bore, each widened (or, with ji paste, narrowed) uniformly.
namespace tolvane {

struct ReamBand {
    double fromMm = 0;
    double toMm = 0;
    double changeMm = 0; // of the diameter: + widened, − narrowed
};

struct ReamGoal {
    double bandMm = 10;
    double mostMm = 0.3; // the largest change of a band in one pass
    bool fill = false;   // narrowing too (ji paste), not only widening
    double kanWeight = 0.25;
    // What a cubic millimetre removed (or added) costs, in squared cents: the fewer and smaller
    // the changes, the better, where they buy little.
    double volumeCost = 0.01;
};

struct ReamPlan {
    std::vector<ReamBand> bands; // the changed ones, top end first, changes to the hundredth
    FluteNotes before;
    FluteNotes after;
    int rounds = 0;
    double disagreement = 0; // cents: the most a note of the plan's bore lies from its prediction
};

// `bore` with each band's change added between its ends, steps at the ends.
std::vector<BoreStation> ReamedBore(const std::vector<BoreStation>& bore,
                                    const std::vector<ReamBand>& bands);
// `flute` so reamed; its utaguchi keeps the diameter it was cut at.
Flute ReamedFlute(const Flute& flute, const std::vector<ReamBand>& bands);

// The weighted sum of squared cents by which `notes` miss their targets, over every fingering:
// otsu weighs 1, kan `kanWeight`; a kan the flute does not play is left out.
double ReamError(const FluteNotes& notes, const std::vector<Fingering>& fingerings,
                 const Playing& playing, int sun, double kanWeight);

// The plan for `measured`: found on the notes' sensitivities to each band (a bounded least
// squares with the volume's cost, NLopt's L-BFGS), then played by the full model and found again
// from there, until the full model's notes of the planned bore agree with the predicted ones
// within 0.5 cent (at most eight rounds; `disagreement` says how near they came); a round whose
// bore no longer plays a planned note ends the plan at the round before. Throws AppError
// for a model error, Stopped on Ctrl-C.
ReamPlan PlanReaming(const Flute& measured, const std::vector<Fingering>& fingerings,
                     const Playing& playing, int sun, const ReamGoal& goal);

} // namespace tolvane
