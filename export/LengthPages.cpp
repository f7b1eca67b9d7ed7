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
        for (SheetRow& row : rows)
            row.reamMm = ChangeAt(bands, row.mm, source.lengthMm);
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
    return {source.sun,
            source.coefficient,
            source.profileName,
            source.measuredName,
            source.lengthMm,
            source.pitchLength,
            source.acoustics->Played(),
            source.Tuning(),
            source.acoustics->checked};
}

DesignPage DesignPageOf(const LengthSource& source) {
    const HoleDesign& design = source.Design();
    const AcousticSetup& setup = *source.acoustics;
    TuningPage tuning = TuningPageOf(source);
    // As designed filled, as given open.
    tuning.rows = AgainstGoals(
        TuneFlute(design.after, &design.before, setup.fingerings, setup.Played(), source.sun),
        source.Goals());
    const bool onMeasured = source.MeasuredFlute().has_value();
    const Flute& flute = onMeasured ? *source.MeasuredFlute() : source.PlayedFlute();
    std::vector<BorePoint> bore;
    for (const BoreStation& station : flute.bore)
        bore.push_back({station.positionMm, station.diameterMm});
    if (!onMeasured)
        tuning.measuredName.clear();
    return {std::move(tuning),   std::move(bore), flute.holes, design,
            source.DesignGoal(), onMeasured};
}

ReamPage ReamPageOf(const LengthSource& source) {
    const ReamPlan& plan = source.Ream();
    const AcousticSetup& setup = *source.acoustics;
    TuningPage tuning = TuningPageOf(source);
    tuning.rows = AgainstGoals(
        TuneFlute(plan.after, &plan.before, setup.fingerings, setup.Played(), source.sun),
        source.Goals());
    std::vector<BorePoint> measured;
    for (const BoreStation& station : source.MeasuredFlute()->bore)
        measured.push_back({station.positionMm, station.diameterMm});
    return {std::move(tuning), std::move(measured), plan.bands,       *setup.ream,
            plan.basis,        plan.rounds,         plan.disagreement};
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
