#include "export/LengthOutputs.h"

#include "acoustics/TunedLength.h"
#include "base/AppError.h"
#include "chart/BenchSheetPlot.h"
#include "chart/TemplatePlot.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/SheetRows.h"
#include "export/ChartExport.h"
#include "export/ChartTables.h"
#include "export/LengthPages.h"
#include "export/PageExport.h"

#include <algorithm>

namespace tolvane {
namespace {

class Chart : public LengthOutput {
public:
    explicit Chart(QByteArray format)
        : format_(std::move(format)) {}
    std::string Name(int sun) const override {
        return ChartFileName(sun, QString::fromLatin1(format_)).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace& workspace) const override {
        DrawChart(workspace.chart, *source.bore, source.sun, source.coefficient);
        if (source.measured)
            workspace.chart.DrawMeasured(*source.measured, source.lengthMm);
        EncodeImage(workspace.chart.image(), format_, workspace.encoded);
        return workspace.encoded;
    }

private:
    QByteArray format_;
};

class Table : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        return ChartTable(*source.bore, source.Ratio(), source.sun, source.lengthMm,
                          source.measured);
    }
};

class SheetTableFile : public LengthOutput {
public:
    explicit SheetTableFile(double stepMm)
        : stepMm_(stepMm) {}
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("sheet")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        return SheetTable(SheetRowsOf(source, stepMm_), source.PageMarks().has_value(),
                          source.acoustics && source.acoustics->ream && source.measured);
    }

private:
    double stepMm_;
};

class SheetPdf : public LengthOutput {
public:
    explicit SheetPdf(double stepMm)
        : stepMm_(stepMm) {}
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("pdf"), QStringLiteral("sheet")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        BenchSheet sheet = SheetOf(source, stepMm_);
        const PageDocument document{
            SheetPageLayout(), QSizeF(sheet::kPageWidth, sheet::kPageHeight),
            QStringLiteral("Tolvane bench sheet"), SheetPages(sheet), kPointsPerInch};
        return EncodePages(document, "pdf", 0, BenchSheetPainter{std::move(sheet)});
    }

private:
    double stepMm_;
};

class Template : public LengthOutput {
public:
    explicit Template(const Paper& paper)
        : paper_(paper) {}
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("pdf"), QStringLiteral("template")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        const BoreTemplate fullSize = TemplateOf(source, paper_);
        const PageDocument document{TemplatePageLayout(paper_), TemplatePageSize(paper_),
                                    QStringLiteral("Tolvane template"), fullSize.tiles.pages,
                                    kPointsPerInch};
        return EncodePages(document, "pdf", 0, BoreTemplatePainter{fullSize});
    }

private:
    Paper paper_;
};

} // namespace

double LengthSource::Ratio() const {
    return GetDiameterRatio(coefficient, sun);
}

std::optional<std::vector<BoreMark>> LengthSource::PageMarks() const {
    if (!acoustics)
        return marks ? std::optional(*marks) : std::nullopt;
    std::vector<BoreMark> all = marks ? *marks : std::vector<BoreMark>();
    // A design's holes where one is asked for: they are the ones to drill.
    for (const ToneHole& hole : acoustics->design ? Design().holes : PlayedFlute().holes)
        all.push_back({hole.positionMm,
                       QStringLiteral("hole %1%2, %3 mm")
                           .arg(hole.number)
                           .arg(hole.IsBackHole() ? QStringLiteral(" (back)") : QString())
                           .arg(hole.diameterMm, 0, 'f', 2)
                           .toStdString(),
                       0, hole.number, hole.diameterMm, hole.IsBackHole()});
    std::stable_sort(all.begin(), all.end(), [](const BoreMark& a, const BoreMark& b) {
        return a.positionMm < b.positionMm;
    });
    return all;
}

const Flute& LengthSource::PlayedFlute() const {
    if (!worked.flute)
        worked.flute = TargetFlute(*bore, coefficient, sun, lengthMm, *acoustics, givenLengthMm);
    return *worked.flute;
}

const Flute& LengthSource::GivenTarget() const {
    if (!worked.givenTarget) {
        Flute target =
            TargetFlute(*bore, coefficient, sun, givenLengthMm, *acoustics, givenLengthMm);
        // A made bamboo of another length than its pitch length was cut there (or left longer):
        // its target is the pitch length's bore where it is, cut at the bamboo's length (or
        // grown on at its bottom diameter), not the bore stretched to it. Its holes stay.
        const double pitchMm = PitchLengthMm(sun);
        if (measured && givenLengthMm != pitchMm)
            target.bore =
                CutFlute(TargetFlute(*bore, coefficient, sun, pitchMm, *acoustics, pitchMm),
                         givenLengthMm)
                    .bore;
        worked.givenTarget = std::move(target);
    }
    return *worked.givenTarget;
}

