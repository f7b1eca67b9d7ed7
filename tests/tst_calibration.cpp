#include "acoustics/Calibration.h"
#include "acoustics/NoteGoals.h"
#include "acoustics/NoteTargets.h"
#include "cli/ChartOptions.h"
#include "export/ChartRun.h"
#include "export/RunProblems.h"
#include "profile/ProfileFile.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/IndependentFlute.h"
#include "tests/NarrowedGauge.h"
#include "tests/Require.h"
#include "tests/RunProgram.h"
#include "tests/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <random>

using namespace tolvane;

// The calibration on played notes, checked where it matters: on real flutes that were built and
// played, against refits that truly leave a note out, against the scatter of fits to notes with
// noise of a known size, and on notes a maker got wrong.
namespace {

const QString kRealFlutes = QStringLiteral(TOLVANE_REFERENCE_DIR "/real-flutes/");

// The arguments that calibrate the real flute `name` on `half` (A or B) of its notes, as
// scripts/check-real-flute.py gives them.
QStringList RealFluteArguments(const QString& name, const QString& half) {
    QFile file(kRealFlutes + name + "/meta.json");
    Require(file.open(QIODevice::ReadOnly), "the real flute's meta.json");
    const QJsonObject meta = QJsonDocument::fromJson(file.readAll()).object();
    const QString folder = kRealFlutes + name + '/';
    return {"--length",
            QString::number(meta["ro_sun"].toInt()),
            "--tuning",
            "--measured",
            folder + "gauge.txt",
            "--holes",
            folder + "holes.csv",
            "--fingerings",
            folder + "fingerings.csv",
            "--played",
            folder + "played_" + half + ".csv",
            "--temperature",
            QString::number(meta["temperature_c"].toDouble()),
            "--humidity",
            QString::number(meta["humidity"].toDouble()),
            "--outer-mm",
            QString::number(meta["outer_mm"].toDouble()),
            "--length-mm",
            QString::number(meta["bore_length_mm"].toDouble()),
            "--mouth-mm",
            QString::number(meta["mouth_mm"].toDouble())};
}

// What scripts/check-real-flute.py says of both real flutes, as its JSON.
QJsonObject RealFluteScript() {
    TempFolder folder;
    const CommandResult checked = RunProgram(
        "/usr/bin/python3",
        {TOLVANE_SOURCE_DIR "/scripts/check-real-flute.py", "--program", TOLVANE_CHART_PATH,
         "--json", (kRealFlutes + "cherry").toStdString(), (kRealFlutes + "pvc1").toStdString()},
        folder);
    Require(checked.status == 0, qPrintable("the real-flute script: " + checked.out + checked.err));
    return QJsonDocument::fromJson(checked.out.toUtf8()).object();
}

// A calibration as a run makes it, with the flute and playing it was made on.
struct Calibrated {
    ChartRequest request;
    RunInputs inputs;
    Flute flute;     // before the calibration
    Playing playing; // likewise
    const AcousticSetup& Setup() const { return *inputs.acoustics; }
    const Calibration& Fit() const { return *inputs.acoustics->calibration; }
};

Calibrated CalibratedBy(const QStringList& arguments, const TempFolder& folder) {
    ParsedCommand parsed = ParseChartRequest(CommandLine(arguments));
    Require(parsed.action == ParsedCommand::Action::Run, "the arguments read");
    Calibrated run{parsed.request, {}, {}, {}};
    run.request.programFolder = folder.stdFolder();
    run.inputs = ReadRunInputs(run.request);
    AcousticSetup bare = run.Setup();
    bare.calibration.reset();
    const int sun = run.request.suns.front();
    const double mm = GivenLengthMm(run.request, sun);
    const Flute target = TargetFlute(run.inputs.bore, run.request.coefficient, sun, mm, bare, mm);
    run.flute = run.inputs.measured ? MeasuredFlute(*run.inputs.measured, sun, mm, target) : target;
    run.playing = bare.Played();
    return run;
}

// The guesses a calibration fitted.
GuessChoice FittedIn(const Calibration& calibration) {
    GuessChoice fitted{};
    for (std::size_t g = 0; g < kGuesses; ++g)
        fitted[g] = calibration.guesses[g].held == Held::No;
    return fitted;
}

// What the calibrated model plays for `note`: its fingering's otsu, or its kan with the pull.
double PredictedHz(const Calibrated& run, const Calibration& fit, const PlayedNote& note) {
    const Playing playing = CalibratedPlaying(run.playing, fit);
    const FluteNotes notes =
        NotesOf(WithCalibration(run.flute, fit), {run.Setup().fingerings[note.fingering]}, playing);
    const std::optional<double> hz = note.kan ? notes.notes[0].kan : notes.notes[0].otsu;
    Require(hz.has_value(), "the calibrated model plays the note");
    return note.kan ? *hz * std::exp2(playing.kanPullCents / 1200) : *hz;
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / double(values.size());
}

std::vector<double> Squares(std::vector<double> values) {
    for (double& value : values)
        value *= value;
    return values;
}

} // namespace

