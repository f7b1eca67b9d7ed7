#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/FluteTuning.h"
#include "profile/Fingerings.h"

#include <array>
#include <optional>
#include <vector>

// What the notes a flute played tell the model. The model is exact to its formulas, but five of
// its figures are guesses for any real flute: the utaguchi's inertance (k; the blowing edge's
// shape, the lip cover, a window's size), the mouth's compliance (a volume of air at the mouth:
// the mouth's reactance rises with frequency faster than an inertance's), the tone holes' length
// open and closed (an undercut makes an open hole act shorter and adds to a closed one's volume;
// a thinned wall shortens both) and the second register's pitch (the jet pulls kan a little
// sharp or flat of the bore's resonance). A calibration finds those the notes determine and
// holds the others at their defaults.
namespace tolvane {

// A note the flute played: which fingering, which register, and its frequency in the air the
// model plays in; `line` is its line in the played-notes file.
struct PlayedNote {
    std::size_t fingering = 0;
    bool kan = false;
    double hz = 0;
    std::size_t line = 0;
};

// The model's guesses, in the order a calibration takes them up: k first, then the mouth, then
// the holes; the pull goes with every kan note.
enum class Guess { UtaguchiK, MouthVolume, OpenHoleLength, ClosedHoleLength, KanPull };
inline constexpr std::size_t kGuesses = 5;

// Why a guess kept its default.
enum class Held {
    No,            // fitted to the notes
    NotDetermined, // no note moves with it, or the notes move with it as with the others
    NoBetter,      // with it, the notes predict one another no better (their leave-one-out error)
    AtBound,       // the notes would take it to its bound
};

struct GuessFound {
    double value = 0; // as fitted, or the default it was held at
    double sigma = 0; // its standard uncertainty (one sigma, from the residuals); 0 where held
    Held held = Held::No;
    double bound = 0; // where the notes would take it, when held AtBound
};

struct Calibration {
    std::array<GuessFound, kGuesses> guesses;
    // Per played note: what the calibrated model plays (kan with its pull), the residual
    // (played − model) and the leave-one-out error (played − the note predicted from all the
    // others; none where the others cannot predict it, such as the only kan note).
    std::vector<double> modelHz;
    std::vector<double> residualCents;
    std::vector<std::optional<double>> leaveOneOutCents;
    // Their standard uncertainties, from the residuals' scatter and each note's leverage; empty
    // when the notes are no more than the guesses fitted.
    std::vector<double> residualSigmaCents;
    std::vector<std::optional<double>> leaveOneOutSigmaCents;
    double rmsCents = 0;
    // The rms of the leave-one-out errors: what a maker may expect of a prediction.
    double heldOutRmsCents = 0;

    const GuessFound& Found(Guess guess) const { return guesses[std::size_t(guess)]; }
    double Value(Guess guess) const { return Found(guess).value; }
};

// The farthest a played note may lie from its resonance in the calibrated model: farther, it is
// another fingering's or a misread tuner's.
inline constexpr double kFarthestFromResonanceCents = 150;

// The default of each guess: k as the built-in one, every other 0.
double DefaultOf(Guess guess);

// `flute` with the calibration's mouth volume and holes' lengths.
Flute WithCalibration(Flute flute, const Calibration& calibration);

// The guesses that make the model of `flute` (with `playing`'s air and A4) play `notes` best.
//   1. k first, from the otsu notes alone: the median of the k at which each plays where it was
//      played, whatever k `playing` holds.
//   2. Each note against its fingering's resonances there: a note nearer the other register's
//      resonance than its own is refused as misread.
//   3. k (and the pull on kan, with kan notes) fitted by Levenberg–Marquardt, each note tracked
//      from its resonance and its derivatives taken from the note's condition Im Z = 0 (Δf =
//      −ΔIm Z / (∂Im Z/∂f), the step the sensitivity takes), which do not jump between rival
//      resonances as a note found afresh may.
//   4. Then the mouth's volume, then the holes' lengths one at a time, each kept only where the
//      notes determine it, it stays within its bounds, and the notes' leave-one-out error drops
//      with it; else held at its default, with the reason.
// With `only`, exactly the guesses it names are fitted (k among them) and the others held: the
// same fit without the choice, as a refit that leaves a note out is made.
// Throws AppError "line N: …" for a misread note or one lying more than 150 c from its resonance
// in the calibrated model, and AppError naming the notes when k or the pull ends on its bound or
// the notes are too few; Stopped on Ctrl-C.
using GuessChoice = std::array<bool, kGuesses>;
Calibration Calibrate(const Flute& flute, const std::vector<Fingering>& fingerings,
                      const Playing& playing, const std::vector<PlayedNote>& notes,
                      const std::optional<GuessChoice>& only = std::nullopt);

// `playing` with the calibration's k and pull, and what stands behind them.
Playing CalibratedPlaying(Playing playing, const Calibration& calibration);

} // namespace tolvane
