// Hand-edited profiles with absurd values and coefficients from the whole 32-bit range, typed or
// pasted: the window must never crash or run into undefined behaviour (the sanitizer build runs
// this too), and after any sequence of changes the chart must equal a fresh drawing of the final
// state.

#include "tests/ChartFixture.h"
#include "tests/GuiTestMain.h"
#include "tests/WindowFixture.h"

#include <QLineEdit>

#include <climits>
#include <random>

using namespace tolvane;

namespace {

// Zeros, negatives, subnormals and ordinary values; with `huge`, also 1e300 and values from
// 1e-300 to 1e300, which put most curves beyond the 32-bit range.
QByteArray HostileProfile(std::mt19937_64& random, bool huge) {
    std::discrete_distribution<int> kind(
        {1.0, 1.0, huge ? 0.5 : 0.0, 1.0, huge ? 1.0 : 0.0, 4.0, 4.0});
    std::uniform_real_distribution<double> unit(0, 1);
    QByteArray text;
    for (int i = 0; i < kProfileValueCount; ++i) {
        double value = 0;
        switch (kind(random)) {
        case 0:
            value = 0;
            break;
        case 1:
            value = -unit(random) * 50;
            break;
        case 2:
            value = 1e300;
            break;
        case 3:
            value = 1e-320;
            break;
        case 4:
            value = std::pow(10.0, unit(random) * 600 - 300);
            break;
        default:
            value = 10 + unit(random) * 20;
        }
        text += QByteArray::number(value, 'g', 17) + "\r\n";
    }
    return text;
}

const QStringList kPastedTexts{"$7FFFFFFF", "-2147483648", "99999999999", "0x",  "-",
                               "$80000000", "x3E8",        "-1018",       " 40", "2.5"};

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void randomProfilesAndChanges() {
        std::mt19937_64 random(6);
        std::uniform_int_distribution<int> sun(10, 27), event(0, 5), pasted(0, 9);
        std::uniform_int_distribution<std::int32_t> anyInt(INT_MIN, INT_MAX);
        int withCurve = 0;
        for (int profile = 0; profile < 16; ++profile) {
            WindowFixture app(false);
            const QByteArray text = HostileProfile(random, profile % 2 == 1);
            app.folder.write("18sun.txt", text);
            app.start();
            QVERIFY2(app.errors.isEmpty(), qPrintable(app.errors.join('\n')));
            const Bore bore = BoreFromProfile(ParseProfile(text.toStdString()));
            for (int i = 1; i <= 60; ++i) {
                switch (event(random)) {
                case 0:
                    app.chooseSun(sun(random));
                    break;
                case 1:
                    app.editor()->setText(QString::number(anyInt(random)));
                    break;
                case 2:
                    app.editor()->setText(kPastedTexts[pasted(random)]);
                    break;
                case 3:
                    app.editor()->setText(QString::number(sun(random) + 5));
                    break;
                case 4:
                    app.editor()->setFocus();
                    QTest::keyClick(app.editor(), random() % 2 ? Qt::Key_Up : Qt::Key_Down);
                    break;
                default:
                    app.leaveCoefficientBox();
                }
                if (i % 10 != 0)
                    continue;
                const int shownSun = app.window->grpSun->ItemIndex() + 10;
                QCOMPARE(app.window->Sun(), shownSun);
                const std::int32_t coefficient = app.window->spnRatKei->Value();
                withCurve += ComputeCurve(bore, GetDiameterRatio(coefficient, shownSun), shownSun)
                                 .points.has_value();
                COMPARE_IMAGES(app.chart(), FreshChart(bore, shownSun, coefficient));
            }
            QVERIFY(app.errors.isEmpty());
        }
        qInfo("%d of 96 checked charts hold a curve", withCurve);
        QVERIFY(withCurve >= 20); // the checks must also cover curves that are drawn
    }

    // A user who types ever new coefficients must not make the program grow: 10,000 distinct
    // values, each with labels never seen before, leave the text cache within its bound.
    void memoryStaysBoundedUnderUse() {
        WindowFixture app(false);
        app.chooseSun(27);
        const ChartCanvas& canvas = app.window->img->chart().canvas();
        for (int coefficient = -5000; coefficient < 5000; ++coefficient)
            app.editor()->setText(QString::number(coefficient * 7));
        QCOMPARE(app.window->spnRatKei->Value(), 4999 * 7);
        // A few hundred kilobytes at most, against thousands of entries without a bound.
        QVERIFY2(canvas.CachedTextCount() <= 200,
                 qPrintable(QString::number(canvas.CachedTextCount())));
        QVERIFY(app.errors.isEmpty());
    }
};

TOLVANE_GUI_TEST_MAIN(HostileInputTest)
#include "tst_hostile.moc"
