/*
 * Qt Test cases that drive the workbench window and the program behind it through their settings:
 * range checks, the remembered settings file, flute files, the two languages, the window's size
 * and the command line. The helpers at the top make a fully set flute and gather a window's texts,
 * which the tests compare with the translation catalogues. Tests that need a window take it from a
 * local WorkbenchBench, whose temporary folder holds their files, so no state passes from one test
 * to the next. Where a test follows something across a restart, it closes the first window before
 * it builds the second.
 */
#include "export/FluteChecks.h"
#include "tests/GuiTestMain.h"
#include "tests/PdfPages.h"
#include "tests/RunProgram.h"
#include "tests/WorkbenchBench.h"
#include "workbench/WorkbenchLanguage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <functional>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Three gauge rows, the last at 545.45 mm, just short of the 547.5 mm length that EverySetting
// gives its flute.
const QByteArray kGauges = "position_mm,diameter_mm\n0,20.4\n270,17.6\n545.45,18.6\n";

// A flute with every setting away from its default, its files in `folder`.
FluteSettings EverySetting(const TempFolder& folder) {
    for (const char* name : {"gauges.csv", "marks.csv", "holes.csv", "fingerings.csv"})
        folder.write(name, "");
    folder.write("gauges.csv", kGauges);
    folder.write("marks.csv", "position_mm,label\n200,node 1\n");
    folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,430,10,9\n2,375,10,9\n"
                              "3,325,10,9\n4,265,10,9\n5,232,10,8\n");
    folder.write("fingerings.csv", "name,open_holes,semitones\nro,,0\ntsu,1,3\n");
    // playedPath and checkPath are not set here; a test that needs them too, as the round trip
    // does, must add them itself. A new field of FluteSettings should get a value here that
    // differs from its default, or a round trip that loses it would still pass.
    FluteSettings s;
    s.sun = 18;
    s.coefficient = 31;
    s.lengthMm = 547.5;
    // Just a path: no file of this name is written, so a test that copies the folder cannot take
    // it along.
    s.profilePath = folder.stdPath("18sun.txt");
    s.measuredPath = folder.stdPath("gauges.csv");
    s.holesPath = folder.stdPath("holes.csv");
    s.fingeringsPath = folder.stdPath("fingerings.csv");
    s.marksPath = folder.stdPath("marks.csv");
    s.celsius = 18.5;
    s.humidity = 45;
    s.a4 = 442;
    s.utaguchiK = 2.5;
    s.outerMm = 36;
    s.mouthMm = 12.5;
    s.stepMm = 5;
    s.paper = "letter";
    return s;
}

// The translations of a .ts file.
QSet<QString> TranslatedTexts(const QString& tsFile) {
    QFile file(tsFile);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QSet<QString> texts;
    // Reading an element's text moves the reader on to its end tag, so the loop goes on from
    // there. IncludeChildElements is needed for plurals, whose forms are child elements: they come
    // out joined as one string, and without the flag they would be an error.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return texts;
}

// Every text the window shows that is its own: titles, labels, buttons, check boxes, tabs,
// menus, spin box suffixes and placeholders (paths and numbers are data).
QStringList VisibleTexts(QMainWindow& window) {
    QStringList texts{window.windowTitle()};
    // A label without a buddy is passed over: it is taken to show data or a result, not to name a
    // field.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->buddy())
            texts << label->text();
    // A tab bar has buttons of its own, for scrolling, which are no texts of the window.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !button->parent()->inherits("QTabBar"))
            texts << button->text();
    for (const QDoubleSpinBox* box : window.findChildren<QDoubleSpinBox*>())
        texts << box->suffix();
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        texts << field->placeholderText();
    // Takes the first tab widget found and relies on the window having one.
    const QTabWidget* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    // The lambda calls itself for submenus, which an auto variable could not do in its own
    // initializer; hence std::function, captured by reference.
    std::function<void(const QList<QAction*>&)> actions = [&](const QList<QAction*>& list) {
        for (const QAction* action : list) {
            if (action->menu())
                actions(action->menu()->actions());
            // A menu's own title is taken as well as its entries. An entry that starts with a
            // slash is a file path, such as a recent file, and so is data.
            if (!action->text().isEmpty() && !action->isSeparator() &&
                !action->text().startsWith('/'))
                texts << action->text();
        }
    };
    actions(window.menuBar()->actions());
    // Spin boxes without a suffix and fields without a placeholder have added empty strings, which
    // no catalogue could be asked for.
    texts.removeAll(QString());
    return texts;
}

