// On a system without the chart font every label would be drawn as an empty box. Run with a
// font set-up that has no fonts at all: the command line stops before it writes anything, and
// the window says so once, then starts as ever.

#include "cli/ChartCommand.h"
#include "tests/WindowFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextStream>

using namespace tolvane;

namespace {

const QString kMessage =
    QStringLiteral("チャートのフォント IPAPGothic がありません (パッケージ fonts-ipafont-gothic)");

} // namespace

class FontTest : public QObject {
    Q_OBJECT

private slots:
    // The set-up really has no font: not even a digit can be drawn.
    void initTestCase() { QVERIFY(!QFontMetrics(QFont()).inFont(QLatin1Char('0'))); }

    void theCommandStopsAndWritesNothing() {
        TempFolder folder;
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = RunChartCommand({"tolvane-chart", "--all", "--table", "--output",
                                            QFile::encodeName(folder.path("charts"))},
                                           folder.stdFolder(), outStream, errStream);
        QCOMPARE(status, 1);
        QCOMPARE(err, "tolvane-chart: " + kMessage + '\n');
        QCOMPARE(folder.entries(), QStringList()); // not even the default profile
    }

    void theWindowSaysSoOnceAndStarts() {
        WindowFixture app;
        QCOMPARE(app.errors, QStringList{kMessage});
        QVERIFY(app.window->Started());
        app.chooseSun(23);
        QCOMPARE(app.errors.size(), 1);
    }
};

// No font at all: an empty font set-up, read before the application starts.
int main(int argc, char* argv[]) {
    qputenv("FONTCONFIG_FILE", TOLVANE_EMPTY_FONTCONFIG);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
