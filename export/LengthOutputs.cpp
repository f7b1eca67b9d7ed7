#include "export/LengthOutputs.h"

#include "chart/BenchSheetPlot.h"
#include "chart/TemplatePlot.h"
#include "curve/CurveGeometry.h"
#include "curve/SheetRows.h"
#include "export/ChartExport.h"
#include "export/ChartTables.h"
#include "export/PageExport.h"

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

// The rows of a bench sheet, which its table and its pages both show.
std::vector<SheetRow> RowsOf(const LengthSource& source, double stepMm) {
    return SheetRows(*source.bore, source.Ratio(), source.sun, source.lengthMm, stepMm,
                     source.measured, source.marks ? &*source.marks : nullptr);
}

class SheetTableFile : public LengthOutput {
public:
    explicit SheetTableFile(double stepMm)
        : stepMm_(stepMm) {}
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("sheet")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        return SheetTable(RowsOf(source, stepMm_), source.marks.has_value());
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
        BenchSheet sheet{
            source.sun,
            source.coefficient,
            source.profileName,
            source.measuredName,
            source.lengthMm,
            source.pitchLength,
            RowsOf(source, stepMm_),
            TargetInMillimetres(*source.bore, source.Ratio(), source.sun, source.lengthMm),
            source.measured ? MeasuredInMillimetres(*source.measured, source.sun, source.lengthMm)
                            : std::vector<BorePoint>(),
            source.marks ? *source.marks : std::vector<BoreMark>()};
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
        const BoreTemplate fullSize{
            source.sun,
            source.coefficient,
            source.profileName,
            source.pitchLength,
            TargetInMillimetres(*source.bore, source.Ratio(), source.sun, source.lengthMm),
            TemplateTiles::For(paper_, source.lengthMm),
            source.marks ? *source.marks : std::vector<BoreMark>()};
        const PageDocument document{TemplatePageLayout(paper_), TemplatePageSize(paper_),
                                    QStringLiteral("Tolvane template"), fullSize.tiles.pages,
                                    kPointsPerInch};
        return EncodePages(document, "pdf", 0, BoreTemplatePainter{fullSize});
    }

private:
    Paper paper_;
};

} // namespace

Flute TargetFluteOf(const LengthSource& source) {
    return TargetFlute(*source.bore, source.coefficient, source.sun, source.lengthMm,
                       *source.acoustics, source.givenLengthMm);
}

std::optional<Flute> MeasuredFluteOf(const LengthSource& source, const Flute& target) {
    if (!source.measured)
        return std::nullopt;
    return MeasuredFlute(*source.measured, source.sun, source.lengthMm, target.holes);
}

double LengthSource::Ratio() const {
    return GetDiameterRatio(coefficient, sun);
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
