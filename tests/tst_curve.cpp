#include "base/AppError.h"
#include "curve/BoreScale.h"
#include "curve/CurveGeometry.h"
#include "curve/MeasuredPlaces.h"
#include "curve/PlotAxes.h"
#include "curve/SheetPages.h"
#include "curve/SheetRows.h"
#include "curve/TableNumbers.h"
#include "curve/TemplateTiles.h"

#include <QTest>

#include <climits>

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::ChartPoint)

class CurveTest : public QObject {
    Q_OBJECT

private slots:
    void diameterRatio_data() {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("sun");
        QTest::addColumn<double>("ratio");
        QTest::newRow("25 at 18") << 25 << 18 << 1.025;
        QTest::newRow("25 at 10") << 25 << 10 << 1.033;
        QTest::newRow("25 at 27") << 25 << 27 << 1.016;
        QTest::newRow("40 at 27") << 40 << 27 << 1.031;
        QTest::newRow("10 at 27") << 10 << 27 << 1.001;
        QTest::newRow("zero ratio") << -991 << 27 << 0.0;
        QTest::newRow("INT_MAX does not overflow") << INT_MAX << 10 << (2147483655.0 / 1000 + 1);
        QTest::newRow("INT_MIN does not overflow") << INT_MIN << 27 << (-2147483657.0 / 1000 + 1);
    }
    void diameterRatio() {
        QFETCH(int, coefficient);
        QFETCH(int, sun);
        QFETCH(double, ratio);
        QCOMPARE(GetDiameterRatio(coefficient, sun), ratio);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half to even down") << 2.5 << 2.0;
        QTest::newRow("half to even up") << 3.5 << 4.0;
        QTest::newRow("negative half") << -48.5 << -48.0;
        QTest::newRow("negative odd half") << -49.5 << -50.0;
        QTest::newRow("below half") << 10.4999 << 10.0;
        QTest::newRow("above half") << -10.5001 << -11.0;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(static_cast<double>(RoundHalfEven(value)), rounded);
    }

