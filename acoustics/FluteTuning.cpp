#include "acoustics/FluteTuning.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/ModelLimits.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/Sensitivity.h"
#include "base/AppError.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"
#include "base/RunProgress.h"

#include <cmath>

namespace tolvane {
namespace {

void RequireFinite(std::optional<double> value) {
    if (value && !std::isfinite(*value))
        throw AppError(
            Text("the acoustic model gives a value that is not a finite number for this flute"));
}

std::optional<double> Pulled(std::optional<double> kanHz, const Playing& playing) {
    if (!kanHz)
        return kanHz;
    return *kanHz * std::exp2(playing.kanPullCents / 1200);
}

} // namespace

std::optional<double> TuningRow::Cents() const {
    if (!hz)
        return std::nullopt;
    return tolvane::Cents(*hz, targetHz);
}

std::optional<double> TuningRow::PlayedCents() const {
    if (!playedHz)
        return std::nullopt;
    return tolvane::Cents(*playedHz, targetHz);
}

std::optional<double> TuningRow::MeasuredCents() const {
    if (!measuredHz)
        return std::nullopt;
    return tolvane::Cents(*measuredHz, targetHz);
}

FluteNotes NotesOf(const Flute& flute, const std::vector<Fingering>& fingerings,
                   const Playing& playing, double fromHz, double scanStep) {
    CountEvaluation();
    FluteNotes notes;
    for (const Fingering& fingering : fingerings)
        notes.opened.push_back(OpenFor(fingering, flute.holes));
    notes.notes = PlayedRegisters(AirColumn(flute, playing.air), notes.opened, playing.utaguchiK,
                                  fromHz, scanStep);
    for (const PlayedNotes& played : notes.notes) {
        RequireFinite(played.otsu);
        RequireFinite(played.kan);
    }
    return notes;
}

std::optional<FluteNotes> NotesTracked(const Flute& flute, const std::vector<Fingering>& fingerings,
                                       const Playing& playing, const FluteNotes& near,
                                       const std::vector<bool>& played) {
    CountEvaluation();
    const AirColumn column(flute, playing.air);
    FluteNotes notes;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        const OpenHoles open = OpenFor(fingerings[f], flute.holes);
        if (f >= near.notes.size() || open != near.opened[f])
            return std::nullopt;
        if (f < played.size() && !played[f]) {
            notes.opened.push_back(open);
            notes.notes.push_back(near.notes[f]);
            continue;
        }
        const PlayedNotes& was = near.notes[f];
        if (!was.otsu || !was.kan || was.kanRival)
            return std::nullopt;
        const auto follow = [&](double hz) -> std::optional<double> {
            const std::optional<ImpedanceMinimum> now =
                MinimumNear(column, open, playing.utaguchiK, hz);
            if (!now || !std::isfinite(now->hz) || !(now->magnitude < kResonanceDepth))
                return std::nullopt;
            return now->hz;
        };
        PlayedNotes now{follow(*was.otsu), follow(*was.kan), std::nullopt};
        if (!now.otsu || !now.kan || *now.kan < kKanLowest * *now.otsu ||
            *now.kan > kKanHighest * *now.otsu)
            return std::nullopt;
        notes.opened.push_back(open);
        notes.notes.push_back(now);
    }
    return notes;
}

std::vector<TuningRow> TuneFlute(const FluteNotes& flute, const FluteNotes* measured,
                                 const std::vector<Fingering>& fingerings, const Playing& playing,
                                 int sun) {
    std::vector<TuningRow> rows;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        for (const int registerNumber : {1, 2}) {
            const bool kan = registerNumber == 2;
            const int note = NoteOf(sun, fingerings[f].semitones) + (kan ? 12 : 0);
            const auto played = [&](const FluteNotes& notes) {
                return kan ? Pulled(notes.notes[f].kan, playing) : notes.notes[f].otsu;
            };
            rows.push_back({&fingerings[f],
                            registerNumber,
                            note,
                            NoteHz(note, playing.a4),
                            played(flute),
                            measured ? played(*measured) : std::optional<double>(),
                            {},
                            {},
                            {},
                            {},
                            {},
                            kan ? Pulled(flute.notes[f].kanRival, playing) : std::nullopt});
        }
    }
    return rows;
}

namespace {

std::optional<double> Balance(std::optional<double> otsu, std::optional<double> kan) {
    if (!otsu || !kan)
        return std::nullopt;
    return *kan - *otsu;
}

} // namespace

std::optional<double> OctaveBalance(const TuningRow& otsu, const TuningRow& kan) {
    return Balance(otsu.Cents(), kan.Cents());
}

std::optional<double> MeasuredOctaveBalance(const TuningRow& otsu, const TuningRow& kan) {
    return Balance(otsu.MeasuredCents(), kan.MeasuredCents());
}

SensitivityTable SensitivityOf(const Flute& flute, const FluteNotes& played,
                               const std::vector<Fingering>& fingerings, const Playing& playing) {
    const AirColumn column(flute, playing.air);
    SensitivityTable table;
    for (int step = 0; step * kSensitivityStepMm <= flute.LengthMm(); ++step)
        table.positionsMm.push_back(step * kSensitivityStepMm);
    // Every note a column; a note the flute does not play keeps its column empty.
    std::vector<std::optional<NoteSensitivity>> notes;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        for (const int registerNumber : {1, 2}) {
            const std::optional<double> hz =
                registerNumber == 1 ? played.notes[f].otsu : played.notes[f].kan;
            notes.push_back(hz ? std::optional(NoteSensitivity(column, played.opened[f],
                                                               playing.utaguchiK, *hz))
                               : std::nullopt);
            table.columns.push_back(fingerings[f].name + '_' + std::to_string(registerNumber));
        }
    }
    table.cents.assign(notes.size() + 1,
                       std::vector<std::optional<double>>(table.positionsMm.size()));
    // Each place on its own widened bore, the places shared out among the cores.
    ParallelFor(table.positionsMm.size(), [&](std::size_t i) {
        StopIfRequested();
        const AirColumn changed(WidenedFlute(flute, table.positionsMm[i]), playing.air);
        for (std::size_t n = 0; n < notes.size(); ++n)
            if (notes[n]) {
                table.cents[n][i] = notes[n]->CentsWith(changed);
                RequireFinite(table.cents[n][i]);
            }
        if (table.cents[0][i] && table.cents[1][i])
            table.cents.back()[i] = *table.cents[1][i] - *table.cents[0][i];
    });
    table.columns.push_back(fingerings.front().name + "_octave");
    return table;
}

} // namespace tolvane
