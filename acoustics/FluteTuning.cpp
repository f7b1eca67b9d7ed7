#include "acoustics/FluteTuning.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "acoustics/Sensitivity.h"
#include "base/ParallelFor.h"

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
    std::vector<OpenHoles> opened;
    for (const Fingering& fingering : fingerings)
        opened.push_back(OpenFor(fingering, flute.holes));
    const std::vector<PlayedNotes> played = PlayedRegisters(column, opened, playing.utaguchiK);
    std::vector<PlayedNotes> measuredPlayed(fingerings.size());
    if (measuredColumn) {
        std::vector<OpenHoles> measuredOpened;
        for (const Fingering& fingering : fingerings)
            measuredOpened.push_back(OpenFor(fingering, measured->holes));
        measuredPlayed = PlayedRegisters(*measuredColumn, measuredOpened, playing.utaguchiK);
    }
    std::vector<TuningRow> rows;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        for (const int registerNumber : {1, 2}) {
            const bool kan = registerNumber == 2;
            const int note = NoteOf(sun, fingerings[f].semitones) + (kan ? 12 : 0);
            rows.push_back({&fingerings[f], registerNumber, note, NoteHz(note, playing.a4),
                            kan ? played[f].kan : played[f].otsu,
                            kan ? measuredPlayed[f].kan : measuredPlayed[f].otsu});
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
    std::vector<OpenHoles> opened;
    for (const Fingering& fingering : fingerings)
        opened.push_back(OpenFor(fingering, flute.holes));
    const std::vector<PlayedNotes> played = PlayedRegisters(column, opened, playing.utaguchiK);
    std::vector<std::optional<NoteSensitivity>> notes;
    for (std::size_t f = 0; f < fingerings.size(); ++f) {
        for (const int registerNumber : {1, 2}) {
            const std::optional<double> hz = registerNumber == 1 ? played[f].otsu : played[f].kan;
            notes.push_back(
                hz ? std::optional(NoteSensitivity(column, opened[f], playing.utaguchiK, *hz))
                   : std::nullopt);
            table.columns.push_back(fingerings[f].name + '_' + std::to_string(registerNumber));
        }
    }
    table.cents.assign(notes.size() + 1,
                       std::vector<std::optional<double>>(table.positionsMm.size()));
    // Each place on its own widened bore, the places shared out among the cores.
    ParallelFor(table.positionsMm.size(), [&](std::size_t i) {
        Flute widened = flute;
        widened.bore = WidenedBore(flute.bore, table.positionsMm[i]);
        const AirColumn changed(std::move(widened), playing.air);
        for (std::size_t n = 0; n < notes.size(); ++n)
            if (notes[n])
                table.cents[n][i] = notes[n]->CentsWith(changed);
        if (table.cents[0][i] && table.cents[1][i])
            table.cents.back()[i] = *table.cents[1][i] - *table.cents[0][i];
    });
    table.columns.push_back(fingerings.front().name + "_octave");
    return table;
}

} // namespace tolvane
