#include "chart/MeasuredOverlay.h"
#include "cli/ChartCommand.h"
#include "curve/CurveGeometry.h"
#include "export/ChartExport.h"
#include "profile/ProfileFile.h"
#include "tests/ChartFixture.h"
#include "tests/GuiTestMain.h"
#include "tests/SmallDisk.h"
#include "tests/WindowFixture.h"

#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tolvane;

namespace {

struct CommandResult {
    int status = -1;
    QString out;
    QString err;
};

// The command with its arguments, run in this process as if the program lay in `programFolder`.
CommandResult Run(const QStringList& arguments, const QString& programFolder) {
    QByteArrayList bytes{"tolvane-chart"};
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status =
        RunChartCommand(bytes, QFile::encodeName(programFolder).toStdString(), out, err);
    return result;
}

// The real program, started with arguments as raw bytes (QProcess would send them as UTF-8) in
// `folder`, with the `environment` changes ("NAME=value" sets, a bare "NAME" unsets); standard
// output goes to `stdoutPath` when given.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const TempFolder& folder, const QByteArrayList& environment = {},
                         const char* stdoutPath = nullptr) {
    TempFolder capture;
    const std::string out = stdoutPath ? stdoutPath : capture.stdPath("out");
    const std::string err = capture.stdPath("err");
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const QByteArray& variable : environment) {
            if (variable.contains('='))
                putenv(strdup(variable.constData()));
            else
                unsetenv(variable.constData());
        }
        if (chdir(folder.stdFolder().c_str()) != 0)
            _exit(126);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(outFd, 1);
        dup2(errFd, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    CommandResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = QString::fromUtf8(capture.read("out"));
    result.err = QString::fromUtf8(capture.read("err"));
    return result;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

QList<QByteArrayList> ParseCsv(const QByteArray& csv) {
    QList<QByteArrayList> rows;
    for (const QByteArray& line : csv.split('\n'))
        if (!line.isEmpty())
            rows << line.split(',');
    return rows;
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
        const QString previous = QDir::currentPath();
        QDir::setCurrent(app.folder.folder());
        app.window->spnRatKei->SetValue(coefficient);
        if (sun != 18)
            app.chooseSun(sun);
        QTest::mouseClick(app.window->btnSaveImg, Qt::LeftButton);
        QDir::setCurrent(previous);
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
        for (int sun = frame::kMinSun; sun <= frame::kMaxSun; ++sun)
            QVERIFY2(output.read("charts/" + ChartFileName(sun)) ==
                         EncodeImage(WindowChart(DefaultBore(), sun, coefficient)),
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
        QCOMPARE(rows[0],
                 (QByteArrayList{"station", "position_units", "diameter_mm", "x_px", "y_px"}));
        const Bore bore = DefaultBore();
        const double ratio = GetDiameterRatio(25, sun);
        const ChartPoints points = *ComputeCurve(bore, ratio, sun).points;
        const Bore diameters = ScaleBore(bore, ratio, sun);
        for (int i = 0; i < 60; ++i) {
            const QByteArrayList& row = rows[i + 1];
            QCOMPARE(row.size(), 5);
            QCOMPARE(row[0].toInt(), i);
            QCOMPARE(row[3].toInt(), points[i].x);
            QCOMPARE(row[4].toInt(), points[i].y);
            QVERIFY(qAbs(row[1].toDouble() - points[i].x / 12.0) < 0.0005);
            QVERIFY(qAbs(row[2].toDouble() - diameters[i]) <= 0.005);
        }
        if (sun == 18) {
            QCOMPARE(rows[1], (QByteArrayList{"0", "-4.083", "20.50", "-49", "90"}));
            QCOMPARE(rows[60], (QByteArrayList{"59", "54.583", "18.50", "655", "210"}));
        }
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("coefficient above 40")
            << QStringList{"--coefficient", "41"} << "--coefficient";
        QTest::newRow("coefficient below 10")
            << QStringList{"--coefficient", "9"} << "--coefficient";
        QTest::newRow("coefficient not a number") << QStringList{"--coefficient", "x"} << "\"x\"";
        QTest::newRow("length 28") << QStringList{"--length", "28"} << "--length";
        QTest::newRow("all with length") << QStringList{"--all", "--length", "20"} << "--all";
        QTest::newRow("unknown format") << QStringList{"--format", "gif"} << "gif";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
        QTest::newRow("stray argument") << QStringList{"18"} << "\"18\"";
        QTest::newRow("missing value") << QStringList{"--length"} << "length";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        TempFolder output;
        const CommandResult result =
            Run(arguments << "--output" << output.folder(), output.folder());
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
        QVERIFY(result.err.contains("--coefficient <V>")); // the usage follows
        QCOMPARE(output.entries(), QStringList());
    }

    void runErrors() {
        TempFolder folder;
        folder.write("bad.txt", "20,50\n");
        folder.write("a-file", "in the way of the output folder");
        CommandResult result =
            Run({"--output", folder.folder(), "--profile", folder.path("bad.txt")}, QString());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: 入力値が数値ではありません.\n"));

        result = Run({"--output", folder.path("a-file")}, folder.folder());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: ファイル %1 を作成できません.\n")
                                 .arg(folder.path("a-file/18.bmp")));
        QCOMPARE(folder.entries(), (QStringList{"18sun.txt", "a-file", "bad.txt"}));

        // Only the default profile is ever created; a mistyped one is an error.
        result = Run({"--output", folder.folder(), "--profile", folder.path("my-custm.txt")},
                     folder.folder());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: ファイルが見つかりません.\n"));
        QCOMPARE(folder.entries(), (QStringList{"18sun.txt", "a-file", "bad.txt"}));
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

    // A measured bore equal to the target: differences of 0.00 at every station, and the red line
    // lies exactly on the curve's pixels.
    void measuredBoreEqualToTheTarget() {
        TempFolder folder;
        const Bore bore = DefaultBore();
        const int sun = 23;
        const double ratio = GetDiameterRatio(25, sun);
        const Curve curve = ComputeCurve(bore, ratio, sun);
        const Bore diameters = ScaleBore(bore, ratio, sun);
        QByteArray measured = "position;diameter\n";
        for (int i = 0; i < kStationCount; ++i)
            measured += QByteArray::number((*curve.points)[i].x / 12.0, 'g', 17) + ";" +
                        QByteArray::number(diameters[i], 'g', 17) + "\n";
        folder.write("measured.txt", measured);
        LoadBoreData(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--length", "23", "--table", "--measured", folder.path("measured.txt"), "--output",
                 folder.path("out")},
                folder.folder());
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("23 sun: largest positive difference none, largest "
                                            "negative none, 60 of 60 measured stations within "
                                            "±0.05 mm\n"));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/23.csv"));
        QCOMPARE(rows[0].mid(5), (QByteArrayList{"measured_mm", "difference_mm"}));
        for (int i = 1; i <= kStationCount; ++i) {
            QCOMPARE(rows[i][5], rows[i][2]);
            QCOMPARE(rows[i][6], QByteArray("0.00"));
        }

        // The curve's pixels: where drawing it on white changes the image, outside the boxes of
        // its labels and the legend.
        QImage curvePixels = NewChartImage();
        ChartCanvas canvas(curvePixels, ProportionalJapaneseFont());
        DrawCurve(canvas, bore, ratio, sun);
        QRegion boxes(QRect(frame::kLegendX, frame::kTitleY, 200, 13));
        for (const QRect& box : canvas.LabelBoxes())
            boxes += box;
        const QImage chart = QImage(folder.path("out/23.bmp"));
        QCOMPARE(chart.size(), curvePixels.size());
        int red = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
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
        const ChartPoints points = *ComputeCurve(DefaultBore(), 1.025, 18).points;
        QByteArray measured = "# stations 10 to 40, bored 0.1 mm wide\n";
        for (int i = 40; i >= 10; --i) // any order
            measured += QByteArray::number(points[i].x / 12.0, 'g', 17) + "\t" +
                        QByteArray::number(diameters[i] + 0.1, 'g', 17) + "\r\n";
        folder.write("measured.csv", measured);
        LoadBoreData(folder.stdPath("18sun.txt"));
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
            QCOMPARE(row.size(), 7);
            if (i >= 10 && i <= 40) {
                QCOMPARE(row[6], QByteArray("0.10"));
            } else {
                QCOMPARE(row[5], QByteArray());
                QCOMPARE(row[6], QByteArray());
            }
        }
    }

    // A measured file that cannot be read names itself and the line, and nothing is written.
    void badMeasuredFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("one row") << QByteArray("10 20.5\n")
                                 << "measured.txt, line 2: at least two rows";
        QTest::newRow("text in a number")
            << QByteArray("10 20.5\n11 2O.4\n") << "measured.txt, line 2: expected two numbers";
        QTest::newRow("decimal comma")
            << QByteArray("10;20,5\n11;20,4\n") << "measured.txt, line 1: expected two numbers";
        QTest::newRow("duplicate position") << QByteArray("10 20.5\n12 20.3\n10 20.4\n")
                                            << "measured.txt, line 3: the same position as line 1";
        QTest::newRow("empty") << QByteArray() << "measured.txt, line 1: at least two rows";
        QTest::newRow("three numbers")
            << QByteArray("10 20.5 1\n11 20.4\n") << "measured.txt, line 1: expected two numbers";
    }
    void badMeasuredFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, complaint);
        TempFolder folder;
        folder.write("measured.txt", text);
        LoadBoreData(folder.stdPath("18sun.txt"));
        const CommandResult result =
            Run({"--all", "--table", "--measured", folder.path("measured.txt"), "--output",
                 folder.path("out")},
                folder.folder());
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(folder.path("out/18.bmp")));
        QCOMPARE(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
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
        } else if (file.endsWith(".pdf")) {
            QVERIFY(chart.startsWith("%PDF"));
            int pages = 0;
            auto match = QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))
                             .globalMatch(QString::fromLatin1(chart));
            while (match.hasNext()) {
                match.next();
                ++pages;
            }
            QCOMPARE(pages, 1);
        } else {
            QCOMPARE(QImage::fromData(chart).size(), QSize(1169, 826)); // A4 at 100 dpi
        }
        const QList<QByteArrayList> rows = ParseCsv(folder.read("family.csv"));
        QCOMPARE(rows.size(), 61);
        QCOMPARE(rows[0].size(), lengths + 1);
        const int sun = rows[0][1].left(2).toInt();
        const Bore diameters = ScaleBore(DefaultBore(), GetDiameterRatio(25, sun), sun);
        QCOMPARE(rows[60][1], QByteArray::number(diameters[59], 'f', 2));
    }

    void familyUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("a length twice") << QStringList{"--family", "--lengths", "18,18"} << "18,18";
        QTest::newRow("a length out of range")
            << QStringList{"--family", "--lengths", "9"} << "\"9\"";
        QTest::newRow("bmp") << QStringList{"--family", "--format", "bmp"} << "svg, pdf or png";
        QTest::newRow("lengths without family") << QStringList{"--lengths", "18"} << "--family";
        QTest::newRow("family with all") << QStringList{"--family", "--all"} << "--lengths";
        QTest::newRow("dpi too low") << QStringList{"--family", "--dpi", "10"} << "--dpi";
    }
    void familyUsageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        TempFolder folder;
        const CommandResult result =
            Run(arguments << "--output" << folder.folder(), folder.folder());
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
        QCOMPARE(folder.entries(), QStringList());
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
                 QStringLiteral("tolvane-chart: ファイルの末尾以降を読み込みました.\n"));

        folder.writeRaw("p\xff.txt", QByteArray::fromStdString(FormatProfile(DefaultProfile())));
        result = RunProgram(TOLVANE_CHART_PATH,
                            {"--profile", "p\xff.txt", "--output", "\x8e\xda\x94\xaa"}, folder);
        QCOMPARE(result.status, 0);
        QVERIFY(Exists(base + "\x8e\xda\x94\xaa/18.bmp"));

        folder.write("plain", "a file in the way of the folder");
        result = RunProgram(TOLVANE_CHART_PATH, {"--output", "plain/\xff"}, folder);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err,
                 QStringLiteral("tolvane-chart: ファイル plain/\\xFF/18.bmp を作成できません.\n"));
    }

    // Everything the program says reaches its reader, or the run fails; standard error holds
    // only the program's own messages.
    void honestOutput() {
        TempFolder folder;
        CommandResult result = RunProgram(TOLVANE_CHART_PATH, {"--help"}, folder, {}, "/dev/full");
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: ストリームへの書き込みエラー.\n"));

        result = RunProgram(TOLVANE_CHART_PATH, {"--length", "20"}, folder,
                            {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
    }

    // A disk that fills up during --all: the run fails with the write message, and, since the
    // files are written together and named only once all are on the disk, leaves no file at all
    // (any file there would have to be whole).
    void aFullDiskFailsTheBatch() {
        TempFolder folder;
        LoadBoreData(folder.stdPath("18sun.txt"));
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
            return QStringLiteral("%1|%2|%3 files|broken: %4")
                .arg(run.status)
                .arg(run.err.trimmed())
                .arg(files.size())
                .arg(broken.join(','));
        });
        if (result.startsWith("SKIP: "))
            QSKIP(qPrintable(result.mid(6)));
        QCOMPARE(result,
                 QStringLiteral("1|tolvane-chart: ストリームへの書き込みエラー.|0 files|broken: "));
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
        QCOMPARE(QImage(folder.path("18.bmp")), FreshChart(DefaultBore(), 18, 25));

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
    }
};

TOLVANE_GUI_TEST_MAIN(ChartCommandTest)
#include "tst_chartcommand.moc"
