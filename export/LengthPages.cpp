#include "export/LengthPages.h"

#include "curve/SheetRows.h"

namespace tolvane {

std::vector<SheetRow> SheetRowsOf(const LengthSource& source, double stepMm) {
    const std::optional<std::vector<BoreMark>> marks = source.PageMarks();
    std::vector<SheetRow> rows =
        SheetRows(*source.bore, source.Ratio(), source.sun, source.lengthMm, stepMm,
                  source.measured, marks ? &*marks : nullptr);
    // A ream plan's change at each row, its band's, the last band's at the bottom end.
    if (source.acoustics && source.acoustics->ream && source.measured) {
        const std::vector<ReamBand>& bands = source.Ream().bands;
        for (SheetRow& row : rows) {
            row.reamMm = 0.0;
            for (const ReamBand& band : bands)
                if (row.mm >= band.fromMm &&
                    (row.mm < band.toMm || (row.mm == band.toMm && band.toMm >= source.lengthMm)))
                    row.reamMm = band.changeMm;
        }
    }
    return rows;
}

BenchSheet SheetOf(const LengthSource& source, double stepMm) {
    return {source.sun,
            source.coefficient,
            source.profileName,
            source.measuredName,
            source.lengthMm,
            source.pitchLength,
            SheetRowsOf(source, stepMm),
            TargetInMillimetres(*source.bore, source.Ratio(), source.sun, source.lengthMm),
            source.measured ? MeasuredInMillimetres(*source.measured, source.sun, source.lengthMm)
                            : std::vector<BorePoint>(),
            source.PageMarks().value_or(std::vector<BoreMark>())};
}

BoreTemplate TemplateOf(const LengthSource& source, const Paper& paper) {
    return {source.sun,
            source.coefficient,
            source.profileName,
            source.pitchLength,
            TargetInMillimetres(*source.bore, source.Ratio(), source.sun, source.lengthMm),
            TemplateTiles::For(paper, source.lengthMm),
            source.PageMarks().value_or(std::vector<BoreMark>())};
}

TuningPage TuningPageOf(const LengthSource& source) {
    return {source.sun,      source.coefficient, source.profileName,         source.measuredName,
            source.lengthMm, source.pitchLength, source.acoustics->Played(), source.Tuning()};
}

DesignPage DesignPageOf(const LengthSource& source) {
    const HoleDesign& design = source.Design();
    const AcousticSetup& setup = *source.acoustics;
    TuningPage tuning = TuningPageOf(source);
    // As designed filled, as given open.
    tuning.rows =
        TuneFlute(design.after, &design.before, setup.fingerings, setup.Played(), source.sun);
    tuning.measuredName.clear();
    std::vector<BorePoint> bore;
    for (const BoreStation& station : source.PlayedFlute().bore)
        bore.push_back({station.positionMm, station.diameterMm});
    return {std::move(tuning), std::move(bore), source.PlayedFlute().holes,
            design.holes,      design.kept,     source.DesignGoal(),
            design.limits};
}

ReamPage ReamPageOf(const LengthSource& source) {
    const ReamPlan& plan = source.Ream();
    const AcousticSetup& setup = *source.acoustics;
    TuningPage tuning = TuningPageOf(source);
    tuning.rows = TuneFlute(plan.after, &plan.before, setup.fingerings, setup.Played(), source.sun);
    std::vector<BorePoint> measured;
    for (const BoreStation& station : source.MeasuredFlute()->bore)
        measured.push_back({station.positionMm, station.diameterMm});
    return {std::move(tuning), std::move(measured), plan.bands,
            *setup.ream,       plan.rounds,         plan.disagreement};
}

SensitivityPage SensitivityPageOf(const LengthSource& source) {
    return {source.sun,
            source.coefficient,
            source.profileName,
            source.lengthMm,
            source.acoustics->Played(),
            source.PlayedFlute(),
            source.marks ? *source.marks : std::vector<BoreMark>(),
            source.Sensitivity()};
}

} // namespace tolvane
