#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/NarrowedGauge.h"
#include "tests/PdfPages.h"
#include "tests/WorkbenchBench.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

using namespace tolvane;

// The workbench's Design and Ream plan tabs: worked out off the window's thread for the flute
// shown, saved and applied only through the save dialog, and cancelled without a trace.
namespace {

QAbstractButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text().remove('&') == text)
            return button;
    return nullptr;
}

// Whether the files `names` of the folders `saved` and `written` are the same, a PDF's date
// aside.
bool SameFiles(const TempFolder& folder, const QString& saved, const QString& written,
               const QStringList& names) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    for (const QString& name : names) {
        QString a = QString::fromLatin1(folder.read(saved + '/' + name));
        QString b = QString::fromLatin1(folder.read(written + '/' + name));
        if (a.isEmpty() || a.remove(date) != b.remove(date))
            return false;
    }
    return true;
}

bool WaitForWork(const WorkbenchWindow& window) {
    return QTest::qWaitFor([&] { return !window.Working(); }, 30000);
}

// Whether a label of the window says `text` in full or in part.
bool Says(QWidget& window, const QString& text) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text().contains(text))
            return true;
    return false;
}

} // namespace

class WorkbenchDecisionsTest : public QObject {
    Q_OBJECT

private slots:
    // The designed holes, saved through the dialog, are the bytes tolvane-chart writes for the
    // same flute, and so are the holes file and the page that Save all writes with the rest;
    // applied, the flute plays them (and Undo takes them back); a dialog closed without a name
    // writes nothing and changes nothing.
    void designSavedAndApplied() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->DesignHoles();
        QVERIFY(window->Working());
        QVERIFY(WaitForWork(*window));
        QVERIFY(Says(*window, "18 sun: holes 1–4 ⌀"));
        QVERIFY(Run({"--length", "18", "--design-holes", "--output", bench.folder.folder() + "cli"},
                    bench.folder.folder())
                    .status == 0);
        const QByteArray expected = bench.folder.read("cli/18-holes.csv");
        QVERIFY(expected.startsWith("hole,position_mm"));
        QVERIFY(window->SaveInto(bench.Path("all")));
        QVERIFY(SameFiles(bench.folder, "all", "cli", {"18-holes.csv", "18-design.pdf"}));
        // Its pages print from the tab, as the file has them.
        window->findChild<QTabWidget*>()->setCurrentIndex(WorkbenchWindow::DesignTab);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(bench.folder.path("printed.pdf"));
        QVERIFY(window->Print(WorkbenchWindow::Printed::Shown, printer));
        QCOMPARE(PdfPages(bench.folder.read("printed.pdf")), 2);
        QVERIFY(PdfText(bench.folder.path("printed.pdf")).contains("hole design"));

        bench.chosenSaveFile.clear();
        ButtonNamed(*window, "Apply to the holes…")->click();
        QVERIFY(window->Settings().holesPath.empty());

        bench.chosenSaveFile = bench.folder.path("saved.csv");
        ButtonNamed(*window, "Save the holes file…")->click();
        QCOMPARE(bench.folder.read("saved.csv"), expected);
        QVERIFY(window->Settings().holesPath.empty());

