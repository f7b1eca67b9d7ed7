// The workbench tools of tolvane-chart: positions in mm, gauge files in mm, the bench sheet, the
// full-size template and a reference profile made from a good flute. The numbers were worked out
// by hand from the scale rule: station i at (i - 5) / 53.7 of the length, 59 at the length.

#include "curve/BoreScale.h"
#include "profile/ProfileFile.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace tolvane;

namespace {

CommandResult Run(const QStringList& arguments, const TempFolder& folder) {
    return Run(arguments, folder.folder());
}

// The cell of `column` in the row whose first cell is `first`.
QByteArray Cell(const QList<QByteArrayList>& rows, const QByteArray& first, const char* column) {
    const qsizetype index = rows.front().indexOf(column);
    for (const QByteArrayList& row : rows)
        if (row.front() == first)
            return row.value(index);
    return "(no row " + first + ")";
}

} // namespace

class WorkbenchTest : public QObject {
    Q_OBJECT

private slots:
    // Where the stations lie in mm, at the pitch length (545.45 mm × 2^((L − 18) / 12), worked out
    // by hand) or a measured one: the top end at 0, the bottom end at the length, stations 0 to 4
    // nowhere.
    void positionsInMillimetres_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("sun");
        QTest::addColumn<QByteArrayList>("positions"); // stations 4, 5, 32, 58, 59
        QTest::newRow("18 sun, pitch length 545.45 mm")
            << QStringList{"--length", "18"} << 18
            << QByteArrayList{"", "0.00", "274.25", "538.34", "545.45"};
        QTest::newRow("10 sun, pitch length 343.61 mm")
            << QStringList{"--length", "10"} << 10
            << QByteArrayList{"", "0.00", "172.77", "339.14", "343.61"};
        QTest::newRow("23 sun, pitch length 728.09 mm")
            << QStringList{"--length", "23"} << 23
            << QByteArrayList{"", "0.00", "366.08", "718.60", "728.09"};
        QTest::newRow("27 sun, pitch length 917.34 mm")
            << QStringList{"--length", "27"} << 27
            << QByteArrayList{"", "0.00", "461.23", "905.38", "917.34"};
        QTest::newRow("23 sun, measured 700 mm")
            << QStringList{"--length", "23", "--length-mm", "700"} << 23
            << QByteArrayList{"", "0.00", "351.96", "690.88", "700.00"};
        QTest::newRow("10 sun, measured 310.5 mm")
            << QStringList{"--length", "10", "--length-mm", "310.5"} << 10
            << QByteArrayList{"", "0.00", "156.12", "306.45", "310.50"};
    }
    void positionsInMillimetres() {
        QFETCH(QStringList, arguments);
        QFETCH(int, sun);
        QFETCH(QByteArrayList, positions);
        TempFolder folder;
        const CommandResult result = Run(arguments << "--table"
                                                   << "--output" << folder.path("out"),
                                         folder);
        QCOMPARE(result.err, QString());
        const QList<QByteArrayList> rows =
            ParseCsv(folder.read(QStringLiteral("out/%1.csv").arg(sun)));
        QCOMPARE(rows.front().mid(5), (QByteArrayList{"position_mm", "from_bottom_mm"}));
        const QByteArrayList stations{"4", "5", "32", "58", "59"};
        for (int i = 0; i < stations.size(); ++i)
            QCOMPARE(Cell(rows, stations[i], "position_mm"), positions[i]);
        // From the bottom end: the length at the top end, 0 at the bottom end.
        QCOMPARE(Cell(rows, "4", "from_bottom_mm"), QByteArray());
        QCOMPARE(Cell(rows, "5", "from_bottom_mm"), positions[4]);
        QCOMPARE(Cell(rows, "59", "from_bottom_mm"), QByteArray("0.00"));
    }

    // A gauge file is read in mm when its header names position_mm, in station units otherwise;
    // a file read in the wrong unit lies outside the bore and is refused, naming its line and
    // the unit it was read in.
    void gaugeFileUnits_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("sun");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("mm") << QByteArray("position_mm diameter") << 23 << QString();
        QTest::newRow("mm read as station units")
            << QByteArray("position diameter") << 23
            << "line 4: 728.10 station units lie past the bottom end (73.76 station units) of "
               "the 23-sun bore by more than 2 % of its length; the file was read in station units";
        QTest::newRow("mm of a longer flute than the target")
            << QByteArray("position_mm diameter") << 18
            << "line 4: 728.10 mm lies past the bottom end (545.45 mm) of the 18-sun bore by more "
               "than 2 % of its length; the file was read in mm";
    }
    void gaugeFileUnits() {
        QFETCH(QByteArray, header);
        QFETCH(int, sun);
        QFETCH(QString, complaint);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        // A 23-sun flute 0.1 mm wider than the target, read at its top end, middle and bottom end.
        folder.write("gauges.txt", header + "\n0 22.73\n364.05 19.42\n728.1 20.53\n");
        const CommandResult result =
            Run({"--length", QString::number(sun), "--table", "--measured",
                 folder.path("gauges.txt"), "--output", folder.path("out")},
                folder);
        if (!complaint.isEmpty()) {
            QCOMPARE(result.status, 1);
            QVERIFY2(
                result.err.startsWith("tolvane-chart: " + folder.path("gauges.txt: ") + complaint),
                qPrintable(result.err));
            QVERIFY(!QFileInfo::exists(folder.path("out")));
            return;
        }
        QCOMPARE(result.err, QString());
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/23.csv"));
        QCOMPARE(Cell(rows, "5", "difference_mm"), QByteArray("0.10"));
        QCOMPARE(Cell(rows, "59", "difference_mm"), QByteArray("0.10"));
        QCOMPARE(Cell(rows, "4", "measured_mm"), QByteArray()); // before the top end
    }

    // A gauge file in station units and the same readings in mm give the same measured diameter
    // at the same place, in the table and on the sheet: every output compares at the station's
    // unrounded place.
    void bothUnitsMeasureAlike() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const double length = PitchLengthMm(23);
        QByteArray units = "position diameter\n", mm = "position_mm diameter\n";
        // Steep just after the top end, where the station's pixel lies 0.009 units further on.
        for (const auto& [place, diameter] : std::initializer_list<std::pair<double, const char*>>{
                 {0, "22.50"}, {0.2, "25.00"}, {length / 2, "19.00"}, {length, "20.00"}}) {
            units += QByteArray::number(UnitsFromMillimetres(place, 23, length), 'g', 17) + " " +
                     diameter + "\n";
            mm += QByteArray::number(place, 'g', 17) + " " + diameter + "\n";
        }
        folder.write("units.txt", units);
        folder.write("mm.txt", mm);
        QList<QByteArrayList> found;
        for (const char* file : {"units", "mm"}) {
            const QString out = folder.path(file) + "-out";
            QCOMPARE(Run({"--length", "23", "--table", "--sheet", "--measured",
                          folder.path(file) + ".txt", "--output", out},
                         folder)
                         .status,
                     0);
            const QList<QByteArrayList> table =
                ParseCsv(folder.read(QString(file) + "-out/23.csv"));
            const QList<QByteArrayList> sheet =
                ParseCsv(folder.read(QString(file) + "-out/23-sheet.csv"));
            found << QByteArrayList{Cell(table, "5", "measured_mm"),
                                    Cell(table, "59", "measured_mm"),
                                    Cell(sheet, "0.00", "measured_mm"), sheet.back()[3]};
        }
        QCOMPARE(found[0], (QByteArrayList{"22.50", "20.00", "22.50", "20.00"}));
        QCOMPARE(found[1], found[0]);
    }

    // Readings that are accepted but look wrong get a warning naming the file, and every output
    // is still written: a slipped decimal point (228.69 for 22.869) runs off the sheet's plot,
    // and a file of station units labelled position_mm lies in the head of the bore.
    void gaugeFileWarnings_data() {
        QTest::addColumn<QByteArray>("gauges");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a slipped decimal point")
            << QByteArray("position_mm diameter\n0 22.73\n120 228.69\n728.1 20.53\n")
            << "line 3: 228.69 mm is more than 25 % away from the target, 22.35 mm at 120.00 mm "
               "from the top end";
        QTest::newRow("station units labelled mm")
            << QByteArray("position_mm diameter\n0 22.73\n30 22.2\n73.76 20.53\n")
            << "every reading lies in the first fifth of the 23-sun bore (the last at 73.76 mm of "
               "728.09 mm); the file was read in mm (its header names position_mm)";
        QTest::newRow("a good flute")
            << QByteArray("position_mm diameter\n0 22.73\n364.05 19.42\n728.1 20.53\n")
            << QString();
    }
    void gaugeFileWarnings() {
        QFETCH(QByteArray, gauges);
        QFETCH(QString, warning);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauges.txt", gauges);
        const CommandResult result =
            Run({"--length", "23", "--sheet", "--table", "--measured", folder.path("gauges.txt"),
                 "--output", folder.path("out")},
                folder);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err,
                 warning.isEmpty()
                     ? QString()
                     : "tolvane-chart: warning: " + folder.path("gauges.txt: ") + warning + "\n");
        QCOMPARE(TempFolder::EntriesOf(folder.path("out")),
                 (QStringList{"23-sheet.csv", "23-sheet.pdf", "23.bmp", "23.csv"}));
    }

    // The sheet's rows every step and at the bottom end, the target on the straight segment
    // between two stations (18 sun: 250 mm lies at station 29.6125, between 17.79 and 17.63 mm;
    // 400 mm at 44.38, between 15.25 and 15.05), and the readings of a gauge file beside them.
    void benchSheet() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauges.txt", "position_mm,diameter_mm\n240,17.80\n410,15.20\n");
        const CommandResult result =
            Run({"--length", "18", "--sheet", "--step", "50", "--measured",
                 folder.path("gauges.txt"), "--output", folder.path("out")},
                folder);
        QCOMPARE(result.err, QString());
        QCOMPARE(folder.read("out/18-sheet.pdf").left(4), QByteArray("%PDF"));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/18-sheet.csv"));
        QCOMPARE(rows.front(), (QByteArrayList{"position_mm", "from_bottom_mm", "target_mm",
                                               "measured_mm", "difference_mm"}));
        QCOMPARE(rows.size(), 1 + 12); // 0, 50, …, 500 and 545.45
        QCOMPARE(rows[1], (QByteArrayList{"0.00", "545.45", "20.50", "", ""}));
        QCOMPARE(rows[6], (QByteArrayList{"250.00", "295.45", "17.69", "17.65", "-0.04"}));
        QCOMPARE(rows[9].mid(0, 3), (QByteArrayList{"400.00", "145.45", "15.17"}));
        QCOMPARE(rows[12], (QByteArrayList{"545.45", "0.00", "18.50", "", ""}));
        // The sign rule stands under the table, and the plot names the dashed line it draws.
        const QString text = PdfText(folder.path("out/18-sheet.pdf"));
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY2(text.contains("+ wider than the target: fill") &&
                     text.contains("− narrower: ream") && text.contains("dashed: measured"),
                 qPrintable(text.left(2000)));
        // The fields a maker fills in, and the gauge file the readings came from.
        for (const char* field : {"flute", "maker", "date", "outer", "bottom", "wall"})
            QVERIFY2(text.contains(field), field);
        QVERIFY(text.contains("gauges gauges.txt"));
        const QString catalog = CheckedCatalog(folder.path("out/18-sheet.pdf"));
        QVERIFY2(catalog.contains("/ViewerPreferences << /PrintScaling /None >>") ||
                     catalog == "(qpdf missing)",
                 qPrintable(catalog));
    }

    // The holes go on the sheet as marks (the back hole named); the tuning's pages are A4,
    // portrait and landscape, at actual size, the tuning running on to more pages when there are
    // more fingerings than one page holds.
    void holesAndTheTuningPages() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QByteArray fingerings = "name,open_holes,semitones\n";
        for (int i = 0; i < 10; ++i)
            fingerings += "f" + QByteArray::number(i) + ",1,3\n";
        folder.write("fingerings.csv", fingerings);
        CommandResult result = Run({"--length", "23", "--tuning", "--sensitivity", "--sheet",
                                    "--output", folder.path("out")},
                                   folder);
        QCOMPARE(result.err, QString());
        const QByteArray sheet = folder.read("out/23-sheet.csv");
        QVERIFY(sheet.contains("\n572.28,155.81,16.23,,,\"hole 1, 11.04 mm\"\n"));
        QVERIFY(sheet.contains("\n309.44,418.65,19.87,,,\"hole 5 (back), 11.04 mm\"\n"));
        result = Run({"--length", "23", "--tuning", "--fingerings", folder.path("fingerings.csv"),
                      "--output", folder.path("many")},
                     folder);
        QCOMPARE(result.err, QString());
        QCOMPARE(PdfPages(folder.read("out/23-tuning.pdf")), 1);
        QCOMPARE(PdfPages(folder.read("out/23-sensitivity.pdf")), 1);
        QCOMPARE(PdfPages(folder.read("many/23-tuning.pdf")), 2);
        const QImage tuning = RenderedPage(folder.path("out/23-tuning.pdf"), 1);
        const QImage sensitivity = RenderedPage(folder.path("out/23-sensitivity.pdf"), 1);
        if (tuning.isNull())
            QSKIP("pdftoppm is not installed");
        // 210 × 297 mm at ten pixels a millimetre; pdftoppm rounds 2969.99 up.
        const auto isA4 = [](QSize size) {
            return std::abs(size.width() - 2100) <= 1 && std::abs(size.height() - 2970) <= 1;
        };
        QVERIFY2(isA4(tuning.size()),
                 qPrintable(QStringLiteral("%1 × %2").arg(tuning.width()).arg(tuning.height())));
        QVERIFY(isA4(sensitivity.size().transposed()));
        const QString text = PdfText(folder.path("many/23-tuning.pdf"));
        QVERIFY2(text.contains(QRegularExpression("2\\s*/\\s*2")) && text.contains("f9 kan"),
                 qPrintable(text.left(2000)));
        QVERIFY(CheckedCatalog(folder.path("out/23-tuning.pdf")).contains("/PrintScaling /None") ||
                CheckedCatalog(folder.path("out/23-tuning.pdf")) == "(qpdf missing)");
    }

    // Marks go on the sheet, as rows of their own with their label (a mark on a row's place
    // labels it), on its plot, and on the template, a joint's line to cut along; a mark off the
    // bore is refused with its file and line, and nothing is written.
    void marksOnTheSheetAndTemplate() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("marks.csv", "position_mm,label\n250.5,node 1\n360,joint\n");
        const CommandResult result = Run({"--length", "23", "--sheet", "--template", "--marks",
                                          folder.path("marks.csv"), "--output", folder.path("out")},
                                         folder);
        QCOMPARE(result.err, QString());
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/23-sheet.csv"));
        QCOMPARE(rows.front().last(), QByteArray("mark"));
        QCOMPARE(Cell(rows, "250.50", "mark"), QByteArray("node 1"));
        QCOMPARE(Cell(rows, "360.00", "mark"), QByteArray("joint"));
        QCOMPARE(Cell(rows, "10.00", "mark"), QByteArray());
        QCOMPARE(rows.size(), 1 + 74 + 1); // every 10 mm, the bottom end, and node 1
        const QString sheet = PdfText(folder.path("out/23-sheet.pdf"));
        const QString fullSize = PdfText(folder.path("out/23-template.pdf"));
        if (sheet.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(sheet.count("node 1") == 2 && sheet.count("joint") == 2); // plot and table
        QVERIFY2(fullSize.contains("node 1") && fullSize.contains("joint — cut here"),
                 qPrintable(fullSize.left(1000)));

        folder.write("marks.csv", "position_mm,label\n250.5,node 1\n800,joint\n");
        const CommandResult offTheBore =
            Run({"--length", "23", "--template", "--marks", folder.path("marks.csv"), "--output",
                 folder.path("off")},
                folder);
        QCOMPARE(offTheBore.status, 1);
        QCOMPARE(offTheBore.err, "tolvane-chart: " + folder.path("marks.csv") +
                                     ": line 3: 800.00 mm lies past the bottom end (728.09 mm)\n");
        QVERIFY(!QFileInfo::exists(folder.path("off")));
    }

    // A label is data: in the sheet's CSV a formula's start is marked as text (numbers stay
    // numbers), and the PDF shows it as typed; a control character, a bidirectional override or
    // bytes that are no UTF-8 are refused with the file and line, and nothing is written.
    static QString Control(const char* code) {
        return QStringLiteral("the label holds the control character %1, which a label may not "
                              "hold")
            .arg(code);
    }
    void hostileLabels_data() {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("cell"); // the CSV's cell, or empty when refused
        QTest::addColumn<QString>("refusal"); // after "line 3: "
        QTest::newRow("formula") << QByteArray("=cmd|' /C calc'!A0")
                                 << QByteArray("'=cmd|' /C calc'!A0") << QString();
        QTest::newRow("plus") << QByteArray("+1+2") << QByteArray("'+1+2") << QString();
        QTest::newRow("at") << QByteArray("@SUM(1+1)") << QByteArray("'@SUM(1+1)") << QString();
        QTest::newRow("minus a cell") << QByteArray("-A1") << QByteArray("'-A1") << QString();
        QTest::newRow("a negative number") << QByteArray("-5") << QByteArray("-5") << QString();
        QTest::newRow("ESC") << QByteArray("node\x1b[31m") << QByteArray() << Control("U+001B");
        QTest::newRow("BEL") << QByteArray("node\x07") << QByteArray() << Control("U+0007");
        QTest::newRow("BS") << QByteArray("no\x08"
                                          "de")
                            << QByteArray() << Control("U+0008");
        QTest::newRow("DEL") << QByteArray("node\x7f") << QByteArray() << Control("U+007F");
        QTest::newRow("form feed") << QByteArray("node\x0c") << QByteArray() << Control("U+000C");
        QTest::newRow("vertical tab") << QByteArray("no\x0b"
                                                    "de")
                                      << QByteArray() << Control("U+000B");
        QTest::newRow("right-to-left override") << QByteArray("node \xe2\x80\xae"
                                                              "3")
                                                << QByteArray() << Control("U+202E");
        QTest::newRow("not UTF-8")
            << QByteArray("node \xff") << QByteArray()
            << "the label \"node \\xFF\" is not UTF-8 text; save the file as UTF-8";
    }
    void hostileLabels() {
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, cell);
        QFETCH(QString, refusal);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("marks.csv", "position_mm,label\n100,node 1\n312.5," + label + "\n");
        const CommandResult result = Run({"--length", "18", "--sheet", "--marks",
                                          folder.path("marks.csv"), "--output", folder.path("out")},
                                         folder);
        if (!refusal.isEmpty()) {
            QCOMPARE(result.status, 1);
            QCOMPARE(result.err,
                     "tolvane-chart: " + folder.path("marks.csv") + ": line 3: " + refusal + ".\n");
            QVERIFY(!QFileInfo::exists(folder.path("out")));
            return;
        }
        QCOMPARE(result.err, QString());
        QCOMPARE(Cell(ParseCsv(folder.read("out/18-sheet.csv")), "312.50", "mark"), cell);
        const QString sheet = PdfText(folder.path("out/18-sheet.pdf"));
        if (sheet.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY2(sheet.contains(QString::fromUtf8(label)), qPrintable(sheet.left(2000)));
    }

    // The template: as many pages as the strips need (277 mm of A4 less a 10 mm overlap each,
    // 400 mm of A3), each the paper's size (Qt writes a page's size in whole points, so to 0.2
    // mm), with a bar of exactly 100 × 5 mm on every page.
    void fullSizeTemplate_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("pagePixels"); // at 254 dpi
        QTest::newRow("23 sun on A4") << 23 << "a4" << 3 << QSize(2970, 2100);
        QTest::newRow("27 sun on A4") << 27 << "a4" << 4 << QSize(2970, 2100);
        QTest::newRow("23 sun on A3") << 23 << "a3" << 2 << QSize(4200, 2970);
        QTest::newRow("10 sun on letter") << 10 << "letter" << 2 << QSize(2794, 2159);
    }
    void fullSizeTemplate() {
        QFETCH(int, sun);
        QFETCH(QString, paper);
        QFETCH(int, pages);
        QFETCH(QSize, pagePixels);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult result = Run({"--length", QString::number(sun), "--template", "--paper",
                                          paper, "--output", folder.path("out")},
                                         folder);
        QCOMPARE(result.err, QString());
        const QString pdf = folder.path(QStringLiteral("out/%1-template.pdf").arg(sun));
        QCOMPARE(PdfPages(folder.read(QStringLiteral("out/%1-template.pdf").arg(sun))), pages);
        for (const int page : {1, pages}) {
            const QImage rendered = RenderedPage(pdf, page);
            if (rendered.isNull())
                QSKIP("pdftoppm (poppler-utils) is needed to measure the printed page");
            QVERIFY2(
                qAbs(rendered.width() - pagePixels.width()) <= 3 &&
                    qAbs(rendered.height() - pagePixels.height()) <= 3,
                qPrintable(QStringLiteral("%1 × %2").arg(rendered.width()).arg(rendered.height())));
            QCOMPARE(LongestBlackBar(rendered), std::make_pair(1000, 50));
        }
        // What a maker reads off it: the ends named, the diameter at the top end, a trim line
        // on every page but the last, and where to cut the wall lines.
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("top end (utaguchi)") && text.contains("bottom end") &&
                     text.count("trim") == pages - 1 && text.count("along their middle") == pages,
                 qPrintable(text.left(1500)));
        QVERIFY(text.contains(QStringLiteral("⌀22.63")) || sun != 23);
        // A sound PDF that asks viewers to print it at actual size, not fit to the page.
        const QString catalog = CheckedCatalog(pdf);
        if (catalog == "(qpdf missing)")
            QSKIP("qpdf is needed to check the PDF");
        QVERIFY2(catalog.contains("/Type /Catalog") &&
                     catalog.contains("/ViewerPreferences << /PrintScaling /None >>"),
                 qPrintable(catalog));
    }

    // The drill marks on the template are the holes at actual size: each circle, measured on
    // the printed page, has its hole's diameter.
    void drillMarksAtActualSize() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,428.73,10,9.65\n"
                                  "2,375.27,9,9.19\n3,325.64,11,8.74\n4,265.09,10,8.28\n"
                                  "5,231.82,10,8.00\n");
        const CommandResult result = Run({"--length", "18", "--template", "--holes",
                                          folder.path("holes.csv"), "--output", folder.path("out")},
                                         folder);
        QCOMPARE(result.err, QString());
        // Page 2 of 3 holds holes 4, 3, 2 and 1 from left to right (the back hole lies under
        // hole 4's mark on page 1's overlap).
        const QImage page = RenderedPage(folder.path("out/18-template.pdf"), 2);
        if (page.isNull())
            QSKIP("pdftoppm (poppler-utils) is needed to measure the printed page");
        const std::vector<double> radii = DrillRadiiMm(page);
        const std::vector<double> expected{5, 5.5, 4.5, 5};
        QCOMPARE(radii.size(), expected.size());
        for (std::size_t i = 0; i < radii.size(); ++i)
            QVERIFY2(
                std::abs(radii[i] - expected[i]) < 0.15,
                qPrintable(
                    QStringLiteral("hole %1: a radius of %2 mm").arg(4 - int(i)).arg(radii[i])));
    }

    // A good flute's table, read back as a gauge file, gives back the profile it was made from,
    // within the table's hundredths.
    void aProfileFromAGoodFlute_data() {
        QTest::addColumn<int>("sun");
        QTest::newRow("10 sun") << 10;
        QTest::newRow("23 sun") << 23;
        QTest::newRow("27 sun") << 27;
    }
    void aProfileFromAGoodFlute() {
        QFETCH(int, sun);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const QString length = QString::number(sun);
        QCOMPARE(Run({"--length", length, "--coefficient", "30", "--table", "--output",
                      folder.path("table")},
                     folder)
                     .status,
                 0);
        QByteArray gauges = "position_mm,diameter_mm\n";
        for (const QByteArrayList& row : ParseCsv(folder.read("table/" + length + ".csv")).mid(1))
            if (!row[5].isEmpty()) // position_mm, empty for stations 0 to 4
                gauges += row[5] + "," + row[2] + "\n";
        folder.write("gauges.csv", gauges);
        const CommandResult result =
            Run({"--make-profile", folder.path("gauges.csv"), "--length", length, "--coefficient",
                 "30", "--output", folder.path("made")},
                folder);
        QCOMPARE(result.err, QString());
        // Stations 50 and 51 both hold 14.50 mm: the first of them is the narrowest.
        QVERIFY2(result.out.startsWith(length + " sun (") &&
                     result.out.contains("coefficient 30: ") &&
                     result.out.endsWith("narrowest station 50, 14.50 mm\n"),
                 qPrintable(result.out));
        const ProfileValues made = ParseProfile(folder.read("made/18sun.txt").toStdString());
        for (int i = 0; i < kProfileValueCount; ++i)
            QVERIFY2(qAbs(made[i] - DefaultProfile()[i]) <= 0.01 + 1e-9,
                     qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(made[i])));
    }

    // An 18sun.txt already in the output folder, the maker's own reference, is replaced only on
    // request, and the message says which happened.
    void anExistingProfileIsReplacedOnlyOnRequest() {
        TempFolder folder;
        folder.write("gauges.txt", "position_mm d\n0 22\n728.1 20\n");
        QVERIFY(QDir(folder.folder()).mkdir("made"));
        folder.write("made/18sun.txt", "the maker's own\n");
        const QStringList arguments{"--make-profile", folder.path("gauges.txt"), "--length", "23",
                                    "--output",       folder.path("made")};
        CommandResult result = Run(arguments, folder);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "tolvane-chart: " + folder.path("made/18sun.txt") +
                                 ": a reference profile is already there; give --replace to "
                                 "replace it.\n");
        QCOMPARE(folder.read("made/18sun.txt"), QByteArray("the maker's own\n"));

        result = Run(arguments + QStringList{"--replace"}, folder);
        QCOMPARE(result.err, QString());
        QVERIFY2(result.out.contains(folder.path("made/18sun.txt") + " replaced; "),
                 qPrintable(result.out));
        QCOMPARE(ParseProfile(folder.read("made/18sun.txt").toStdString()).size(),
                 std::size_t(kProfileValueCount));
        QCOMPARE(folder.entries(), (QStringList{"gauges.txt", "made"}));
    }

    // The readings must reach every station, but for 1 % of the length; nothing is written
    // otherwise.
    void aProfileNeedsTheWholeBore_data() {
        QTest::addColumn<QByteArray>("gauges");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("short of the bottom end by 0.9 mm")
            << QByteArray("position_mm d\n0 22\n727.2 20\n") << QString();
        // 6.3 mm short of the 23-sun bottom end, under 1 % of the length: the last reading would
        // stand for station 59, where the bore opens fastest.
        QTest::newRow("short of the bottom end by 6.3 mm")
            << QByteArray("position_mm d\n0 22\n721.8 20\n")
            << "the readings do not reach station 59 (up to 6.29 mm beyond the first or last "
               "reading; a station takes the nearest reading only within 1 mm)";
        QTest::newRow("short of both ends") << QByteArray("position_mm d\n22 22\n690 20\n")
                                            << "the readings do not reach stations 5, 6, 56, 57, "
                                               "58, 59 (up to 38.09 mm";
        QTest::newRow("one station short") << QByteArray("position_mm d\n10 22\n728.1 20\n")
                                           << "the readings do not reach station 5 (up to 10.00 mm";
        QTest::newRow("station units, short by 6.3 mm")
            << QByteArray("position d\n2.07 22\n73.13 20\n")
            << "the readings do not reach station 59 (up to 6.";
    }
    void aProfileNeedsTheWholeBore() {
        QFETCH(QByteArray, gauges);
        QFETCH(QString, complaint);
        TempFolder folder;
        folder.write("gauges.txt", gauges);
        const CommandResult result = Run({"--make-profile", folder.path("gauges.txt"), "--length",
                                          "23", "--output", folder.path("made")},
                                         folder);
        QCOMPARE(result.status, complaint.isEmpty() ? 0 : 1);
        QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
        QCOMPARE(QFileInfo::exists(folder.path("made/18sun.txt")), complaint.isEmpty());
    }
};

TOLVANE_GUI_TEST_MAIN(WorkbenchTest)
#include "tst_workbench.moc"
