#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/DecisionDefaults.h"
#include "acoustics/FluteTuning.h"
#include "acoustics/NoteGoals.h"
#include "profile/Fingerings.h"

#include <vector>

// How much to widen a measured bore, and where, to bring its notes to their goals: bands of
// even width along the bore, each widened (or, with ji paste, narrowed) uniformly.
namespace tolvane {

struct ReamBand {
    double fromMm = 0;
    double toMm = 0;
    double changeMm = 0; // of the diameter: + widened, − narrowed
};

struct ReamGoal {
    double bandMm = kReamBandMm;
    double mostMm = kMostReamMm; // the largest change of a band in one pass
    bool fill = false;           // narrowing too (ji paste), not only widening
    double kanWeight = kKanWeight;
    // What a band that ends away from the target bore costs, in squared cents per mm³ of bore
    // (its volume per mm of diameter) and per squared mm of difference: 0.1 mm over 10 mm of a
    // 20 mm bore weighs about as much as a note one cent off. Of two changes that bring the
    // notes equally near, the one that brings the bore nearer its target wins: a local fault is
    // reamed where it is.
    double boreCost = 0.3;
    // And what a cubic millimetre removed or added costs, in squared cents: changes that buy
    // little are not made, so the plan is a few bands, not a hundredth everywhere.
    double volumeCost = 0.01;
};

struct ReamPlan {
    std::vector<ReamBand> bands; // the changed ones, top end first, changes to the hundredth
    FluteNotes before;
    FluteNotes after;
    NoteGoals::Basis basis = NoteGoals::Basis::Scale; // what the plan aimed at
    int rounds = 0;
    double disagreement = 0; // cents: the most a note of the plan's bore lies from its prediction
};

// The change `bands` make at the place `mm` of a bore `lengthMm` long: a band runs from its top
// up to its bottom, which belongs to the band below it; the bore's bottom end belongs to the
// band that ends there. 0 outside every band.
double ChangeAt(const std::vector<ReamBand>& bands, double mm, double lengthMm);

// `bore` with each band's change added between its ends, steps at the ends.
std::vector<BoreStation> ReamedBore(const std::vector<BoreStation>& bore,
                                    const std::vector<ReamBand>& bands);
// `flute` so reamed; its utaguchi keeps the diameter it was cut at.
Flute ReamedFlute(const Flute& flute, const std::vector<ReamBand>& bands);

// The plan for `measured`, whose target bore is `target` (of the same length), aiming at
// `goals`: found on the notes' sensitivities to each band (a bounded least squares with the cost
// of ending away from the target bore, NLopt's L-BFGS), then played by the full model and found
// again from there, until the full model's notes of the planned bore agree with the predicted
// ones within 0.5 cent (at most eight rounds; `disagreement` says how near they came); a round
// whose bore no longer plays a planned note ends the plan at the round before. Throws AppError
// for a model error, Stopped on Ctrl-C.
ReamPlan PlanReaming(const Flute& measured, const Flute& target,
                     const std::vector<Fingering>& fingerings, const Playing& playing,
                     const NoteGoals& goals, const ReamGoal& goal);

} // namespace tolvane
