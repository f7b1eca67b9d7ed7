#include "base/LockedFolder.h"
#include "chart/TuningPlot.h"
#include "curve/BoreScale.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/PdfPages.h"
#include "tests/WorkbenchBench.h"
#include "workbench/BorePlotView.h"
#include "workbench/InputPanel.h"
#include "workbench/ManualWindow.h"
#include "workbench/NeedleView.h"
#include "workbench/PageView.h"
#include "workbench/PitchTraceWidget.h"
#include "workbench/TuningTable.h"
#include "workbench/WorkbenchLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <functional>

#include <sys/stat.h>

using namespace tolvane;

namespace {

const QByteArray kHoles = "hole,position_mm,diameter_mm,chimney_mm\n1,430,10,9\n2,375,10,9\n"
                          "3,325,10,9\n4,265,10,9\n5,232,10,8\n";
const QByteArray kFingerings = "name,open_holes,semitones\nro,,0\ntsu,1,3\n";
const QByteArray kMarks = "position_mm,label\n200,node 1\n";
const QByteArray kGauges = "position_mm,diameter_mm\n0,20.4\n270,17.6\n545.45,18.6\n";

bool AnErrorBoxIsOpen() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    return false;
}

// The mouse moved to `at` on `widget`, as the window system tells it, on any screen scale.
void MoveMouse(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void Wheel(QWidget& widget, QPoint at, QPoint angle, QPoint pixels = {}) {
    QWheelEvent wheel(QPointF(at), widget.mapToGlobal(QPointF(at)), pixels, angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

QString ProblemsListed(QMainWindow& window) {
    QStringList texts;
    const QListWidget* list = window.findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts.join('\n');
}

} // namespace

class WorkbenchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of file goes where it belongs, named, dropped or headerless; a file whose kind
    // cannot be told is refused with its reason, and nothing loaded is replaced by it.
    void opensEachKindOfFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("field"); // -1: refused
        QTest::addColumn<bool>("dropped");
        const QList<std::pair<const char*, QByteArray>> kinds = {
            {"gauge file", kGauges},
            {"profile", QByteArray::fromStdString(FormatProfile(DefaultProfile()))},
            {"holes file", kHoles},
            {"fingerings file", kFingerings},
            {"marks file", kMarks},
            {"played notes", "fingering,register,hz\nro,1,293.1\nro,2,592.2\ntsu,1,342.0\n"
                             "tsu,2,688.1\nre,1,385.7\n"}};
        for (int i = 0; i < int(kinds.size()); ++i)
            for (const bool dropped : {false, true})
                QTest::addRow("%s, %s", kinds[i].first, dropped ? "dropped" : "named")
                    << kinds[i].second << i << dropped;
        QTest::newRow("headerless marks") << QByteArray("200,node 1\n300,joint\n") << 4 << false;
        QTest::newRow("bench sheet, measured filled in")
            << QByteArray("position_mm,from_bottom_mm,target_mm,measured_mm,difference_mm,mark\n"
                          "0.00,545.45,20.40,20.50,,\n270.00,275.45,17.60,17.70,,\n"
                          "545.45,0.00,18.60,18.50,,\n")
            << 0 << false;
        QTest::newRow("a letter") << QByteArray("Dear maker,\nthe flute is ready.\n") << -1 << true;
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << -1 << true;
    }
    void opensEachKindOfFile() {
        QFETCH(QByteArray, content);
        QFETCH(int, field);
        QFETCH(bool, dropped);
        WorkbenchBench bench;
        bench.folder.write("earlier.csv", kGauges);
        bench.folder.write("file.txt", content);
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("earlier.csv")});
        const std::string path = bench.Path("file.txt");
        if (dropped)
            Drop(*window, {QUrl::fromLocalFile(bench.folder.path("file.txt"))});
        else
            window->OpenFiles({path});
        const FluteSettings s = window->Settings();
        const std::string fields[] = {s.measuredPath,   s.profilePath, s.holesPath,
                                      s.fingeringsPath, s.marksPath,   s.playedPath};
        for (int i = 0; i < 6; ++i) {
            const std::string expected = i == field ? path
                                         : i == 0   ? bench.Path("earlier.csv")
                                                    : std::string();
            QCOMPARE(fields[i], expected);
        }
        const QString said = window->statusBar()->currentMessage();
        if (field < 0)
            QVERIFY2(said.startsWith(bench.folder.path("file.txt") + " is not opened: "),
                     qPrintable(said));
        else if (field == 0)
            QVERIFY2(said == "file.txt replaces earlier.csv (Edit ▸ Undo takes it back)",
                     qPrintable(said));
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
    }

    // A letter and a PNG dropped together are each told, and a replaced file comes back with
    // Undo.
    void everyRefusalIsToldAndUndoTakesBack() {
        WorkbenchBench bench;
        bench.folder.write("gauge-a.csv", kGauges);
        bench.folder.write("gauge-b.csv", kGauges);
        bench.folder.write("letter.txt", "Dear maker,\nthe flute is ready.\n");
        bench.folder.write("photo.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("gauge-a.csv")});
        window->OpenFiles(
            {bench.Path("letter.txt"), bench.Path("photo.png"), bench.Path("gauge-b.csv")});
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.contains("letter.txt is not opened") &&
                     said.contains("photo.png is not opened") &&
                     said.contains("gauge-b.csv replaces gauge-a.csv"),
                 qPrintable(said));
        QCOMPARE(window->Settings().measuredPath, bench.Path("gauge-b.csv"));
        ActionNamed(*window, "Undo")->trigger();
        QCOMPARE(window->Settings().measuredPath, bench.Path("gauge-a.csv"));
    }

    // Ctrl+Z and Ctrl+Shift+Z undo and redo the flute's changes wherever the focus is, in a
    // number box of the panel as well.
    void undoAndRedoWhereverTheFocusIs() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* coefficient = window->findChild<QSpinBox*>();
        QCOMPARE(coefficient->value(), 25);
        coefficient->setFocus();
        QTest::keyClick(coefficient, Qt::Key_Up);
        QCOMPARE(window->Settings().coefficient, 26);
        QVERIFY(coefficient->hasFocus());
        QTest::keyClick(coefficient, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->Settings().coefficient, 25);
        QCOMPARE(coefficient->value(), 25);
        QTest::keyClick(coefficient, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->Settings().coefficient, 26);
    }

    // A page's preview zooms from fitting the view to its printed size and beyond, and a page
    // larger than the view pans by dragging.
    void previewsZoomToThePrintedSize() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->resize(1000, 700);
        window->show();
        window->findChild<QTabWidget*>()->setCurrentIndex(WorkbenchWindow::SheetTab);
        PageView* sheet = nullptr;
        for (PageView* view : window->findChildren<PageView*>())
            if (view->isVisible() && view->Pages() > 0)
                sheet = view;
        QVERIFY(sheet);
        const double fitted = sheet->Scale();
        QVERIFY(fitted < sheet->PrintedScale());
        for (int press = 0; press < 20 && sheet->Scale() < sheet->PrintedScale(); ++press)
            QTest::keyClick(sheet, Qt::Key_Plus);
        QVERIFY2(sheet->Scale() >= sheet->PrintedScale(),
                 qPrintable(QString::number(sheet->Scale())));
        QTest::keyClick(sheet, Qt::Key_1);
        QCOMPARE(sheet->Scale(), sheet->PrintedScale());
        // Dragged up and left, the page shows what lay below and to the right.
        const QImage before = sheet->grab().toImage();
        QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(300, 300));
        QMouseEvent move(QEvent::MouseMove, QPointF(200, 150),
                         sheet->mapToGlobal(QPointF(200, 150)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(sheet, &move);
        QTest::mouseRelease(sheet, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(sheet->grab().toImage() != before);
        QTest::keyClick(sheet, Qt::Key_0);
        QCOMPARE(sheet->Scale(), fitted);
        // Ctrl+wheel zooms too.
        QWheelEvent wheel(QPointF(100, 100), sheet->mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(sheet, &wheel);
        QVERIFY(sheet->Scale() > fitted);
    }

    // The notes are named one way throughout, chosen in the View menu and kept for the next run;
    // the lengths are offered as makers call them too.
    void oneNoteNamingThroughout() {
        WorkbenchBench bench;
        {
            const auto window = bench.Window();
            auto* lengths = window->findChild<QComboBox*>("length");
            QCOMPARE(lengths->itemText(21 - 10), QString("21 sun · B3 · 2.1 shaku"));
            QCOMPARE(lengths->itemText(23 - 10), QString("23 sun · A3 · 2.4 shaku"));
            ActionNamed(*window, "German")->trigger();
            QCOMPARE(lengths->itemText(21 - 10), QString("21 sun · H3 · 2.1 shaku"));
            QCOMPARE(lengths->itemText(22 - 10), QString("22 sun · B3 · 2.3 shaku"));
            window->close();
        }
        const auto again = bench.Window();
        QCOMPARE(again->findChild<QComboBox*>("length")->itemText(21 - 10),
                 QString("21 sun · H3 · 2.1 shaku"));
        ActionNamed(*again, "Scientific")->trigger();
    }

    // Help ▸ The manual shows the manual of the window's language in a window of its own: its
    // contents go to each heading, every link to its own headings goes there, the search finds a
    // word, again from the top past the last, and says when the manual has none; a link to
    // another document shows it.
    void helpShowsTheManual_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "en"
                                 << "manual.md"
                                 << "Tolvane plots the inner-bore curve"
                                 << "Calibration from played notes"
                                 << "ji paste";
        QTest::newRow("Japanese") << "ja"
                                  << "manual.ja.md"
                                  << "Tolvane は尺八を作る人のための道具"
                                  << "吹いて、聞いて、較正する"
                                  << "地塗り";
    }
    void helpShowsTheManual() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, opening);
        QFETCH(QString, section);
        QFETCH(QString, word);
        const WorkbenchLanguage scope(language == "ja" ? Language::Japanese : Language::English);
        WorkbenchBench bench;
        const auto window = bench.Window();
        QAction* help = nullptr;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(QKeySequence::HelpContents))
                help = action;
        QVERIFY(help);
        help->trigger();
        auto* manual = window->findChild<QTextBrowser*>("manual");
        QVERIFY(manual && manual->isVisible());
        QVERIFY(manual->toPlainText().contains(opening));
        const auto heading = [&] {
            return manual->textCursor().block().text();
        };
        auto* contents = window->findChild<QListWidget*>("manualContents");
        QList<QListWidgetItem*> chosen = contents->findItems(section, Qt::MatchContains);
        QCOMPARE(chosen.size(), 1);
        emit contents->itemClicked(chosen.front());
        QCOMPARE(heading(), section);
        // Every link of the manual to its own headings goes to one.
        const QString markdown = [&] {
            QFile source(QStringLiteral(TOLVANE_SOURCE_DIR "/docs/") + file);
            return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll())
                                                    : QString();
        }();
        static const QRegularExpression link(QStringLiteral("\\]\\(#([^)]+)\\)"));
        int links = 0;
        for (auto found = link.globalMatch(markdown); found.hasNext(); ++links) {
            const QString anchor = found.next().captured(1);
            emit manual->anchorClicked(QUrl("#" + anchor));
            QCOMPARE(AnchorOf(heading()), anchor);
        }
        QVERIFY(links >= 8);
        auto* search = window->findChild<QLineEdit*>("manualSearch");
        search->setText(word);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(manual->textCursor().selectedText().toLower(), word);
        search->setText("no such words here");
        QTest::keyClick(search, Qt::Key_Return);
        bool told = false;
        for (const QLabel* label : window->findChild<ManualWindow*>()->findChildren<QLabel*>())
            told = told || !label->text().isEmpty();
        QVERIFY(told);
        // Every link to another document beside it shows that document, at the heading named.
        static const QRegularExpression other(
            QStringLiteral("\\]\\(([a-z.\\-]+\\.md)(?:#([^)]+))?\\)"));
        int others = 0;
        for (auto found = other.globalMatch(markdown); found.hasNext(); ++others) {
            const QRegularExpressionMatch match = found.next();
            QFile source(QStringLiteral(TOLVANE_SOURCE_DIR "/docs/") + match.captured(1));
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString first = QString::fromUtf8(source.readLine()).mid(2).trimmed();
            emit manual->anchorClicked(QUrl(match.captured(0).mid(2).chopped(1)));
            QVERIFY2(manual->toPlainText().startsWith(first), qPrintable(match.captured(0)));
            if (!match.captured(2).isEmpty())
                QCOMPARE(AnchorOf(heading()), match.captured(2));
        }
        QVERIFY(others >= 2);
    }

    // Leaving a flute that no flute file holds asks first: No keeps the window and the flute.
    void leavingUnsavedChangesAsks() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->show();
        QVERIFY(window->close());
        QVERIFY(bench.questions.isEmpty());
        window->show();
        FluteSettings changed = window->Settings();
        changed.celsius = 30;
        window->SetSettings(changed);
        bench.answer = false;
        QVERIFY(!window->close());
        QCOMPARE(bench.questions.size(), 1);
        QVERIFY2(bench.questions[0].startsWith("The flute has changes that no flute file holds"),
                 qPrintable(bench.questions[0]));
        QVERIFY(window->isVisible());
        // Opening another flute asks the same.
        QVERIFY(window->SaveFlute(bench.Path("kept.tolvane")));
        changed.celsius = 20;
        window->SetSettings(changed);
        QVERIFY(!window->OpenFlute(bench.Path("kept.tolvane")));
        QCOMPARE(bench.questions.size(), 2);
        QCOMPARE(window->Settings().celsius, 20.0);
        bench.answer = true;
        QVERIFY(window->OpenFlute(bench.Path("kept.tolvane")));
        QCOMPARE(window->Settings().celsius, 30.0);
        QVERIFY(window->close());
        QCOMPARE(bench.questions.size(), 3); // as opened: nothing more to ask
    }

    // A change of each setting redraws the views it affects.
    void aChangeRedrawsItsView_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("input");
        const char* inputs[] = {"length",     "coefficient", "temperature", "A4",
                                "gauge file", "holes",       "marks",       "humidity",
                                "utaguchi",   "step",        "paper"};
        const QList<std::pair<const char*, QList<int>>> rows = {
            {"bore", {0, 1, 4}},
            {"tuning", {0, 1, 2, 3, 4, 5, 7, 8}},
            {"where to ream", {0, 2, 5, 6}},
            {"sheet", {0, 1, 4, 5, 6, 9}},
            {"template", {0, 1, 5, 6, 10}}};
        for (int tab = 0; tab < int(rows.size()); ++tab)
            for (const int input : rows[tab].second)
                QTest::addRow("%s, %s", rows[tab].first, inputs[input]) << tab << input;
    }
    void aChangeRedrawsItsView() {
        QFETCH(int, tab);
        QFETCH(int, input);
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        bench.folder.write("holes.csv", kHoles);
        bench.folder.write("marks.csv", kMarks);
        const auto window = bench.Window();
        window->resize(1000, 700);
        window->show();
        // From 20 sun, where the coefficient scales the bore (at 18 sun it changes nothing).
        FluteSettings s = window->Settings();
        s.sun = 20;
        window->SetSettings(s);
        QTabWidget* tabs = window->findChild<QTabWidget*>();
        tabs->setCurrentIndex(tab);
        const QImage before = tabs->currentWidget()->grab().toImage();
        switch (input) {
        case 0:
            s.sun = 23;
            break;
        case 1:
            s.coefficient = 35;
            break;
        case 2:
            s.celsius = 10;
            break;
        case 3:
            s.a4 = 415;
            break;
        case 4:
            s.measuredPath = bench.Path("gauges.csv");
            s.lengthMm = 545.45;
            break;
        case 5:
            s.holesPath = bench.Path("holes.csv");
            s.lengthMm = 545.45;
            break;
        case 6:
            s.marksPath = bench.Path("marks.csv");
            break;
        case 7:
            s.humidity = 5;
            break;
        case 8:
            s.utaguchiK = 1.2;
            break;
        case 9:
            s.stepMm = 25;
            break;
        case 10:
            s.paper = "a3";
            break;
        }
        window->SetSettings(s);
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
        const QImage after = tabs->currentWidget()->grab().toImage();
        QVERIFY(after != before);
        // Drawn at the screen's own resolution, crisp on a scaled screen.
        QCOMPARE(after.size(), tabs->currentWidget()->size() * qApp->devicePixelRatio());
    }

    // The needle and the pitch trace are drawn at the screen's own resolution, as the chart
    // layer draws them into a picture of that many pixels, not a smaller picture scaled up; run
    // at the scales of 1, 1.25, 1.5 and 2.
    void listenPicturesAtTheScreensResolution() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* needle = window->findChild<NeedleView*>();
        auto* trace = window->findChild<PitchTraceWidget*>();
        QVERIFY(needle && trace);
        needle->SetReading({-12.0, -4.0, std::pair(-15.0, -9.0), QStringLiteral("F4 -12.0 c")});
        PitchTraceView view;
        for (int i = 0; i < 400; ++i)
            view.points.emplace_back(i * 0.02, -12 + 8 * std::sin(i * 0.02 * 2 * M_PI * 5.5));
        view.nowS = 8;
        view.keptS = std::pair(3.0, 6.0);
        trace->SetView(view);
        const double scale = qApp->devicePixelRatio();
        const auto compare = [&](QWidget* widget, const std::function<void(QPainter&)>& paint) {
            const QImage shown = widget->grab().toImage();
            QCOMPARE(shown.size(), widget->size() * scale);
            QImage expected(shown.size(), shown.format());
            expected.setDevicePixelRatio(scale);
            expected.fill(widget->palette().color(widget->backgroundRole()));
            QPainter painter(&expected);
            paint(painter);
            painter.end();
            QVERIFY2(shown == expected, widget->metaObject()->className());
        };
        compare(needle, [&](QPainter& painter) {
            PaintNeedle(painter, QRectF(needle->rect()), needle->Reading());
        });
        compare(trace, [&](QPainter& painter) {
            PaintPitchTrace(painter, QRectF(trace->rect()), trace->View());
        });
    }

    // With 23-sun gauge, holes and marks files open, the length changed to 18: no view shows
    // the 23-sun flute, print and save are off and write nothing, and the problems list names
    // each file, the gauge file with the way to mend it.
    void noViewShowsAnOlderFlute() {
        WorkbenchBench bench;
        const double length23 = PitchLengthMm(23);
        bench.folder.write("gauge23.csv", "position_mm,diameter_mm\n0,21\n350,19\n" +
                                              QByteArray::number(length23, 'f', 2) + ",20\n");
        QByteArray holes = "hole,position_mm,diameter_mm,chimney_mm\n";
        const double fromBottom[] = {0.214, 0.312, 0.403, 0.514, 0.575};
        for (int hole = 1; hole <= 5; ++hole)
            holes += QByteArray::number(hole) + ',' +
                     QByteArray::number(length23 * (1 - fromBottom[hole - 1]), 'f', 1) + ",10,9\n";
        bench.folder.write("holes23.csv", holes);
        bench.folder.write("marks23.csv", "position_mm,label\n650,node 5\n");
        const auto window = bench.Window();
        window->resize(1000, 700);
        window->show();
        FluteSettings s = window->Settings();
        s.sun = 23;
        window->SetSettings(s);
        window->OpenFiles(
            {bench.Path("gauge23.csv"), bench.Path("holes23.csv"), bench.Path("marks23.csv")});
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
        QTabWidget* tabs = window->findChild<QTabWidget*>();
        QVERIFY(window->findChild<BorePlotView*>()->Axes().has_value());

        s = window->Settings();
        s.sun = 18;
        window->SetSettings(s);
        QVERIFY(window->State().Blocked());
        QVERIFY(!window->findChild<BorePlotView*>()->Axes());
        for (int tab = 1; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            for (const PageView* view : tabs->currentWidget()->findChildren<PageView*>())
                QCOMPARE(view->Pages(), 0);
            if (auto* view = qobject_cast<PageView*>(tabs->currentWidget()))
                QCOMPARE(view->Pages(), 0);
        }
        // Hovering the empty bore tells no old readouts.
        tabs->setCurrentIndex(0);
        QWidget* bore = tabs->currentWidget();
        MoveMouse(*bore, bore->rect().center());
        QVERIFY(!window->statusBar()->currentMessage().contains("target"));
        for (const char* action : {"Save all", "Print the sheet", "Print the template"})
            QVERIFY2(!ActionNamed(*window, action)->isEnabled(), action);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(bench.folder.path("printed.pdf"));
        QVERIFY(!window->Print(WorkbenchWindow::Printed::Template, printer));
        QVERIFY(!QFileInfo::exists(bench.folder.path("printed.pdf")));
        QVERIFY(!window->SaveInto(bench.Path("out")));
        QVERIFY(!QFileInfo::exists(bench.folder.path("out")));
        const QString listed = ProblemsListed(*window);
        QVERIFY2(listed.contains(bench.folder.path("holes23.csv") + ": line 2: hole 1 of the "
                                                                    "18-sun flute"),
                 qPrintable(listed));
        QVERIFY2(listed.contains(bench.folder.path("marks23.csv") + ": line 2"),
                 qPrintable(listed));
        QVERIFY2(listed.contains(bench.folder.path("gauge23.csv") +
                                 ": line 4: 728.09 mm lies past the bottom end (545.45 mm) of "
                                 "the 18-sun bore") &&
                     listed.contains("(its header names position_mm)\n→ a 23-sun flute? "
                                     "Choose 23 sun, or give the flute's length"),
                 qPrintable(listed));
        QVERIFY(!AnErrorBoxIsOpen());
        // Mended, the 18-sun flute is shown and may be saved again.
        window->SetSettings(FluteSettings{});
        QVERIFY(!window->State().Blocked());
        QVERIFY(ActionNamed(*window, "Save all")->isEnabled());
    }

    // Saving writes, through the same batch, the very files tolvane-chart writes for the same
    // flute file; a second save asks before it replaces, lists the files, and says what it
    // wrote.
    void savesWhatTheCommandWrites() {
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        bench.folder.write("marks.csv", kMarks);
        const auto window = bench.Window();
        FluteSettings s = window->Settings();
        s.sun = 23;
        s.measuredPath = bench.Path("gauges.csv");
        s.marksPath = bench.Path("marks.csv");
        s.celsius = 20;
        s.humidity = 40;
        s.stepMm = 20;
        s.paper = "letter";
        window->SetSettings(s);
        QVERIFY(window->SaveFlute(bench.Path("flute.tolvane")));
        QCOMPARE(window->windowTitle(), QString("flute.tolvane — Tolvane workbench"));
        QVERIFY(window->SaveInto(bench.Path("window")));
        QVERIFY(bench.questions.isEmpty());
        QVERIFY2(window->statusBar()->currentMessage().startsWith("Wrote 10 files in "),
                 qPrintable(window->statusBar()->currentMessage()));
        const CommandResult command =
            Run({"--flute", bench.folder.path("flute.tolvane"), "--table", "--sheet", "--template",
                 "--tuning", "--sensitivity", "--output", bench.folder.path("command")},
                bench.folder.folder());
        QCOMPARE(command.status, 0);
        const QStringList files = TempFolder::EntriesOf(bench.folder.path("command"));
        QCOMPARE(TempFolder::EntriesOf(bench.folder.path("window")), QStringList(files)
                                                                         << "flute.tolvane");
        QCOMPARE(files.size(), 9);
        // The flute file saved with them opens the same flute, and the title names it.
        QCOMPARE(window->FlutePath(), bench.Path("window/flute.tolvane"));
        const auto reopened = bench.Window();
        reopened->OpenFiles({bench.Path("window/flute.tolvane")});
        FluteSettings again = reopened->Settings();
        for (std::string* path : FilePaths(again))
            if (!path->empty())
                *path = QFileInfo(QString::fromStdString(*path)).canonicalFilePath().toStdString();
        QVERIFY(again == window->Settings());
        static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
        for (const QString& name : files) {
            QString saved = QString::fromLatin1(bench.folder.read("window/" + name));
            QString written = QString::fromLatin1(bench.folder.read("command/" + name));
            QVERIFY2(saved.remove(date) == written.remove(date), qPrintable(name));
        }
        // The same again: asked first, with the files named, and nothing covers the question
        // while it is open (a real one stays open a while); No writes nothing.
        bool covered = false;
        bench.whileAsked = [&] {
            QTest::qWait(400);
            for (const QProgressDialog* progress : window->findChildren<QProgressDialog*>())
                covered = covered || progress->isVisible();
        };
        bench.folder.write("window/23-sheet.csv", "my own notes");
        bench.answer = false;
        QVERIFY(!window->SaveInto(bench.Path("window")));
        QCOMPARE(bench.questions.size(), 1);
        QVERIFY2(bench.questions[0].contains("holds 10 of these files") &&
                     bench.questions[0].contains("23-sheet.csv"),
                 qPrintable(bench.questions[0]));
        QCOMPARE(bench.folder.read("window/23-sheet.csv"), QByteArray("my own notes"));
        QVERIFY(!covered);
        bench.answer = true;
        QVERIFY(window->SaveInto(bench.Path("window")));
        QVERIFY(!covered);
        QVERIFY(window->statusBar()->currentMessage().contains("10 of them replaced"));
        QVERIFY(bench.folder.read("window/23-sheet.csv") != "my own notes");
    }

    // Save all waits for another run's hold on the folder off the window's thread: the window
    // goes on, the progress says why it waits, and Cancel leaves the folder as it was. The
    // question is asked once the folder is held, of the files there then: one the other run
    // named meanwhile is asked about, and kept on No; a folder removed while the question is
    // open is not made again.
    void saveAllWaitsForTheFolder() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        QVERIFY(QDir(bench.folder.folder()).mkdir("out"));
        const std::string out = bench.Path("out");
        auto other = std::make_optional<LockedFolder>(out);
        const auto progressDialog = [&]() -> QProgressDialog* {
            for (QProgressDialog* dialog : window->findChildren<QProgressDialog*>())
                if (dialog->isVisible())
                    return dialog;
            return nullptr;
        };
        const auto waiting = [&] {
            return progressDialog() &&
                   progressDialog()->labelText().startsWith("Waiting for another run");
        };
        bool waited = false;
        QTimer::singleShot(0, window.get(), [&] {
            [[maybe_unused]] const bool seen = QTest::qWaitFor(waiting);
            // The window's own events go on meanwhile.
            window->repaint();
            waited = waiting();
            if (progressDialog())
                progressDialog()->findChild<QPushButton*>()->click();
        });
        QVERIFY(!window->SaveInto(out));
        QVERIFY(waited);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Nothing was saved."));
        QCOMPARE(TempFolder::EntriesOf(bench.folder.path("out")), QStringList());

        // The other run names 18.bmp and lets the folder go while this one waits.
        bench.answer = false;
        QTimer::singleShot(0, window.get(), [&] {
            [[maybe_unused]] const bool seen = QTest::qWaitFor(waiting);
            bench.folder.write("out/18.bmp", "the other run's chart");
            other.reset();
        });
        QVERIFY(!window->SaveInto(out));
        QCOMPARE(bench.questions.size(), 1);
        QVERIFY2(bench.questions[0].contains("holds 1 of these files already:\n\n18.bmp"),
                 qPrintable(bench.questions[0]));
        QCOMPARE(bench.folder.read("out/18.bmp"), QByteArray("the other run's chart"));

        bench.answer = true;
        bench.whileAsked = [&] {
            QDir(bench.folder.path("out")).removeRecursively();
        };
        QVERIFY(!window->SaveInto(out));
        QCOMPARE(bench.told.size(), 1);
        QVERIFY2(bench.told[0].contains("its folder is no longer there"),
                 qPrintable(bench.told[0]));
        QVERIFY(!QFileInfo::exists(bench.folder.path("out")));
    }

    // Printed through the print path to a PDF as the dialog left the printer: only the pages of
    // its range, on its paper, the template tiled for it with its bar still 100 mm (1000 pixels
    // at 254 dpi), copies made where the printer cannot.
    void printsAsTheDialogSays_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("pixels");
        const int sheet = int(WorkbenchWindow::Printed::Sheet);
        const int fullSize = int(WorkbenchWindow::Printed::Template);
        // The 18-sun template on A4: 3 pages; on A3: 2.
        QTest::newRow("template, A4, all")
            << fullSize << int(QPageSize::A4) << 0 << 0 << 1 << 3 << QSize(2970, 2100);
        QTest::newRow("template, A3, page 2")
            << fullSize << int(QPageSize::A3) << 2 << 2 << 1 << 1 << QSize(4200, 2970);
        QTest::newRow("template, A4, pages 2-3, 2 copies")
            << fullSize << int(QPageSize::A4) << 2 << 3 << 2 << 4 << QSize(2970, 2100);
        QTest::newRow("sheet, A3, page 1")
            << sheet << int(QPageSize::A3) << 1 << 1 << 1 << 1 << QSize(2970, 4200);
    }
    void printsAsTheDialogSays() {
        QFETCH(int, what);
        QFETCH(int, paper);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(int, pages);
        QFETCH(QSize, pixels);
        WorkbenchBench bench;
        const auto window = bench.Window();
        const QString pdf = bench.folder.path("printed.pdf");
        bench.printChoices = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            const bool landscape = what == int(WorkbenchWindow::Printed::Template);
            printer.setPageLayout(QPageLayout(
                QPageSize(QPageSize::PageSizeId(paper)),
                landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            printer.setCopyCount(copies);
        };
        ActionNamed(*window, what == int(WorkbenchWindow::Printed::Sheet) ? "Print the sheet"
                                                                          : "Print the template")
            ->trigger();
        QVERIFY(bench.told.isEmpty());
        QCOMPARE(PdfPages(bench.folder.read("printed.pdf")), pages);
        const QImage page = RenderedPage(pdf, 1);
        if (page.isNull())
            QSKIP("pdftoppm is not installed");
        // Qt's papers are whole points: A3 is 842 × 1191, 4202 pixels to 420 mm.
        QVERIFY2(std::abs(page.width() - pixels.width()) <= 3 &&
                     std::abs(page.height() - pixels.height()) <= 3,
                 qPrintable(QString("%1 × %2").arg(page.width()).arg(page.height())));
        if (what == int(WorkbenchWindow::Printed::Template))
            QCOMPARE(LongestBlackBar(page).first, 1000);
    }

    // A remembered file that is gone is left out with a word in the status bar, and a file
    // problem is listed with its file and line; never an error box, and what the user chose
    // stays. FIFOs and devices are refused in words of their own, never waited on.
    void problemsAreToldInTheWindow() {
        WorkbenchBench bench;
        Remembered remembered;
        remembered.flute.sun = 23;
        remembered.flute.measuredPath = bench.Path("gone.csv");
        QVERIFY(QDir().mkpath(bench.folder.path("config")));
        bench.settings.Write(remembered);
        auto window = bench.Window();
        QVERIFY(!AnErrorBoxIsOpen());
        QCOMPARE(window->Settings().measuredPath, std::string());
        QCOMPARE(window->Settings().sun, 23);
        QVERIFY2(window->statusBar()->currentMessage().contains(bench.folder.path("gone.csv")),
                 qPrintable(window->statusBar()->currentMessage()));
        bench.folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,900,10,9\n");
        window->OpenFiles({bench.Path("holes.csv")});
        QVERIFY2(ProblemsListed(*window).startsWith(bench.folder.path("holes.csv") +
                                                    ": line 2: hole 1 of the 23-sun flute at "
                                                    "900.00 mm lies outside"),
                 qPrintable(ProblemsListed(*window)));
        QCOMPARE(window->Settings().holesPath, bench.Path("holes.csv"));
        QVERIFY(!AnErrorBoxIsOpen());
        // The file that failed is not offered again among the recent files.
        QMenu* recent = nullptr;
        for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
            if (action->menu())
                recent = action->menu();
        QVERIFY(recent->actions().isEmpty());
        QVERIFY(mkfifo(bench.folder.stdPath("fifo").c_str(), 0600) == 0);
        window->OpenFiles({bench.Path("fifo"), "/dev/zero", bench.Path("missing.csv")});
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.contains(bench.folder.path("fifo") +
                               " is not opened: a FIFO, a device or a socket, not a regular "
                               "file") &&
                     said.contains("/dev/zero is not opened: a FIFO, a device or a socket") &&
                     said.contains("missing.csv is not opened: "),
                 qPrintable(said));
    }

    // A file whose name is not UTF-8 opens as tolvane-chart reads it: its bytes kept, its name
    // shown escaped.
    void aNameThatIsNotUtf8Opens() {
        WorkbenchBench bench;
        const std::string name = std::string("gauge\xff\xfe.csv");
        bench.folder.writeRaw(name, kGauges);
        const auto window = bench.Window();
        window->OpenFiles({bench.folder.stdFolder() + name});
        QCOMPARE(window->Settings().measuredPath, bench.folder.stdFolder() + name);
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
        QVERIFY(window->State().inputs->measured.has_value());
        QVERIFY2(window->statusBar()->currentMessage().contains("gauge\\xFF\\xFE.csv"),
                 qPrintable(window->statusBar()->currentMessage()));
    }

    // An open gauge file can always be read again, and a change on disk is told: reloading
    // reads it again, a file that then fails can be reloaded once mended, and no gauge file
    // leaves nothing to reload.
    void anOpenGaugeFileCanBeReloaded() {
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        const auto window = bench.Window();
        QAction* reload = nullptr;
        for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
            if (action->shortcut() == QKeySequence(QKeySequence::Refresh))
                reload = action;
        QVERIFY(reload && !reload->isEnabled());
        window->OpenFiles({bench.Path("gauges.csv")});
        QVERIFY(reload->isEnabled());
        bench.folder.write("gauges.csv", "position_mm,diameter_mm\n0,20\n545.45,x\n");
        QTRY_VERIFY(
            window->statusBar()->currentMessage().contains(bench.folder.path("gauges.csv")));
        reload->trigger();
        QVERIFY(window->State().Blocked());
        QVERIFY2(window->State().Reason().startsWith(bench.folder.path("gauges.csv") + ": line 3"),
                 qPrintable(window->State().Reason()));
        QVERIFY(reload->isEnabled());
        bench.folder.write("gauges.csv", kGauges);
        reload->trigger();
        QVERIFY2(!window->State().Blocked(), qPrintable(window->State().Reason()));
        FluteSettings settings = window->Settings();
        settings.measuredPath.clear();
        window->SetSettings(settings);
        QVERIFY(!reload->isEnabled());
    }

    // Hovering a bar of the tuning tells its note: the rows of the page by place.
    void theTuningsBarsByPlace() {
        TuningPage page;
        static const Fingering ro{"ro", {}, 0, 0};
        for (int i = 0; i < 20; ++i) { // ten fingerings, two pages
            TuningRow row;
            row.fingering = &ro;
            row.registerNumber = 1 + i % 2;
            row.note = 62;
            row.targetHz = row.hz.emplace(293.66);
            page.rows.push_back(row);
        }
        // Rows of 28 points from 175, a fingering's two and a gap in 70; eight a page.
        QCOMPARE(TuningRowAt(page, 0, QPointF(300, 180)), std::optional<std::size_t>(0));
        QCOMPARE(TuningRowAt(page, 0, QPointF(300, 210)), std::optional<std::size_t>(1));
        QCOMPARE(TuningRowAt(page, 0, QPointF(300, 250)), std::optional<std::size_t>(2));
        QCOMPARE(TuningRowAt(page, 0, QPointF(300, 238)), std::optional<std::size_t>());
        QCOMPARE(TuningRowAt(page, 1, QPointF(300, 180)), std::optional<std::size_t>(16));
        QCOMPARE(TuningRowAt(page, 1, QPointF(300, 250)), std::optional<std::size_t>(18));
        QCOMPARE(TuningRowAt(page, 1, QPointF(300, 320)), std::optional<std::size_t>());
        QCOMPARE(TuningRowAt(page, 0, QPointF(20, 180)), std::optional<std::size_t>());
    }

    // The tuning is a table too, whose chosen cells copy as tab-separated text.
    void theTuningAsATable() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->findChild<QTabWidget*>()->setCurrentIndex(WorkbenchWindow::TuningTab);
        TuningTable* table = window->findChild<TuningTable*>();
        QCOMPARE(table->rowCount(), 10); // five fingerings, otsu and kan
        QCOMPARE(table->item(0, 0)->text(), QString("ro"));
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
        QCOMPARE(table->ChosenText(),
                 QString("Fingering\tRegister\tTarget\nro\totsu\tD4\nro\tkan\tD5\n"));
        // With played notes, what each played and its held-out error, as the CSV has them.
        bench.folder.write("played.csv", "fingering,register,hz\nro,1,290\ntsu,1,338\nre,1,"
                                         "380\nchi,1,428\nro,2,592\n");
        FluteSettings settings = window->Settings();
        settings.playedPath = bench.Path("played.csv");
        window->SetSettings(settings);
        QTRY_VERIFY_WITH_TIMEOUT(!window->State().Blocked(), 10000);
        table = window->findChild<TuningTable*>();
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers << table->horizontalHeaderItem(column)->text();
        QVERIFY2(headers.mid(headers.size() - 3) ==
                     QStringList({"Played Hz", "Played cents", "Held out, c"}),
                 qPrintable(headers.join(", ")));
        const int last = table->columnCount() - 1;
        QCOMPARE(table->item(0, last - 2)->text(), QString("290.00"));
        QVERIFY2(!table->item(0, last)->text().isEmpty(), "ro's held-out error");
        QVERIFY(table->item(8, last - 2)->text().isEmpty()); // ri was not played
        // The panel's k, left to its default, is the one the notes calibrate, as the pages say.
        const double k = window->State().inputs->acoustics->Played().utaguchiK;
        QVERIFY(std::abs(k - 2.7757) > 0.01);
        QCOMPARE(window->findChild<QDoubleSpinBox*>("utaguchiK")->value(),
                 std::round(k * 1e4) / 1e4);
    }

    // The place under the mouse on the bore is told from both ends with its target, measured
    // diameter and difference; off the plot, nothing.
    void hoveringTheBoreTellsThePlace() {
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("gauges.csv")});
        window->resize(1000, 700);
        window->show();
        QWidget* bore = window->findChild<QTabWidget*>()->currentWidget();
        MoveMouse(*bore, bore->rect().center());
        const QRegularExpression told(
            QStringLiteral("^([0-9.]+) mm from the top end, ([0-9.]+) mm from the bottom end "
                           "\\(([0-9.]+) on the bore chart's scale\\): target ([0-9.]+) mm, "
                           "measured ([0-9.]+) mm, difference (-?[0-9.]+) mm$"));
        const QRegularExpressionMatch match = told.match(window->statusBar()->currentMessage());
        QVERIFY2(match.hasMatch(), qPrintable(window->statusBar()->currentMessage()));
        const double mm = match.captured(1).toDouble();
        QVERIFY(mm > 100 && mm < 450); // the middle of the view is about the middle of the bore
        QVERIFY(std::abs(mm + match.captured(2).toDouble() - 545.45) <= 0.011);
        QVERIFY(std::abs(match.captured(5).toDouble() - match.captured(4).toDouble() -
                         match.captured(6).toDouble()) <= 0.011);
        MoveMouse(*bore, QPoint(2, 2));
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // Zooming changes the axes' ranges and draws them again; dragging pans, a double click
    // shows the whole bore. A page turns by a notch of the wheel, added up from a touchpad's
    // small turns, never by a sideways one.
    void zoomPanAndTurn() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->resize(1000, 700);
        window->show();
        auto* bore = window->findChild<BorePlotView*>();
        const BorePlotView::Range whole = bore->Shown();
        QCOMPARE(whole, bore->Whole());
        const QImage before = bore->grab().toImage();
        const PlotAxes axes = *bore->Axes();
        const QPoint middle(int((axes.plotLeft + axes.plotWidth / 2) * bore->logicalDpiX() / 72),
                            int((axes.plotTop + axes.plotHeight / 2) * bore->logicalDpiX() / 72));
        Wheel(*bore, middle, QPoint(0, 360));
        const BorePlotView::Range zoomed = bore->Shown();
        QVERIFY(zoomed.right - zoomed.left < (whole.right - whole.left) * 0.6);
        QVERIFY(zoomed.left > whole.left && zoomed.right < whole.right);
        QVERIFY(bore->Axes()->positionTick < axes.positionTick);
        QVERIFY(bore->grab().toImage() != before);
        QTest::mousePress(bore, Qt::LeftButton, {}, middle);
        MoveMouse(*bore, middle + QPoint(100, 0));
        QTest::mouseRelease(bore, Qt::LeftButton, {}, middle + QPoint(100, 0));
        QVERIFY(bore->Shown().left < zoomed.left);
        QCOMPARE(bore->Shown().right - bore->Shown().left, zoomed.right - zoomed.left);
        QTest::mouseDClick(bore, Qt::LeftButton, {}, middle);
        QCOMPARE(bore->Shown(), whole);

        auto* tabs = window->findChild<QTabWidget*>();
        tabs->setCurrentIndex(WorkbenchWindow::TemplateTab);
        auto* pages = qobject_cast<PageView*>(tabs->currentWidget());
        QCOMPARE(pages->Pages(), 3);
        Wheel(*pages, QPoint(50, 50), QPoint(-120, 0));
        QCOMPARE(pages->Page(), 0);
        for (int i = 0; i < 3; ++i)
            Wheel(*pages, QPoint(50, 50), QPoint(0, -40), QPoint(0, -10));
        QCOMPARE(pages->Page(), 1);
        Wheel(*pages, QPoint(50, 50), QPoint(0, 120));
        QCOMPARE(pages->Page(), 0);
    }

    // Every setting is reached with Tab, in the panel's order, and then the views; a number left
    // to its default (the pitch length, the calibrated k, the scaled outer diameter) is passed
    // by until its check box is cleared.
    void everySettingIsReachedWithTab() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget* first = window->findChild<InputPanel*>()->findChild<QComboBox*>();
        first->setFocus();
        QStringList reached;
        QWidget* focus = first;
        for (int i = 0; i < 60 && !qobject_cast<QTabBar*>(focus); ++i) {
            reached << (qobject_cast<QAbstractButton*>(focus) && !focus->toolTip().isEmpty()
                            ? QStringLiteral("button ") + focus->toolTip()
                            : QString::fromLatin1(focus->metaObject()->className()));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        QVERIFY2(qobject_cast<QTabBar*>(focus), qPrintable(reached.join(" | ")));
        QStringList settings = reached;
        settings.removeIf([](const QString& name) { return name == "QLineEdit"; });
        const QStringList expected = {
            "QComboBox",
            "QSpinBox",
            "button Choose a reference profile",
            "button Use the program's own",
            "QCheckBox",
            "button The flute length at which ro plays its note, as the tuning finds it",
            "button Choose the gauge file of a measured bore",
            "button Use none",
            "button Choose a holes file",
            "button Use the default holes",
            "button Choose a fingerings file",
            "button Use the default fingerings",
            "button Choose a marks file",
            "button Use none",
            "button Choose the notes the flute played (fingering, register, hz or recording)",
            "button Use none: the model alone",
            "button Choose more notes the flute played, to check the calibration by, not to fit it",
            "button Use none",
            "QDoubleSpinBox",
            "QDoubleSpinBox",
            "QDoubleSpinBox",
            "QCheckBox",
            "QCheckBox",
            "QDoubleSpinBox",
            "QDoubleSpinBox",
            "QComboBox"};
        QCOMPARE(settings, expected);
    }

    // With a dark palette the panel's texts are light on dark, and the pages still white paper.
    void readableWithADarkPalette() {
        const QPalette before = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->resize(1000, 700);
        window->show();
        QTabWidget* tabs = window->findChild<QTabWidget*>();
        tabs->setCurrentIndex(WorkbenchWindow::SheetTab);
        const QImage label =
            window->findChild<InputPanel*>()->findChildren<QLabel*>().first()->grab().toImage();
        const QImage sheet = tabs->currentWidget()->grab().toImage();
        QApplication::setPalette(before);
        int lightest = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                lightest = std::max(lightest, qGray(label.pixel(x, y)));
        QVERIFY(qGray(label.pixel(0, 0)) < 60 && lightest > 180);
        // Down the middle: the dark window, then the page's white top margin.
        int y = 0;
        while (y < sheet.height() && qGray(sheet.pixel(sheet.width() / 2, y)) < 60)
            ++y;
        QVERIFY(y > 0);
        QCOMPARE(sheet.pixelColor(sheet.width() / 2, y + 2), QColor(Qt::white));
    }

    // A reference profile made from the measured flute asks before it replaces one.
    void makesAReferenceProfile() {
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("gauges.csv")});
        QVERIFY(QDir().mkpath(bench.folder.path("made")));
        bench.chosenFolder = bench.folder.path("made");
        ActionNamed(*window, "reference profile")->trigger();
        QVERIFY(bench.questions.isEmpty());
        QVERIFY(QFileInfo::exists(bench.folder.path("made/18sun.txt")));
        bench.folder.write("made/18sun.txt", "mine");
        ActionNamed(*window, "reference profile")->trigger();
        QCOMPARE(bench.questions.size(), 1);
        QVERIFY(bench.folder.read("made/18sun.txt") != "mine");
    }

    // "Cut to pitch" sets the flute length at which ro plays its note.
    void cutsToPitch() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == "Cut to pitch")
                button->click();
        const std::optional<double> length = window->Settings().lengthMm;
        QVERIFY(length.has_value());
        // The default 18-sun flute plays ro within a few per cent of its pitch length.
        QVERIFY2(std::abs(*length / PitchLengthMm(18) - 1) < 0.06,
                 qPrintable(QString::number(*length)));
        const CommandResult command =
            Run({"--tune-length", "--length", "18"}, bench.folder.folder());
        QVERIFY2(command.out.contains(QString::number(*length, 'f', 1) + " mm"),
                 qPrintable(command.out));
    }
};

TOLVANE_GUI_TEST_MAIN(WorkbenchWindowTest)
#include "tst_workbenchwindow.moc"
