#include "ChartCommand.h"
#include "ChartExport.h"
#include "ChartFixture.h"
#include "CurveGeometry.h"
#include "GuiTestMain.h"
#include "WindowFixture.h"

#include <QProcess>
#include <QTextStream>

using namespace tolvane;

namespace {

struct CommandResult {
    int status = -1;
    QString out;
    QString err;
};

CommandResult Run(const QStringList& arguments, const QString& defaultProfile) {
    QByteArrayList bytes{"tolvane-chart"};
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = RunChartCommand(bytes, defaultProfile.toStdString(), out, err);
    return result;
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
                app.folder.path("18sun.txt"));
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        QCOMPARE(output.read(ChartFileName(sun)), saved);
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
            Run({"--all", "--table", "--output", output.folder()}, output.path("18sun.txt"));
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
            Run(arguments << "--output" << output.folder(), output.path("18sun.txt"));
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

        result = Run({"--output", folder.path("a-file")}, folder.path("18sun.txt"));
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tolvane-chart: ファイル %1 を作成できません.\n")
                                 .arg(folder.path("a-file/18.bmp")));
        QCOMPARE(folder.entries(), (QStringList{"18sun.txt", "a-file", "bad.txt"}));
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
        QCOMPARE(QImage(folder.path("10.png")).convertToFormat(QImage::Format_RGB32),
                 RenderChart(DefaultBore(), 10, 25));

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
