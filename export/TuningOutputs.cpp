#include "acoustics/DefaultFlute.h"
#include "acoustics/FluteTuning.h"
#include "acoustics/ImpedanceSweep.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "chart/SensitivityPlot.h"
#include "chart/TuningPlot.h"
#include "curve/SheetPages.h"
#include "export/ChartExport.h"
#include "export/CsvText.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/PageExport.h"
#include "export/TuningCsv.h"

#include <QByteArray>

// The tuning's files of a length: what the flute plays, where reaming moves it, and its input
// impedance as an impedance head would measure it.
namespace tolvane {
namespace {

// A fingering's name, or a column named after one, as a CSV cell.
QByteArray Cell(const std::string& text) {
    return CsvText(QString::fromStdString(text)).toUtf8();
}

class TuningTable : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("tuning")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        return TuningCsv(source.Tuning(), source.measured != nullptr);
    }
};

class TuningPdf : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("pdf"), QStringLiteral("tuning")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        TuningPage page = TuningPageOf(source);
        const PageDocument document{
            TuningPageLayout(), QSizeF(sheet::kPageWidth, sheet::kPageHeight),
            QStringLiteral("Tolvane tuning"), TuningPages(page), kPointsPerInch};
        return EncodePages(document, "pdf", 0, TuningPainter{std::move(page)});
    }
};

class SensitivityTableFile : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("sensitivity"))
            .toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        const SensitivityTable& sensitivity = source.Sensitivity();
        QByteArray table = "position_mm";
        for (const std::string& column : sensitivity.columns)
            table += ',' + Cell(column);
        table += '\n';
        for (std::size_t i = 0; i < sensitivity.positionsMm.size(); ++i) {
            table += QByteArray::number(sensitivity.positionsMm[i], 'f', 2);
            for (const auto& column : sensitivity.cents)
                table += ',' + CsvFigure(column[i], 3);
            table += '\n';
        }
        return table;
    }
};

class SensitivityPdf : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("pdf"), QStringLiteral("sensitivity"))
            .toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        const PageDocument document{SensitivityPageLayout(),
                                    QSizeF(sheet::kPageHeight, sheet::kPageWidth),
                                    QStringLiteral("Tolvane sensitivity"), 1, kPointsPerInch};
        return EncodePages(document, "pdf", 0, SensitivityPainter{SensitivityPageOf(source)});
    }
};

class ImpedanceTable : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("impedance")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        const Air& air = source.acoustics->air;
        const std::vector<OpenHoles>& fingered = source.Notes().opened;
        std::vector<std::vector<ImpedanceRow>> sweeps;
        sweeps.push_back(AboutFile(source.flutePath, [&] {
            return ImpedanceSweep(AirColumn(source.PlayedFlute(), air), fingered);
        }));
        if (source.MeasuredFlute())
            sweeps.push_back(AboutFile(source.measuredPath, [&] {
                return ImpedanceSweep(AirColumn(*source.MeasuredFlute(), air), fingered);
            }));
        QByteArray table = "frequency_hz";
        for (std::size_t c = 0; c < sweeps.size(); ++c)
            for (const Fingering& fingering : source.acoustics->fingerings) {
                const std::string name = (c > 0 ? "measured_" : "") + fingering.name;
                table += ',' + Cell(name + "_re") + ',' + Cell(name + "_im");
            }
        table += '\n';
        for (std::size_t row = 0; row < sweeps.front().size(); ++row) {
            table += QByteArray::number(sweeps.front()[row].hz, 'f', 0);
            for (const std::vector<ImpedanceRow>& sweep : sweeps)
                for (const Complex& z : sweep[row].normalised)
                    table += ',' + QByteArray::number(z.real(), 'g', 6) + ',' +
                             QByteArray::number(z.imag(), 'g', 6);
            table += '\n';
        }
        return table;
    }
};

} // namespace

LengthOutputs TuningOutputs() {
    LengthOutputs outputs;
    outputs.push_back(std::make_unique<TuningTable>());
    outputs.push_back(std::make_unique<TuningPdf>());
    return outputs;
}

LengthOutputs SensitivityOutputs() {
    LengthOutputs outputs;
    outputs.push_back(std::make_unique<SensitivityTableFile>());
    outputs.push_back(std::make_unique<SensitivityPdf>());
    return outputs;
}

std::unique_ptr<const LengthOutput> ImpedanceOutput() {
    return std::make_unique<ImpedanceTable>();
}

} // namespace tolvane