const std::optional<Flute>& LengthSource::MeasuredFlute() const {
    if (!worked.measured) {
        std::optional<Flute> flute;
        // A measured flute is what it is, at the length it was given.
        if (measured)
            flute = tolvane::MeasuredFlute(*measured, sun, givenLengthMm, GivenTarget());
        worked.measured = std::move(flute);
    }
    return *worked.measured;
}

const NoteGoals& LengthSource::Goals() const {
    if (!worked.goals) {
        const Playing playing = acoustics->Played();
        worked.goals = playing.Calibrated() || !measured
                           ? ScaleGoals(acoustics->fingerings, playing, sun)
                           : BoreGoals(AboutFile(flutePath, [&] {
                                 return NotesOf(GivenTarget(), acoustics->fingerings, playing);
                             }));
    }
    return *worked.goals;
}

const FluteNotes& LengthSource::Notes() const {
    if (!worked.notes)
        worked.notes = AboutFile(flutePath, [&] {
            return NotesOf(PlayedFlute(), acoustics->fingerings, acoustics->Played());
        });
    return *worked.notes;
}

const std::optional<FluteNotes>& LengthSource::MeasuredNotes() const {
    if (!worked.measuredNotes)
        worked.measuredNotes =
            MeasuredFlute() ? std::optional(AboutFile(measuredPath,
                                                      [&] {
                                                          return NotesOf(*MeasuredFlute(),
                                                                         acoustics->fingerings,
                                                                         acoustics->Played());
                                                      }))
                            : std::nullopt;
    return *worked.measuredNotes;
}

const std::vector<TuningRow>& LengthSource::Tuning() const {
    if (!worked.tuning) {
        worked.tuning = TuneFlute(Notes(), MeasuredNotes() ? &*MeasuredNotes() : nullptr,
                                  acoustics->fingerings, acoustics->Played(), sun);
        for (std::size_t i = 0; i < acoustics->played.size(); ++i) {
            const PlayedNote& note = acoustics->played[i];
            TuningRow& row = (*worked.tuning)[2 * note.fingering + (note.kan ? 1 : 0)];
            row.playedHz = note.hz;
            const Calibration& fit = *acoustics->calibration;
            row.residualCents = fit.residualCents[i];
            row.leaveOneOutCents = fit.leaveOneOutCents[i];
            if (i < fit.residualSigmaCents.size()) {
                row.residualSigmaCents = fit.residualSigmaCents[i];
                row.leaveOneOutSigmaCents = fit.leaveOneOutSigmaCents[i];
            }
        }
    }
    return *worked.tuning;
}

const SensitivityTable& LengthSource::Sensitivity() const {
    if (!worked.sensitivity)
        worked.sensitivity = AboutFile(flutePath, [&] {
            return SensitivityOf(PlayedFlute(), Notes(), acoustics->fingerings,
                                 acoustics->Played());
        });
    return *worked.sensitivity;
}

HoleDesignGoal LengthSource::DesignGoal() const {
    HoleDesignGoal goal = *acoustics->design;
    if (!acoustics->designLimitsGiven) {
        const double scale = double(DiameterScale(Ratio(), sun));
        goal.limits.smallestMm *= scale;
        goal.limits.largestMm *= scale;
    }
    return goal;
}

const HoleDesign& LengthSource::Design() const {
    if (!worked.design) {
        const NoteGoals& goals = Goals();
        worked.design = AboutFile(MeasuredFlute() ? measuredPath : flutePath, [&] {
            return DesignHoles(MeasuredFlute() ? *MeasuredFlute() : PlayedFlute(),
                               acoustics->fingerings, acoustics->Played(), goals, DesignGoal());
        });
    }
    // A design that is no success is not to be drilled: nothing of it is written.
    if (worked.design->failure)
        throw AppError::AboutNoFile(Text("%1 sun: %2", sun, *worked.design->failure));
    return *worked.design;
}

const ReamPlan& LengthSource::Ream() const {
    if (!worked.ream) {
        const NoteGoals& goals = Goals();
        worked.ream = AboutFile(measuredPath, [&] {
            return PlanReaming(*MeasuredFlute(), GivenTarget(), acoustics->fingerings,
                               acoustics->Played(), goals, *acoustics->ream);
        });
    }
    return *worked.ream;
}

std::unique_ptr<const LengthOutput> ChartOutput(const QByteArray& format) {
    return std::make_unique<Chart>(format);
}

std::unique_ptr<const LengthOutput> TableOutput() {
    return std::make_unique<Table>();
}

LengthOutputs SheetOutputs(double stepMm) {
    LengthOutputs outputs;
    outputs.push_back(std::make_unique<SheetTableFile>(stepMm));
    outputs.push_back(std::make_unique<SheetPdf>(stepMm));
    return outputs;
}

std::unique_ptr<const LengthOutput> TemplateOutput(const Paper& paper) {
    return std::make_unique<Template>(paper);
}

} // namespace tolvane