        bench.chosenSaveFile = bench.folder.path("applied.csv");
        ButtonNamed(*window, "Apply to the holes…")->click();
        QCOMPARE(bench.folder.read("applied.csv"), expected);
        QCOMPARE(window->Settings().holesPath, bench.Path("applied.csv"));
        QVERIFY(!window->State().Blocked());
        // The flute plays the designed holes now: the design stays, to print or save.
        QVERIFY(ButtonNamed(*window, "Apply to the holes…")->isEnabled());
        QVERIFY(Says(*window, "18 sun: holes 1–4 ⌀"));
        // Another change of the flute forgets it.
        FluteSettings warmer = window->Settings();
        warmer.celsius = 30;
        window->SetSettings(warmer);
        QVERIFY(!ButtonNamed(*window, "Apply to the holes…")->isEnabled());
        QVERIFY(bench.told.isEmpty());
        QCOMPARE(bench.saveFilters, QStringList(3, "CSV files (*.csv)"));
    }

    // The hole table: an edit of a place (from either end), a diameter or a chimney is the
    // flute's holes file, the default holes becoming one where the save dialog says; Undo puts
    // the file back as it was, Redo as edited; a lock keeps a hole out of the design.
    void holeTableEditsTheHolesFile() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->findChild<QTabWidget*>()->setCurrentIndex(WorkbenchWindow::HolesTab);
        // The table as the maker sees and edits it, through its view's model.
        const auto table = [&] {
            return window->findChild<QTableView*>("holes")->model();
        };
        const auto cell = [&](int row, int column) {
            return table()->data(table()->index(row, column)).toString();
        };
        const auto edit = [&](int row, int column, const QVariant& value, int role = Qt::EditRole) {
            table()->setData(table()->index(row, column), value, role);
        };
        QCOMPARE(table()->rowCount(), 5);
        QCOMPARE(cell(0, 1), QString("428.73"));
        QCOMPARE(cell(0, 2), QString("116.72"));
        bench.chosenSaveFile = bench.folder.path("flute-holes.csv");
        edit(0, 3, "9.5");
        const std::string holes = bench.Path("flute-holes.csv");
        QCOMPARE(window->Settings().holesPath, holes);
        const QByteArray first = bench.folder.read("flute-holes.csv");
        QVERIFY2(first.contains("\n1,428.73,9.50,9.65\n"), first.constData());
        // From the bottom end: hole 2 170 mm from it, 375.45 mm from the top of 545.45.
        edit(1, 2, "170");
        const QByteArray second = bench.folder.read("flute-holes.csv");
        QVERIFY2(second.contains("\n2,375.45,"), second.constData());
        QCOMPARE(cell(1, 1), QString("375.45"));
        edit(1, 1, "a lot");
        QVERIFY(bench.folder.read("flute-holes.csv") == second);
        QVERIFY(window->statusBar()->currentMessage().contains("no number of mm"));
        edit(1, 3, "1e308");
        QVERIFY(bench.folder.read("flute-holes.csv") == second);
        QVERIFY2(window->statusBar()->currentMessage().contains("must lie from 1.00 to 40.00 mm"),
                 qPrintable(window->statusBar()->currentMessage()));

        ActionNamed(*window, "Undo")->trigger();
        QCOMPARE(bench.folder.read("flute-holes.csv"), first);
        ActionNamed(*window, "Undo")->trigger();
        QVERIFY(window->Settings().holesPath.empty());
        ActionNamed(*window, "Redo")->trigger();
        ActionNamed(*window, "Redo")->trigger();
        QCOMPARE(bench.folder.read("flute-holes.csv"), second);
        QCOMPARE(window->Settings().holesPath, holes);

        edit(0, 5, Qt::Checked, Qt::CheckStateRole);
        window->DesignHoles();
        window->WaitForWork();
        QVERIFY(Says(*window, "hole 1 kept as it is"));

        // A lock goes with its hole: a holes file without hole 5 leaves its lock nowhere.
        edit(4, 5, Qt::Checked, Qt::CheckStateRole);
        QByteArray four = "hole,position_mm,diameter_mm,chimney_mm\n";
        for (int row = 0; row < 4; ++row)
            four += QByteArray::number(row + 1) + ',' + cell(row, 1).toLatin1() + ',' +
                    cell(row, 3).toLatin1() + ',' + cell(row, 4).toLatin1() + '\n';
        bench.folder.write("four.csv", four);
        FluteSettings settings = window->Settings();
        settings.holesPath = bench.Path("four.csv");
        window->SetSettings(settings);
        QCOMPARE(table()->rowCount(), 4);
        window->DesignHoles();
        window->WaitForWork();
        QVERIFY(Says(*window, "hole 1 kept as it is"));
        QVERIFY(!Says(*window, "hole 5"));
    }

    // The maker's own hole sizes are those of --hole-mm, the drills those of --drill-step; drills
    // written wrong are said so, and nothing is worked out.
    void ownHoleSizes_data() {
        QTest::addColumn<QString>("drills");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("own sizes") << "0.5" << QStringList{"--hole-mm", "6:16"};
        QTest::newRow("own sizes, a list of drills")
            << "8,9.5,11,12.7" << QStringList{"--hole-mm", "6:16", "--drill-step", "8,9.5,11,12.7"};
        QTest::newRow("own sizes, one drill")
            << "10" << QStringList{"--hole-mm", "6:16", "--drill-step", "10"};
    }
    void ownHoleSizes() {
        QFETCH(QString, drills);
        QFETCH(QStringList, options);
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->findChild<QCheckBox*>("ownHoleSizes")->setChecked(true);
        window->findChild<QDoubleSpinBox*>("largestHole")->setValue(16);
        auto* drillsField = window->findChild<QLineEdit*>("drills");
        drillsField->setText("9,8");
        QVERIFY(Says(*window, "The drills are a step of 0.01 to 5 mm"));
        window->DesignHoles();
        QVERIFY(!window->Working() && !ButtonNamed(*window, "Save the holes file…")->isEnabled());
        drillsField->setText(drills);
        window->DesignHoles();
        QVERIFY(WaitForWork(*window));
        QVERIFY(Run(QStringList{"--length", "18", "--design-holes", "--output",
                                bench.folder.folder() + "cli"} +
                        options,
                    bench.folder.folder())
                    .status == 0);
        bench.chosenSaveFile = bench.folder.path("saved.csv");
        ButtonNamed(*window, "Save the holes file…")->click();
        QCOMPARE(bench.folder.read("saved.csv"), bench.folder.read("cli/18-holes.csv"));
    }

    // A flute that was played has its holes drilled: the Design tab says, in its own words, that
    // only their diameters can be found, and finds nothing else.
    void aPlayedFlutesHolesOnlyGrow() {
        WorkbenchBench bench;
        bench.folder.write("played.csv", "fingering,register,hz\nro,1,290\ntsu,1,338\nre,1,"
                                         "380\nchi,1,428\nro,2,592\n");
        const auto window = bench.Window();
        FluteSettings settings = window->Settings();
        settings.playedPath = bench.Path("played.csv");
        window->SetSettings(settings);
        QTRY_VERIFY_WITH_TIMEOUT(!window->State().Blocked(), 10000);
        window->findChild<QComboBox*>("designMode")->setCurrentIndex(1); // places
        QVERIFY(Says(*window, "The flute was played, so its holes are drilled already"));
        window->DesignHoles();
        QVERIFY(!window->Working());
        QVERIFY(!Says(*window, "--design"));
        window->findChild<QComboBox*>("designMode")->setCurrentIndex(0); // diameters
        window->DesignHoles();
        QVERIFY(WaitForWork(*window));
        QVERIFY(Says(*window, "18 sun: holes"));
    }

    // The work says how far it has come (the model's evaluations, the best design so far);
    // cancelled, it reports nothing, and every file and setting is as it was; a change of the
    // flute while it runs cancels it too. Each waits for the worker to end, never for the clock.
    // The flute has eight holes and twenty fingerings, so that its design runs for seconds.
    void cancelLeavesEverything() {
        WorkbenchBench bench;
        QByteArray holes = "hole,position_mm,diameter_mm,chimney_mm\n";
        QByteArray fingerings = "name,open_holes,semitones\nro,,0\n";
        QByteArray open;
        for (int hole = 1; hole <= 8; ++hole) {
            holes += QByteArray::number(hole) + ',' + QByteArray::number(460 - 28 * hole) + ",10," +
                     QByteArray::number(9.6 - 0.2 * hole, 'f', 1) + '\n';
            open += (hole > 1 ? " " : "") + QByteArray::number(hole);
            fingerings +=
                'f' + QByteArray::number(hole) + ',' + open + ',' + QByteArray::number(hole) + '\n';
        }
        for (int hole = 1; hole + 2 <= 8; ++hole)
            for (const int apart : {2, 3})
                if (hole + apart <= 8)
                    fingerings += 'x' + QByteArray::number(hole) + QByteArray::number(apart) + ',' +
                                  QByteArray::number(hole) + ' ' +
                                  QByteArray::number(hole + apart) + ',' +
                                  QByteArray::number(2 * hole + apart) + '\n';
        bench.folder.write("holes.csv", holes);
        bench.folder.write("fingerings.csv", fingerings);
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("holes.csv"), bench.Path("fingerings.csv")});
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
        const FluteSettings before = window->Settings();
        const QStringList files = bench.folder.entries();
        window->findChild<QComboBox*>("designMode")->setCurrentIndex(2); // diameters and places
        window->DesignHoles();
        QTRY_VERIFY_WITH_TIMEOUT(Says(*window, "evaluations of the model, the best so far within"),
                                 20000);
        // Both tabs have a Cancel; the design's is the one offered.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == "Cancel" && button->isVisibleTo(button->parentWidget()))
                button->click();
        QVERIFY(!window->Working());
        window->WaitForWork();
        QVERIFY(!Says(*window, "18 sun: holes"));
        QVERIFY(!Says(*window, "Working it out"));
        QVERIFY(!ButtonNamed(*window, "Save the holes file…")->isEnabled());

        window->DesignHoles();
        FluteSettings warmer = before;
        warmer.celsius = 30;
        window->SetSettings(warmer);
        QVERIFY(!window->Working());
        window->WaitForWork();
        QVERIFY(!Says(*window, "18 sun: holes"));
        window->SetSettings(before);
        QCOMPARE(window->Settings(), before);
        QCOMPARE(bench.folder.entries(), files);
    }

    // A second design cancelled leaves the first one standing: its line, its page and its
    // actions, not "Working it out…".
    void aCancelledRunKeepsTheLastAnswer() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->DesignHoles();
        QVERIFY(WaitForWork(*window));
        QVERIFY(Says(*window, "18 sun: holes 1–4 ⌀"));
        window->DesignHoles();
        QVERIFY(window->Working());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == "Cancel" && button->isVisibleTo(button->parentWidget()))
                button->click();
        QVERIFY(WaitForWork(*window));
        QTRY_VERIFY(Says(*window, "18 sun: holes 1–4 ⌀"));
        QVERIFY(!Says(*window, "Working it out"));
        QVERIFY(ButtonNamed(*window, "Save the holes file…")->isEnabled());
    }

    // The ream plan of a gauge file is tolvane-chart's, saved where the dialog says; without a
    // gauge file there is none, and the tab says why.
    void reamPlanSaved() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->findChild<QTabWidget*>()->setCurrentIndex(WorkbenchWindow::ReamTab);
        QVERIFY(Says(*window, "give the gauge file"));
        QVERIFY(!ButtonNamed(*window, "Plan reaming")->isEnabled());

        bench.folder.write("gauge.csv", NarrowedGauge(bench.folder, 0.3));
        FluteSettings settings = window->Settings();
        settings.measuredPath = bench.Path("gauge.csv");
        window->SetSettings(settings);
        QVERIFY(ButtonNamed(*window, "Plan reaming")->isEnabled());
        window->PlanReaming();
        QVERIFY(WaitForWork(*window));
        QVERIFY(Says(*window, "18 sun: ream "));
        QVERIFY(Run({"--length", "18", "--ream-plan", "--measured", bench.folder.path("gauge.csv"),
                     "--output", bench.folder.folder() + "cli"},
                    bench.folder.folder())
                    .status == 0);
        bench.chosenSaveFile = bench.folder.path("plan.csv");
        ButtonNamed(*window, "Save the ream plan…")->click();
        QCOMPARE(bench.folder.read("plan.csv"), bench.folder.read("cli/18-ream.csv"));
        QCOMPARE(window->Settings(), settings);
        QVERIFY(window->SaveInto(bench.Path("all")));
        QVERIFY(SameFiles(bench.folder, "all", "cli",
                          {"18-ream.csv", "18-ream-tuning.csv", "18-ream.pdf"}));
    }
};

TOLVANE_GUI_TEST_MAIN(WorkbenchDecisionsTest)
#include "tst_workbenchdecisions.moc"
