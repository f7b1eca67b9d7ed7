#include "export/RunCalibration.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "base/ProgramPath.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "export/AcousticFlute.h"
#include "export/ChartExport.h"
#include "export/CsvText.h"
#include "export/Language.h"
#include "profile/PlayedNotes.h"
#include "profile/TextFile.h"
#include "sound/HeardRecording.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A residual above this is more than the model's error: a leak, a wrong fingering, a hole half
// covered.
constexpr double kSuspectCents = 10;

// A row's recording: its path as given, relative to the played-notes file's folder.
std::string RecordingPath(const PlayedNoteRow& row, const std::string& path) {
    return row.recording.front() == '/' ? row.recording : FolderOf(path) + row.recording;
}

// The played frequency, a tuner's or heard in the recording (a path relative to the played-notes
// file's folder), in the air the model plays in: the notes of a pipe follow the speed of sound.
double InRunAir(const PlayedNoteRow& row, const std::string& path, const AcousticSetup& setup,
                bool hear) {
    double hz = row.hz;
    if (!row.recording.empty()) {
        const std::string recording = RecordingPath(row, path);
        if (!hear && !HeardBefore(recording))
            throw BadLine(row.line,
                          Text("%1: %2", DisplayPath(row.recording), Text("being heard")));
        try {
            hz = HearRecordingFile(recording).hz;
        } catch (const AppError& error) {
            throw BadLine(row.line, Text("%1: %2", DisplayPath(row.recording), error.AfterPath()));
        }
    }
    if (!row.celsius)
        return hz;
    return hz * setup.air.speed / AirAt(*row.celsius, setup.air.humidity).speed;
}

// The notes of the played-notes file at `path`, each of a fingering in use, in the run's air.
std::vector<PlayedNote> NotesInFile(const std::string& path, const AcousticSetup& setup,
                                    bool hear) {
    std::vector<PlayedNote> notes;
    for (const PlayedNoteRow& row : ReadPlayedNotes(path)) {
        const auto found = std::find_if(
            setup.fingerings.begin(), setup.fingerings.end(),
            [&](const Fingering& fingering) { return fingering.name == row.fingering; });
        if (found == setup.fingerings.end())
            throw BadLine(row.line, Text("%1 is none of the fingerings in use",
                                         ShownValue(row.fingering, 40)));
        notes.push_back({std::size_t(found - setup.fingerings.begin()), row.registerNumber == 2,
                         InRunAir(row, path, setup, hear), row.line});
    }
    return notes;
}

// "kan ro", "tsu": a played note by its fingering and register, as the tuning's line names it.
QString NoteName(const PlayedNote& note, const std::vector<Fingering>& fingerings) {
    const QString name = FingeringLabel(fingerings[note.fingering].name);
    return note.kan ? Lines::tr("kan %1").arg(name) : name;
}

// How the calibration file and the line name each guess, its unit and its decimals.
struct GuessShown {
    Guess guess;
    const char* name;
    int decimals;
};
constexpr GuessShown kShown[] = {{Guess::UtaguchiK, "utaguchi_k", 4},
                                 {Guess::MouthVolume, "mouth_volume_mm3", 0},
                                 {Guess::OpenHoleLength, "open_hole_length_mm", 3},
                                 {Guess::ClosedHoleLength, "closed_hole_length_mm", 3},
                                 {Guess::KanPull, "kan_pull_cents", 2}};

const char* HeldWord(Held held) {
    switch (held) {
    case Held::No:
        return "";
    case Held::NotDetermined:
        return "not determined";
    case Held::NoBetter:
        return "no better";
    case Held::AtBound:
        return "at bound";
    }
    return "";
}