    // Tables write millimetres rounded to the nearest hundredth of the value itself: a value just
    // under a half (the 19-sun diameter at station 55, coefficient 40, just under 15.585, which a
    // product in double takes for a half) goes down, an exact half away from zero, and a tiny
    // negative value is a plain 0.
    void hundredths_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("just under a half")
            << ScaleBore(DefaultBore(), GetDiameterRatio(40, 19), 19)[55] << 15.58;
        QTest::newRow("an exact half") << 20.125 << 20.13;
        QTest::newRow("a negative exact half") << -0.375 << -0.38;
        QTest::newRow("tiny negative") << -0.001 << 0.0;
    }
    void hundredths() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(Hundredths(value), rounded);
        QVERIFY(!std::signbit(Hundredths(value)) || rounded < 0);
    }

    void intPower() {
        QCOMPARE(static_cast<double>(IntPower(1.025, 0)), 1.0);
        QCOMPARE(static_cast<double>(IntPower(2, 10)), 1024.0);
        QCOMPARE(static_cast<double>(IntPower(2, -3)), 0.125);
    }

    void pitchLength() {
        // One semitone per sun: twelve sun double the length measure.
        QVERIFY(qAbs(GetPitchLength(27) / GetPitchLength(15) - 2.0) < 1e-9);
        QCOMPARE(GetPitchLength(30), GetPitchLength(27));
    }

    // The geometry of the default profile, as makers read it off the chart.
    void defaultCurve_data() {
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("base");
        QTest::addColumn<ChartPoint>("p0");
        QTest::addColumn<int>("station");
        QTest::addColumn<ChartPoint>("point");
        QTest::addColumn<ChartPoint>("p59");
        const auto row = [](const char* name, int sun, int v, int base, ChartPoint p0, int station,
                            ChartPoint point, ChartPoint p59) {
            QTest::newRow(name) << sun << v << base << p0 << station << point << p59;
        };
        row("18/25 P5", 18, 25, 13, {-49, 90}, 5, {11, 90}, {655, 210});
        row("18/25 P58", 18, 25, 13, {-49, 90}, 58, {647, 274}, {655, 210});
        row("18/25 P1", 18, 25, 13, {-49, 90}, 1, {-37, 90}, {655, 210});
        row("18/25 P4", 18, 25, 13, {-49, 90}, 4, {-1, 90}, {655, 210});
        row("18/40 same as 18/25", 18, 40, 13, {-49, 90}, 58, {647, 274}, {655, 210});
        row("10/25 P5", 10, 25, 9, {-40, 131}, 5, {-2, 131}, {404, 224});
        row("10/25 P58", 10, 25, 9, {-40, 131}, 58, {399, 273}, {404, 224});
        row("19/25 P5", 19, 25, 13, {-50, 60}, 5, {13, 60}, {696, 183});
        row("19/25 P58", 19, 25, 13, {-50, 60}, 58, {687, 248}, {696, 183});
        row("27/25 P5", 27, 25, 16, {-60, 81}, 5, {41, 81}, {1125, 220});
        row("27/25 P58", 27, 25, 16, {-60, 81}, 58, {1111, 293}, {1125, 220});
        row("27/10", 27, 10, 13, {-60, 79}, 0, {-60, 79}, {1125, 200});
        row("10/40", 10, 40, 8, {-40, 175}, 0, {-40, 175}, {404, 257});
    }
    void defaultCurve() {
        QFETCH(int, sun);
        QFETCH(int, coefficient);
        QFETCH(int, base);
        QFETCH(ChartPoint, p0);
        QFETCH(int, station);
        QFETCH(ChartPoint, point);
        QFETCH(ChartPoint, p59);
        const Curve curve = ComputeCurve(DefaultBore(), GetDiameterRatio(coefficient, sun), sun);
        QCOMPARE(curve.base, std::optional<std::int32_t>(base));
        QVERIFY(curve.points);
        QCOMPARE((*curve.points)[0], p0);
        QCOMPARE((*curve.points)[station], point);
        QCOMPARE((*curve.points)[59], p59);
    }

    void curveEndsAtTheRightEdge() {
        const auto endX = [](int sun) {
            return (*ComputeCurve(DefaultBore(), GetDiameterRatio(25, sun), sun).points)[59].x;
        };
        QCOMPARE(endX(25), 998);
        QVERIFY(endX(26) > 1009);
    }

    void baseLevelIsBoundedByItsStartingValues() {
        Bore zeros{};
        QCOMPARE(GetBaseLevel(zeros), std::optional<std::int32_t>(-4));
        const Curve flat = ComputeCurve(zeros, 1.025, 18);
        for (const ChartPoint& p : *flat.points)
            QCOMPARE(p.y, 300);
        Bore huge{};
        huge.fill(30000);
        QCOMPARE(GetBaseLevel(huge), std::optional<std::int32_t>((30000 + 10000) / 2 - 4));
    }

    // Coefficients typed far outside 10 to 40 give ratios of 0, below 0 or huge. At 18 sun the
    // scale is exactly 1 whatever the ratio; elsewhere the curve keeps a base level while that
    // fits 32 bits, and draws only when every point fits. No base: -1.
    void extremeCoefficients_data() {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("sun");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("drawn");
        // Ratio about -2147483: tiny positive diameters at 10 sun, -1e58 at 27.
        QTest::newRow("INT_MIN at 10") << INT_MIN << 10 << -4 << true;
        QTest::newRow("INT_MIN at 18") << INT_MIN << 18 << 13 << true;
        QTest::newRow("INT_MIN at 27") << INT_MIN << 27 << -1 << false;
        // Ratio -0.01 at 10 sun: scale 1e16; ratio -0.027 at 27: diameters just below 0, so the
        // maximum keeps its starting value 0.
        QTest::newRow("-1018 at 10") << -1018 << 10 << -1 << false;
        QTest::newRow("-1018 at 18 (ratio 0 there)") << -1018 << 18 << 13 << true;
        QTest::newRow("-1018 at 27") << -1018 << 27 << -5 << true;
        QTest::newRow("-18 at 10") << -18 << 10 << 14 << true;
        QTest::newRow("-18 at 27") << -18 << 27 << 9 << true;
        QTest::newRow("0 at 10") << 0 << 10 << 12 << true;
        QTest::newRow("0 at 27") << 0 << 27 << 12 << true;
        // Ratio 2.008 at 10 sun shrinks the diameters to hundredths; 1.991^9 at 27 is about 492.
        QTest::newRow("1000 at 10") << 1000 << 10 << -4 << true;
        QTest::newRow("1000 at 27") << 1000 << 27 << 8599 << true;
        QTest::newRow("INT_MAX at 10") << INT_MAX << 10 << -4 << true;
        QTest::newRow("INT_MAX at 18") << INT_MAX << 18 << 13 << true;
        QTest::newRow("INT_MAX at 27") << INT_MAX << 27 << -1 << false;
    }
    void extremeCoefficients() {
        QFETCH(int, coefficient);
        QFETCH(int, sun);
        QFETCH(int, base);
        QFETCH(bool, drawn);
        const Curve curve = ComputeCurve(DefaultBore(), GetDiameterRatio(coefficient, sun), sun);
        QCOMPARE(curve.base, base == -1 ? std::nullopt : std::optional<std::int32_t>(base));
        QCOMPARE(curve.points.has_value(), drawn);
        if (sun == 18)
            QCOMPARE(curve.points->front(), (ChartPoint{-49, 90}));
    }

    void unfitCurves() {
        // Ratio far beyond 1 at 27 sun: diameters near 1e58, no 32-bit base level.
        const Curve huge = ComputeCurve(DefaultBore(), GetDiameterRatio(INT_MAX, 27), 27);
        QVERIFY(!huge.base);
        QVERIFY(!huge.points);
        // Ratio 0 at 10 sun: the scale is infinite, the diameters are not numbers.
        const Curve zero = ComputeCurve(DefaultBore(), 0.0, 10);
        QVERIFY(!zero.points);
        // Ratio above 1 at 10 sun shrinks every diameter to almost 0: a flat curve that fits.
        const Curve tiny = ComputeCurve(DefaultBore(), GetDiameterRatio(INT_MAX, 10), 10);
        QCOMPARE(tiny.base, std::optional<std::int32_t>(-4));
        QCOMPARE((*tiny.points)[30].y, 300);
    }

    // A plot's axes map bore points to the page and back: the plot's corners, its
    // middle and a point outside it, worked out by hand on the axes -10…90 units, 13…24 mm over
    // the plot at (64, 52), 600 × 470 points.
    void plotAxesMapBothWays_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("bottom left") << -10.0 << 13.0 << 64.0 << 522.0;
        QTest::newRow("top right") << 90.0 << 24.0 << 664.0 << 52.0;
        QTest::newRow("middle") << 40.0 << 18.5 << 364.0 << 287.0;
        QTest::newRow("a tick") << 0.0 << 14.0 << 124.0 << 479.27272727272725;
        QTest::newRow("outside the plot") << 100.0 << 12.0 << 724.0 << 564.72727272727275;
    }
    void plotAxesMapBothWays() {
        QFETCH(double, position);
        QFETCH(double, diameter);
        QFETCH(double, x);
        QFETCH(double, y);
        const PlotAxes axes{-10, 90, 13, 24, 64, 52, 600, 470};
        const PagePoint page = axes.ToPage({position, diameter});
        QCOMPARE(page.x, x);
        QCOMPARE(page.y, y);
        const BorePoint back = axes.FromPage({x, y});
        QVERIFY(qAbs(back.position - position) < 1e-12 && qAbs(back.diameter - diameter) < 1e-12);
    }

    // The axes take in every point and round out to whole ticks; a flat bore still gets a
    // millimetre, and data too far apart to draw is refused.
    void plotAxesAroundTheData() {
        const PlotAxes axes =
            PlotAxes::Around({{{-4.1, 20.5}, {54.6, 18.5}}, {{71.5, 14.2}}}, 64, 52, 600, 470);
        QCOMPARE((std::array{axes.left, axes.right, axes.bottom, axes.top}),
                 (std::array{-10.0, 80.0, 14.0, 21.0}));
        QCOMPARE(axes.PositionTicks().size(), std::size_t(10));
        QCOMPARE(axes.DiameterTicks().front(), 14.0);
        QCOMPARE(axes.DiameterTicks().back(), 21.0);
        const PlotAxes flat = PlotAxes::Around({{{0, 20}, {5, 20}}}, 0, 0, 100, 100);
        QCOMPARE(flat.top - flat.bottom, 1.0);
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 PlotAxes::Around({{{0, 20}, {5, 2000}}}, 0, 0, 100, 100));
    }

    // Along the bench sheet's plot (475 points wide, a tick every 50 mm, numbers of up to four
    // digits needing 24 points), neighbouring numbers never run into each other: the tick doubles
    // for long flutes and stays at 50 mm for the usual ones.
    void plotTicksLeaveRoomForTheirNumbers_data() {
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<double>("tick");
        QTest::newRow("10 sun") << 343.61 << 50.0;
        QTest::newRow("23 sun") << 728.09 << 50.0;
        QTest::newRow("27 sun") << 917.34 << 50.0;
        QTest::newRow("1200 mm") << 1200.0 << 100.0;
        QTest::newRow("2000 mm") << 2000.0 << 200.0;
    }
    void plotTicksLeaveRoomForTheirNumbers() {
        QFETCH(double, lengthMm);
        QFETCH(double, tick);
        const PlotAxes axes =
            PlotAxes::Around({{{0, 20.5}, {lengthMm, 18.5}}}, 78, 128, 475.28, 150, 50, 24);
        QCOMPARE(axes.positionTick, tick);
        const std::vector<double> ticks = axes.PositionTicks();
        QVERIFY(ticks.front() <= 0 && ticks.back() >= lengthMm);
        const double spacing = axes.ToPage({ticks[1], 20}).x - axes.ToPage({ticks[0], 20}).x;
        QVERIFY2(spacing >= 24, qPrintable(QString::number(spacing)));
    }

    // A reading at a place as a table prints it reaches that place: the 23-sun bottom end lies at
    // 728.0945 mm, which the table writes 728.09; half a hundredth further is beyond the readings.
    void readingsReachTheirRoundedPlaces_data() {
        QTest::addColumn<bool>("inMm");
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("reached");
        const double bottom = *StationMillimetres(59, PitchLengthMm(23));
        QTest::newRow("mm, the bottom end") << true << bottom << true;
        QTest::newRow("mm, 0.006 beyond the reading") << true << 728.096 << false;
        QTest::newRow("mm, 0.004 before the first") << true << -0.004 << true;
        QTest::newRow("units, 0.0004 beyond") << false << 728.0904 << true;
        QTest::newRow("units, 0.0006 beyond") << false << 728.0906 << false;
    }
    void readingsReachTheirRoundedPlaces() {
        QFETCH(bool, inMm);
        QFETCH(double, position);
        QFETCH(bool, reached);
        MeasuredBore bore;
        bore.unit = inMm ? PositionUnit::Millimetre : PositionUnit::Station;
        bore.rows = {{0, 22.73}, {728.09, 20.53}};
        bore.lines = {1, 2};
        const std::optional<double> diameter = MeasuredAt(bore, position);
        QCOMPARE(diameter.has_value(), reached);
        if (reached)
            QCOMPARE(*diameter, position < 0 ? 22.73 : 20.53);
    }

    // Readings may lie up to 2 % of the length before the top end or past the bottom end, in
    // either unit; one further out is refused, naming its line.
    void readingsOutsideTheBore_data() {
        QTest::addColumn<bool>("inMm");
        QTest::addColumn<double>("share"); // of the length, from the top end
        QTest::addColumn<bool>("refused");
        for (const bool inMm : {true, false}) {
            const QString unit = inMm ? QStringLiteral("mm") : QStringLiteral("station units");
            const auto row = [&](const char* where, double share, bool refused) {
                QTest::newRow(qPrintable(unit + ", " + where)) << inMm << share << refused;
            };
            row("1.9 % before the top end", -0.019, false);
            row("2.1 % before the top end", -0.021, true);
            row("1.9 % past the bottom end", 1.019, false);
            row("2.1 % past the bottom end", 1.021, true);
        }
    }
    void readingsOutsideTheBore() {
        QFETCH(bool, inMm);
        QFETCH(double, share);
        QFETCH(bool, refused);
        const int sun = 23;
        const double lengthMm = PitchLengthMm(sun);
        const auto at = [&](double part) {
            const double mm = part * lengthMm;
            return inMm ? mm : UnitsFromMillimetres(mm, sun, lengthMm);
        };
        MeasuredBore bore;
        bore.unit = inMm ? PositionUnit::Millimetre : PositionUnit::Station;
        bore.rows = {{at(0.5), 19.4}, {at(share), 20}};
        bore.lines = {2, 3};
        if (share < 0) {
            std::swap(bore.rows[0], bore.rows[1]);
            std::swap(bore.lines[0], bore.lines[1]);
        }
        QString message;
        try {
            RequireWithinBore(bore, sun, lengthMm);
        } catch (const AppError& error) {
            message = QString::fromUtf8(error.what());
        }
        QCOMPARE(!message.isEmpty(), refused);
        if (refused)
            QVERIFY2(message.startsWith("line 3: ") &&
                         message.contains(share < 0 ? "before the top end" : "past the bottom end"),
                     qPrintable(message));
    }

    // A sheet's rows step from the top end and end with one row at the bottom end, never two
    // that print alike, however the step meets the length in binary.
    void sheetRowsEndOnce_data() {
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<double>("stepMm");
        QTest::addColumn<int>("rows");
        QTest::newRow("697 mm at 4.1") << 697.0 << 4.1 << 171;
        QTest::newRow("104.4 mm at 1.2") << 104.4 << 1.2 << 88;
        QTest::newRow("100.004 mm at 10") << 100.004 << 10.0 << 11;
        QTest::newRow("a step short of the end") << 100.0 << 30.0 << 5;
    }
    void sheetRowsEndOnce() {
        QFETCH(double, lengthMm);
        QFETCH(double, stepMm);
        QFETCH(int, rows);
        const std::vector<SheetRow> sheet =
            SheetRows(DefaultBore(), GetDiameterRatio(25, 23), 23, lengthMm, stepMm);
        QCOMPARE(int(sheet.size()), rows);
        QCOMPARE(sheet.back().mm, lengthMm);
        for (std::size_t i = 1; i < sheet.size(); ++i)
            QVERIFY2(Hundredths(sheet[i].mm) > Hundredths(sheet[i - 1].mm),
                     qPrintable(QStringLiteral("row %1: %2").arg(i).arg(sheet[i].mm)));
    }

    // The bench sheet's table: every row of every page lies inside the bottom margin, every row
    // is on exactly one page, and the pages are about as full as each other for their room, so
    // that none is left with a row or two (23 sun every 10 mm, 74 rows, once took 29 / 41 / 4).
    void sheetRowsStayOnThePage_data() {
        QTest::addColumn<int>("rows");
        for (const int rows : {1, 29, 30, 31, 70, 71, 72, 74, 200, 1201})
            QTest::addRow("%d rows", rows) << rows;
    }
    void sheetRowsStayOnThePage() {
        QFETCH(int, rows);
        using namespace sheet;
        const int pages = PageCount(std::size_t(rows));
        const std::vector<std::size_t> starts = PageStarts(std::size_t(rows));
        QCOMPARE(int(starts.size()), pages + 1);
        QCOMPARE(starts.front(), std::size_t(0));
        QCOMPARE(starts.back(), std::size_t(rows));
        double room = 0;
        for (int page = 0; page < pages; ++page)
            room += RoomOnPage(page);
        QVERIFY(pages == 1 || room - RoomOnPage(pages - 1) < rows); // no page more than needed
        for (int page = 0; page < pages; ++page) {
            const int onPage = int(starts[std::size_t(page) + 1] - starts[std::size_t(page)]);
            QVERIFY2(onPage <= RoomOnPage(page),
                     qPrintable(QStringLiteral("page %1 holds %2").arg(page).arg(onPage)));
            QVERIFY2(std::abs(onPage - rows * RoomOnPage(page) / room) <= 1,
                     qPrintable(QStringLiteral("page %1 holds %2").arg(page).arg(onPage)));
            // The heading row and the rows below it.
            const double bottom = TableTop(page) + (RoomOnPage(page) + 1) * kRowHeight;
            QVERIFY2(bottom <= kPageHeight - kMargin,
                     qPrintable(QStringLiteral("page %1 ends at %2 pt").arg(page).arg(bottom)));
            QVERIFY(TableTop(page) >= (page == 0 ? kPlotTop + kPlotHeight : kHeaderBottom));
        }
    }

    // The template's pages join: each page's trailing mark is the next page's leading mark and
    // lies in the overlap both show; the strips cover the whole bore and a little beyond; a
    // place in mm comes back unchanged through the page's points, at 72 / 25.4 points to the mm.
    void templatePagesJoin_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("lengthMm");
        for (const QString& paper :
             {QStringLiteral("a4"), QStringLiteral("a3"), QStringLiteral("letter")})
            for (const double length : {100.0, 343.6, 696.97, 917.3, 2000.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 mm").arg(paper).arg(length)))
                    << paper << length;
    }
    void templatePagesJoin() {
        QFETCH(QString, paper);
        QFETCH(double, lengthMm);
        const TemplateTiles tiles = TemplateTiles::For(*PaperNamed(paper.toStdString()), lengthMm);
        const double width = tiles.StripWidthMm();
        QVERIFY(tiles.StripStartMm(0) <= -TemplateTiles::kBeyondEndsMm);
        QVERIFY(tiles.StripStartMm(tiles.pages - 1) + width >=
                lengthMm + TemplateTiles::kBeyondEndsMm);
        QCOMPARE(tiles.MarksMm(0).size(), std::size_t(tiles.pages > 1 ? 1 : 0));
        for (int page = 0; page + 1 < tiles.pages; ++page) {
            const double trailing = tiles.MarksMm(page).back();
            QCOMPARE(tiles.MarksMm(page + 1).front(), trailing);
            QVERIFY(trailing >= tiles.StripStartMm(page + 1) &&
                    trailing <= tiles.StripStartMm(page) + width);
        }
        for (int page = 0; page < tiles.pages; ++page) {
            const TemplatePageMap map = tiles.PageMap(page);
            const PagePoint left = map.ToPage(tiles.StripStartMm(page), 0);
            QCOMPARE(left.x, TemplateTiles::kMarginMm * 72 / 25.4);
            QCOMPARE(left.y, tiles.paper.heightMm * 72 / 25.4 / 2);
            QCOMPARE(map.ToPage(tiles.StripStartMm(page) + 100, 0).x - left.x, 100 * 72 / 25.4);
            for (const double mm : {tiles.StripStartMm(page), 0.0, lengthMm / 3, lengthMm})
                for (const double across : {-11.5, 0.0, 9.25}) {
                    const auto [along, back] = map.FromPage(map.ToPage(mm, across));
                    QVERIFY(qAbs(along - mm) < 1e-9 && qAbs(back - across) < 1e-9);
                }
        }
    }
};

QTEST_APPLESS_MAIN(CurveTest)
#include "tst_curve.moc"
