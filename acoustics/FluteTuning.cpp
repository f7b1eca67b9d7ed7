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

std::optional<double> OctaveBalance(const TuningRow& otsu, const TuningRow& kan) {
    const auto low = otsu.Cents();
    const auto high = kan.Cents();
    if (!low || !high)
        return std::nullopt;
    return *high - *low;
}

SensitivityTable SensitivityOf(const Flute& flute, const std::vector<Fingering>& fingerings,
                               const Playing& playing) {
    const AirColumn column(flute, playing.air);
    SensitivityTable table;
    for (double mm = 0; mm <= flute.LengthMm() + 1e-9; mm += kSensitivityStepMm)
        table.positionsMm.push_back(mm);
    const auto centsAlong = [&](const OpenHoles& open, std::optional<double> hz) {
        std::vector<std::optional<double>> cents(table.positionsMm.size());
        if (!hz)
            return cents;
        const NoteSensitivity note(column, open, playing.utaguchiK, *hz);
        for (std::size_t i = 0; i < cents.size(); ++i)
            cents[i] = note.CentsIfWidened(table.positionsMm[i]);
        return cents;
    };
    for (const Fingering& fingering : fingerings) {
        const OpenHoles open = OpenFor(fingering, flute.holes);
        const PlayedNotes played = PlayedRegisters(column, open, playing.utaguchiK);
        table.columns.push_back(fingering.name + "_1");
        table.cents.push_back(centsAlong(open, played.otsu));
        table.columns.push_back(fingering.name + "_2");
        table.cents.push_back(centsAlong(open, played.kan));
    }
    std::vector<std::optional<double>> octave(table.positionsMm.size());
    for (std::size_t i = 0; i < octave.size(); ++i)
        if (table.cents[0][i] && table.cents[1][i])
            octave[i] = *table.cents[1][i] - *table.cents[0][i];
    table.columns.push_back(fingerings.front().name + "_octave");
    table.cents.push_back(std::move(octave));
    return table;
}

} // namespace tolvane
