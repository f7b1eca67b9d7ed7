#include "acoustics/PlayingFrequencies.h"
#include "chart/MeasuredOverlay.h"
#include "cli/ChartCommand.h"
#include "cli/ChartHelp.h"
#include "cli/ChartOptionSet.h"
#include "curve/BoreScale.h"
#include "curve/ChartChoices.h"
#include "curve/CurveGeometry.h"
#include "export/ChartExport.h"
#include "profile/ProfileFile.h"
#include "tests/ChartFixture.h"
#include "tests/CommandRun.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/GuiTestMain.h"
#include "tests/NarrowedGauge.h"
#include "tests/PdfPages.h"
#include "tests/SmallDisk.h"
#include "tests/WindowFixture.h"

#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tolvane;

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

} // namespace

class ChartCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The file the renderer writes is the file the window saves after the same choices.
    void sameFileAsTheWindowSaves_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("start-up") << 18 << 25;
        QTest::newRow("18 with another coefficient") << 18 << 33;
        QTest::newRow("shortest, smallest") << 10 << 10;
        QTest::newRow("23 at 25") << 23 << 25;
        QTest::newRow("longest, largest") << 27 << 40;
    }
    void sameFileAsTheWindowSaves() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        WindowFixture app;
        {
            const InFolder saving(app.folder.folder());
            app.window->spnRatKei->SetValue(coefficient);
            if (sun != 18)
                app.chooseSun(sun);
            QTest::mouseClick(app.window->btnSaveImg, Qt::LeftButton);
        }
        const QByteArray saved = app.folder.read(ChartFileName(sun));
        QVERIFY(!saved.isEmpty());

        TempFolder output;
        const CommandResult result =
            Run({"--length", QString::number(sun), "--coefficient", QString::number(coefficient),
                 "--output", output.folder()},
                app.folder.folder());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        QCOMPARE(output.read(ChartFileName(sun)), saved);
    }

    // A batch draws its lengths one after another on the same chart of each thread; every file
    // must still be the window's chart of its length, with nothing left from the one before.
    void everyFileOfABatchIsTheWindowsChart_data() {
        QTest::addColumn<int>("coefficient");
        QTest::newRow("smallest") << 10;
        QTest::newRow("start-up") << 25;
        QTest::newRow("largest") << 40;
    }
    void everyFileOfABatchIsTheWindowsChart() {
        QFETCH(int, coefficient);
        TempFolder output;
        const CommandResult result = Run({"--all", "--coefficient", QString::number(coefficient),
                                          "--output", output.path("charts")},
                                         output.folder());
        QCOMPARE(result.status, 0);
        for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
            QVERIFY2(output.read("charts/" + ChartFileName(sun)) ==
                         EncodeImage(ChartImage(DefaultBore(), sun, coefficient)),
                     qPrintable(ChartFileName(sun)));
    }

    void tablesMatchTheGeometry_data() {
        QTest::addColumn<int>("sun");
        QTest::newRow("18 sun") << 18;
        QTest::newRow("27 sun") << 27;
    }
    void tablesMatchTheGeometry() {
        QFETCH(int, sun);
        TempFolder output;
        const CommandResult result =
            Run({"--all", "--table", "--output", output.folder()}, output.folder());
        QCOMPARE(result.status, 0);
        QCOMPARE(output.entries().size(), 18 * 2 + 1);
        const QList<QByteArrayList> rows = ParseCsv(output.read(ChartFileName(sun, "csv")));
        QCOMPARE(rows.size(), 61);
        QCOMPARE(rows[0], (QByteArrayList{"station", "position_units", "diameter_mm", "x_px",
                                          "y_px", "position_mm", "from_bottom_mm"}));
        const Bore bore = DefaultBore();
        const double ratio = GetDiameterRatio(25, sun);
        const ChartPoints points = *ComputeCurve(bore, ratio, sun).points;
        const Bore diameters = ScaleBore(bore, ratio, sun);
        for (int i = 0; i < 60; ++i) {
            const QByteArrayList& row = rows[i + 1];
            QCOMPARE(row.size(), 7);
            QCOMPARE(row[0].toInt(), i);
            QCOMPARE(row[3].toInt(), points[i].x);
            QCOMPARE(row[4].toInt(), points[i].y);
            QVERIFY(qAbs(row[1].toDouble() - double(StationPixels(sun)[i] / 12)) <= 0.0005);
            QVERIFY(qAbs(row[1].toDouble() - points[i].x / 12.0) < 0.05); // the pixel rounds it
            QVERIFY(qAbs(row[2].toDouble() - diameters[i]) <= 0.005);
        }
        if (sun == 18) {
            QCOMPARE(rows[1], (QByteArrayList{"0", "-4.100", "20.50", "-49", "90", "", ""}));
            QCOMPARE(rows[6],
                     (QByteArrayList{"5", "0.900", "20.50", "11", "90", "0.00", "545.45"}));
            QCOMPARE(rows[60],
                     (QByteArrayList{"59", "54.600", "18.50", "655", "210", "545.45", "0.00"}));
        }
    }

    // Usage errors, read from the arguments alone: no file is touched. Read under a
    // decimal-comma locale, as a German maker's shell runs the program.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("coefficient above 40")
            << QStringList{"--coefficient", "41"} << "--coefficient must be a whole number";
        QTest::newRow("coefficient below 10")
            << QStringList{"--coefficient", "9"} << "--coefficient must be a whole number";
        QTest::newRow("coefficient not a number") << QStringList{"--coefficient", "x"} << "\"x\"";
        QTest::newRow("length 28") << QStringList{"--length", "28"} << "--length";
        QTest::newRow("all with length") << QStringList{"--all", "--length", "20"} << "--all";
        QTest::newRow("unknown format") << QStringList{"--format", "gif"} << "gif";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
        QTest::newRow("stray argument") << QStringList{"18"} << "\"18\"";
        QTest::newRow("missing value") << QStringList{"--length"} << "length";
        QTest::newRow("an option twice") << QStringList{"--length", "20", "--length", "21"}
                                         << "--length is given more than once";
        QTest::newRow("a flag twice, by two names")
            << QStringList{"-h", "--help"} << "--help is given more than once";
        QTest::newRow("a length twice") << QStringList{"--family", "--lengths", "18,18"} << "18,18";
        QTest::newRow("a length out of range")
            << QStringList{"--family", "--lengths", "9"} << "\"9\"";
        QTest::newRow("family as bmp")
            << QStringList{"--family", "--format", "bmp"} << "svg, pdf or png";
        QTest::newRow("lengths without family") << QStringList{"--lengths", "18"} << "--family";
        QTest::newRow("family with all") << QStringList{"--family", "--all"} << "--lengths";
        QTest::newRow("family with a gauge file")
            << QStringList{"--family", "--measured", "g.txt"} << "--measured goes with";
        QTest::newRow("dpi too low")
            << QStringList{"--family", "--format", "png", "--dpi", "10"} << "--dpi";
        QTest::newRow("dpi with svg")
            << QStringList{"--family", "--dpi", "100"} << "--dpi goes with --format png";
        QTest::newRow("dpi with pdf") << QStringList{"--family", "--format", "pdf", "--dpi", "100"}
                                      << "--dpi goes with --format png";
        QTest::newRow("length in mm with all lengths")
            << QStringList{"--all", "--length-mm", "700"} << "--length-mm goes with one --length";
        QTest::newRow("length in mm of a family")
            << QStringList{"--family", "--length-mm", "700"} << "not --family";
        QTest::newRow("length in mm not a number")
            << QStringList{"--length", "23", "--length-mm", "70cm"} << "--length-mm must be";
        QTest::newRow("length in mm with a decimal comma")
            << QStringList{"--length", "23", "--length-mm", "700,5"} << "\"700,5\"";
        QTest::newRow("length in mm beyond a double")
            << QStringList{"--length", "23", "--length-mm", "1e999"} << "from 100 to 2000";
        QTest::newRow("step without a sheet") << QStringList{"--step", "5"} << "--step goes with";
        QTest::newRow("step too small")
            << QStringList{"--sheet", "--step", "0.5"} << "--step must be a number of mm";
        QTest::newRow("unknown paper")
            << QStringList{"--template", "--paper", "b5"} << "--paper must be a4, a3 or letter";
        QTest::newRow("profile without a length")
            << QStringList{"--make-profile", "g.txt"} << "needs the --length";
        QTest::newRow("profile with a table")
            << QStringList{"--make-profile", "g.txt", "--length", "23", "--table"} << "not --table";
        QTest::newRow("marks without a sheet or template")
            << QStringList{"--length", "23", "--marks", "m.csv"}
            << "--marks goes with --sheet or --template";
        QTest::newRow("marks on a family")
            << QStringList{"--family", "--marks", "m.csv"} << "--marks and --length-mm go with";
        QTest::newRow("replace without a profile to make")
            << QStringList{"--length", "23", "--replace"} << "--replace goes with --make-profile";
        QTest::newRow("temperature out of range")
            << QStringList{"--tuning", "--temperature", "50"}
            << "--temperature must be a temperature in °C from -10 to 45";
        QTest::newRow("humidity without the tuning")
            << QStringList{"--humidity", "50"} << "--humidity goes with --tuning";
        QTest::newRow("A4 out of range") << QStringList{"--tuning", "--a4", "500"}
                                         << "--a4 must be a frequency in Hz from 400 to 480";
        QTest::newRow("tuned length and a length in mm")
            << QStringList{"--length", "23", "--tune-length", "--length-mm", "700"}
            << "goes with --length-mm only as the length of a --measured bamboo";
        QTest::newRow("tuning of a family")
            << QStringList{"--family", "--tuning"} << "--tuning goes with --length or --all";
        QTest::newRow("holes with nothing to show them")
            << QStringList{"--holes", "h.csv"} << "--holes goes with --tuning";
        for (const QString& option :
             {QStringLiteral("--make-profile"), QStringLiteral("--measured"),
              QStringLiteral("--profile"), QStringLiteral("--output")})
            QTest::newRow(qPrintable(option + " empty"))
                << QStringList{option, "", "--length", "23"}
                << QStringLiteral("%1 needs a value, not an empty one").arg(option);
        QStringList thousands;
        for (int i = 0; i < 5000; ++i)
            thousands << QString::number(10 + i % 18);
        QTest::newRow("a long value cut")
            << QStringList{"--family", "--lengths", thousands.join(',')}
            << "not \"10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,10,11,…\"";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const DecimalCommaLocale comma;
        const ParsedCommand parsed = ParseChartRequest(CommandLine(arguments));
        QCOMPARE(parsed.action, ParsedCommand::Action::Usage);
        QVERIFY2(parsed.problem.contains(complaint), qPrintable(parsed.problem));
        QVERIFY(parsed.problem.size() < 200);
    }

    // A mistake is answered with what was likely meant: a misspelt option with the nearest, a
    // length in shaku with its sun, a file named on its own with the option of its kind, a
    // gauge file of another length with the length it fits; choices are read in any case.
    void mistakesAnswered_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a letter swapped")
            << QStringList{"--lenght", "18"} << "Unknown option 'lenght'. Did you mean --length?";
        QTest::newRow("a letter dropped")
            << QStringList{"--desgn-holes"} << "Did you mean --design-holes?";
        QTest::newRow("nothing near") << QStringList{"--colour"} << "Unknown option 'colour'.";
        QTest::newRow("a length in shaku")
            << QStringList{"--length", "2.3"} << "\"2.3\": 2.3 shaku is 23 sun, --length 23";
        QTest::newRow("a gauge file on its own")
            << QStringList{"%F/gauge.csv"} << "did you mean --measured %F/gauge.csv?";
        QTest::newRow("a holes file on its own")
            << QStringList{"%F/holes.csv"} << "did you mean --holes %F/holes.csv?";
        QTest::newRow("a recording on its own")
            << QStringList{"note.WAV"} << "did you mean --hear note.WAV?";
        QTest::newRow("a flute file on its own")
            << QStringList{"mine.tolvane"} << "did you mean --flute mine.tolvane?";
    }
    void mistakesAnswered() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, answer);
        TempFolder folder;
        folder.write("gauge.csv", "position_mm,diameter_mm\n0,20\n545,18\n");
        folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,400,10,9\n");
        for (QString& argument : arguments)
            argument.replace("%F", folder.folder());
        answer.replace("%F", folder.folder());
        const ParsedCommand parsed = ParseChartRequest(CommandLine(arguments));
        QCOMPARE(parsed.action, ParsedCommand::Action::Usage);
        QVERIFY2(parsed.problem.endsWith(answer), qPrintable(parsed.problem));
    }
    void choicesInAnyCase() {
        const ParsedCommand parsed = ParseChartRequest(
            CommandLine({"--template", "--paper", "A4", "--format", "PNG", "--note-names", "German",
                         "--design-holes", "--design", "Both", "--language", "JA"}));
        QVERIFY2(parsed.action == ParsedCommand::Action::Run, qPrintable(parsed.problem));
        QCOMPARE(parsed.request.paper.widthMm, 297.0);
        QCOMPARE(parsed.request.format, QByteArray("png"));
        QCOMPARE(parsed.request.acoustics.designMode, HoleDesignMode::Both);
        QCOMPARE(parsed.noteNaming, NoteNaming::German);
    }
    void aGaugeOfAnotherLengthNamesIt() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, 0, 0, 0, "23"));
        const CommandResult result = Run({"--measured", folder.path("gauge.csv")}, folder.folder());
        QCOMPARE(result.status, 1);
        // Read every 1 mm, the gauge ends at 728 of the 23-sun flute's 728.09 mm.
        QVERIFY2(result.err.endsWith(
                     "tolvane-chart: the gauge file ends at 728.00 mm: a 23-sun flute? Give "
                     "--length 23.\n"),
                 qPrintable(result.err));
    }

    // Decimals are read with a point in every locale: under a decimal-comma one, 700.5 is
    // still 700.5, not 700.
    void decimalsInEveryLocale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<double>("stepMm");
        QTest::newRow("length in mm")
            << QStringList{"--length", "23", "--length-mm", "700.5"} << 700.5 << 10.0;
        QTest::newRow("step") << QStringList{"--sheet", "--step", "2.5"} << 0.0 << 2.5;
        QTest::newRow("exponent") << QStringList{"--length", "23", "--length-mm", "7.005e2"}
                                  << 700.5 << 10.0;
    }
    void decimalsInEveryLocale() {
        QFETCH(QStringList, arguments);
        QFETCH(double, lengthMm);
        QFETCH(double, stepMm);
        const DecimalCommaLocale comma;
        const ParsedCommand parsed = ParseChartRequest(CommandLine(arguments));
        QCOMPARE(parsed.problem, QString());
        QCOMPARE(parsed.request.lengthMm.value_or(0), lengthMm);
        QCOMPARE(parsed.request.stepMm, stepMm);
    }

    // Every error about a file or folder starts with its path as the user gave it, and nothing
    // is written. Only the default profile is ever created: a mistyped one is an error.
    void fileErrorsNameTheFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("profile not a number") << QStringList{"--profile", "%F/bad.txt"} << "%F/"
                                              << "%F/bad.txt: not a number";
        QTest::newRow("profile missing") << QStringList{"--profile", "%F/my-custm.txt"} << "%F/"
                                         << "%F/my-custm.txt: file not found";
        QTest::newRow("gauge file missing") << QStringList{"--measured", "%F/gauges.txt"} << "%F/"
                                            << "%F/gauges.txt: file not found";
        QTest::newRow("gauge file a FIFO")
            << QStringList{"--measured", "%F/fifo"} << "%F/"
            << "%F/fifo: a FIFO, a device or a socket, not a regular file";
        QTest::newRow("output folder a file")
            << QStringList{"--output", "%F/a-file"} << "%F/"
            << "%F/a-file/18.bmp: cannot create the file: a part of its path is not a folder";
        QTest::newRow("default profile a folder") << QStringList{} << "%F/program/"
                                                  << "%F/program/18sun.txt: a folder, not a file";
        QTest::newRow("gauge file a folder") << QStringList{"--measured", "%F/program"} << "%F/"
                                             << "%F/program: a folder, not a file";
    }
    void fileErrorsNameTheFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, programFolder);
        QFETCH(QString, message);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("bad.txt", "20,50\n");
        folder.write("a-file", "in the way of the output folder");
        QVERIFY(mkfifo(folder.stdPath("fifo").c_str(), 0600) == 0);
        QVERIFY(QDir(folder.folder()).mkpath("program/18sun.txt"));
        const QString base = folder.folder().chopped(1);
        if (!arguments.contains("--output"))
            arguments << "--output"
                      << "%F/out";
        for (QString& argument : arguments)
            argument.replace("%F", base);
        const QStringList before = folder.entries();
        const CommandResult result = Run(arguments, programFolder.replace("%F", base));
        QCOMPARE(result.err, "tolvane-chart: " + message.replace("%F", base) + ".\n");
        QCOMPARE(result.status, 1);
        QCOMPARE(folder.entries(), before);
    }

    // A holes or fingerings file that does not fit the flute is an error naming the file and
    // the line, and nothing is written.
    void acousticFileErrors_data() {
        QTest::addColumn<QByteArray>("holes");
        QTest::addColumn<QByteArray>("fingerings");
        QTest::addColumn<QString>("message");
        const QByteArray header = "hole,position_mm,diameter_mm,chimney_mm\n";
        QTest::newRow("hole outside the bore") << header + "1,600,10,8\n"
                                               << QByteArray()
                                               << "%F/holes.csv: line 2: hole 1 of the 18-sun "
                                                  "flute at 600.00 mm lies outside its bore, 0 "
                                                  "to 545.45 mm";
        QTest::newRow("hole wider than the bore") << header + "1,300,25,8\n"
                                                  << QByteArray()
                                                  << "%F/holes.csv: line 2: hole 1 of the 18-sun "
                                                     "flute is 25.00 mm wide, not narrower than "
                                                     "the bore there (16.93 mm)";
        QTest::newRow("default fingerings, a hole missing")
            << header + "1,430,10,8\n"
            << QByteArray()
            << "%F/holes.csv: the fingering re opens hole 2, which the 18-sun flute does not have";
        QTest::newRow("fingering of a hole the flute lacks")
            << QByteArray() << QByteArray("name,open_holes,semitones\nro,,0\nhi,6,12\n")
            << "%F/fingerings.csv: line 3: the fingering hi opens hole 6, which the 18-sun flute "
               "does not have";
        QTest::newRow("outer diameter narrower than the bore")
            << QByteArray("--outer-mm 15") << QByteArray()
            << "an outer diameter of 15 mm is narrower than the bore of the 18-sun flute at hole 2 "
               "(15.62 mm)";
        QTest::newRow("fingerings file without a column")
            << QByteArray() << QByteArray("name,semitones\nro,0\n")
            << "%F/fingerings.csv: line 1: the column open_holes is missing; the header is "
               "name,open_holes,semitones";
    }
    void acousticFileErrors() {
        QFETCH(QByteArray, holes);
        QFETCH(QByteArray, fingerings);
        QFETCH(QString, message);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QStringList arguments{"--tuning", "--sheet", "--output", folder.folder() + "out"};
        if (holes.startsWith("--"))
            arguments << QString::fromUtf8(holes).split(' ');
        else if (!holes.isEmpty()) {
            folder.write("holes.csv", holes);
            arguments << "--holes" << folder.folder() + "holes.csv";
        }
        if (!fingerings.isEmpty()) {
            folder.write("fingerings.csv", fingerings);
            arguments << "--fingerings" << folder.folder() + "fingerings.csv";
        }
        const QStringList before = folder.entries();
        const CommandResult result = Run(arguments, folder.folder());
        const QString expected =
            "tolvane-chart: " + message.replace("%F", folder.folder().chopped(1));
        QVERIFY2(result.err.startsWith(expected) && result.err.size() <= expected.size() + 2,
                 qPrintable(result.err));
        QCOMPARE(result.status, 1);
        QCOMPARE(folder.entries(), before);
    }

    // --tune-length cuts the flute where ro plays its note, and every output follows; a gauge
    // file of the target bore plays as the target does, and a measured flute is what it is:
    // --tune-length tunes the target only.
    void tunedLengthPlaysTheNote() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        CommandResult result = Run({"--length", "23", "--tune-length", "--tuning", "--table",
                                    "--output", folder.folder() + "out"},
                                   folder.folder());
        QCOMPARE(result.status, 0);
        const QRegularExpression cut(
            QStringLiteral("^23 sun: cut to (\\d+\\.\\d) mm for A3 at 440 Hz\n"));
        const QRegularExpressionMatch line = cut.match(result.out);
        QVERIFY2(line.hasMatch(), qPrintable(result.out));
        const double lengthMm = line.captured(1).toDouble();
        QVERIFY(std::abs(lengthMm - PitchLengthMm(23)) > 1);
        const QList<QByteArrayList> tuning = ParseCsv(folder.read("out/23-tuning.csv"));
        QCOMPARE(tuning[1].mid(0, 2), (QByteArrayList{"ro", "1"}));
        QVERIFY2(std::abs(tuning[1][6].toDouble()) <= 0.5, tuning[1][6].constData());
        // The chart's table measures the tuned flute.
        QVERIFY(std::abs(ParseCsv(folder.read("out/23.csv")).last()[5].toDouble() - lengthMm) <
                0.06);

        // The target at its pitch length, measured: it plays as the target, tuned or not.
        QCOMPARE(
            Run({"--length", "23", "--tuning", "--table", "--output", folder.folder() + "plain"},
                folder.folder())
                .status,
            0);
        QByteArray gauges = "position_mm,diameter_mm\n";
        for (const QByteArrayList& row : ParseCsv(folder.read("plain/23.csv")).mid(1))
            if (!row[5].isEmpty())
                gauges += row[5] + ',' + row[2] + '\n';
        folder.write("gauges.csv", gauges);
        QList<QByteArrayList> measured[2];
        for (const bool tuned : {false, true}) {
            QStringList arguments{"--length",
                                  "23",
                                  "--tuning",
                                  "--measured",
                                  folder.folder() + "gauges.csv",
                                  "--output",
                                  folder.folder() + (tuned ? "tuned" : "measured")};
            if (tuned)
                arguments << "--tune-length";
            QCOMPARE(Run(arguments, folder.folder()).status, 0);
            measured[tuned] = ParseCsv(
                folder.read((tuned ? "tuned" : "measured") + QStringLiteral("/23-tuning.csv")));
        }
        QCOMPARE(measured[0][0].mid(7), (QByteArrayList{"measured_hz", "measured_cents"}));
        const QList<QByteArrayList> plain = ParseCsv(folder.read("plain/23-tuning.csv"));
        for (int row = 1; row < plain.size(); ++row) {
            QCOMPARE(measured[1][row][7], measured[0][row][7]);
            QVERIFY2(std::abs(Cents(measured[0][row][7].toDouble(), plain[row][3].toDouble())) <
                         0.5,
                     measured[0][row].join(',').constData());
        }
    }

    // A table cell is a finite number with its stated decimals, or the length fails: the
    // message names it, and neither its chart nor its table is written.
    void unwritableTableCells_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("diameter too large for two decimals")
            << QByteArray("1.7e308")
            << "tolvane-chart: length 20, station 7: the scaled diameter is not a number of mm "
               "with two decimals.\n";
        QTest::newRow("point beyond 32-bit pixels")
            << QByteArray("1e10")
            << "tolvane-chart: length 20, station 0: the chart point lies beyond the chart's "
               "pixel coordinates.\n";
    }
    void unwritableTableCells() {
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        TempFolder folder;
        QByteArray profile = QByteArray::fromStdString(FormatProfile(DefaultProfile()));
        profile.replace(14, 5, value.leftJustified(5, ' ')); // the third value: station 7
        folder.write("edited.txt", profile);
        const CommandResult result = Run({"--length", "20", "--table", "--output", folder.folder(),
                                          "--profile", folder.path("edited.txt")},
                                         QString());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, message);
        QCOMPARE(folder.entries(), QStringList{"edited.txt"});
    }

    // A measured bore equal to the target from the top end to the bottom end, in station units
    // or in mm: differences of 0.00 at every station of the bore, none before its top end, and
    // the red line lies exactly on the curve's pixels there.
    void measuredBoreEqualToTheTarget_data() {
        QTest::addColumn<bool>("inMm");
        QTest::addColumn<int>("digits"); // of the diameters; 2 as the table prints them
        QTest::newRow("station units") << false << 17;
        QTest::newRow("mm") << true << 17;
        QTest::newRow("mm, two decimals") << true << 2;
    }
    void measuredBoreEqualToTheTarget() {
        QFETCH(bool, inMm);
        QFETCH(int, digits);
        TempFolder folder;
        const Bore bore = DefaultBore();
        const int sun = 23;
        const double ratio = GetDiameterRatio(25, sun);
        const Curve curve = ComputeCurve(bore, ratio, sun);
        const Bore diameters = ScaleBore(bore, ratio, sun);
        QByteArray measured = inMm ? "position_mm;diameter\n" : "position;diameter\n";
        for (int i = 5; i < kStationCount; ++i)
            measured += QByteArray::number(inMm ? *StationMillimetres(i, PitchLengthMm(sun))
                                                : double(StationPixels(sun)[i] / 12),
                                           'g', 17) +
                        ";" + QByteArray::number(diameters[i], digits == 2 ? 'f' : 'g', digits) +
                        "\n";
        folder.write("measured.txt", measured);
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--length", "23", "--table", "--measured", folder.path("measured.txt"), "--output",
                 folder.path("out")},
                folder.folder());
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("23 sun: largest positive difference none, largest "
                                            "negative none, 55 of 55 measured stations within "
                                            "±0.05 mm\n"));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/23.csv"));
        QCOMPARE(rows[0].mid(5),
                 (QByteArrayList{"measured_mm", "difference_mm", "position_mm", "from_bottom_mm"}));
        for (int i = 0; i < kStationCount; ++i) {
            const QByteArrayList& row = rows[i + 1];
            QCOMPARE(row[5], i < 5 ? QByteArray() : row[2]);
            QCOMPARE(row[6], i < 5 ? QByteArray() : QByteArray("0.00"));
        }
        if (digits == 2)
            return; // the rounded readings lie up to a pixel off the curve

        // The curve's pixels: where drawing it on white changes the image, outside the boxes of
        // its labels and the legend.
        QImage curvePixels = NewChartImage();
        ChartCanvas canvas(curvePixels, ProportionalJapaneseFont());
        DrawCurve(canvas, bore, ratio, sun);
        QRegion boxes(QRect(frame::kLegendX, frame::kTitleY, 200, 13));
        for (const QRect& box : canvas.WrittenBoxes())
            boxes += box;
        const QImage chart = QImage(folder.path("out/23.bmp"));
        QCOMPARE(chart.size(), curvePixels.size());
        int red = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = (*curve.points)[5].x; x < chart.width(); ++x) {
                if (boxes.contains(QPoint(x, y)))
                    continue;
                const bool onCurve = curvePixels.pixel(x, y) == 0xff000000;
                const bool isRed = chart.pixel(x, y) == kMeasuredColor;
                QVERIFY2(onCurve == isRed, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                red += isRed;
            }
        QVERIFY(red > 500);
    }

    // A measured bore 0.1 mm wider than the target over part of the bore: +0.10 at every station
    // inside the measured rows, empty cells outside.
    void measuredBoreWiderOverPartOfTheBore() {
        TempFolder folder;
        const Bore diameters = ScaleBore(DefaultBore(), GetDiameterRatio(25, 18), 18);
        QByteArray measured = "# stations 10 to 40, bored 0.1 mm wide\n";
        for (int i = 40; i >= 10; --i) // any order
            measured += QByteArray::number(double(StationPixels(18)[i] / 12), 'g', 17) + "\t" +
                        QByteArray::number(diameters[i] + 0.1, 'g', 17) + "\r\n";
        folder.write("measured.csv", measured);
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--table", "--measured", folder.path("measured.csv"), "--output", folder.folder()},
                folder.folder());
        QCOMPARE(result.status, 0);
        QVERIFY2(
            result.out.startsWith("18 sun: largest positive difference +0.10 mm at station ") &&
                result.out.endsWith("largest negative none, 0 of 31 measured stations within "
                                    "±0.05 mm\n"),
            qPrintable(result.out));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("18.csv"));
        for (int i = 0; i < kStationCount; ++i) {
            const QByteArrayList& row = rows[i + 1];
            QCOMPARE(row.size(), 9);
            if (i >= 10 && i <= 40) {
                QCOMPARE(row[6], QByteArray("0.10"));
            } else {
                QCOMPARE(row[5], QByteArray());
                QCOMPARE(row[6], QByteArray());
            }
        }
    }

    // A gauge file that cannot be read as it is meant is refused with its name and line, and
    // nothing is written, not even the output folder.
    void badGaugeFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("one row") << QByteArray("10 20.5\n") << "line 1: at least two rows";
        QTest::newRow("empty") << QByteArray() << "line 1: at least two rows";
        QTest::newRow("text in a number")
            << QByteArray("10 20.5\n11 2O.4\n") << "line 2: expected two numbers";
        QTest::newRow("three numbers")
            << QByteArray("10 20.5 1\n11 20.4\n") << "line 1: expected two numbers";
        QTest::newRow("doubled sign")
            << QByteArray("10 20.5\n+-5 20.4\n") << "line 2: expected two numbers";
        QTest::newRow("duplicate position")
            << QByteArray("10 20.5\n12 20.3\n10 20.4\n") << "line 3: the same position as line 1";
        QTest::newRow("decimal commas and semicolons")
            << QByteArray("10;20,5\n11;20,4\n") << "line 1: decimal commas are not read";
        QTest::newRow("decimal commas, one column")
            << QByteArray("22,5\n22,4\n") << "line 1: decimal commas are not read";
        QTest::newRow("zero diameter") << QByteArray("10 20.5\n11 0\n")
                                       << "line 2: the diameter must be above 0 and below 1000 mm";
        QTest::newRow("negative diameter")
            << QByteArray("10 -20.5\n11 20\n")
            << "line 1: the diameter must be above 0 and below 1000 mm";
        QTest::newRow("a diameter of a kilometre")
            << QByteArray("10 20.5\n60 1e14\n")
            << "line 2: the diameter must be above 0 and below 1000 mm";
        QTest::newRow("a position beyond a double")
            << QByteArray("10 20.5\n1e999 20\n") << "line 2: the number 1e999 is too large";
        QTest::newRow("a number of 400 digits")
            << "10 20.5\n1" + QByteArray(400, '0') + " 20\n"
            << "line 2: the number 10000000000000000000\u2026 is too large";
        QTest::newRow("a position of 309 digits")
            << QByteArray("position_mm d\n0 20.5\n1e308 20\n")
            << "line 3: 10000000000000000109\u2026 mm lies past the bottom end";
        QTest::newRow("an unknown column")
            << QByteArray("pos,diameter\n10 20.5\n11 20.4\n")
            << "line 1: unknown column \"pos\"; the columns are position";
        QTest::newRow("a header of one name")
            << QByteArray("position\n10 20.5\n11 20.4\n") << "line 1: a header names two columns";
        QTest::newRow("two positions") << QByteArray("position position_mm\n10 20.5\n11 20.4\n")
                                       << "line 1: the header names no diameter column";
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe"
                                              "1\0"
                                              "0\0 \0"
                                              "2\0"
                                              "0\0\n\0",
                                              14)
                                << "line 1: the file is UTF-16 or UTF-32 text";
        QTest::newRow("UTF-16 without a mark") << QByteArray("1\0"
                                                             "0\0 \0"
                                                             "2\0"
                                                             "0\0\n\0",
                                                             12)
                                               << "line 1: the file is UTF-16";
        QTest::newRow("a zero byte") << QByteArray("10 20.5\r\n11 20.4\r\n12\0 20.3\n", 25)
                                     << "line 3: a zero byte, which no text holds";
    }
    void badGaugeFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, complaint);
        TempFolder folder;
        folder.write("gauges.txt", text);
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--all", "--table", "--measured", folder.path("gauges.txt"), "--output",
                 folder.path("out")},
                folder.folder());
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("tolvane-chart: " + folder.path("gauges.txt: ") + complaint),
                 qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(folder.path("out"))); // not even the folder
    }

    // The family chart: SVG that parses as XML with one path per length, a one-page PDF, a PNG at
    // the asked resolution, and the table of every length's diameters.
    void familyChart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lengths");
        QTest::newRow("svg, all lengths") << QStringList{"--family"} << "family.svg" << 18;
        QTest::newRow("svg, five lengths")
            << QStringList{"--family", "--lengths", "10,13,18,21,24"} << "family.svg" << 5;
        QTest::newRow("pdf") << QStringList{"--family", "--format", "pdf"} << "family.pdf" << 18;
        QTest::newRow("png at 100 dpi")
            << QStringList{"--family", "--format", "png", "--dpi", "100", "--lengths", "27,10"}
            << "family.png" << 2;
    }
    void familyChart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(int, lengths);
        TempFolder folder;
        const CommandResult result = Run(arguments << "--table"
                                                   << "--output" << folder.folder(),
                                         folder.folder());
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(folder.entries(), (QStringList{"18sun.txt", "family.csv", file}));
        const QByteArray chart = folder.read(file);
        if (file.endsWith(".svg")) {
            QXmlStreamReader xml(chart);
            int paths = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"path")
                    ++paths;
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QCOMPARE(paths, lengths);
            // The texts name the font this system draws them with, then the generic family.
            QSet<QString> families;
            auto names = QRegularExpression(QStringLiteral("font-family=\"([^\"]*)\""))
                             .globalMatch(QString::fromUtf8(chart));
            while (names.hasNext())
                families << names.next().captured(1);
            QCOMPARE(families, (QSet<QString>{ChartFontFamily() + ", sans-serif", "sans-serif"}));
        } else if (file.endsWith(".pdf")) {
            QVERIFY(chart.startsWith("%PDF"));
            QCOMPARE(PdfPages(chart), 1);
            QVERIFY(chart.contains("/BaseFont /" + ChartFontFamily().toLatin1()));
        } else {
            QCOMPARE(QImage::fromData(chart).size(), QSize(1169, 826)); // A4 at 100 dpi
        }
        const QList<QByteArrayList> rows = ParseCsv(folder.read("family.csv"));
        QCOMPARE(rows.size(), 61);
        QCOMPARE(rows[0].size(), 2 * lengths + 1);
        QVERIFY(rows[0].last().endsWith("_sun_position_mm"));
        const int sun = rows[0][1].left(2).toInt();
        const Bore diameters = ScaleBore(DefaultBore(), GetDiameterRatio(25, sun), sun);
        QCOMPARE(rows[60][1], QByteArray::number(diameters[59], 'f', 2));
    }

    // With SOURCE_DATE_EPOCH every PDF is dated then, and two runs give the same bytes, the
    // second in Japan's time zone (a POSIX zone, which needs no time zone files); a value that is
    // no time is refused.
    void reproduciblePdfs() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QByteArrayList files[2];
        for (int run = 0; run < 2; ++run) {
            const std::string out = "run" + std::to_string(run);
            const CommandResult result = RunProgram(
                TOLVANE_CHART_PATH,
                {"--length", "18", "--profile", "18sun.txt", "--sheet", "--template", "--tuning",
                 "--sensitivity", "--output", out},
                folder, {"SOURCE_DATE_EPOCH=1700000000", run == 0 ? "TZ=UTC0" : "TZ=JST-9"});
            QVERIFY2(result.status == 0, qPrintable(result.err));
            for (const char* name :
                 {"18-sheet.pdf", "18-template.pdf", "18-tuning.pdf", "18-sensitivity.pdf"})
                files[run] << folder.read(QString::fromStdString(out + '/' + name));
            // The clock moves on between the runs.
            QTest::qWait(1100 * (1 - run));
        }
        for (int i = 0; i < files[0].size(); ++i) {
            QVERIFY(files[0][i].contains("/CreationDate (D:20231114221320"));
            QVERIFY2(files[0][i] == files[1][i], qPrintable(QString::number(i)));
        }
        const CommandResult wrong =
            RunProgram(TOLVANE_CHART_PATH, {"--length", "18", "--profile", "18sun.txt", "--sheet"},
                       folder, {"SOURCE_DATE_EPOCH=yesterday"});
        QCOMPARE(wrong.status, 1);
        QVERIFY2(wrong.err.contains("SOURCE_DATE_EPOCH must be a whole number of seconds"),
                 qPrintable(wrong.err));
    }

    // A new output folder of any name the file system takes is made whole, though its hidden
    // name while it is filled would be longer than a name may be.
    void longFolderNames_data() {
        QTest::addColumn<int>("bytes");
        for (const int bytes : {225, 226, 250, 255})
            QTest::addRow("%d bytes", bytes) << bytes;
    }
    void longFolderNames() {
        QFETCH(int, bytes);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const QString name(bytes, QLatin1Char('n'));
        const CommandResult result = Run({"--output", folder.folder() + name}, folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QCOMPARE(folder.entries(), (QStringList{"18sun.txt", name}));
        QCOMPARE(TempFolder::EntriesOf(folder.path(name)), QStringList{"18.bmp"});
    }

    // "." parts of an output path name the folder they stand in, as mkdir -p reads them, also
    // below a folder the batch makes.
    void dotPartsOfAnOutputPath() {
        TempFolder folder;
        QVERIFY(QDir(folder.folder()).mkdir("ex"));
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--length", "20", "--output", folder.path("ex/./new/./y/.")}, folder.folder());
        QCOMPARE(result.err, QString());
        QCOMPARE(TempFolder::EntriesOf(folder.path("ex/new/y")), QStringList{"20.bmp"});
        QCOMPARE(TempFolder::EntriesOf(folder.path("ex")), QStringList{"new"});
    }

    // Arguments and the program's own folder are bytes, not UTF-8 text: a stray 0xFF or a
    // Shift-JIS name reaches the file system unchanged, and shows escaped in messages.
    void pathsAreBytes() {
        TempFolder folder;
        const std::string base = folder.stdFolder();
        const std::string programFolder = base + "odd\xffname/";
        QVERIFY(mkdir(programFolder.c_str(), 0700) == 0);
        QVERIFY(std::filesystem::copy_file(TOLVANE_CHART_PATH, programFolder + "tolvane-chart"));

        CommandResult result = RunProgram(programFolder + "tolvane-chart", {}, folder);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QVERIFY(Exists(programFolder + "18sun.txt"));
        QVERIFY(Exists(base + "18.bmp"));

        folder.writeRaw("p\xff.txt", "  20.00\r\n");
        result = RunProgram(TOLVANE_CHART_PATH,
                            {"--profile", "p\xff.txt", "--output", "\x8e\xda\x94\xaa"}, folder);
        QCOMPARE(result.status, 1); // the user's file was read: it holds one value only
        QCOMPARE(result.err,
                 QStringLiteral("tolvane-chart: p\\xFF.txt: read past the end of the file.\n"));

        folder.writeRaw("p\xff.txt", QByteArray::fromStdString(FormatProfile(DefaultProfile())));
        result = RunProgram(TOLVANE_CHART_PATH,
                            {"--profile", "p\xff.txt", "--output", "\x8e\xda\x94\xaa"}, folder);
        QCOMPARE(result.status, 0);
        QVERIFY(Exists(base + "\x8e\xda\x94\xaa/18.bmp"));

        folder.write("plain", "a file in the way of the folder");
        result = RunProgram(TOLVANE_CHART_PATH, {"--output", "plain/\xff"}, folder);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err,
                 QStringLiteral("tolvane-chart: plain/\\xFF/18.bmp: cannot create the file: a part "
                                "of its path is not a folder.\n"));
    }

    // Everything the program says reaches its reader, or the run fails; standard error holds
    // only the program's own messages.
    void honestOutput() {
        TempFolder folder;
        CommandResult result = RunProgram(TOLVANE_CHART_PATH, {"--help"}, folder, {}, "/dev/full");
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: standard output could not be written: "
                                            "stream write error.\n"));
        // A report lost after its batch was written says so.
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        result = RunProgram(
            TOLVANE_CHART_PATH,
            {"--length", "18", "--tuning", "--profile", "18sun.txt", "--output", "written"}, folder,
            {}, "/dev/full");
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: every file was written, but the report "
                                            "could not be written to standard output: "
                                            "stream write error.\n"));
        QVERIFY(QFileInfo::exists(folder.path("written/18.bmp")));

        result = RunProgram(TOLVANE_CHART_PATH, {"--length", "20"}, folder,
                            {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
    }

    // A disk that fills up during --all: the run fails with the write message and its reason,
    // and, since the files are written together and named only once all are on the disk, leaves
    // no file at all (any file there would have to be whole). The same disk made read-only says
    // so.
    void aFullDiskFailsTheBatch() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QVERIFY(QDir(folder.folder()).mkdir("disk"));
        const QString result = OnSmallDisk(QFile::encodeName(folder.path("disk")), 120 << 10, [&] {
            const CommandResult run = RunProgram(TOLVANE_CHART_PATH,
                                                 {"--all", "--table", "--format", "png", "--output",
                                                  "disk", "--profile", "18sun.txt"},
                                                 folder);
            QStringList broken;
            const QStringList files =
                QDir(folder.path("disk")).entryList(QDir::Files | QDir::Hidden);
            for (const QString& name : files) {
                const QString path = folder.path("disk/" + name);
                if (name.endsWith(".png") ? QImage(path).size() != QSize(1010, 541)
                                          : !name.endsWith(".csv") ||
                                                ParseCsv(folder.read("disk/" + name)).size() != 61)
                    broken << name;
            }
            const QByteArray disk = QFile::encodeName(folder.path("disk"));
            const bool readOnly =
                mount(nullptr, disk.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            const CommandResult onReadOnly = RunProgram(
                TOLVANE_CHART_PATH, {"--output", "disk", "--profile", "18sun.txt"}, folder);
            return QStringLiteral("%1|%2|%3 files|broken: %4|%5")
                .arg(run.status)
                .arg(run.err.trimmed())
                .arg(files.size())
                .arg(broken.join(','))
                .arg(readOnly ? onReadOnly.err.trimmed() : QStringLiteral("not remounted"));
        });
        if (result.startsWith("SKIP: "))
            QSKIP(qPrintable(result.mid(6)));
        QVERIFY2(result.contains(QRegularExpression(
                     "^1\\|tolvane-chart: disk/\\d\\d\\.(png|csv): stream write error: the disk "
                     "is full\\.\\|0 files\\|broken: \\|tolvane-chart: disk/18.bmp: cannot create "
                     "the file: the file system is read-only\\.$")),
                 qPrintable(result));
    }

    // The real program: defaults, help, version and exit statuses as a shell sees them.
    void theProgram() {
        TempFolder folder;
        QProcess process;
        process.setWorkingDirectory(folder.folder());
        process.start(TOLVANE_CHART_PATH, {});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(QImage(folder.path("18.bmp")).convertToFormat(QImage::Format_RGB32),
                 FreshChart(DefaultBore(), 18, 25));

        process.start(TOLVANE_CHART_PATH, {"--format", "png", "--length", "10"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        WindowFixture app;
        app.chooseSun(10);
        QCOMPARE(QImage(folder.path("10.png")).convertToFormat(QImage::Format_RGB32), app.chart());

        process.start(TOLVANE_CHART_PATH, {"--version"});
        QVERIFY(process.waitForFinished());
        QVERIFY(process.readAllStandardOutput().startsWith("tolvane-chart "));
        process.start(TOLVANE_CHART_PATH, {"--help"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("--table"));
        process.start(TOLVANE_CHART_PATH, {"--length", "9"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 2);
        // The problem and where to read more, not the whole help.
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("tolvane-chart: --length must be a whole number from 10 to 27, not "
                            "\"9\"\nTry 'tolvane-chart --help' for the options.\n"));
    }

    // The options are kept in one table: --help gives each of them once, in a group, the man
    // page describes each of them and no other, and the manual names each.
    void everyOptionInTheHelpAndTheManPage() {
        const Options o;
        QStringList table;
        for (const QCommandLineOption& option : o.All())
            table << option.names().last();
        QStringList grouped;
        for (const OptionGroup& group : OptionGroups(o))
            for (const QCommandLineOption& option : group.options)
                grouped << option.names().last();
        QCOMPARE(QSet<QString>(grouped.begin(), grouped.end()).size(), grouped.size());
        grouped.sort();
        table.sort();
        QCOMPARE(grouped, table);
        const QString help = ChartUsage();
        for (const QString& name : table)
            QVERIFY2(help.contains("--" + name), qPrintable(name));
        // Every line within 80 columns of a terminal, Japanese characters two each.
        for (const Language language : {Language::English, Language::Japanese}) {
            const LanguageScope scope(language);
            for (const QString& line : ChartUsage().split('\n')) {
                int columns = 0;
                for (const QChar c : line)
                    columns += (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) ||
                                       (c.unicode() >= 0xff00 && c.unicode() <= 0xffef)
                                   ? 2
                                   : 1;
                QVERIFY2(columns <= 80, qPrintable(line));
            }
        }

        QFile page(QStringLiteral(TOLVANE_SOURCE_DIR "/cli/tolvane-chart.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QStringList described;
        // Each option is described under a tagged paragraph: .TP, then its name in bold.
        static const QRegularExpression tagged(
            QStringLiteral("^\\.TP\\n\\.B[IR]? (?:\\\\-\\w \", \" )?\\\\-\\\\-([a-z0-9\\\\-]+)"),
            QRegularExpression::MultilineOption);
        const QString roff = QString::fromUtf8(page.readAll());
        for (auto found = tagged.globalMatch(roff); found.hasNext();)
            described << found.next().captured(1).replace("\\-", "-");
        described.removeDuplicates();
        described.sort();
        QCOMPARE(described, table);
        // The manual names every option too.
        QFile manual(QStringLiteral(TOLVANE_SOURCE_DIR "/docs/manual.md"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(manual.readAll());
        for (const QString& name : table)
            QVERIFY2(text.contains("`--" + name), qPrintable(name));
    }

    // Notes named scientifically by default, or German: B♭ is B, B is H; the lengths as makers
    // call them beside; the data files keep scientific pitch whatever the pages say.
    void noteNamesOnPagesNotInData_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::newRow("scientific") << "scientific"
                                    << "ro B3 "
                                    << "Tolvane B3 21 sun (2.1 shaku)";
        QTest::newRow("german") << "german"
                                << "ro H3 "
                                << "Tolvane H3 21 sun (2.1 shaku)";
    }
    void noteNamesOnPagesNotInData() {
        QFETCH(QString, names);
        QFETCH(QString, line);
        QFETCH(QString, title);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result = Run(
            {"--length", "21", "--tuning", "--note-names", names, "--output", folder.path("out")},
            folder.folder());
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.contains(line), qPrintable(result.out));
        const QString page = PdfText(folder.path("out/21-tuning.pdf"));
        QVERIFY2(page.contains(title), qPrintable(page.left(200)));
        QVERIFY(page.contains(names == "german" ? "Ges4" : "G♭4")); // chi's target
        QCOMPARE(ParseCsv(folder.read("out/21-tuning.csv"))[1][4], QByteArray("B3"));
    }

    // The language of every word, Qt's own among them, as gettext chooses it from the
    // environment, or as --language says.
    void languageOfTheLocale_data() {
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("LANG") << QByteArrayList{"LANG=ja_JP.UTF-8"} << QStringList() << true;
        QTest::newRow("LC_ALL before LANG")
            << QByteArrayList{"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"} << QStringList() << true;
        QTest::newRow("LC_MESSAGES before LANG")
            << QByteArrayList{"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"} << QStringList()
            << false;
        QTest::newRow("LANGUAGE before the locale")
            << QByteArrayList{"LANGUAGE=ja", "LANG=en_US.UTF-8"} << QStringList() << true;
        QTest::newRow("LANGUAGE's first known language")
            << QByteArrayList{"LANGUAGE=fr:en:ja", "LANG=ja_JP.UTF-8"} << QStringList() << false;
        QTest::newRow("LANGUAGE in the C locale")
            << QByteArrayList{"LANGUAGE=ja", "LANG=C"} << QStringList() << false;
        QTest::newRow("--language before all") << QByteArrayList{"LANGUAGE=en", "LANG=en_US.UTF-8"}
                                               << QStringList{"--language", "ja"} << true;
    }
    void languageOfTheLocale() {
        QFETCH(QByteArrayList, environment);
        QFETCH(QStringList, language);
        QFETCH(bool, japanese);
        TempFolder folder;
        std::vector<std::string> arguments{"--length", "18", "--bogus"};
        for (const QString& word : language)
            arguments.push_back(word.toStdString());
        const CommandResult result =
            RunProgram(TOLVANE_CHART_PATH, arguments, folder,
                       QByteArrayList{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"} + environment);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, japanese ? QStringLiteral("tolvane-chart: 'bogus' は未知のオプション"
                                                       "です。\nオプションは 'tolvane-chart "
                                                       "--help' で見られます。\n")
                                      : QStringLiteral("tolvane-chart: Unknown option 'bogus'.\n"
                                                       "Try 'tolvane-chart --help' for the "
                                                       "options.\n"));
    }
};

TOLVANE_GUI_TEST_MAIN(ChartCommandTest)
#include "tst_chartcommand.moc"
