// The window on a scaled screen, run under QT_SCALE_FACTOR (CTest runs it at 1.25, 1.5 and 2):
// the chart is drawn at the screen's own resolution, not the 1x image enlarged. Every dot is one
// device pixel, every grid line one device pixel wide, and the texts are written in the chart
// font at the scaled size; what the screen shows is the chart drawn through that scale from the
// window's own chart state.

#include "tests/ChartFixture.h"
#include "tests/GuiTestMain.h"
#include "tests/WindowFixture.h"

#include <QFontMetrics>
#include <QScreen>

#include <cmath>

using namespace tolvane;

namespace {

constexpr QRgb kBlack = 0xff000000;

bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == kBlack;
}

int Device(double logical, double scale) {
    return int(std::lround(logical * scale));
}

// What the view paints, in device pixels. (The offscreen platform's grab of a scaled window gives
// logical pixels; the view's own grab paints it at the device pixel ratio, as the screen does.)
QImage ViewOfChart(const WindowFixture& app) {
    return app.window->img->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

    double scale_ = 1;

private slots:
    void initTestCase() {
        WindowFixture app;
        scale_ = app.window->img->devicePixelRatioF();
        QCOMPARE(scale_, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        QVERIFY2(scale_ != 1, "run with QT_SCALE_FACTOR set to a scale other than 1");
    }

    // The screen shows the chart of the window's state drawn through the screen's scale, after
    // start-up and after every change: the same as a chart of that length and coefficient drawn
    // afresh at that scale, whatever way the window came to it.
    void theScreenShowsTheChartAtItsResolution_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("start-up") << 18 << 25;
        QTest::newRow("another length") << 23 << 30;
        QTest::newRow("another coefficient") << 23 << 40;
    }
    void theScreenShowsTheChartAtItsResolution() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        WindowFixture app;
        app.chooseSun(sun);
        app.window->spnRatKei->SetValue(coefficient);
        const QImage screen = ViewOfChart(app);
        BoreChart fresh;
        DrawChart(fresh, DefaultBore(), sun, coefficient);
        const QImage drawn = fresh.Drawn(scale_);
        QCOMPARE(drawn.size(), QSize(Device(1010, scale_), Device(541, scale_)));
        QVERIFY2(qAbs(screen.width() - drawn.width()) <= 1 &&
                     qAbs(screen.height() - drawn.height()) <= 1,
                 qPrintable(QStringLiteral("%1 × %2").arg(screen.width()).arg(screen.height())));
        const QRect common(0, 0, std::min(screen.width(), drawn.width()),
                           std::min(screen.height(), drawn.height()));
        COMPARE_IMAGES(screen.copy(common), drawn.copy(common));
        // The 1x image stays the chart saved and compared everywhere else.
        COMPARE_IMAGES(app.chart(), FreshChart(DefaultBore(), sun, coefficient));
    }

    // In a clear part of the chart, between the grid lines at 240 and 360 and below the curve:
    // each grid dot a single device pixel at its scaled place, each grid line one device pixel
    // wide.
    void dotsAndLinesAreOneDevicePixel() {
        WindowFixture app;
        const QImage screen = ViewOfChart(app);
        for (int x = 252; x < 300; x += 12)
            for (int y = 366; y < 390; y += 6) {
                const int deviceX = Device(x, scale_), deviceY = Device(y, scale_);
                QVERIFY2(IsBlack(screen, deviceX, deviceY),
                         qPrintable(QStringLiteral("dot (%1, %2)").arg(x).arg(y)));
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        QVERIFY2((dx == 0 && dy == 0) ||
                                     !IsBlack(screen, deviceX + dx, deviceY + dy),
                                 qPrintable(QStringLiteral("beside (%1, %2)").arg(x).arg(y)));
            }
        const int column = Device(240, scale_), row = Device(360, scale_);
        for (int y = Device(361, scale_); y < Device(389, scale_); ++y)
            QVERIFY(IsBlack(screen, column, y) && !IsBlack(screen, column - 1, y) &&
                    !IsBlack(screen, column + 1, y));
        for (int x = Device(241, scale_); x < Device(299, scale_); ++x)
            QVERIFY(IsBlack(screen, x, row) && !IsBlack(screen, x, row - 1) &&
                    !IsBlack(screen, x, row + 1));
    }

    // The texts are written at the screen's resolution: the title's box is as high as the chart
    // font at the scaled size, and its glyphs are that font's, not the 1x glyphs enlarged.
    void textsAreWrittenAtTheScaledSize() {
        WindowFixture app;
        const QImage screen = ViewOfChart(app);
        const QFont font = ProportionalJapaneseFont(scale_);
        QVERIFY(QFontMetrics(font).height() > QFontMetrics(ProportionalJapaneseFont()).height());
        QImage expected(QFontMetrics(font).horizontalAdvance(QStringLiteral(" Tolvane ")),
                        QFontMetrics(font).height(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        ChartCanvas canvas(expected, font);
        canvas.TextOut(0, 0, QStringLiteral(" Tolvane "));
        const QRect title(Device(130, scale_), Device(504, scale_), expected.width(),
                          expected.height());
        COMPARE_IMAGES(screen.copy(title), expected);
        const QImage enlarged =
            app.chart()
                .copy(130, 504, 60, 12)
                .scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(screen.copy(title) != enlarged);
    }
};

TOLVANE_GUI_TEST_MAIN(ScaledScreenTest)
#include "tst_scaled.moc"
