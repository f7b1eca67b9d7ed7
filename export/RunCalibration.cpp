#include "export/RunCalibration.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "base/ProgramPath.h"
#include "export/AcousticFlute.h"
#include "export/ChartExport.h"
#include "export/CsvText.h"
#include "export/Language.h"
#include "profile/PlayedNotes.h"
#include "profile/TextFile.h"
#include "sound/HeardNote.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A residual above this is more than the model's error: a leak, a wrong fingering, a hole half
// covered.
constexpr double kSuspectCents = 10;

// `value` to `decimals`, a value that rounds to zero without a minus sign.
QByteArray Fixed(double value, int decimals) {
    const QByteArray text = QByteArray::number(value, 'f', decimals);
    return text.startsWith('-') && text.count('0') == text.size() - 2 ? text.mid(1) : text;
}

// The played frequency, a tuner's or heard in the recording (a path relative to the played-notes
// file's folder), in the air the model plays in: the notes of a pipe follow the speed of sound.
double InRunAir(const PlayedNoteRow& row, const std::string& path, const AcousticSetup& setup) {
    double hz = row.hz;
    if (!row.recording.empty()) {
        const std::string recording =
            row.recording.front() == '/' ? row.recording : FolderOf(path) + row.recording;
        try {
            hz = HearNote(ReadRecording(recording)).hz;
        } catch (const AppError& error) {
            throw BadLine(row.line, Text("%1: %2", DisplayPath(row.recording), error.text()));
        }
    }
    if (!row.celsius)
        return hz;
    return hz * setup.air.speed / AirAt(*row.celsius, setup.air.humidity).speed;
}

std::string NoteName(const PlayedNote& note, const AcousticSetup& setup) {
    return setup.fingerings[note.fingering].name + (note.kan ? " kan" : " otsu");
}

class CalibrationFile : public LengthOutput {
public:
    std::string Name(int sun) const override {
        return ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("calibration"))
            .toStdString();
    }
    QByteArray Content(const LengthSource& source, OutputWorkspace&) const override {
        const AcousticSetup& setup = *source.acoustics;
        const Calibration& fit = *setup.calibration;
        QByteArray table = "kind,name,register,played_hz,model_hz,residual_cents,"
                           "leave_one_out_cents,value,uncertainty\n";
        const auto unknown = [&](const char* name, double value, double sigma, int decimals) {
            table += QByteArray("unknown,") + name + ",,,,,," + Fixed(value, decimals) + ',' +
                     Fixed(sigma, decimals) + '\n';
        };
        unknown("utaguchi_k", fit.utaguchiK, fit.utaguchiKSigma, 4);
        unknown("open_hole_length_mm", fit.openHoleLengthMm, fit.openHoleLengthSigmaMm, 3);
        unknown("closed_hole_length_mm", fit.closedHoleLengthMm, fit.closedHoleLengthSigmaMm, 3);
        unknown("kan_pull_cents", fit.kanPullCents, fit.kanPullSigmaCents, 2);
        table += "unknown,rms_cents,,,,,," + Fixed(fit.rmsCents, 2) + ",\n";
        for (std::size_t i = 0; i < setup.played.size(); ++i) {
            const PlayedNote& note = setup.played[i];
            table +=
                "note," +
                CsvText(QString::fromStdString(setup.fingerings[note.fingering].name)).toUtf8() +
                ',' + (note.kan ? "2" : "1") + ',' + Fixed(note.hz, 2) + ',' +
                Fixed(fit.modelHz[i], 2) + ',' + Fixed(fit.residualCents[i], 1) + ',' +
                (fit.leaveOneOutCents[i] ? Fixed(*fit.leaveOneOutCents[i], 1) : "") + ",,\n";
        }
        return table;
    }
};

} // namespace

QString CalibrateOnPlayed(const ChartRequest& request, RunInputs& inputs) {
    AcousticSetup& setup = *inputs.acoustics;
    const std::string& path = request.acoustics.playedPath;
    const int sun = request.suns.front();
    const double givenMm = GivenLengthMm(request, sun);
    const Flute target =
        TargetFlute(inputs.bore, request.coefficient, sun, givenMm, setup, givenMm);
    const Flute flute =
        inputs.measured ? MeasuredFlute(*inputs.measured, sun, givenMm, target) : target;
    const std::vector<PlayedNoteRow> rows = ReadPlayedNotes(path);
    const Playing playing = setup.Played();
    AboutFile(path, [&] {
        for (const PlayedNoteRow& row : rows) {
            const auto found = std::find_if(
                setup.fingerings.begin(), setup.fingerings.end(),
                [&](const Fingering& fingering) { return fingering.name == row.fingering; });
            if (found == setup.fingerings.end())
                throw BadLine(row.line, Text("%1 is none of the fingerings in use",
                                             ShownValue(row.fingering, 40)));
            const PlayedNote note{std::size_t(found - setup.fingerings.begin()),
                                  row.registerNumber == 2, InRunAir(row, path, setup), row.line};
            RequireNearResonance(flute, setup.fingerings, playing, note);
            setup.played.push_back(note);
        }
        setup.calibration = Calibrate(flute, setup.fingerings, playing, setup.played);
    });
    const Calibration& fit = *setup.calibration;
    QString lines =
        Lines::tr("%1 sun: calibrated from %n notes, rms %2 c: utaguchi k %3 ± %4, open holes' "
                  "length %5 ± %6 mm, closed holes' length %7 ± %8 mm, kan pulled %9 ± %10 c",
                  nullptr, int(rows.size()))
            .arg(sun)
            .arg(fit.rmsCents, 0, 'f', 1)
            .arg(fit.utaguchiK, 0, 'f', 3)
            .arg(fit.utaguchiKSigma, 0, 'f', 3)
            .arg(QString::fromStdString(FigureText(fit.openHoleLengthMm, 2)))
            .arg(fit.openHoleLengthSigmaMm, 0, 'f', 2)
            .arg(QString::fromStdString(FigureText(fit.closedHoleLengthMm, 2)))
            .arg(fit.closedHoleLengthSigmaMm, 0, 'f', 2)
            .arg(fit.kanPullCents, 0, 'f', 1)
            .arg(fit.kanPullSigmaCents, 0, 'f', 1) +
        QLatin1Char('\n');
    for (std::size_t i = 0; i < setup.played.size(); ++i)
        if (std::abs(fit.residualCents[i]) > kSuspectCents)
            lines += Lines::tr("%1: %2 (line %3) lies %4 c from the calibrated model: a leak, a "
                               "wrong fingering or a half-covered hole?")
                         .arg(QString::fromStdString(DisplayPath(path)),
                              QString::fromStdString(NoteName(setup.played[i], setup)))
                         .arg(setup.played[i].line)
                         .arg(fit.residualCents[i], 0, 'f', 1) +
                     QLatin1Char('\n');
    return lines;
}

std::unique_ptr<const LengthOutput> CalibrationOutput() {
    return std::make_unique<CalibrationFile>();
}

} // namespace tolvane
