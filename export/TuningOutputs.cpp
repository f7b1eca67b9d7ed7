#include "acoustics/DefaultFlute.h"
#include "acoustics/FluteTuning.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/ParallelFor.h"
#include "chart/SensitivityPlot.h"
#include "chart/TuningPlot.h"
#include "curve/SheetPages.h"
#include "export/ChartExport.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/PageExport.h"

#include <QByteArray>

#include <cmath>
#include <numbers>

// The tuning's files of a length: what the flute plays, where reaming moves it, and its input
// impedance as an impedance head would measure it.
namespace tolvane {
namespace {

constexpr int kFirstHz = 20;
constexpr int kLastHz = 4000;
constexpr int kImpedanceBlocks = 16;

QByteArray Fixed(std::optional<double> value, int decimals) {
    return value ? QByteArray::number(*value, 'f', decimals) : QByteArray();
}

QByteArray HoleList(const std::vector<int>& holes) {
    QByteArray list;
    for (const int hole : holes)
        list += (list.isEmpty() ? "" : " ") + QByteArray::number(hole);
    return list;
}

class TuningTable : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("tuning")).toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        QByteArray table = "fingering,register,open_holes,frequency_hz,target_note,target_hz,cents";
        table += source.measured ? ",measured_hz,measured_cents\n" : "\n";
        for (const TuningRow& row : source.Tuning()) {
            table += QByteArray::fromStdString(row.fingering->name) + ',' +
                     QByteArray::number(row.registerNumber) + ',' +
                     HoleList(row.fingering->openHoles) + ',' + Fixed(row.hz, 2) + ',' +
                     QByteArray::fromStdString(NoteName(row.note)) + ',' +
                     QByteArray::number(row.targetHz, 'f', 2) + ',' + Fixed(row.Cents(), 1);
            if (source.measured)
                table += ',' + Fixed(row.measuredHz, 2) + ',' + Fixed(row.MeasuredCents(), 1);
            table += '\n';
        }
        return table;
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
            table += ',' + QByteArray::fromStdString(column);
        table += '\n';
        for (std::size_t i = 0; i < sensitivity.positionsMm.size(); ++i) {
            table += QByteArray::number(sensitivity.positionsMm[i], 'f', 2);
            for (const auto& column : sensitivity.cents)
                table += ',' + Fixed(column[i], 3);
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
        std::vector<AirColumn> columns{AirColumn(source.PlayedFlute(), air)};
        if (source.MeasuredFlute())
            columns.emplace_back(*source.MeasuredFlute(), air);
        QByteArray table = "frequency_hz";
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (const Fingering& fingering : source.acoustics->fingerings) {
                const QByteArray name =
                    (c > 0 ? "measured_" : "") + QByteArray::fromStdString(fingering.name);
                table += ',' + name + "_re," + name + "_im";
            }
        table += '\n';
        std::vector<OpenHoles> fingered;
        for (const Fingering& fingering : source.acoustics->fingerings)
            fingered.push_back(OpenFor(fingering, source.PlayedFlute().holes));
        // Rows in blocks of consecutive frequencies made on all cores, joined in order.
        const int rows = kLastHz - kFirstHz + 1;
        std::vector<QByteArray> blocks(kImpedanceBlocks);
        ParallelFor(blocks.size(), [&](std::size_t block) {
            const int from = kFirstHz + rows * int(block) / kImpedanceBlocks;
            const int to = kFirstHz + rows * int(block + 1) / kImpedanceBlocks;
            for (int hz = from; hz < to; ++hz) {
                QByteArray& text = blocks[block];
                text += QByteArray::number(hz);
                for (const AirColumn& column : columns)
                    for (const Complex& z : column.InputImpedances(hz, fingered)) {
                        // Normalised by ρc/S of the top end, as an impedance head gives it.
                        const Complex normalised = z * column.TopArea() / (air.density * air.speed);
                        text += ',' + QByteArray::number(normalised.real(), 'g', 6) + ',' +
                                QByteArray::number(normalised.imag(), 'g', 6);
                    }
                text += '\n';
            }
        });
        for (const QByteArray& block : blocks)
            table += block;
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