// The first columns of a note's row of the calibration file, to model_hz and its comma.
QByteArray NoteRow(const char* kind, const PlayedNote& note,
                   const std::vector<Fingering>& fingerings, std::optional<double> modelHz) {
    return QByteArray(kind) + ',' +
           CsvText(QString::fromStdString(fingerings[note.fingering].name)).toUtf8() + ',' +
           (note.kan ? "2" : "1") + ',' + CsvFigure(note.hz, 2) + ',' +
           (modelHz ? CsvFigure(*modelHz, 2) : QByteArray()) + ',';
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
                           "leave_one_out_cents,value,uncertainty,held\n";
        for (const GuessShown& shown : kShown) {
            const GuessFound& found = fit.Found(shown.guess);
            table += QByteArray("unknown,") + shown.name + ",,,,,," +
                     CsvFigure(found.value, shown.decimals) + ',' +
                     (found.held == Held::No ? CsvFigure(found.sigma, shown.decimals) : "") + ',' +
                     HeldWord(found.held) + '\n';
        }
        table += "unknown,rms_cents,,,,,," + CsvFigure(fit.rmsCents, 2) + ",,\n";
        table += "unknown,held_out_rms_cents,,,,,," + CsvFigure(fit.heldOutRmsCents, 2) + ",,\n";
        for (std::size_t i = 0; i < setup.played.size(); ++i) {
            const PlayedNote& note = setup.played[i];
            table += NoteRow("note", note, setup.fingerings, fit.modelHz[i]) +
                     CsvFigure(fit.residualCents[i], 1) + ',' +
                     (fit.leaveOneOutCents[i] ? CsvFigure(*fit.leaveOneOutCents[i], 1) : "") +
                     ",,,\n";
        }
        if (setup.checked) {
            const CheckedNotes& checked = *setup.checked;
            table += "unknown,checked_rms_cents,,,,,," + CsvFigure(checked.rmsCents, 2) + ",,\n";
            for (std::size_t i = 0; i < checked.notes.size(); ++i) {
                const PlayedNote& note = checked.notes[i];
                const std::optional<double> cents = checked.cents[i];
                table += NoteRow("check", note, setup.fingerings,
                                 cents ? std::optional(note.hz * std::exp2(-*cents / 1200))
                                       : std::nullopt) +
                         (cents ? CsvFigure(*cents, 1) : "") + ",,,,\n";
            }
        }
        return table;
    }
};
// A guess found, as the line says it: its value and uncertainty.
QString FoundText(Guess guess, const GuessFound& found) {
    switch (guess) {
    case Guess::UtaguchiK:
        return Lines::tr("utaguchi k %1 ± %2")
            .arg(Rounded(found.value, 3))
            .arg(found.sigma, 0, 'f', 3);
    case Guess::MouthVolume:
        return Lines::tr("mouth's volume %1 ± %2 mm³")
            .arg(Rounded(found.value, 0))
            .arg(found.sigma, 0, 'f', 0);
    case Guess::OpenHoleLength:
        return Lines::tr("open holes' length %1 ± %2 mm")
            .arg(Rounded(found.value, 2))
            .arg(found.sigma, 0, 'f', 2);
    case Guess::ClosedHoleLength:
        return Lines::tr("closed holes' length %1 ± %2 mm")
            .arg(Rounded(found.value, 2))
            .arg(found.sigma, 0, 'f', 2);
    case Guess::KanPull:
        return Lines::tr("kan pulled %1 ± %2 c")
            .arg(Rounded(found.value, 1))
            .arg(found.sigma, 0, 'f', 1);
    }
    return {};
}

// A value of a guess with its unit.
QString ValueText(Guess guess, double value) {
    switch (guess) {
    case Guess::UtaguchiK:
        return Rounded(value, 3);
    case Guess::MouthVolume:
        return Lines::tr("%1 mm³").arg(Rounded(value, 0));
    case Guess::OpenHoleLength:
    case Guess::ClosedHoleLength:
        return Lines::tr("%1 mm").arg(Rounded(value, 2));
    case Guess::KanPull:
        return Lines::tr("%1 c").arg(Rounded(value, 0));
    }
    return {};
}

// A guess held at its default, as the line says it, with the reason.
QString HeldText(Guess guess, const GuessFound& found, bool anyKan) {
    QString name;
    switch (guess) {
    case Guess::UtaguchiK:
        name = Lines::tr("utaguchi k");
        break;
    case Guess::MouthVolume:
        name = Lines::tr("mouth's volume");
        break;
    case Guess::OpenHoleLength:
        name = Lines::tr("open holes' length");
        break;
    case Guess::ClosedHoleLength:
        name = Lines::tr("closed holes' length");
        break;
    case Guess::KanPull:
        name = Lines::tr("kan's pull");
        break;
    }
    QString reason;
    switch (found.held) {
    case Held::No:
        break;
    case Held::NotDetermined:
        reason = guess == Guess::KanPull && !anyKan ? Lines::tr("no kan notes")
                                                    : Lines::tr("not determined by these notes");
        break;
    case Held::NoBetter:
        reason = Lines::tr("the notes predict one another no better with it");
        break;
    case Held::AtBound:
        reason = Lines::tr("the notes would take it past %1, its bound")
                     .arg(ValueText(guess, found.bound));
        break;
    }
    return Lines::tr("%1 held at %2: %3").arg(name, ValueText(guess, found.value), reason);
}

} // namespace

