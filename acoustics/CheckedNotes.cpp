/*
 * Scores played notes against a model that is already calibrated. The calibrated flute is played
 * once for every fingering, then a single pass sets each note against the frequency of its own
 * fingering and register. That pass gathers the signed misses, their rms and the place of the
 * largest, and a note too far off ends it with an exception, so no partial result is returned.
 */
#include "acoustics/CheckedNotes.h"

#include "base/AppError.h"
#include "base/FigureText.h"
#include "profile/TextFile.h"

#include <cmath>

namespace tolvane {

CheckedNotes CheckCalibration(const Flute& flute, const std::vector<Fingering>& fingerings,
                              const Playing& playing, const Calibration& calibration,
                              std::vector<PlayedNote> notes) {
    CheckedNotes checked;
    checked.notes = std::move(notes);
    const Playing calibrated = CalibratedPlaying(playing, calibration);
    const FluteNotes model = NotesOf(WithCalibration(flute, calibration), fingerings, calibrated);
    double squares = 0;
    int counted = 0;
    for (std::size_t i = 0; i < checked.notes.size(); ++i) {
        const PlayedNote& note = checked.notes[i];
        const PlayedNotes& played = model.notes[note.fingering];
        std::optional<double> hz = note.kan ? played.kan : played.otsu;
        // NotesOf gives the bare resonance, so the pull is put on here; cents multiply a
        // frequency, and a pull of 12 c takes 600 Hz to about 604.2 Hz.
        if (hz && note.kan)
            *hz *= std::exp2(calibrated.kanPullCents / 1200);
        // A note the model does not play still takes an entry, which keeps `cents` and `notes` in
        // step; `worst` indexes both.
        checked.cents.push_back(hz ? std::optional(1200 * std::log2(note.hz / *hz)) : std::nullopt);
        if (const std::optional<double> cents = checked.cents.back();
            cents && std::abs(*cents) > kFarthestFromResonanceCents)
            throw BadLine(note.line,
                          Text("%1 Hz lies %2 c from where %3 sounds in %4 in the calibrated "
                               "model (another fingering, or a misread tuner?)",
                               FigureText(note.hz, 2), FigureText(std::abs(*cents), 0),
                               fingerings[note.fingering].name,
                               note.kan ? Text("kan") : Text("otsu")));
        if (const std::optional<double> cents = checked.cents.back()) {
            squares += *cents * *cents;
            ++counted;
            if (!checked.worst || std::abs(*cents) > std::abs(*checked.cents[*checked.worst]))
                checked.worst = i;
        }
    }
    // Divided by the notes that have a figure, not by all given; with none of them the rms is 0
    // instead of 0/0.
    checked.rmsCents = counted ? std::sqrt(squares / counted) : 0;
    return checked;
}

} // namespace tolvane
