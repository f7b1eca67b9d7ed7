#include "acoustics/NoteGoals.h"

#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"

#include <cmath>

namespace tolvane {

NoteGoals ScaleGoals(const std::vector<Fingering>& fingerings, const Playing& playing, int sun) {
    NoteGoals goals;
    goals.basis = playing.Calibrated() ? NoteGoals::Basis::Calibrated : NoteGoals::Basis::Scale;
    const double pull = std::exp2(playing.kanPullCents / 1200);
    for (const Fingering& fingering : fingerings) {
        const int note = NoteOf(sun, fingering.semitones);
        goals.notes.push_back({NoteHz(note, playing.a4), NoteHz(note + 12, playing.a4) / pull});
    }
    return goals;
}

NoteGoals BoreGoals(const FluteNotes& reference) {
    NoteGoals goals;
    goals.basis = NoteGoals::Basis::Bore;
    for (const PlayedNotes& played : reference.notes)
        goals.notes.push_back({played.otsu, played.kan});
    return goals;
}

std::vector<TuningRow> AgainstGoals(std::vector<TuningRow> rows, const NoteGoals& goals) {
    if (goals.basis != NoteGoals::Basis::Bore)
        return rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const std::optional<double> hz = goals.Hz(i / 2, rows[i].registerNumber == 2))
            rows[i].targetHz = *hz;
    return rows;
}

double CentsOff(const NoteGoals& goals, std::size_t fingering, bool kan, double hz) {
    return Cents(hz, *goals.Hz(fingering, kan));
}

} // namespace tolvane
