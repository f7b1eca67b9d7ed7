#include "export/LengthPages.h"

#include "curve/SheetRows.h"

namespace tolvane {

std::vector<SheetRow> SheetRowsOf(const LengthSource& source, double stepMm) {
    const std::optional<std::vector<BoreMark>> marks = source.PageMarks();
    return SheetRows(*source.bore, source.Ratio(), source.sun, source.lengthMm, stepMm,
                     source.measured, marks ? &*marks : nullptr);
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