class CalibrationTest : public QObject {
    Q_OBJECT

private slots:
    // Both real flutes, calibrated on one half of their notes, predict the other half within
    // 2.5 c of the published reference calibration of the same halves, and within
    // 5.5 c rms over both; no half is refused.
    void realFlutesPredictTheHalfLeftOut() {
        const QJsonObject result = RealFluteScript();
        const QJsonArray flutes = result["flutes"].toArray();
        QCOMPARE(flutes.size(), 2);
        for (const QJsonValue flute : flutes)
            for (const QJsonValue half : flute["halves"].toArray())
                QVERIFY2(half["rms_cents"].toDouble() <=
                             flute["reference_rms_cents"].toDouble() + 2.5,
                         qPrintable(flute["flute"].toString() + " calibrated on " +
                                    half["fitted"].toString() + ": " +
                                    QString::number(half["rms_cents"].toDouble())));
        QVERIFY2(result["pooled_rms_cents"].toDouble() <= 5.5,
                 qPrintable(QString::number(result["pooled_rms_cents"].toDouble())));
    }

    // Notes given to check the calibration are not fitted: the calibration is the one the played
    // notes alone make, and what it misses the check notes by is what the tuning's figures for
    // the same flute say (the real-flute script's route), on both halves of both real flutes.
    void checkNotesArePredictedNotFitted() {
        TempFolder folder;
        int halves = 0;
        for (const QJsonValue flute : RealFluteScript()["flutes"].toArray())
            for (const QJsonValue half : flute["halves"].toArray()) {
                const QString name = flute["flute"].toString();
                const QString fitted = half["fitted"].toString();
                const QString other = fitted == "A" ? "B" : "A";
                const Calibrated alone = CalibratedBy(RealFluteArguments(name, fitted), folder);
                const Calibrated checked = CalibratedBy(
                    RealFluteArguments(name, fitted)
                        << "--check" << kRealFlutes + name + "/played_" + other + ".csv",
                    folder);
                QVERIFY(!alone.Setup().checked);
                QVERIFY(checked.Setup().checked);
                for (std::size_t g = 0; g < kGuesses; ++g)
                    QCOMPARE(checked.Fit().guesses[g].value, alone.Fit().guesses[g].value);
                QCOMPARE(checked.Setup().played.size(), alone.Setup().played.size());
                const CheckedNotes& notes = *checked.Setup().checked;
                QVERIFY(notes.notes.size() >= 5);
                QVERIFY2(std::abs(notes.rmsCents - half["rms_cents"].toDouble()) < 0.01,
                         qPrintable(QString("%1 on %2: %3 c, the script %4 c")
                                        .arg(name, fitted)
                                        .arg(notes.rmsCents)
                                        .arg(half["rms_cents"].toDouble())));
                ++halves;
            }
        QCOMPARE(halves, 4);
    }

