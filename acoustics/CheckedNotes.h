#pragma once

#include "acoustics/Calibration.h"

#include <optional>
#include <vector>

// Notes a flute played that its calibration was not given: what the calibrated model misses
// them by is the honest figure of what it predicts, where the residuals of the notes it was
// fitted to flatter it.
namespace tolvane {

struct CheckedNotes {
    std::vector<PlayedNote> notes;
    // Per note: played − the calibrated model in cents (kan with the calibration's pull); none
    // where the calibrated model plays no such note.
    std::vector<std::optional<double>> cents;
    double rmsCents = 0; // of those it plays
    // The note missed by most, by its place in `notes`.
    std::optional<std::size_t> worst;
};

// `notes` against the model of `flute` calibrated by `calibration` (with `playing`'s air and A4).
// Throws AppError "line N: …" for a note farther than kFarthestFromResonanceCents from its
// resonance there, as the calibration refuses a played note: another fingering's, or a misread
// tuner's, is no check of the model.
CheckedNotes CheckCalibration(const Flute& flute, const std::vector<Fingering>& fingerings,
                              const Playing& playing, const Calibration& calibration,
                              std::vector<PlayedNote> notes);

} // namespace tolvane
