#pragma once

#include "acoustics/AirColumn.h"
#include "acoustics/PlayingFrequencies.h"
#include "profile/Fingerings.h"

#include <optional>
#include <string>
#include <vector>

// What a flute plays with each fingering, against the notes it should play.
namespace tolvane {

// How a flute is played: the air, the pitch of A4 and the utaguchi's k; after a calibration on
// played notes, also the jet's pull on kan (kan sounds this many cents above the bore's
// resonance), which the tuning adds to the model's kan.
struct Playing {
    Air air;
    double a4 = 440;
    double utaguchiK = 0;
    double kanPullCents = 0;
    // The calibration behind k and the pull: how many played notes, the rms of their residuals
    // and of their leave-one-out errors in cents; no notes for the model alone.
    int calibrationNotes = 0;
    double calibrationRmsCents = 0;
    double calibrationHeldOutRmsCents = 0;

    bool Calibrated() const { return calibrationNotes > 0; }
};

struct TuningRow {
    const Fingering* fingering = nullptr;
    int registerNumber = 1; // 1 otsu, 2 kan
    int note = 0;           // MIDI number of the target
    double targetHz = 0;
    std::optional<double> hz; // what the flute plays, when it has such a note below 4,000 Hz
    std::optional<double> measuredHz;
    // What the flute played, where a played note was given, and the model's error in
    // predicting it from the other played notes.
    std::optional<double> playedHz;
    std::optional<double> residualCents; // played − the calibrated model, in the calibration
    std::optional<double> leaveOneOutCents;
    std::optional<double> residualSigmaCents; // their standard uncertainties, where known
    std::optional<double> leaveOneOutSigmaCents;
    // In kan: another resonance as strong as the one taken, which the flute may sound instead.
    std::optional<double> rivalHz;

    std::optional<double> Cents() const;
    std::optional<double> PlayedCents() const;
    std::optional<double> MeasuredCents() const;
};

// What a flute plays with each fingering, worked out once for all that is made of it. Throws
// AppError when the model gives a value that is not a finite number.
struct FluteNotes {
    std::vector<OpenHoles> opened;  // per fingering
    std::vector<PlayedNotes> notes; // per fingering
};
FluteNotes NotesOf(const Flute& flute, const std::vector<Fingering>& fingerings,
                   const Playing& playing, double fromHz = kLowestHz, double scanStep = kScanStep);

// The notes of `flute`, a flute changed a little from one whose notes are `near`, each followed
// from where it was (NoteNear) instead of scanned for: a few impedances a note where a scan takes
// hundreds. None where a note cannot be followed so: a fingering now opens other holes, a note
// was not played or had a rival there, or the note followed is no resonance any more or has left
// kan's band; a full scan (NotesOf) must then tell. A register that a change makes appear below
// the one followed is not seen: what a decision ends on is scanned again in full. A fingering
// whose `played` is false keeps the notes it had in `near`: for a decision that does not look
// at them.
std::optional<FluteNotes> NotesTracked(const Flute& flute, const std::vector<Fingering>& fingerings,
                                       const Playing& playing, const FluteNotes& near,
                                       const std::vector<bool>& played);

// Each fingering in otsu and kan, in that order, of the flute of `sun` sun (the targets follow
// its ro), and of a measured bore too when given; kan with the jet's pull of `playing`.
std::vector<TuningRow> TuneFlute(const FluteNotes& flute, const FluteNotes* measured,
                                 const std::vector<Fingering>& fingerings, const Playing& playing,
                                 int sun);

// Kan − otsu of one fingering in cents off their targets, when both are played: of the flute,
// and of the measured bore.
std::optional<double> OctaveBalance(const TuningRow& otsu, const TuningRow& kan);
std::optional<double> MeasuredOctaveBalance(const TuningRow& otsu, const TuningRow& kan);

// How each note moves if the bore is widened 0.1 mm over 10 mm, every 5 mm from the top end:
// a column per fingering and register ("ro_1", "ro_2", …) and the octave balance of the first
// fingering ("ro_octave"); a note the flute does not play has no values.
struct SensitivityTable {
    std::vector<double> positionsMm;
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<double>>> cents; // [column][row]
};
SensitivityTable SensitivityOf(const Flute& flute, const FluteNotes& notes,
                               const std::vector<Fingering>& fingerings, const Playing& playing);

} // namespace tolvane