// The words of Latin letters in `text` that are not among `allowed`.
QStringList EnglishWords(const QString& text, const QSet<QString>& allowed) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!allowed.contains(match.captured()))
            found << match.captured();
    found.removeDuplicates();
    return found;
}

// The first range runs from CJK punctuation through kana to the common kanji, the second holds the
// full-width and half-width forms. Signs such as "×" (U+00D7) and "…" (U+2026) lie outside both,
// so English text may use them.
bool HoldsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) ||
               (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
    });
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data first, to fill the
// rows that QFETCH reads by column name. A failed QVERIFY or QCOMPARE returns from the function it
// stands in, so the checks after it are not made for that row.
class WorkbenchSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Every number a flute may hold is checked against its range wherever it came from: not a
    // number, infinite or just outside is put back to its default with a word, each edge is kept.
    void unfitSettingsAreDropped_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("temperature_c") << "temperature_c" << -10.0 << 45.0;
        QTest::newRow("humidity_pct") << "humidity_pct" << 0.0 << 100.0;
        QTest::newRow("a4_hz") << "a4_hz" << 400.0 << 480.0;
        QTest::newRow("utaguchi_k") << "utaguchi_k" << 0.0 << 10.0;
        QTest::newRow("outer_mm") << "outer_mm" << 5.0 << 100.0;
        QTest::newRow("mouth_mm") << "mouth_mm" << 0.0 << 200.0;
        QTest::newRow("sheet_step_mm") << "sheet_step_mm" << 1.0 << 100.0;
    }
    void unfitSettingsAreDropped() {
        QFETCH(QString, key);
        QFETCH(double, low);
        QFETCH(double, high);
        // The last branch takes whatever key is left as the sheet step. A new row therefore needs
        // a branch of its own here, or it would test stepMm against the wrong range.
        const auto set = [&](FluteSettings& s, double value) {
            if (key == "temperature_c")
                s.celsius = value;
            else if (key == "humidity_pct")
                s.humidity = value;
            else if (key == "a4_hz")
                s.a4 = value;
            else if (key == "utaguchi_k")
                s.utaguchiK = value;
            else if (key == "outer_mm")
                s.outerMm = value;
            else if (key == "mouth_mm")
                s.mouthMm = value;
            else
                s.stepMm = value;
        };
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // For temperature_c the finite values are -10.01, 45.01, -10 and 45: the first two must
        // go, the last two must stay.
        for (const double value : {nan, inf, -inf, low - 0.01, high + 0.01, low, high}) {
            FluteSettings settings;
            set(settings, value);
            // Exact comparison is right here, as an edge is the very double taken from the row.
            // NaN equals nothing, so it falls among the unfit values.
            const bool fits = value == low || value == high;
            const std::vector<Text> dropped = DropUnfitSettings(settings);
            // One unfit value gives exactly one message and a fitting one gives none.
            QVERIFY2(dropped.size() == (fits ? 0u : 1u), qPrintable(QString::number(value)));
            FluteSettings expected;
            set(expected, value);
            // The whole struct is compared, so a check that put back the wrong field, or more than
            // one, would fail too.
            QVERIFY2(settings == (fits ? expected : FluteSettings()),
                     qPrintable(QString::number(value)));
            // The message must open with the key as it is written in the file, for example "the
            // setting a4_hz must be from".
            if (!fits)
                QVERIFY2(QString::fromStdString(dropped.front().English())
                             .startsWith("the setting " + key + " must be from"),
                         qPrintable(QString::fromStdString(dropped.front().English())));
        }
    }

    // Every setting is remembered and read back under its documented key, through the file and
    // through the window, with the recent files and the window's geometry.
    void rememberedSettingsRoundTrip() {
        WorkbenchBench bench;
        FluteSettings every = EverySetting(bench.folder);
        // The two paths that EverySetting leaves out are filled here, so that they take part in
        // the round trip as well.
        bench.folder.write("played.csv", "fingering,register,hz\nro,1,293.7\n");
        every.playedPath = bench.folder.stdPath("played.csv");
        bench.folder.write("check.csv", "fingering,register,hz\ntsu,1,349.2\n");
        every.checkPath = bench.folder.stdPath("check.csv");
        // The keys as the manual documents them, written by hand.
        std::vector<Text> told;
        // Parsing hand-written text pins the key names themselves. Writing and reading back alone
        // would still pass if a key were renamed on both sides, and files saved earlier would then
        // lose that setting. Some keys differ from their fields: length fills sun and gauge fills
        // measuredPath.
        const Remembered read = ParseRemembered(
            "[inputs]\nlength = 18\ncoefficient = 31\nflute_length_mm = 547.5\nprofile = " +
                every.profilePath + "\ngauge = " + every.measuredPath +
                "\nholes = " + every.holesPath + "\nfingerings = " + every.fingeringsPath +
                "\nmarks = " + every.marksPath + "\nplayed = " + every.playedPath +
                "\ncheck = " + every.checkPath +
                "\ntemperature_c = 18.5\nhumidity_pct = 45\na4_hz = 442\nutaguchi_k = 2.5\n"
                "outer_mm = 36\nmouth_mm = 12.5\nsheet_step_mm = 5\npaper = letter\n[recent]\nfile "
                "= /a\n",
            told);
        QVERIFY(told.empty());
        QVERIFY(read.flute == every);
        QCOMPARE(read.recent, std::vector<std::string>{"/a"});
        // The values go in by position, so a member added in the middle of Remembered shifts those
        // after it. The numbers, such as 14.5 and 0.25, are exact in binary.
        const Remembered remembered{every,
                                    "/x/flute.tolvane",
                                    {"/x/a.csv", "/x/b.csv"},
                                    "geometry",
                                    "splitter",
                                    "german",
                                    {{"mode", 2}, {"largest_mm", 14.5}},
                                    {{"fill", 1}, {"most_mm", 0.25}}};
        // `told` is still empty from the first parse, so the check after this covers the second
        // parse alone.
        QVERIFY(ParseRemembered(RememberedText(remembered), told) == remembered);
        QVERIFY(told.empty());

        // Declared outside the block because it must outlive the first window, which has to be
        // closed and destroyed before the next one starts and reads what was remembered.
        QRect geometry;
        {
            const auto window = bench.Window();
            window->SetSettings(every);
            QVERIFY(window->SaveFlute(bench.Path("flute.tolvane")));
            // Opened after the flute was saved, so this file must come first in the recent list
            // checked at the end.
            window->OpenFiles({bench.Path("gauges.csv")});
            window->findChild<QComboBox*>("designMode")->setCurrentIndex(2);
            window->show();
            window->resize(700, 500);
            // Read while the window is still shown, after the resize and before it closes.
            geometry = window->geometry();
            window->close();
        }
        const auto again = bench.Window();
        QVERIFY(again->Settings() == every);
        // Only the size is compared, as a window manager may place the new window elsewhere.
        QCOMPARE(again->geometry().size(), geometry.size());
        // The flute file still names the window, and the design's inputs are as they were.
        QCOMPARE(again->windowTitle(), QString("flute.tolvane — Tolvane workbench"));
        QCOMPARE(again->findChild<QComboBox*>("designMode")->currentIndex(), 2);
        std::vector<Text> none;
        // Newest first. The holes, marks and other files that came in through SetSettings are not
        // in the list; just the file opened and the flute saved are.
        QCOMPARE(bench.settings.Read(none).recent,
                 (std::vector<std::string>{bench.Path("gauges.csv"), bench.Path("flute.tolvane")}));
    }

    // A settings file that is not a regular file of ours is left alone: the window starts at
    // once with its defaults and says so, and remembers into a fresh file beside it. Numbers
    // that are no numbers or out of range are left out with a word.
    void hostileSettingsFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("FIFO") << "fifo"
                              << "is not a regular file";
        QTest::newRow("link") << "link"
                              << "is a symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "is a symbolic link";
        QTest::newRow("folder") << "folder"
                                << "is not a regular file";
        QTest::newRow("NaN") << "[inputs]\ntemperature_c = nan\na4_hz = 440\n"
                             << "temperature_c = nan";
        QTest::newRow("infinite") << "[inputs]\na4_hz = 1e999\n"
                                  << "a4_hz = 1e999";
        QTest::newRow("out of range") << "[inputs]\nhumidity_pct = 101\nlength = 23\n"
                                      << "humidity_pct must be from 0 to 100, not 101";
        // Here the flute length is given as sun and the temperature as celsius: the good one must
        // still be read and the bad one reported under the name the file used.
        QTest::newRow("earlier keys") << "[inputs]\nsun=23\ncelsius=nan\n"
                                      << "celsius=nan";
        // The content comes to 70,012 bytes, over the 65,536 of 64 KiB.
        QTest::newRow("larger than 64 KiB") << "[inputs]\n# " + QString(70000, 'x') + '\n'
                                            << "is larger than 64 KiB";
    }
    void hostileSettingsFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        WorkbenchBench bench;
        QVERIFY(QDir().mkpath(bench.folder.path("config")));
        // Whatever stands at this path must be in place before the window is built, since the
        // window reads it as it starts.
        const std::string path = bench.Path("config/tolvane-workbench.conf");
        bench.folder.write("target.txt", "the link's target");
        // Opening a FIFO to read normally blocks until something opens it to write, so a window
        // that simply opened it would hang. Writing through the dangling link would create its
        // target, which is why nowhere.txt is looked for at the end.
        if (kind == "fifo")
            QVERIFY(mkfifo(path.c_str(), 0600) == 0);
        else if (kind == "link")
            QVERIFY(symlink(bench.Path("target.txt").c_str(), path.c_str()) == 0);
        else if (kind == "dangling")
            QVERIFY(symlink(bench.Path("nowhere.txt").c_str(), path.c_str()) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        else
            bench.folder.write("config/tolvane-workbench.conf", kind.toUtf8());
        QElapsedTimer started;
        started.start();
        auto window = bench.Window();
        QVERIFY(started.elapsed() < 1000);
        const QString message = window->statusBar()->currentMessage();
        QVERIFY2(message.contains(said), qPrintable(message));
        // No row has a fitting value that differs from the default for these three, so they must
        // equal it whichever way the file was turned down.
        const FluteSettings s = window->Settings();
        QCOMPARE(s.celsius, FluteSettings().celsius);
        QCOMPARE(s.a4, FluteSettings().a4);
        QCOMPARE(s.humidity, FluteSettings().humidity);
        // One bad line does not cost the good ones: the length of 23 stays although the humidity
        // of 101 or the celsius beside it is dropped.
        if (kind.contains("length = 23") || kind.contains("sun=23"))
            QCOMPARE(s.sun, 23);
        // The window is closed and destroyed before the files are looked at, so anything it writes
        // on its way out is covered by the checks.
        window->close();
        window.reset();
        QCOMPARE(bench.folder.read("target.txt"), QByteArray("the link's target"));
        QVERIFY(!QFileInfo::exists(bench.folder.path("nowhere.txt")));
        // A file too large to be the workbench's own is left as it was.
        if (kind.size() > 64 * 1024) {
            QCOMPARE(bench.folder.read("config/tolvane-workbench.conf"), kind.toUtf8());
            QVERIFY(QFileInfo::exists(QString::fromStdString(path + ".own")));
        }
        // These are the four kinds that put something other than a plain file in the way; the
        // settings must then have gone to the file with .own added to its name.
        if (!kind.contains('\n')) {
            QVERIFY(QFileInfo::exists(QString::fromStdString(path + ".own")));
            // Read from there next time, and still without a word of the file left alone but
            // this one.
            std::vector<Text> told;
            // A fresh reader stands for the next start. The obstacle is still there, so one
            // message is right; a second would mean that the .own file was not read cleanly.
            RememberedSettings(path).Read(told);
            QCOMPARE(told.size(), std::size_t(1));
        }
    }

    // A flute file that cannot be read opens nothing and says why, with its line.
    void aBadFluteFileOpensNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown key")
            << QByteArray("length = 23\ncolour = red\n") << "line 2: unknown setting colour";
        QTest::newRow("no key") << QByteArray("length = 23\n= a4\n")
                                << "line 2: expected a setting, key = value, not \"= a4\"";
        QTest::newRow("twice") << QByteArray("length = 23\nlength = 24\n")
                               << "line 2: the setting length is given twice";
        QTest::newRow("no number")
            << QByteArray("a4_hz = nan\n") << "line 1: expected a number, not \"nan\"";
        QTest::newRow("out of range") << QByteArray("\nlength = 30\n")
                                      << "line 2: the setting length must be from 10 to 27, not 30";
        QTest::newRow("paper") << QByteArray("paper = b5\n")
                               << "line 1: the paper must be a4, a3 or letter, not \"b5\"";
        // A value from the file reaches the window escaped and cut, as every other does.
        QTest::newRow("paper with control bytes")
            << "paper = a\x1b]0;x\x07" + QByteArray(5000, 'z') + '\n'
            << "line 1: the paper must be a4, a3 or letter, not \"a\\x1B]0;x\\x07" +
                   QString(27, 'z') + "…\"";
    }
    void aBadFluteFileOpensNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        WorkbenchBench bench;
        bench.folder.write("bad.tolvane", content);
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("bad.tolvane")});
        // Several rows have a good line before the bad one; it must not be applied either, so the
        // settings are compared whole with the defaults.
        QVERIFY(window->Settings() == FluteSettings());
        QVERIFY(window->FlutePath().empty());
        const QString message = window->statusBar()->currentMessage();
        // The message is compared in full, so a change of wording in the parser or the window must
        // be made in the rows too.
        QVERIFY2(message == bench.folder.path("bad.tolvane") + " is not opened: " + said,
                 qPrintable(message));
    }

    // A flute file keeps its paths relative to itself: moved with its files, it opens them.
    void aFluteFileMovesWithItsFiles() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        FluteSettings every = EverySetting(bench.folder);
        // The profile is the one file that EverySetting names without writing, so it could not
        // move with the others.
        every.profilePath.clear();
        window->SetSettings(every);
        // The name is given without an ending, and the file is then read as flute.tolvane: saving
        // adds the ending.
        QVERIFY(window->SaveFlute(bench.Path("flute")));
        const QByteArray text = bench.folder.read("flute.tolvane");
        // The line breaks on both sides make this a whole line, so a path with its folder in front
        // would not match.
        QVERIFY2(text.contains("\ngauge = gauges.csv\n"), text.constData());
        TempFolder moved;
        // Subfolders are passed over; the flute file and the tables it names lie directly in the
        // folder.
        for (const QString& name : bench.folder.entries())
            if (QFileInfo(bench.folder.path(name)).isFile())
                QFile::copy(bench.folder.path(name), moved.path(name));
        const auto other = bench.Window();
        other->OpenFiles({moved.stdPath("flute.tolvane")});
        // The original files still exist, so a path that pointed back at the first folder would
        // open without complaint; comparing the path itself catches that.
        QCOMPARE(other->Settings().measuredPath, moved.stdPath("gauges.csv"));
        QCOMPARE(other->Settings().coefficient, 31);
        QCOMPARE(other->windowTitle(), QString("flute.tolvane — Tolvane workbench"));
        // Opened through a link elsewhere, its files are still the ones beside it.
        TempFolder elsewhere;
        // The link stands in a folder with no gauges.csv, so the path comes out right only if the
        // folder is taken from the link's target.
        QVERIFY(::symlink(moved.stdPath("flute.tolvane").c_str(),
                          elsewhere.stdPath("alias.tolvane").c_str()) == 0);
        const auto linked = bench.Window();
        linked->OpenFiles({elsewhere.stdPath("alias.tolvane")});
        QCOMPARE(linked->Settings().measuredPath, moved.stdPath("gauges.csv"));
        // A flute file in the root folder starts its paths there, not in the current folder.
        QCOMPARE(FluteFileFolder("/flute.tolvane"), std::string("/"));
        QCOMPARE(FluteFileFolder("flute.tolvane"), std::string());
        QCOMPARE(ParseFluteFile("gauge = gauges.csv\n", "/").settings.measuredPath,
                 std::string("/gauges.csv"));
    }

    // In each language every text of the window, its problems, Qt's own dialogs and every page
    // it saves is that language's: in Japanese no English but the data's, in English no
    // Japanese.
    void everyTextInTheMakersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Japanese") << "ja";
    }
    void everyTextInTheMakersLanguage() {
        QFETCH(QString, language);
        const bool japanese = language == "ja";
        // Declared before the bench and the window, so the language is set when the window is
        // built and is undone only after the window is gone.
        const WorkbenchLanguage scope(japanese ? Language::Japanese : Language::English);
        WorkbenchBench bench;
        bench.folder.write("gauges.csv", kGauges);
        bench.folder.write("marks.csv", "position_mm,label\n200,node 1\n");
        const auto window = bench.Window();
        window->OpenFiles({bench.Path("gauges.csv"), bench.Path("marks.csv")});
        // English has a catalogue as well, so in both languages a text shown must be found word
        // for word among the translations; one that never went through translation fails even in
        // English.
        const QSet<QString> translated = TranslatedTexts(
            QStringLiteral(TOLVANE_SOURCE_DIR "/workbench/translations/tolvane-workbench_%1.ts")
                .arg(language));
        const QStringList texts = VisibleTexts(*window);
        // Guards the loop below, which would pass without checking anything if the texts were not
        // found.
        QVERIFY(texts.size() > 40);
        for (const QString& text : texts) {
            QVERIFY2(translated.contains(text), qPrintable(text));
            if (japanese)
                QVERIFY2(
                    EnglishWords(text, {"Tolvane", "mm", "Hz", "Ctrl", "Shift", "Alt"}).isEmpty(),
                    qPrintable(text));
            else
                QVERIFY2(!HoldsJapanese(text), qPrintable(text));
        }
        // The tips too, which put names in.
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (!widget->toolTip().isEmpty() && !widget->inherits("QLineEdit"))
                QVERIFY2(japanese ? EnglishWords(widget->toolTip(), {"Shift", "mm"}).isEmpty()
                                  : !HoldsJapanese(widget->toolTip()),
                         qPrintable(widget->toolTip()));
        // Qt's own dialogs take their words from Qt's catalogues, not the workbench's. The "Yes"
        // button stands for them here.
        if (japanese) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Tolvane 工房"));
            QVERIFY2(scope.QtTranslated(), "Qt's translations (qt6-translations-l10n)");
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"),
                     QStringLiteral("はい(&Y)"));
        }
        // A problem, as the problems list tells it.
        bench.folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,900,10,9\n");
        window->OpenFiles({bench.Path("holes.csv")});
        const QListWidget* list = window->findChild<QListWidget*>();
        QVERIFY(list->count() > 0);
        // The path is data and full of Latin letters, so it is cut out before the words are
        // judged.
        const QString problem = list->item(0)->text().remove(bench.folder.path("holes.csv"));
        QVERIFY2(HoldsJapanese(problem) == japanese, qPrintable(problem));
        if (japanese)
            QVERIFY2(EnglishWords(problem, {"mm"}).isEmpty(), qPrintable(problem));
        window->OpenFiles({bench.Path("holes.csv")});
        FluteSettings s = window->Settings();
        // The hole at 900 mm is taken out again, so the pages are saved from a flute without it.
        s.holesPath.clear();
        window->SetSettings(s);
        // Every page it saves, read back from the PDFs.
        QVERIFY(window->SaveInto(bench.Path("saved")));
        // The data's own words: units, the program's name, file names and a mark's label.
        const QSet<QString> data{"Tolvane", "mm", "Hz", "node"};
        // File names are removed from the page text before the check, as their letters would count
        // as English words.
        static const QRegularExpression fileName(QStringLiteral("\\S+\\.(txt|csv)"));
        for (const QString& name : TempFolder::EntriesOf(bench.folder.path("saved"))) {
            if (!name.endsWith(".pdf"))
                continue;
            // An empty text is taken to mean that pdftotext is missing, and the row is then
            // skipped rather than failed.
            const QString text = PdfText(bench.folder.path("saved/" + name)).remove(fileName);
            if (text.isEmpty())
                QSKIP("pdftotext is not installed");
            if (japanese)
                QVERIFY2(EnglishWords(text, data).isEmpty(),
                         qPrintable(name + ": " + EnglishWords(text, data).join(' ')));
            else
                QVERIFY2(!HoldsJapanese(text), qPrintable(name));
        }
    }

    // Alt and a letter reach one thing only, in each language.
    void eachMnemonicIsUnique_data() { everyTextInTheMakersLanguage_data(); }
    void eachMnemonicIsUnique() {
        QFETCH(QString, language);
        const WorkbenchLanguage scope(language == "ja" ? Language::Japanese : Language::English);
        WorkbenchBench bench;
        const auto window = bench.Window();
        QStringList texts;
        // Only the titles in the menu bar are taken, not the entries below them: an entry's letter
        // counts while its menu is open, so it may repeat one used in the window.
        for (const QAction* menu : window->menuBar()->actions())
            texts << menu->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy())
                texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text();
        const QTabWidget* tabs = window->findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        // Keeps the text that first used a letter, so that a clash can name both.
        QMap<QChar, QString> seen;
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        for (const QString& text : texts)
            for (const QRegularExpressionMatch& match : mnemonic.globalMatch(text)) {
                // Alt and a letter work alike in either case, so "&s" and "&S" count as the same
                // key. The captured letter of "はい(&Y)" is Y.
                const QChar key = match.captured(1).at(0).toUpper();
                QVERIFY2(!seen.contains(key),
                         qPrintable(QString("%1 and %2").arg(seen.value(key), text)));
                seen.insert(key, text);
            }
        // A floor that fails the test if the texts or their mnemonics were not found at all.
        QVERIFY(seen.size() >= 15);
    }

    // The window opens on the screen, all of it usable: on a screen of 1366 × 768 at a scale
    // of 1.5 (910 × 512 points) its smallest size fits.
    void fitsTheScreen() {
        WorkbenchBench bench;
        const auto window = bench.Window();
        window->show();
        // The frame around the window is known only once the window system has shown it, and
        // frameGeometry includes that frame.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QString("%1,%2 %3×%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        // 1366 / 1.5 is 910.67 and 768 / 1.5 is 512. The limits are fixed numbers because the
        // screen the test runs on may be larger and would not show that the window is too big.
        QVERIFY2(window->minimumSizeHint().width() <= 910 &&
                     window->minimumSizeHint().height() <= 512,
                 qPrintable(QString("%1 × %2")
                                .arg(window->minimumSizeHint().width())
                                .arg(window->minimumSizeHint().height())));
    }

    // Every translation in every catalogue is text, not markup a tool let through, and no more
    // than four times as long as its source: a translation pasted in the wrong place shows as a
    // huge button or line.
    void translationsAreText_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("workbench, English") << "workbench/translations/tolvane-workbench_en.ts";
        QTest::newRow("workbench, Japanese") << "workbench/translations/tolvane-workbench_ja.ts";
        QTest::newRow("pages and messages") << "export/translations/tolvane_ja.ts";
    }
    void translationsAreText() {
        QFETCH(QString, catalogue);
        QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/") + catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // A letter must follow the bracket directly, so "<b>", "</p>" and "<br/>" are caught but
        // "a < b" is not.
        static const QRegularExpression markup(QStringLiteral("</?[a-zA-Z]+[ >/]"));
        // Holds the latest source text. In a .ts message the source comes before its translation,
        // so the two belong together when the translation is read.
        QString source;
        int checked = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // A plural's forms are read as one text.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // An empty translation is neither judged nor counted towards the minimum at the
                // end.
                if (text.trimmed().isEmpty())
                    continue;
                QVERIFY2(!markup.match(text).hasMatch(), qPrintable(source + " → " + text));
                // A source of 5 characters allows 20. Plural forms are measured together, so their
                // joined length must fit too.
                QVERIFY2(text.size() <= 4 * source.size(), qPrintable(source + " → " + text));
                ++checked;
            }
        }
        // The loop also ends on an XML error, so without this check a broken catalogue would pass
        // on the part before the break.
        QVERIFY(!xml.hasError());
        QVERIFY(checked > 100);
    }

    // --help and --version print and end with no display at all; the window never opens for
    // them. --language chooses the language, and a language it does not speak is refused.
    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--language <LANG>";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tolvane-workbench 3";
        QTest::newRow("help in Japanese")
            << QStringList{"--language", "ja", "--help"} << 0 << "Tolvane 工房";
        // A language that is refused ends the program with status 2, even though --help is given
        // as well.
        QTest::newRow("an unknown language")
            << QStringList{"--language=xx", "--help"} << 2 << "--language must be ja or en";
    }
    void helpAndVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        TempFolder folder;
        std::vector<std::string> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toStdString());
        // With LANG=C the locale does not ask for Japanese, so in that row the Japanese title must
        // come from --language ja.
        const CommandResult run = RunProgram(
            TOLVANE_WORKBENCH_PATH, bytes, folder,
            {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG=C", "LC_ALL", "LANGUAGE"});
        QCOMPARE(run.status, status);
        // Both streams are searched together, so the test does not settle which of them a message
        // goes to.
        QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
    }

    // Every option --help gives is described in the man page, and the man page describes no
    // other.
    void theManPageDescribesEveryOption() {
        TempFolder folder;
        const CommandResult run = RunProgram(
            TOLVANE_WORKBENCH_PATH, {"--help"}, folder,
            {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG=C", "LC_ALL", "LANGUAGE"});
        QCOMPARE(run.status, 0);
        // Matches an option at the start of a help line, after two spaces and perhaps a short
        // form: "  -h, --help" gives "help" and "  --language <LANG>" gives "language".
        // MultilineOption lets ^ match at each line and not just at the start of the text.
        static const QRegularExpression offered(QStringLiteral("^  (?:-\\w, )?--([a-z-]+)"),
                                                QRegularExpression::MultilineOption);
        QStringList help;
        for (auto found = offered.globalMatch(run.out); found.hasNext();)
            help << found.next().captured(1);
        QFile page(QStringLiteral(TOLVANE_SOURCE_DIR "/workbench/tolvane-workbench.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Matches a .TP tag whose next line sets the option in bold, with or without a short form
        // before it. Roff writes a hyphen as "\-", so the name is captured with its backslashes
        // and these are taken out below; an option laid out in another way in the page would not
        // be found.
        static const QRegularExpression tagged(
            QStringLiteral("^\\.TP\\n\\.B[IR]? (?:\\\\-\\w \", \" )?\\\\-\\\\-([a-z0-9\\\\-]+)"),
            QRegularExpression::MultilineOption);
        QStringList described;
        const QString roff = QString::fromUtf8(page.readAll());
        for (auto found = tagged.globalMatch(roff); found.hasNext();)
            described << found.next().captured(1).replace("\\-", "-");
        // The help and the page may list the options in different orders. As lists and not sets
        // are compared, an option described twice fails as well.
        help.sort();
        described.sort();
        // Two empty lists would be equal, so this makes sure that the pattern found options in the
        // help.
        QVERIFY(help.size() >= 3);
        QCOMPARE(described, help);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it; without that include its meta object would be missing when the test is linked.
TOLVANE_GUI_TEST_MAIN(WorkbenchSettingsTest)
#include "tst_workbenchsettings.moc"
