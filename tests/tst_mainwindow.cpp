#include "app/CoefficientText.h"
#include "app/ErrorReporting.h"
#include "chart/SunItems.h"
#include "tests/ChartFixture.h"
#include "tests/GuiTestMain.h"
#include "tests/WindowFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <climits>
#include <random>

using namespace tolvane;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window as laid out: a fixed client area of 1016 × 600 holding the 1010 × 541 chart,
    // every control inside it and none over another, every text wholly shown, and the 18 length
    // items in nine columns of two, filled column by column.
    // The window's texts are drawn in the Japanese Gothic fonts it asks for, 12 pixels high, and
    // none of them lacks a glyph: the items in the fixed-pitch one, the chart in the
    // proportional one (IPAGothic and IPAPGothic here, MS Gothic and MS PGothic where installed).
    void everyTextHasItsGlyphs() {
        WindowFixture app;
        TMain& w = *app.window;
        QString items = w.grpSun->title();
        for (int i = 0; i < w.grpSun->count(); ++i)
            items += w.grpSun->item(i)->text();
        const QList<std::tuple<QFont, QString, bool>> texts{
            {w.grpSun->item(0)->font(), items, false},
            {w.img->chart().canvas().font(),
             SunItemTexts().join(QString()) + QStringLiteral("寸 Tolvane"), true}};
        for (const auto& [font, text, proportional] : texts) {
            const QFontInfo info(font);
            QVERIFY2(info.family().contains(QLatin1String("Gothic")) &&
                         info.family().contains(QLatin1String("PGothic")) == proportional,
                     qPrintable(info.family()));
            QCOMPARE(info.pixelSize(), 12);
            const QFontMetrics metrics(font);
            for (const QChar c : text)
                QVERIFY2(metrics.inFont(c), qPrintable(info.family() + ": " + c));
        }
    }

    // The window program tells its usage and version without a window, and takes no option
    // for a profile's name: an unknown one is refused, never opened as a file.
    void theProgramsOwnOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "usage: tolvane [PROFILE]\n";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "usage: tolvane [PROFILE]\n";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tolvane ";
        QTest::newRow("an unknown option")
            << QStringList{"--profile"} << 2 << "tolvane: unknown option '--profile'\n";
    }
    void theProgramsOwnOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(TOLVANE_PATH, arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), status);
        const QString output = QString::fromUtf8(status == 0 ? process.readAllStandardOutput()
                                                             : process.readAllStandardError());
        // Standard error may hold Qt's own words about the environment before the program's.
        QVERIFY2(status == 0 ? output.startsWith(said) : output.contains(said), qPrintable(output));
    }

    void windowLayout() {
        WindowFixture app;
        TMain& w = *app.window;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Tolvane Ver.3"));
        QCOMPARE(w.size(), QSize(1016, 600));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.img->size(), QSize(1010, 541));

        const QList<QWidget*> controls{w.grpSun, w.spnRatKei, w.btnSaveImg, w.img};
        for (QWidget* control : controls) {
            QVERIFY2(w.rect().contains(control->geometry()), control->metaObject()->className());
            for (QWidget* other : controls)
                QVERIFY(control == other || !control->geometry().intersects(other->geometry()));
        }
        QVERIFY(w.btnSaveImg->sizeHint().width() <= w.btnSaveImg->width());
        QCOMPARE(w.btnSaveImg->text(), QStringLiteral("画像保存"));
        QCOMPARE(w.grpSun->title(), QStringLiteral("寸"));
        QCOMPARE(w.spnRatKei->text(), QStringLiteral("25"));

        QCOMPARE(w.grpSun->count(), 18);
        QCOMPARE(w.grpSun->ItemIndex(), 8);
        QCOMPARE(w.grpSun->item(8)->text(), QStringLiteral("18(D)　 "));
        for (int i = 0; i < 18; ++i) {
            QRadioButton* item = w.grpSun->item(i);
            QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
            QVERIFY(w.grpSun->rect().contains(item->geometry()));
            const int column = i / 2, row = i % 2;
            QCOMPARE(item->x(), w.grpSun->item(row)->x() +
                                    column * (w.grpSun->item(2)->x() - w.grpSun->item(0)->x()));
            QCOMPARE(item->y(), w.grpSun->item(row)->y());
        }
        QVERIFY(w.grpSun->item(1)->y() >= w.grpSun->item(0)->geometry().bottom());
        QVERIFY(app.errors.isEmpty());
    }

    // Tab moves the focus through the length items, the coefficient box and the save button,
    // in that order and round again; Shift+Tab goes back. (The image takes no focus.)
    void tabOrder() {
        WindowFixture app;
        TMain& w = *app.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* item = w.grpSun->item(8);
        item->setFocus();
        QCOMPARE(QApplication::focusWidget(), item);
        const QList<QWidget*> forward{app.editor(), w.btnSaveImg, item};
        for (QWidget* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        const QList<QWidget*> backward{w.btnSaveImg, app.editor(), item};
        for (QWidget* next : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void startsOnTheFinished18SunChart() {
        WindowFixture app;
        QCOMPARE(app.window->Sun(), 18);
        QCOMPARE(app.window->Ratio(), 1.025);
        COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), 18, 25));
        QVERIFY(QFile::exists(app.folder.path("18sun.txt")));
    }

    // Whatever the sequence of changes, the chart ends as a fresh drawing of the final state.
    void randomChangesLeaveOnlyTheFinalCurve() {
        WindowFixture app;
        std::mt19937 random(20261215);
        std::uniform_int_distribution<int> sun(10, 27), coefficient(10, 40), kind(0, 2);
        for (int i = 0; i < 300; ++i) {
            switch (kind(random)) {
            case 0:
                app.chooseSun(sun(random));
                break;
            case 1:
                app.window->spnRatKei->SetValue(coefficient(random));
                break;
            default:
                QTest::mouseClick(random() % 2 ? app.window->spnRatKei->upButton()
                                               : app.window->spnRatKei->downButton(),
                                  Qt::LeftButton);
            }
        }
        const int finalSun = app.window->grpSun->ItemIndex() + 10;
        QCOMPARE(app.window->Sun(), finalSun);
        COMPARE_IMAGES(app.chart(),
                       FreshChart(DefaultBore(), finalSun, app.window->spnRatKei->Value()));
    }

    void changeSequences_data() {
        QTest::addColumn<QList<int>>("suns");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("lowestLabel");
        QTest::newRow("27 then 10") << QList<int>{27, 10} << 25 << 1.033 << 10;
        QTest::newRow("25 to 26 at 18") << QList<int>{} << 26 << 1.026 << 14;
        QTest::newRow("25 to 40 at 27") << QList<int>{27} << 40 << 1.031 << 20;
        QTest::newRow("back to 18") << QList<int>{27, 10, 23, 18} << 37 << 1.037 << 14;
    }
    void changeSequences() {
        QFETCH(QList<int>, suns);
        QFETCH(int, coefficient);
        QFETCH(double, ratio);
        QFETCH(int, lowestLabel);
        WindowFixture app;
        for (int sun : suns)
            app.chooseSun(sun);
        app.window->spnRatKei->SetValue(coefficient);
        const int sun = suns.isEmpty() ? 18 : suns.last();
        QCOMPARE(app.window->Sun(), sun);
        QCOMPARE(app.window->Ratio(), ratio);
        QCOMPARE(*ComputeCurve(DefaultBore(), ratio, sun).base + 1, lowestLabel);
        COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), sun, coefficient));
        if (sun == 18)
            COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), 18, 25));
    }

    // A first drawing writes each label on a box exactly as wide as a plain opaque text: no
    // grid dot, dotted line or curve pixel beside it is hidden.
    void firstLabelsAreAsWideAsTheirText() {
        WindowFixture app;
        app.chooseSun(19);
        QImage expected = NewChartImage();
        ChartCanvas canvas(expected, ProportionalJapaneseFont());
        DrawGrid(canvas);
        const Curve curve = ComputeCurve(DefaultBore(), GetDiameterRatio(25, 19), 19);
        canvas.SetPen(0xffffffff, ChartCanvas::PenMode::Xor);
        canvas.MoveTo(curve.points->front().x, curve.points->front().y);
        for (const ChartPoint& point : *curve.points)
            canvas.LineTo(point.x, point.y);
        for (int i = 1; i <= 8; ++i) {
            const QString label = QString::number(*curve.base + i);
            canvas.TextOut(0, 535 - 60 * i, label);
            canvas.TextOut(998, 535 - 60 * i, label);
        }
        DrawTitle(canvas, SunItemText(19));
        COMPARE_IMAGES(app.chart(), expected);
    }

    // A label box is as wide as the label now written: whatever a wider label covered before,
    // a coefficient typed large for a moment or "10" where "9" now stands, is background and
    // curve again, and the chart is the fresh chart of its state.
    void noLabelLeavesItsBoxBehind_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("three digits, then 25") << 23 << QStringList{"999", "25"} << 25;
        QTest::newRow("five digits, then 25") << 23 << QStringList{"10000", "25"} << 25;
        QTest::newRow("ten digits, then 25") << 23 << QStringList{"2000000000", "25"} << 25;
        QTest::newRow("corrected to 40 on leaving") << 23 << QStringList{"999", ""} << 40;
        QTest::newRow("9 where 10 stood") << 10 << QStringList{"25", "30"} << 30;
        QTest::newRow("10 where 9 stood, and back") << 10 << QStringList{"40", "25", "31"} << 31;
    }
    void noLabelLeavesItsBoxBehind() {
        QFETCH(int, sun);
        QFETCH(QStringList, typed);
        QFETCH(int, coefficient);
        WindowFixture app;
        app.chooseSun(sun);
        for (const QString& text : typed) {
            if (text.isEmpty())
                app.leaveCoefficientBox();
            else
                app.typeCoefficient(text);
        }
        QCOMPARE(app.window->spnRatKei->Value(), coefficient);
        COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), sun, coefficient));
    }

    // With a profile whose curve crosses the title line, a change of coefficient leaves the
    // title as clean as a fresh drawing.
    void theTitleReadsCleanAfterEveryChange() {
        WindowFixture app(false);
        ProfileValues values = DefaultProfile();
        for (int line = 11; line <= 28; ++line)
            values[line - 1] = 12.20;
        app.folder.write("18sun.txt", QByteArray::fromStdString(FormatProfile(values)));
        app.start();
        const Bore bore = BoreFromProfile(values);
        app.chooseSun(13);
        // The curve on the chart crosses the title's boxes.
        QImage curveAlone = NewChartImage();
        ChartCanvas canvas(curveAlone, ProportionalJapaneseFont());
        DrawCurve(canvas, bore, GetDiameterRatio(25, 13), 13);
        const QRect title(130, 504, 300, QFontMetrics(ProportionalJapaneseFont()).height());
        QVERIFY(curveAlone.copy(title) != NewChartImage().copy(title));

        app.window->spnRatKei->SetValue(26);
        COMPARE_IMAGES(app.chart(), FreshChart(bore, 13, 26));
    }

    // The window shows the chart after every change: what the screen holds of the image control
    // is the chart image.
    void theScreenShowsEveryChange_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("start-up") << 18 << 25;
        QTest::newRow("another length") << 23 << 25;
        QTest::newRow("another coefficient") << 23 << 40;
    }
    void theScreenShowsEveryChange() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        WindowFixture app;
        app.chooseSun(sun);
        app.window->spnRatKei->SetValue(coefficient);
        QCoreApplication::processEvents();
        const QImage screen = app.window->screen()
                                  ->grabWindow(app.window->winId(), app.window->img->x(),
                                               app.window->img->y(), 1010, 541)
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        COMPARE_IMAGES(screen, app.chart());
        COMPARE_IMAGES(screen, FreshChart(DefaultBore(), sun, coefficient));
    }

    void clickingTheChosenItemAgainDrawsNothing() {
        WindowFixture app;
        QSignalSpy clicks(app.window->grpSun, &SunRadioGroup::Clicked);
        app.chooseSun(18);
        QCOMPARE(clicks.count(), 0);
        app.chooseSun(23);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(app.window->Sun(), 23);
        QCOMPARE(app.window->Ratio(), 1.02);
    }

    void coefficientTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<std::int32_t>>("value");
        const std::optional<std::int32_t> none;
        QTest::newRow("decimal") << "25" << std::optional<std::int32_t>(25);
        QTest::newRow("leading spaces") << "  7" << std::optional<std::int32_t>(7);
        QTest::newRow("plus sign") << "+30" << std::optional<std::int32_t>(30);
        QTest::newRow("minus sign") << "-5" << std::optional<std::int32_t>(-5);
        QTest::newRow("dollar hex") << "$1A" << std::optional<std::int32_t>(26);
        QTest::newRow("x hex") << "x1f" << std::optional<std::int32_t>(31);
        QTest::newRow("0X hex") << "0X28" << std::optional<std::int32_t>(40);
        QTest::newRow("32-bit pattern") << "$FFFFFFFF" << std::optional<std::int32_t>(-1);
        QTest::newRow("largest") << "$7FFFFFFF" << std::optional<std::int32_t>(INT_MAX);
        QTest::newRow("smallest") << "-2147483648" << std::optional<std::int32_t>(INT_MIN);
        QTest::newRow("too large") << "2147483648" << none;
        QTest::newRow("far too large") << "99999999999" << none;
        QTest::newRow("hex too long") << "$100000000" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("lone minus") << "-" << none;
        QTest::newRow("prefix only") << "0x" << none;
        QTest::newRow("signed hex") << "-$10" << none;
        QTest::newRow("fraction") << "2.5" << none;
        QTest::newRow("trailing space") << "25 " << none;
        QTest::newRow("trailing letter") << "25a" << none;
        QTest::newRow("full-width digits") << "２５" << none;
    }
    void coefficientTexts() {
        QFETCH(QString, text);
        QFETCH(std::optional<std::int32_t>, value);
        QCOMPARE(ParseCoefficientText(text), value);
    }

    // What typing (or pasting) into the box does: the value read at once, then on leaving the
    // box. A text that is not a number counts as 10 and, on leaving, shows 10, with no change
    // reported: the chart is already drawn for 10.
    void typingAndLeavingTheBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("changes");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("textAfterLeaving");
        QTest::addColumn<bool>("changeOnLeaving");
        QTest::addColumn<double>("ratioAfterLeaving");
        QTest::newRow("3 then clamped up") << "3" << false << 1 << 1.003 << "10" << true << 1.010;
        QTest::newRow("400 then clamped down")
            << "400" << false << 3 << 1.400 << "40" << true << 1.040;
        QTest::newRow("in range") << "33" << false << 2 << 1.033 << "33" << false << 1.033;
        QTest::newRow("minus alone reads as 10")
            << "-" << false << 1 << 1.010 << "10" << false << 1.010;
        QTest::newRow("a fraction reads as 10")
            << "25.5" << false << 4 << 1.010 << "10" << false << 1.010;
        QTest::newRow("letters are refused")
            << "$1F" << false << 1 << 1.001 << "10" << true << 1.010;
        QTest::newRow("pasted with a space")
            << "30 " << true << 1 << 1.010 << "10" << false << 1.010;
        QTest::newRow("pasted beyond 32 bits")
            << "99999999999" << true << 1 << 1.010 << "10" << false << 1.010;
    }
    void typingAndLeavingTheBox() {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(int, changes);
        QFETCH(double, ratio);
        QFETCH(QString, textAfterLeaving);
        QFETCH(bool, changeOnLeaving);
        QFETCH(double, ratioAfterLeaving);
        // The ratios above are those of 18 sun, where every coefficient draws the same chart; the
        // test runs at 23 sun, where the same coefficient gives a ratio 0.005 lower.
        const auto at23 = [](double ratioAt18) {
            return ratioAt18 - 0.005;
        };
        WindowFixture app;
        app.chooseSun(23);
        app.typeCoefficient(QString());
        QCOMPARE(app.window->Ratio(), at23(1.010)); // an empty box counts as 10
        QSignalSpy spy(app.window->spnRatKei, &CoefficientSpinEdit::Changed);
        if (pasted)
            app.editor()->insert(typed);
        else
            QTest::keyClicks(app.editor(), typed);
        QCOMPARE(spy.count(), changes);
        QCOMPARE(app.window->Ratio(), at23(ratio));
        app.leaveCoefficientBox();
        QCOMPARE(app.window->spnRatKei->text(), textAfterLeaving);
        QCOMPARE(app.window->Ratio(), at23(ratioAfterLeaving));
        QCOMPARE(spy.count(), changes + (changeOnLeaving ? 1 : 0));
        COMPARE_IMAGES(app.chart(),
                       FreshChart(DefaultBore(), 23, qRound((ratioAfterLeaving - 1) * 1000)));
    }

    // Closing the window while the box holds an out-of-range number corrects the text as the
    // box loses the focus; no handler may run on the window being destroyed.
    void closingWithAnUncorrectedNumber() {
        WindowFixture app;
        app.typeCoefficient(QStringLiteral("3"));
        QCOMPARE(app.window->Ratio(), 1.003);
        app.window.reset();
        QVERIFY(app.errors.isEmpty());
    }

    void refusedKeysBeepAndChangeNothing() {
        WindowFixture app;
        app.editor()->setFocus();
        QSignalSpy spy(app.window->spnRatKei, &CoefficientSpinEdit::Changed);
        QTest::keyClick(app.editor(), Qt::Key_A);
        QTest::keyClick(app.editor(), Qt::Key_Return);
        QTest::keyClick(app.editor(), Qt::Key_Space);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(app.window->spnRatKei->text(), QStringLiteral("25"));
        // Pasted text is not filtered.
        app.editor()->selectAll();
        app.editor()->insert(QStringLiteral("$1E"));
        QCOMPARE(app.window->spnRatKei->Value(), 30);
        QCOMPARE(spy.count(), 1);
    }

    // Text an input method commits is filtered like typed keys; refused characters (full-width
    // digits, letters) do not enter the box.
    void inputMethodTextIsFiltered_data() {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("text");
        QTest::newRow("full-width digits") << "２５"
                                           << "";
        QTest::newRow("letters among digits") << "3a3"
                                              << "33";
        QTest::newRow("digits") << "31"
                                << "31";
    }
    void inputMethodTextIsFiltered() {
        QFETCH(QString, committed);
        QFETCH(QString, text);
        WindowFixture app;
        app.typeCoefficient(QString());
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(app.editor(), &event);
        QCOMPARE(app.window->spnRatKei->text(), text);
        QVERIFY(!app.editor()->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // The number is corrected only when the focus moves to another control: not for the box's
    // own context menu, nor for a switch to another application and back.
    void onlyRealFocusMovesCorrectTheNumber() {
        WindowFixture app;
        app.typeCoefficient(QStringLiteral("3"));
        for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, reason);
            QApplication::sendEvent(app.editor(), &out);
            QCOMPARE(app.window->spnRatKei->text(), QStringLiteral("3"));
            QCOMPARE(app.window->Ratio(), 1.003);
        }
        app.leaveCoefficientBox();
        QCOMPARE(app.window->spnRatKei->text(), QStringLiteral("10"));
        QCOMPARE(app.window->Ratio(), 1.010);
    }

    // The focused save button saves with Space, Return and Enter.
    void saveButtonClicksFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void saveButtonClicksFromTheKeyboard() {
        QFETCH(int, key);
        WindowFixture app;
        {
            const InFolder saving(app.folder.folder());
            app.window->btnSaveImg->setFocus();
            QTest::keyClick(app.window->btnSaveImg, Qt::Key(key));
        }
        QVERIFY(app.errors.isEmpty());
        QCOMPARE(app.folder.entries(), (QStringList{"18.bmp", "18sun.txt"}));
    }

    void arrowsStepWithinTheRange_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "25" << int(Qt::Key_Up) << "26";
        QTest::newRow("down") << "25" << int(Qt::Key_Down) << "24";
        QTest::newRow("up at the top") << "40" << int(Qt::Key_Up) << "40";
        QTest::newRow("down at the bottom") << "10" << int(Qt::Key_Down) << "10";
        QTest::newRow("up from a word") << "-" << int(Qt::Key_Up) << "11";
        QTest::newRow("down from a word") << "-" << int(Qt::Key_Down) << "10";
        QTest::newRow("up from below the range") << "3" << int(Qt::Key_Up) << "10";
        QTest::newRow("down from above the range") << "400" << int(Qt::Key_Down) << "40";
        QTest::newRow("up from a huge number") << "$7FFFFFFF" << int(Qt::Key_Up) << "40";
    }
    void arrowsStepWithinTheRange() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, after);
        WindowFixture app;
        app.editor()->setText(start);
        QSignalSpy spy(app.window->spnRatKei, &CoefficientSpinEdit::Changed);
        QTest::keyClick(app.editor(), Qt::Key(key));
        QCOMPARE(app.window->spnRatKei->text(), after);
        QCOMPARE(spy.count(), start == after ? 0 : 1);
        QTest::mouseClick(key == Qt::Key_Up ? app.window->spnRatKei->upButton()
                                            : app.window->spnRatKei->downButton(),
                          Qt::LeftButton);
        const int stepped = std::clamp(after.toInt() + (key == Qt::Key_Up ? 1 : -1), 10, 40);
        QCOMPARE(app.window->spnRatKei->text(), QString::number(stepped));
    }

    // A click steps once, on release; held down, the arrow steps again after a delay of 400 ms,
    // then every 100 ms. The times are the buttons' own settings, which Qt's repeat timer keeps;
    // what the test watches is that held arrows step, one coefficient at a time, with the chart
    // following, whatever the clock does.
    void heldArrowsRepeat_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }
    void heldArrowsRepeat() {
        QFETCH(bool, up);
        WindowFixture app;
        app.chooseSun(23);
        QToolButton* arrow =
            up ? app.window->spnRatKei->upButton() : app.window->spnRatKei->downButton();
        QVERIFY(arrow->autoRepeat());
        QCOMPARE(arrow->autoRepeatDelay(), 400);
        QCOMPARE(arrow->autoRepeatInterval(), 100);
        const int step = up ? 1 : -1;
        QTest::mousePress(arrow, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(app.window->spnRatKei->Value(), 25); // nothing on the press
        QTest::mouseRelease(arrow, Qt::LeftButton);
        QCOMPARE(app.window->spnRatKei->Value(), 25 + step);

        QSignalSpy steps(app.window->spnRatKei, &CoefficientSpinEdit::Changed);
        QTest::mousePress(arrow, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 3, 10000);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        const int value = app.window->spnRatKei->Value();
        QCOMPARE(value, 25 + step * (1 + int(steps.count())));
        COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), 23, value));
    }

    // Started with a profile, the window draws from it, read by the same rules as its own; its
    // own profile is neither read nor made. A profile that is not there is an error.
    void startsWithAGivenProfile_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("error");
        ProfileValues narrow = DefaultProfile();
        for (double& value : narrow)
            value -= 2;
        QTest::newRow("an edited profile")
            << QByteArray::fromStdString(FormatProfile(narrow)) << QString();
        QTest::newRow("not a number") << QByteArray("20,50\r\n") << "入力値が数値ではありません.";
        QTest::newRow("no such file") << QByteArray() << "ファイルが見つかりません.";
    }
    void startsWithAGivenProfile() {
        QFETCH(QByteArray, profile);
        QFETCH(QString, error);
        WindowFixture app(false);
        QVERIFY(QFile::remove(app.folder.path("18sun.txt"))); // made by the first start
        TempFolder elsewhere;
        if (!profile.isEmpty())
            elsewhere.write("flute.txt", profile);
        app.start(true, elsewhere.stdPath("flute.txt"));
        QCOMPARE(app.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(app.window->Started(), error.isEmpty());
        if (error.isEmpty()) {
            const Bore bore = BoreFromProfile(ParseProfile(profile.toStdString()));
            COMPARE_IMAGES(app.chart(), FreshChart(bore, 18, 25));
        }
        QVERIFY(!QFile::exists(app.folder.path("18sun.txt")));
    }

    void unreadableProfileShowsTheErrorAndTheWindowOpens() {
        WindowFixture app(false);
        app.folder.write("18sun.txt", "20,50\r\n");
        app.start();
        QCOMPARE(app.errors, QStringList{QStringLiteral("入力値が数値ではありません.")});
        QCOMPARE(app.titles, QStringList{QStringLiteral("tolvane")});
        QVERIFY(app.window->isVisible());
        QVERIFY(!app.window->Started());
        const QImage before = app.chart().copy();
        QCOMPARE(before, NewChartImage()); // nothing was drawn before the error
        app.chooseSun(23);
        app.window->spnRatKei->SetValue(30);
        QCOMPARE(app.chart(), before);
        QCOMPARE(app.errors.size(), 1);
    }

    // The chart takes no part in the events: moving, pressing, dragging, double-clicking and
    // turning the wheel over it change nothing, neither the chart nor the controls, and save
    // nothing.
    void theMouseOverTheChartChangesNothing() {
        WindowFixture app;
        const InFolder saving(app.folder.folder());
        const QImage before = app.chart().copy();
        QWidget* chart = app.window->img;
        QTest::mouseMove(chart, QPoint(300, 200));
        QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseMove(chart, QPoint(600, 400));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(600, 400));
        QTest::mouseDClick(chart, Qt::LeftButton, {}, QPoint(500, 300));
        QTest::mouseClick(chart, Qt::RightButton, {}, QPoint(500, 300));
        for (const int turn : {120, -120}) {
            QWheelEvent wheel(QPointF(500, 300), chart->mapToGlobal(QPointF(500, 300)), QPoint(),
                              QPoint(0, turn), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(chart, &wheel);
        }
        QCOMPARE(app.chart(), before);
        QCOMPARE(app.window->spnRatKei->text(), QStringLiteral("25"));
        QCOMPARE(app.window->grpSun->ItemIndex(), 8);
        QCOMPARE(app.folder.entries(), QStringList{"18sun.txt"});
        QVERIFY(app.errors.isEmpty());
    }

    void errorBoxTitle_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        QTest::newRow("first letter kept") << "/usr/bin/tolvane"
                                           << "tolvane";
        QTest::newRow("mixed case") << "/usr/bin/TolVane"
                                    << "Tolvane";
        QTest::newRow("upper case with extension") << "C:/Tools/ABC.EXE"
                                                   << "Abc";
        QTest::newRow("cut at the first point") << "/opt/My.Prog.exe"
                                                << "My";
    }
    void errorBoxTitle() {
        QFETCH(QString, program);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(program), title);
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Japanese ending") << "ストリームへの書き込みエラー"
                                         << "ストリームへの書き込みエラー.";
        QTest::newRow("closing parenthesis") << "I/O エラー (28)"
                                             << "I/O エラー (28)";
        QTest::newRow("already a point") << "done."
                                         << "done.";
        QTest::newRow("digit") << "code 5"
                               << "code 5.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message.toStdString()), shown);
    }
};

TOLVANE_GUI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
