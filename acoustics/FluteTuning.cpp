#include "acoustics/FluteTuning.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "acoustics/Sensitivity.h"

namespace tolvane {

std::optional<double> TuningRow::Cents() const {
    if (!hz)
        return std::nullopt;
    return tolvane::Cents(*hz, targetHz);
}

std::optional<double> TuningRow::MeasuredCents() const {
    if (!measuredHz)
        return std::nullopt;
    return tolvane::Cents(*measuredHz, targetHz);
}

std::vector<TuningRow> TuneFlute(const Flute& flute, const Flute* measured,
                                 const std::vector<Fingering>& fingerings, const Playing& playing,
                                 int sun) {
    const AirColumn column(flute, playing.air);
    std::optional<AirColumn> measuredColumn;
    if (measured)
        measuredColumn.emplace(*measured, playing.air);
    std::vector<TuningRow> rows;
    for (const Fingering& fingering : fingerings) {
        const OpenHoles open = OpenFor(fingering, flute.holes);
        const PlayedNotes played = PlayedRegisters(column, open, playing.utaguchiK);
        PlayedNotes measuredPlayed;
        if (measuredColumn)
            measuredPlayed = PlayedRegisters(*measuredColumn, OpenFor(fingering, measured->holes),
                                             playing.utaguchiK);
        for (const int registerNumber : {1, 2}) {
            const bool kan = registerNumber == 2;
            const int note = NoteOf(sun, fingering.semitones) + (kan ? 12 : 0);
            rows.push_back({&fingering, registerNumber, note, NoteHz(note, playing.a4),
                            kan ? played.kan : played.otsu,
                            kan ? measuredPlayed.kan : measuredPlayed.otsu});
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

SensitivityTable SensitivityOf(const Flute& flute, const std::vector<Fingering>& fingerings,
                               const Playing& playing) {
    const AirColumn column(flute, playing.air);
    SensitivityTable table;
    for (double mm = 0; mm <= flute.LengthMm() + 1e-9; mm += kSensitivityStepMm)
        table.positionsMm.push_back(mm);
    // Every note a column; a note the flute does not play keeps its column empty.
    std::vector<std::optional<NoteSensitivity>> notes;
    for (const Fingering& fingering : fingerings) {
        const OpenHoles open = OpenFor(fingering, flute.holes);
        const PlayedNotes played = PlayedRegisters(column, open, playing.utaguchiK);
        for (const int registerNumber : {1, 2}) {
            const std::optional<double> hz = registerNumber == 1 ? played.otsu : played.kan;
            notes.push_back(
                hz ? std::optional(NoteSensitivity(column, open, playing.utaguchiK, *hz))
                   : std::nullopt);
            table.columns.push_back(fingering.name + '_' + std::to_string(registerNumber));
        }
    }
    table.cents.assign(notes.size() + 1,
                       std::vector<std::optional<double>>(table.positionsMm.size()));
    for (std::size_t i = 0; i < table.positionsMm.size(); ++i) {
        Flute widened = flute;
        widened.bore = WidenedBore(flute.bore, table.positionsMm[i]);
        const AirColumn changed(std::move(widened), playing.air);
        for (std::size_t n = 0; n < notes.size(); ++n)
            if (notes[n])
                table.cents[n][i] = notes[n]->CentsWith(changed);
        if (table.cents[0][i] && table.cents[1][i])
            table.cents.back()[i] = *table.cents[1][i] - *table.cents[0][i];
    }
    table.columns.push_back(fingerings.front().name + "_octave");
    return table;
}

} // namespace tolvane
