#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/FluteTuning.h"
#include "profile/Fingerings.h"

#include <optional>
#include <vector>

// What the notes a flute played tell the model. The model is exact to its formulas, but four of
// its figures are guesses for any real flute: the utaguchi's inertance (k; the blowing edge's
// shape and the lip cover), the tone holes' length open and closed (an undercut makes an open
// hole act shorter and adds to a closed one's volume; a thinned wall shortens both) and the
// second register's pitch (the jet pulls kan a little sharp or flat of the bore's resonance). A
// calibration finds them from played notes.
namespace tolvane {

// A note the flute played: which fingering, which register, and its frequency in the air the
// model plays in; `line` is its line in the played-notes file.
struct PlayedNote {
    std::size_t fingering = 0;
    bool kan = false;
    double hz = 0;
    std::size_t line = 0;
};

struct Calibration {
    // The unknowns found, each with its standard uncertainty (one sigma, from the residuals).
    double utaguchiK = 0;
    double utaguchiKSigma = 0;
    double openHoleLengthMm = 0; // added to every open hole's chimney in the model
    double openHoleLengthSigmaMm = 0;
    double closedHoleLengthMm = 0; // and to every closed one's
    double closedHoleLengthSigmaMm = 0;
    double kanPullCents = 0; // kan sounds this much above the bore's resonance
    double kanPullSigmaCents = 0;
    // Per played note: what the calibrated model plays, the residual (played − model) and the
    // leave-one-out error (played − the note predicted from all the others; none where the
    // others cannot predict it, such as the only kan note).
    std::vector<double> modelHz;
    std::vector<double> residualCents;
    std::vector<std::optional<double>> leaveOneOutCents;
    double rmsCents = 0;
    int evaluations = 0;
};

// `flute` with the calibration's holes' lengths.
Flute WithHoleLengths(Flute flute, const Calibration& calibration);

// Throws AppError "line N: …" when `note` lies more than 150 cents from every resonance its
// fingering has in the model of `flute` (a wrong fingering, a wrong register, a misread tuner).
void RequireNearResonance(const Flute& flute, const std::vector<Fingering>& fingerings,
                          const Playing& playing, const PlayedNote& note);

// The unknowns that make the model of `flute` (with `playing`'s air and A4) play `notes` best:
// a least-squares fit of k and the holes' lengths by NLopt's BOBYQA, the pull on kan as the mean
// of kan's residuals at each step. Each uncertainty is the linearised one, σ² (JᵀJ)⁻¹ with σ²
// the residuals' squares over n − 4 (D. M. Bates and D. G. Watts, "Nonlinear Regression
// Analysis and Its Applications", Wiley 1988, §2.3.1); each leave-one-out error the PRESS
// residual rᵢ / (1 − hᵢᵢ) of the same linearisation (D. M. Allen, "The relationship between
// variable selection and data augmentation and a method for prediction", Technometrics 16,
// 125–127, 1974). Throws AppError with the notes to add when the notes cannot tell the four
// unknowns apart; Stopped on Ctrl-C.
Calibration Calibrate(const Flute& flute, const std::vector<Fingering>& fingerings,
                      const Playing& playing, const std::vector<PlayedNote>& notes);

// `playing` with the calibration's k and pull, and what stands behind them.
Playing CalibratedPlaying(Playing playing, const Calibration& calibration);

} // namespace tolvane
