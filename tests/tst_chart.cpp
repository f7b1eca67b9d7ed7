#include "curve/ChartChoices.h"
#include "tests/ChartFixture.h"
#include "tests/GuiTestMain.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <set>
#include <utility>

using namespace tolvane;

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// The pixels of a line walked step by step from end to end, without clipping: the nearest pixel
// to the ideal line at each step of the longer axis, halves rounded away from the start.
std::set<std::pair<long long, long long>> LinePixels(long long x0, long long y0, long long x1,
                                                     long long y1) {
    std::set<std::pair<long long, long long>> pixels;
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    for (long long t = 0; t < n; ++t) {
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long run = std::llabs(xMajor ? dy : dx);
        const long long minor = (2 * t * run + n) / (2 * n);
        const long long sMajor = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const long long sMinor = (xMajor ? dy : dx) >= 0 ? 1 : -1;
        if (xMajor)
            pixels.insert({x0 + sMajor * t, y0 + sMinor * minor});
        else
            pixels.insert({x0 + sMinor * minor, y0 + sMajor * t});
    }
    return pixels;
}

int BlackPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kBlack;
    return count;
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void backgroundPixels_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("black");
        QTest::newRow("top-left grid corner") << 0 << 0 << true;
        QTest::newRow("grid line crossing") << 960 << 300 << true;
        QTest::newRow("dotted row") << 3 << 30 << true;
        QTest::newRow("between the dots") << 1 << 30 << false;
        QTest::newRow("bottom grid line at the right edge") << 1009 << 540 << true;
        QTest::newRow("dotted column") << 60 << 33 << true;
        QTest::newRow("dot field") << 1008 << 6 << true;
        QTest::newRow("open background") << 1001 << 545 - 10 << false;
        QTest::newRow("no vertical line at 1080") << 1009 << 301 << false;
    }
    void backgroundPixels() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, black);
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        DrawGrid(canvas);
        QCOMPARE(image.pixel(x, y) == kBlack, black);
    }

    void lineMatchesTheFullWalkInsideTheImage_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("shallow") << QPoint(3, 7) << QPoint(200, 40);
        QTest::newRow("steep backwards") << QPoint(500, 530) << QPoint(480, 10);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(540, 540);
        QTest::newRow("enters from the left") << QPoint(-5000, -300) << QPoint(300, 400);
        QTest::newRow("leaves at the right") << QPoint(900, 100) << QPoint(15000, 700);
        QTest::newRow("crosses the whole image") << QPoint(-3000, 9000) << QPoint(4000, -8000);
        QTest::newRow("passes outside") << QPoint(-100, -50) << QPoint(2000, -1);
        QTest::newRow("vertical beyond the bottom") << QPoint(120, 0) << QPoint(120, 1016);
        QTest::newRow("single step") << QPoint(5, 5) << QPoint(6, 6);
        QTest::newRow("no length") << QPoint(5, 5) << QPoint(5, 5);
    }
    void lineMatchesTheFullWalkInsideTheImage() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        canvas.SetPen(kBlack, ChartCanvas::PenMode::Copy);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        QImage expected = NewChartImage();
        for (const auto& [x, y] : LinePixels(from.x(), from.y(), to.x(), to.y()))
            if (x >= 0 && y >= 0 && x < frame::kWidth && y < frame::kHeight)
                expected.setPixel(static_cast<int>(x), static_cast<int>(y), kBlack);
        COMPARE_IMAGES(image, expected);
        if (to.x() >= 0 && to.y() >= 0 && to.x() < frame::kWidth && to.y() < frame::kHeight)
            QCOMPARE(image.pixel(to), kWhite); // the end point is never painted
    }

    // Points at the far ends of the 32-bit range cost no more than points near the image.
    void linesBetweenFarPointsAreClippedQuickly() {
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        canvas.SetPen(kBlack, ChartCanvas::PenMode::Copy);
        canvas.MoveTo(INT_MIN, 270);
        canvas.LineTo(INT_MAX, 270);
        canvas.MoveTo(500, INT_MIN);
        canvas.LineTo(500, INT_MAX);
        canvas.MoveTo(INT_MIN, INT_MIN);
        canvas.LineTo(INT_MAX, INT_MAX);
        QCOMPARE(image.pixel(0, 270), kBlack);
        QCOMPARE(image.pixel(1009, 270), kBlack);
        QCOMPARE(image.pixel(500, 0), kBlack);
        QCOMPARE(image.pixel(500, 540), kBlack);
        QCOMPARE(image.pixel(300, 300), kBlack);
        QCOMPARE(BlackPixels(image), 1010 + 541 - 1 + 541 - 2);
    }

    void xorPenSwapsBlackAndWhite() {
        QImage image(4, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(1, 0, kBlack);
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        canvas.SetPen(kWhite, ChartCanvas::PenMode::Xor);
        canvas.MoveTo(0, 0);
        canvas.LineTo(3, 0);
        QCOMPARE(image.pixel(0, 0), kBlack);
        QCOMPARE(image.pixel(1, 0), kWhite);
        QCOMPARE(image.pixel(3, 0), kWhite);
    }

    // Drawing a curve twice leaves the chart as the background with that curve's labels: every
    // joint is painted once per drawing, so the second drawing undoes the first exactly.
    void drawingACurveTwiceRestoresTheChart_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
            for (int coefficient : {10, 25, 40})
                QTest::addRow("%d sun, %d", sun, coefficient) << sun << coefficient;
    }
    void drawingACurveTwiceRestoresTheChart() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        const double ratio = GetDiameterRatio(coefficient, sun);
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        DrawGrid(canvas);
        QImage expected = image.copy();
        ChartCanvas expectedCanvas(expected, ProportionalJapaneseFont());
        DrawLevelLabels(expectedCanvas, *ComputeCurve(DefaultBore(), ratio, sun).base);

        DrawCurve(canvas, DefaultBore(), ratio, sun);
        QVERIFY(image != expected);
        DrawCurve(canvas, DefaultBore(), ratio, sun);
        COMPARE_IMAGES(image, expected);
    }

    // A chart drawn again is the chart a new one would be, whatever was on it: no curve, and no
    // label box kept wide for a longer label before.
    void aChartDrawnAgainIsANewOne_data() {
        QTest::addColumn<int>("firstSun");
        QTest::addColumn<int>("firstCoefficient");
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("four-digit labels, then one and two digits") << 27 << 1000 << 10 << 30;
        QTest::newRow("one and two digits, then four") << 10 << 30 << 27 << 1000;
        QTest::newRow("largest, then smallest") << 27 << 40 << 10 << 10;
        QTest::newRow("the same chart again") << 18 << 25 << 18 << 25;
    }
    void aChartDrawnAgainIsANewOne() {
        QFETCH(int, firstSun);
        QFETCH(int, firstCoefficient);
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        BoreChart chart;
        DrawChart(chart, DefaultBore(), firstSun, firstCoefficient);
        DrawChart(chart, DefaultBore(), sun, coefficient);
        COMPARE_IMAGES(chart.image(), ChartImage(DefaultBore(), sun, coefficient));
    }

    void curveInvertsWhatItCrosses() {
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        DrawGrid(canvas);
        DrawCurve(canvas, DefaultBore(), 1.025, 18);
        // The flat top run lies on y = 90 from x = 0 to 11: across the grid line x = 0 and the
        // dots every 12 pixels on row 90 (6 · 15), otherwise on white.
        QCOMPARE(image.pixel(0, 90), kWhite);
        QCOMPARE(image.pixel(1, 90), kBlack);
        QCOMPARE(image.pixel(12, 89), kWhite);
    }

    // A short length text never leaves part of a long one beside it: the length text's box is as
    // wide as the widest of them.
    void aShortLengthTextCoversALongOne() {
        QImage image = NewChartImage();
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        DrawTitle(canvas, SunItemText(19));
        DrawTitle(canvas, SunItemText(18));
        DrawTitle(canvas, QStringLiteral("x"));

        QImage expected = NewChartImage();
        ChartCanvas expectedCanvas(expected, ProportionalJapaneseFont());
        DrawTitle(expectedCanvas, QStringLiteral("x"));
        COMPARE_IMAGES(image, expected);
        QVERIFY(BlackPixels(image) > 0);
    }

    // A chart after a change is the fresh chart of its new state, whatever the texts of the
    // state before covered: four-digit labels, a curve across the title line.
    void aChangedChartIsTheFreshChartOfItsState_data() {
        QTest::addColumn<int>("firstSun");
        QTest::addColumn<int>("firstCoefficient");
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::newRow("four-digit labels, then two") << 27 << 1000 << 27 << 25;
        QTest::newRow("negative labels, then two") << 27 << -1018 << 27 << 40;
        QTest::newRow("two digits, then one") << 18 << 25 << 10 << 40;
        QTest::newRow("one digit, then two") << 10 << 40 << 12 << 25;
    }
    void aChangedChartIsTheFreshChartOfItsState() {
        QFETCH(int, firstSun);
        QFETCH(int, firstCoefficient);
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        BoreChart chart;
        chart.Start(DefaultBore(), firstSun, GetDiameterRatio(firstCoefficient, firstSun));
        chart.Replace(sun, GetDiameterRatio(coefficient, sun));
        COMPARE_IMAGES(chart.image(), FreshChart(DefaultBore(), sun, coefficient));
    }

    void textIsBlackOnAnOpaqueWhiteBox() {
        QImage image = NewChartImage();
        image.fill(Qt::black);
        ChartCanvas canvas(image, ProportionalJapaneseFont());
        canvas.TextOut(100, 100, QStringLiteral("20"));
        const int width = canvas.TextWidth(QStringLiteral("20"));
        const int height = QFontMetrics(canvas.font()).height();
        int white = 0;
        for (int y = 100; y < 100 + height; ++y)
            for (int x = 100; x < 100 + width; ++x) {
                QVERIFY(image.pixel(x, y) == kWhite || image.pixel(x, y) == kBlack);
                white += image.pixel(x, y) == kWhite;
            }
        QVERIFY(white > width * height / 2);
        QCOMPARE(image.pixel(100 + width, 100), kBlack);
        QCOMPARE(image.pixel(100, 100 + height), kBlack);
        // Clipped at the image's edges: what lies on the image is the same text box, shifted.
        const QImage box = image.copy(100, 100, width, height);
        canvas.TextOut(-5, -5, QStringLiteral("20"));
        COMPARE_IMAGES(image.copy(0, 0, width - 5, height - 5),
                       box.copy(5, 5, width - 5, height - 5));
        QCOMPARE(image.pixel(width - 5, 0), kBlack);
        const QImage before = image.copy();
        canvas.TextOut(INT_MIN, INT_MAX, QStringLiteral("20"));
        canvas.TextOut(INT_MAX, 0, QStringLiteral("20"));
        COMPARE_IMAGES(image, before);
    }

    // Charts made once and looked at, in tests/reference/: every other test compares the chart
    // with a chart drawn by the same code, so a change that moved every chart alike would pass
    // them all. The points were worked out by hand from the geometry (ratio, scale, base level,
    // pitch and offset); the curve inverts the background at each of them, and never paints
    // its last point.
    void referenceCharts_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<QList<QPoint>>("points"); // P6 (P9 at 10 sun), P20, P30, P45, P58
        QTest::addColumn<QPoint>("last");          // P59
        QTest::newRow("18 sun at 25")
            << 18 << 25 << QList<QPoint>{{23, 90}, {191, 154}, {311, 262}, {491, 417}, {647, 274}}
            << QPoint(655, 210);
        QTest::newRow("23 sun at 30")
            << 23 << 30 << QList<QPoint>{{41, 48}, {265, 120}, {425, 243}, {666, 418}, {874, 256}}
            << QPoint(885, 184);
        QTest::newRow("10 sun at 40")
            << 10 << 40 << QList<QPoint>{{28, 176}, {112, 218}, {187, 293}, {301, 399}, {399, 301}}
            << QPoint(404, 257);
    }
    void referenceCharts() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        QFETCH(QList<QPoint>, points);
        QFETCH(QPoint, last);
        const QImage reference =
            QImage(QStringLiteral(TOLVANE_REFERENCE_DIR "/%1-sun-%2.png").arg(sun).arg(coefficient))
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(reference.size(), QSize(1010, 541));
        COMPARE_IMAGES(ChartImage(DefaultBore(), sun, coefficient), reference);

        QImage background = NewChartImage();
        ChartCanvas canvas(background, ProportionalJapaneseFont());
        DrawGrid(canvas);
        for (const QPoint& point : points)
            QVERIFY2(reference.pixel(point) != background.pixel(point),
                     qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
        QCOMPARE(reference.pixel(last), background.pixel(last));
    }
};

TOLVANE_GUI_TEST_MAIN(ChartTest)
#include "tst_chart.moc"