    // A check file is refused as the played notes are, naming itself, and is of no use without
    // a calibration to check.
    void checkNotesRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("without --played")
            << QStringList{"--length", "18", "--tuning", "--check", "check.csv"}
            << "--check goes with --played";
        QTest::newRow("a fingering not in use")
            << QStringList{"--length",   "18",      "--tuning", "--played",
                           "played.csv", "--check", "check.csv"}
            << "check.csv: line 3: ha is none of the fingerings in use";
        QTest::newRow("an octave off")
            << QStringList{"--length",   "18",      "--tuning",  "--played",
                           "played.csv", "--check", "octave.csv"}
            << "octave.csv: line 2: 250.00 Hz lies 933 c from where chi sounds in otsu in the "
               "calibrated model";
    }
    void checkNotesRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        TempFolder folder;
        folder.write("played.csv", "fingering,register,hz\nro,1,290\ntsu,1,338\nre,1,380\n"
                                   "chi,1,428\nri,1,500\nro,2,592\ntsu,2,683\n");
        folder.write("check.csv", "fingering,register,hz\nro,1,291\nha,1,400\n");
        folder.write("octave.csv", "fingering,register,hz\nchi,1,250\n");
        const CommandResult result =
            Run(PathsInFolder(arguments, folder) << "--language"
                                                 << "en"
                                                 << "--output" << folder.path("out"),
                folder.folder());
        QCOMPARE(result.status, arguments.contains("--played") ? 1 : 2);
        QVERIFY2(result.err.contains(said), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(folder.path("out")));
        // The workbench's problems list the same fault of a check file, naming the file.
        if (!arguments.contains("--played"))
            return;
        ParsedCommand parsed = ParseChartRequest(CommandLine(PathsInFolder(arguments, folder)));
        parsed.request.programFolder = folder.stdFolder();
        const std::vector<RunProblem> problems = ProblemsOf(parsed.request);
        const QString file = arguments.last();
        QVERIFY(std::any_of(problems.begin(), problems.end(), [&](const RunProblem& problem) {
            return problem.blocking && QString::fromStdString(problem.path).endsWith(file);
        }));
    }

    // Each note's leave-one-out error is what a true refit without that note predicts it to be:
    // within 1.5 c on a real flute, where the model is far from linear over a note's pull, and
    // within 0.5 c on notes the model itself made and on the independent model's.
    void leaveOneOutIsTheRefit_data() {
        QTest::addColumn<QString>("flute");
        QTest::addColumn<double>("within");
        QTest::newRow("cherry, half A") << "cherry" << 1.5;
        QTest::newRow("pvc1, half B") << "pvc1" << 1.5;
        QTest::newRow("the model's own notes") << "" << 0.5;
        QTest::newRow("the independent model's notes") << "independent" << 0.5;
    }
    void leaveOneOutIsTheRefit() {
        QFETCH(QString, flute);
        QFETCH(double, within);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QStringList arguments;
        if (flute == "independent" || flute.isEmpty()) {
            folder.write("played.csv",
                         flute.isEmpty() ? HiddenNotes(folder) : IndependentNotes(folder));
            arguments = {"--length",
                         "18",
                         "--tuning",
                         "--holes",
                         folder.path("holes.csv"),
                         "--played",
                         folder.path("played.csv")};
        } else {
            arguments = RealFluteArguments(flute, flute == "cherry" ? "A" : "B");
        }
        const Calibrated run = CalibratedBy(arguments, folder);
        const std::vector<PlayedNote>& notes = run.Setup().played;
        int compared = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const std::optional<double> leaveOneOut = run.Fit().leaveOneOutCents[i];
            if (!leaveOneOut)
                continue;
            std::vector<PlayedNote> others = notes;
            others.erase(others.begin() + std::ptrdiff_t(i));
            const Calibration refit = Calibrate(run.flute, run.Setup().fingerings, run.playing,
                                                others, FittedIn(run.Fit()));
            const double truly = Cents(notes[i].hz, PredictedHz(run, refit, notes[i]));
            QVERIFY2(std::abs(*leaveOneOut - truly) <= within,
                     qPrintable(
                         QString("note %1: %2 c, refit %3 c").arg(i).arg(*leaveOneOut).arg(truly)));
            ++compared;
        }
        QVERIFY(compared >= 5);
    }

    // Fitted to notes with 1 c of noise, 100 times over, each guess, each note's residual and
    // each note's leave-one-out error scatter as their reported uncertainties say: 8 notes of a
    // 23-sun flute, two of them kan notes of cross-fingerings with a rival resonance near their
    // kan, four guesses fitted.
    void uncertaintiesMatchTheScatter() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("fingerings.csv", "name,open_holes,semitones\nro,,0\ntsu,1,3\nre,1 2,5\n"
                                       "chi,1 2 3,7\nri,3 4,10\nx23,2 3,6\nx124,1 2 4,8\n");
        const Calibrated run = CalibratedBy(
            {"--length", "23", "--tuning", "--fingerings", folder.path("fingerings.csv")}, folder);
        // The truth: k 3.3, open holes 1 mm shorter, closed ones 1 mm longer, kan pulled 10 c.
        const std::vector<std::pair<std::size_t, bool>> played{{0, false}, {1, false}, {2, false},
                                                               {3, false}, {4, false}, {5, false},
                                                               {5, true},  {6, true}};
        Flute truth = run.flute;
        truth.openHoleLengthMm = -1;
        truth.closedHoleLengthMm = 1;
        Playing playing = run.playing;
        playing.utaguchiK = 3.3;
        const FluteNotes exact = NotesOf(truth, run.Setup().fingerings, playing);
        const GuessChoice fitted{true, false, true, true, true};
        std::mt19937 random(20270102);
        std::normal_distribution<double> noise(0, 1);
        std::vector<std::vector<double>> values(kGuesses);
        std::vector<std::vector<double>> variances(kGuesses);
        // Per note: its residuals and leave-one-out errors, and their reported variances.
        std::vector<std::array<std::vector<double>, 4>> ofNotes(played.size());
        for (int replicate = 0; replicate < 100; ++replicate) {
            std::vector<PlayedNote> notes;
            for (const auto& [fingering, kan] : played) {
                const double hz = kan ? *exact.notes[fingering].kan * std::exp2(10.0 / 1200)
                                      : *exact.notes[fingering].otsu;
                notes.push_back(
                    {fingering, kan, hz * std::exp2(noise(random) / 1200), notes.size() + 2});
            }
            const Calibration fit =
                Calibrate(run.flute, run.Setup().fingerings, run.playing, notes, fitted);
            for (std::size_t g = 0; g < kGuesses; ++g)
                if (fitted[g]) {
                    values[g].push_back(fit.guesses[g].value);
                    variances[g].push_back(fit.guesses[g].sigma * fit.guesses[g].sigma);
                }
            QCOMPARE(fit.residualSigmaCents.size(), played.size());
            for (std::size_t i = 0; i < played.size(); ++i) {
                QVERIFY(fit.leaveOneOutCents[i] && fit.leaveOneOutSigmaCents[i]);
                ofNotes[i][0].push_back(fit.residualCents[i]);
                ofNotes[i][1].push_back(std::pow(fit.residualSigmaCents[i], 2));
                ofNotes[i][2].push_back(*fit.leaveOneOutCents[i]);
                ofNotes[i][3].push_back(std::pow(*fit.leaveOneOutSigmaCents[i], 2));
            }
        }
        // The notes' errors about 0, the truth being in the model: within a fifth of the
        // scatter, which 100 replicates tell to a tenth or so.
        for (std::size_t i = 0; i < played.size(); ++i)
            for (const std::size_t kind : {0, 2}) {
                const double scatter = std::sqrt(Mean(Squares(ofNotes[i][kind])));
                const double reported = std::sqrt(Mean(ofNotes[i][kind + 1]));
                QVERIFY2(reported > 0.8 * scatter && reported < 1.25 * scatter,
                         qPrintable(QString("note %1, %2: scatter %3 c, reported %4 c")
                                        .arg(i)
                                        .arg(kind == 0 ? "residual" : "left out")
                                        .arg(scatter)
                                        .arg(reported)));
            }
        const double truths[] = {3.3, 0, -1, 1, 10};
        for (std::size_t g = 0; g < kGuesses; ++g) {
            if (!fitted[g])
                continue;
            const double mean = Mean(values[g]);
            double scatter = 0;
            for (const double value : values[g])
                scatter += (value - mean) * (value - mean);
            scatter = std::sqrt(scatter / double(values[g].size() - 1));
            const double reported = std::sqrt(Mean(variances[g]));
            const QString what = QString("guess %1: mean %2 (true %3), scatter %4, reported %5")
                                     .arg(g)
                                     .arg(mean)
                                     .arg(truths[g])
                                     .arg(scatter)
                                     .arg(reported);
            QVERIFY2(reported > 0.85 * scatter && reported < 1.18 * scatter, qPrintable(what));
            QVERIFY2(std::abs(mean - truths[g]) < 4 * scatter / 10, qPrintable(what));
        }
    }

    // The notes find k themselves: the same notes give the same calibration whatever k the
    // model held before.
    void theSameCalibrationFromAnyK() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const Calibrated run = CalibratedBy(RealFluteArguments("pvc1", "A"), folder);
        for (const double k : {0.5, 2.0, 8.0}) {
            Playing playing = run.playing;
            playing.utaguchiK = k;
            const Calibration fit =
                Calibrate(run.flute, run.Setup().fingerings, playing, run.Setup().played);
            for (std::size_t g = 0; g < kGuesses; ++g)
                QCOMPARE(fit.guesses[g].value, run.Fit().guesses[g].value);
        }
    }

    // A note 15 c flat of the rest is warned about on the line and in the problems a window
    // shows, with the file and the note; otsu notes alone calibrate, the pull held and named.
    void aNoteFarFromTheModelIsWarnedAbout() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QByteArray notes;
        for (const QByteArrayList& row : ParseCsv(HiddenNotes(folder)))
            if (row[1] != "2")
                notes +=
                    row[0] + ',' + row[1] + ',' +
                    (row[0] == "re"
                         ? QByteArray::number(row[2].toDouble() * std::exp2(-15.0 / 1200), 'f', 3)
                         : row[2]) +
                    '\n';
        folder.write("played.csv", notes);
        const QStringList arguments{"--length",
                                    "18",
                                    "--tuning",
                                    "--holes",
                                    folder.path("holes.csv"),
                                    "--played",
                                    folder.path("played.csv"),
                                    "--language",
                                    "en",
                                    "--output",
                                    folder.path("out")};
        const CommandResult result = Run(arguments, folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QVERIFY2(result.out.contains("kan's pull held at 0 c: no kan notes"),
                 qPrintable(result.out));
        QVERIFY2(result.out.contains(QRegularExpression(
                     "played.csv: re otsu \\(line 4\\) lies -1[0-9].[0-9] c from the calibrated "
                     "model")),
                 qPrintable(result.out));
        ParsedCommand parsed = ParseChartRequest(CommandLine(arguments));
        parsed.request.programFolder = folder.stdFolder();
        const std::vector<RunProblem> problems = ProblemsOf(parsed.request);
        const auto warned = std::find_if(problems.begin(), problems.end(), [](const RunProblem& p) {
            return QString::fromStdString(p.message.English()).startsWith("re otsu (line 4) lies");
        });
        QVERIFY(warned != problems.end());
        QVERIFY(!warned->blocking);
        QVERIFY(QString::fromStdString(warned->path).endsWith("played.csv"));
    }

    // Notes played in colder air are brought to the run's: the same notes at 15 °C, given with
    // their temperature, calibrate as they do at 25 °C.
    void notesPlayedInOtherAir() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const QByteArray warm = HiddenNotes(folder);
        const double colder = AirAt(15, kDefaultHumidity).speed / AirAt(25, kDefaultHumidity).speed;
        QByteArray cold = "fingering,register,hz,temperature_c\n";
        for (const QByteArrayList& row : ParseCsv(warm).mid(1))
            cold += row[0] + ',' + row[1] + ',' +
                    QByteArray::number(row[2].toDouble() * colder, 'f', 4) + ",15\n";
        folder.write("warm.csv", warm);
        folder.write("cold.csv", cold);
        QList<QByteArrayList> fits;
        for (const char* name : {"warm", "cold"}) {
            const CommandResult result =
                Run({"--length", "18", "--tuning", "--holes", folder.path("holes.csv"), "--played",
                     folder.path(QString(name) + ".csv"), "--output", folder.path(name)},
                    folder.folder());
            QVERIFY2(result.status == 0, qPrintable(result.err));
            fits << ParseCsv(folder.read(QString(name) + "/18-calibration.csv"))[1];
        }
        QCOMPARE(fits[0][1], QByteArray("utaguchi_k"));
        QVERIFY2(std::abs(fits[0][7].toDouble() - fits[1][7].toDouble()) < 2e-3,
                 qPrintable(fits[0].join(',') + " / " + fits[1].join(',')));
    }

    // A decision on a measured flute whose notes were played aims at the scale through the
    // calibrated model, not at what the target bore plays.
    void decisionsOnAPlayedFluteAimAtTheScale_data() {
        QTest::addColumn<QString>("decision");
        QTest::newRow("design") << "--design-holes";
        QTest::newRow("ream plan") << "--ream-plan";
    }
    void decisionsOnAPlayedFluteAimAtTheScale() {
        QFETCH(QString, decision);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("played.csv", HiddenNotes(folder));
        folder.write("gauge.csv", NarrowedGauge(folder, 0.3));
        const CommandResult result =
            Run({"--length", "18", decision, "--measured", folder.path("gauge.csv"), "--holes",
                 folder.path("holes.csv"), "--played", folder.path("played.csv"), "--language",
                 "en", "--output", folder.path("out")},
                folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QVERIFY2(result.out.contains("cents from the scale, calibrated from 8 notes"),
                 qPrintable(result.out));
    }

    // Kan sounds the pull above the bore's resonance, so a decision aims the bore's kan that
    // much below the note, and its otsu at the note.
    void kanGoalsLieBelowTheNoteByThePull() {
        Playing playing;
        playing.a4 = 440;
        playing.kanPullCents = 20;
        playing.calibrationNotes = 8;
        const NoteGoals goals = ScaleGoals({{"ro", {}, 0, 0}, {"ri", {3, 4}, 10, 0}}, playing, 18);
        QCOMPARE(goals.basis, NoteGoals::Basis::Calibrated);
        QVERIFY(std::abs(Cents(*goals.Hz(0, false), NoteHz(62, 440))) < 1e-9);
        QVERIFY(std::abs(Cents(*goals.Hz(1, true), NoteHz(84, 440)) + 20) < 1e-9);
    }
};

TOLVANE_GUI_TEST_MAIN(CalibrationTest)
#include "tst_calibration.moc"
