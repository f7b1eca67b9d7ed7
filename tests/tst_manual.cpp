#include "tests/RunProgram.h"
#include "tests/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The manuals' examples run as written: each console block of the English and the Japanese
// manual is run in a folder holding the example files of docs/examples/, its commands one after
// the other as a shell runs them (tolvane-chart the one built), and what each prints (standard
// output and error, as a terminal shows them) is what the manual says it prints.
namespace {

const QString kDocs = QStringLiteral(TOLVANE_SOURCE_DIR "/docs/");

struct Example {
    QString manual;
    int line = 0;      // of the block's opening fence
    QString language;  // the manual's: en or ja
    QStringList lines; // the block's, fences left out
};

QString TextOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every fenced block of `manual` whose fence names `kind` (console, sh, text …; empty for none).
std::vector<Example> BlocksOf(const QString& manual, const QString& kind) {
    std::vector<Example> blocks;
    const QStringList lines = TextOf(kDocs + manual).split('\n');
    const QString language = manual.contains(".ja.") ? "ja" : "en";
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("```"))
            continue;
        const bool wanted = lines[i].mid(3).trimmed() == kind;
        Example block{manual, i + 1, language, {}};
        for (++i; i < lines.size() && !lines[i].startsWith("```"); ++i)
            block.lines << lines[i];
        if (wanted)
            blocks.push_back(block);
    }
    return blocks;
}

// Whether `shown`, a line or "…" for any lines, describes `printed` from line `at` on: a line
// ending in "…" stands for any line it begins.
bool Matches(const QStringList& expected, qsizetype e, const QStringList& printed, qsizetype at) {
    if (e == expected.size())
        return at == printed.size();
    const QString& shown = expected[e];
    if (shown == QStringLiteral("…")) {
        for (qsizetype skip = at; skip <= printed.size(); ++skip)
            if (Matches(expected, e + 1, printed, skip))
                return true;
        return false;
    }
    if (at == printed.size())
        return false;
    const bool same = shown.endsWith(QStringLiteral("…")) ? printed[at].startsWith(shown.chopped(1))
                                                          : printed[at] == shown;
    return same && Matches(expected, e + 1, printed, at + 1);
}

} // namespace

class ManualTest : public QObject {
    Q_OBJECT

private slots:
    void examplesRunAsWritten_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        int blocks = 0;
        for (const QString& manual : {QStringLiteral("manual.md"), QStringLiteral("manual.ja.md")})
            for (const Example& block : BlocksOf(manual, "console")) {
                QTest::addRow("%s:%d", qPrintable(block.manual), block.line)
                    << block.language << block.lines;
                ++blocks;
            }
        QVERIFY(blocks >= 20);
    }
    void examplesRunAsWritten() {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        TempFolder folder;
        const QDir examples(kDocs + "examples");
        for (const QString& name : examples.entryList(QDir::Files))
            QVERIFY(QFile::copy(examples.filePath(name), folder.path(name)));
        QString command;
        QStringList expected;
        int run = 0;
        const auto runIt = [&] {
            const CommandResult result = RunProgram(
                "/bin/sh", {"-c", (command + " 2>&1").toStdString()}, folder,
                {"PATH=" TOLVANE_BIN_DIR ":/usr/bin:/bin", "LANGUAGE=" + language.toUtf8(),
                 "LC_ALL=C.UTF-8", "LANG", "LC_MESSAGES", "HOME=" + folder.folder().toUtf8()});
            QStringList printed = result.out.split('\n');
            if (!printed.isEmpty() && printed.back().isEmpty())
                printed.removeLast();
            QVERIFY2(Matches(expected, 0, printed, 0),
                     qPrintable("$ " + command + "\nprints:\n" + printed.join('\n') +
                                "\nthe manual says:\n" + expected.join('\n')));
            ++run;
        };
        for (const QString& line : lines) {
            if (line.startsWith("$ ")) {
                if (!command.isEmpty()) {
                    runIt();
                    if (QTest::currentTestFailed())
                        return;
                }
                command = line.mid(2);
                expected.clear();
            } else {
                expected << line;
            }
        }
        QVERIFY(!command.isEmpty());
        runIt();
    }

    // Every command a manual shows for tolvane-chart is in a console block, run above: none in a
    // block of another kind, where it would go unchecked.
    void noExampleGoesUnrun() {
        for (const QString& manual : {QStringLiteral("manual.md"), QStringLiteral("manual.ja.md")})
            for (const QString& kind : {QStringLiteral("sh"), QStringLiteral("text"), QString()})
                for (const Example& block : BlocksOf(manual, kind))
                    for (const QString& line : block.lines)
                        QVERIFY2(
                            !line.contains(QRegularExpression("^(build/bin/)?tolvane-chart ")),
                            qPrintable(QString("%1:%2: %3").arg(manual).arg(block.line).arg(line)));
    }
};

QTEST_GUILESS_MAIN(ManualTest)
#include "tst_manual.moc"