QString CalibrationLine(int sun, const Calibration& fit, bool anyKan) {
    QStringList found;
    QStringList held;
    for (const GuessShown& shown : kShown) {
        const GuessFound& guess = fit.Found(shown.guess);
        if (guess.held == Held::No)
            found << FoundText(shown.guess, guess);
        else
            held << HeldText(shown.guess, guess, anyKan);
    }
    QString line = Lines::tr("%1 sun: calibrated from %n notes, rms %2 c, held out %3 c: %4",
                             nullptr, int(fit.residualCents.size()))
                       .arg(sun)
                       .arg(fit.rmsCents, 0, 'f', 1)
                       .arg(fit.heldOutRmsCents, 0, 'f', 1)
                       .arg(found.join(ListBreak()));
    for (const QString& part : held)
        line += ClauseBreak() + part;
    return line;
}

QString CheckLine(int sun, const CheckedNotes& checked, const std::vector<Fingering>& fingerings) {
    QStringList unplayed;
    for (std::size_t i = 0; i < checked.notes.size(); ++i)
        if (!checked.cents[i])
            unplayed << NoteName(checked.notes[i], fingerings);
    const int compared = int(checked.notes.size()) - int(unplayed.size());
    QString line =
        compared == 1
            ? Lines::tr("%1 sun: checked on one note the calibration was not given").arg(sun)
            : Lines::tr("%1 sun: checked on %2 notes the calibration was not given, rms %3 c")
                  .arg(sun)
                  .arg(compared)
                  .arg(checked.rmsCents, 0, 'f', 1);
    if (checked.worst)
        line += (compared == 1 ? Lines::tr(", %1 %2 c") : Lines::tr(", worst %1 %2 c"))
                    .arg(NoteName(checked.notes[*checked.worst], fingerings),
                         SignedRounded(*checked.cents[*checked.worst], 1));
    if (!unplayed.isEmpty())
        line += ClauseBreak() +
                Lines::tr("the calibrated model plays no %1").arg(unplayed.join(ListBreak()));
    return line;
}

std::vector<std::string> PlayedRecordings(const std::string& playedPath) {
    std::vector<std::string> recordings;
    try {
        for (const PlayedNoteRow& row : ReadPlayedNotes(playedPath))
            if (!row.recording.empty())
                recordings.push_back(RecordingPath(row, playedPath));
    } catch (const AppError&) {
        // Told when the notes are read for the flute.
    }
    return recordings;
}

QString CalibrateOnPlayed(const ChartRequest& request, RunInputs& inputs) {
    AcousticSetup& setup = *inputs.acoustics;
    const std::string& path = request.acoustics.playedPath;
    const int sun = request.suns.front();
    const double givenMm = GivenLengthMm(request, sun);
    const Flute target =
        TargetFlute(inputs.bore, request.coefficient, sun, givenMm, setup, givenMm);
    const Flute flute =
        inputs.measured ? MeasuredFlute(*inputs.measured, sun, givenMm, target) : target;
    const Playing playing = setup.Played();
    const bool hear = request.acoustics.hearRecordings;
    AboutFile(path, [&] {
        setup.played = NotesInFile(path, setup, hear);
        setup.calibration = Calibrate(flute, setup.fingerings, playing, setup.played);
    });
    const Calibration& fit = *setup.calibration;
    const std::string& checkPath = request.acoustics.checkPath;
    if (!checkPath.empty())
        AboutFile(checkPath, [&] {
            setup.checked = CheckCalibration(flute, setup.fingerings, playing, fit,
                                             NotesInFile(checkPath, setup, hear));
        });
    const bool anyKan = std::any_of(setup.played.begin(), setup.played.end(),
                                    [](const PlayedNote& note) { return note.kan; });
    QString lines = CalibrationLine(sun, fit, anyKan) + QLatin1Char('\n');
    for (std::size_t i = 0; i < setup.played.size(); ++i)
        if (std::abs(fit.residualCents[i]) > kSuspectCents) {
            const PlayedNote& note = setup.played[i];
            setup.calibrationWarnings.push_back(
                Text("%1 (line %2) lies %3 c from the calibrated model: a leak, a wrong fingering "
                     "or a half-covered hole?",
                     note.kan ? Text("%1 kan", setup.fingerings[note.fingering].name)
                              : Text("%1 otsu", setup.fingerings[note.fingering].name),
                     note.line, FigureText(fit.residualCents[i], 1)));
            lines += QString::fromStdString(DisplayPath(path)) + QStringLiteral(": ") +
                     Said(setup.calibrationWarnings.back()) + QLatin1Char('\n');
        }
    if (setup.checked)
        lines += CheckLine(sun, *setup.checked, setup.fingerings) + QLatin1Char('\n');
    return lines;
}

std::unique_ptr<const LengthOutput> CalibrationOutput() {
    return std::make_unique<CalibrationFile>();
}

} // namespace tolvane
