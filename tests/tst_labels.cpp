#include "chart/BenchSheetPlot.h"
#include "chart/CalibrationPlot.h"
#include "chart/DesignPlot.h"
#include "chart/PageCaptions.h"
#include "chart/SensitivityPlot.h"
#include "chart/TemplatePlot.h"
#include "chart/TuningPlot.h"
#include "chart/TwoDecimals.h"
#include "curve/BoreScale.h"
#include "curve/SheetPages.h"
#include "export/ChartRun.h"
#include "export/Language.h"
#include "export/LengthPages.h"
#include "profile/ProfileFile.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/IndependentFlute.h"
#include "tests/NarrowedGauge.h"
#include "tests/PaintRecorder.h"
#include "tests/TempFolder.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace tolvane;

// Labels on every page that draws holes and marks never run into each other, and no line runs
// through one: a table of crowded holes and marks at the shortest, the reference and the longest
// length.
namespace {

// Whether the segment `line` passes through the inside of `box` (touching its edge does not).
bool Through(const QLineF& line, const QRectF& box) {
    const QRectF inside = box.adjusted(0.01, 0.01, -0.01, -0.01);
    double from = 0, to = 1;
    const double dx = line.dx(), dy = line.dy();
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q > 0;
        const double r = q / p;
        if (p < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
        return from < to;
    };
    return clip(-dx, line.x1() - inside.left()) && clip(dx, inside.right() - line.x1()) &&
           clip(-dy, line.y1() - inside.top()) && clip(dy, inside.bottom() - line.y1()) &&
           from < to;
}

// What is wrong with `texts` and `lines`: two boxes that meet, or a line through a box other
// than the leader that ends at it; empty when nothing is.
QString Collision(const std::vector<PlacedText>& texts, const std::vector<QLineF>& lines) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].box.intersects(texts[j].box))
                return QStringLiteral("\"%1\" meets \"%2\"").arg(texts[i].text, texts[j].text);
        for (std::size_t j = 0; j < texts.size(); ++j)
            if (i != j && texts[j].leader.length() > 0 && Through(texts[j].leader, texts[i].box))
                return QStringLiteral("the leader of \"%1\" runs through \"%2\"")
                    .arg(texts[j].text, texts[i].text);
        for (const QLineF& line : lines)
            if (Through(line, texts[i].box))
                return QStringLiteral("a line at %1 runs through \"%2\"")
                    .arg(line.x1())
                    .arg(texts[i].text);
    }
    return {};
}

} // namespace

class LabelsTest : public QObject {
    Q_OBJECT

private slots:
    void noLabelRunsIntoAnother_data() {
        QTest::addColumn<int>("sun");
        for (const int sun : {10, 18, 27})
            QTest::addRow("%d sun", sun) << sun;
    }
    void noLabelRunsIntoAnother() {
        QFETCH(int, sun);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const double length = PitchLengthMm(sun);
        // Four holes crowded into a tenth of the flute, marks on and between them, a joint among
        // them, and nodes a millimetre apart; the back hole, 10 mm wide,
        // where the template's ruler has a number.
        QByteArray holes = "hole,position_mm,diameter_mm,chimney_mm\n";
        for (int hole = 1; hole <= 4; ++hole)
            holes += QByteArray::number(hole) + ',' +
                     QByteArray::number(length * (0.62 - 0.02 * hole), 'f', 2) + ",5,6\n";
        holes += "5," + QByteArray::number(std::floor(length * 0.52 / 50) * 50, 'f', 2) + ",10,6\n";
        folder.write("holes.csv", holes);
        QByteArray marks = "position_mm,label\n";
        marks += QByteArray::number(length * 0.58, 'f', 2) + ",node on hole 2\n";
        marks += QByteArray::number(length * 0.565, 'f', 2) + ",joint\n";
        for (int i = 0; i < 4; ++i)
            marks += QByteArray::number(length * 0.3 + i, 'f', 2) + ",node " +
                     QByteArray::number(i + 1) + "\n";
        marks += QByteArray::number(length * 0.05, 'f', 2) + ",a longer label near the top\n";
        marks += QByteArray::number(length - 1, 'f', 2) + ",at the bottom end\n";
        folder.write("marks.csv", marks);
        ChartRequest request;
        request.suns = {sun};
        request.profilePath = folder.stdPath("18sun.txt");
        request.sheet = request.fullSizeTemplate = true;
        request.marksPath = folder.stdPath("marks.csv");
        request.acoustics.sensitivity = true;
        request.acoustics.holesPath = folder.stdPath("holes.csv");
        const RunInputs inputs = ReadRunInputs(request);
        const LengthSource source = SourceOf(request, inputs, sun);

        const BenchSheet sheet = SheetOf(source, 10);
        const PlotAxes axes = SheetPlotAxes(sheet);
        const std::vector<PlacedText> sheetLabels = SheetPlotLabels(sheet, axes);
        // Every mark is named, marks closer than a point together in one label.
        QStringList named;
        for (const PlacedText& label : sheetLabels)
            named << label.text;
        for (const BoreMark& mark : sheet.marks)
            QVERIFY2(named.join('|').contains(MarkLabel(mark)), qPrintable(MarkLabel(mark)));
        std::vector<QLineF> lines{
            QLineF(0, sheet::kHeaderBottom, sheet::kPageWidth, sheet::kHeaderBottom)};
        for (const PlacedText& label : sheetLabels) {
            lines.push_back(
                QLineF(label.leader.x1(), axes.PlotBottom(), label.leader.x1(), axes.plotTop));
            QVERIFY2(label.box.right() <= sheet::kPageWidth, qPrintable(label.text));
        }
        QVERIFY(axes.plotHeight > 60);
        QCOMPARE(Collision(sheetLabels, lines), QString());

        const BoreTemplate fullSize = TemplateOf(source, *PaperNamed("a4"));
        for (int page = 0; page < fullSize.tiles.pages; ++page) {
            const TemplateDrawing drawing = TemplateDrawingOf(fullSize, page);
            std::vector<QLineF> drawn = drawing.trim;
            for (const TemplateLine& line : drawing.lines)
                drawn.push_back(line.line);
            QVERIFY2(Collision(drawing.texts, drawn).isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2")
                                    .arg(page + 1)
                                    .arg(Collision(drawing.texts, drawn))));
            // No text reaches into a hole's drill mark.
            for (const QRectF& drill : drawing.drills)
                for (const PlacedText& text : drawing.texts) {
                    const QPointF centre = drill.center();
                    const double dx = std::max(
                        {text.box.left() - centre.x(), 0.0, centre.x() - text.box.right()});
                    const double dy = std::max(
                        {text.box.top() - centre.y(), 0.0, centre.y() - text.box.bottom()});
                    QVERIFY2(std::hypot(dx, dy) >= drill.width() / 2, qPrintable(text.text));
                }
        }

        const ReamPageMarks ream = ReamPageMarksOf(SensitivityPageOf(source));
        QCOMPARE(Collision(ream.labels, ream.lines), QString());
    }

    // The calibration of the independent flute's notes as a picture: a filled bar per played note,
    // as long as its residual (played - calibrated model) at the page's scale, and an open one of
    // its held-out error, and one of each note given only to check it, each within 0.2 mm, with a
    // whisker of its uncertainty either way; on the tuning's last page, in both languages.
    void calibrationBarsAtThePagesScale_data() {
        QTest::addColumn<bool>("japanese");
        QTest::newRow("English") << false;
        QTest::newRow("Japanese") << true;
    }
    void calibrationBarsAtThePagesScale() {
        QFETCH(bool, japanese);
        const LanguageScope language(japanese ? Language::Japanese : Language::English);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        // The independent flute's notes: ri's two kept back to check the calibration.
        folder.write("played.csv", IndependentNotes(folder));
        folder.write("check.csv",
                     IndependentNotes(folder, [](const QByteArray& name) { return name == "ri"; }));
        ChartRequest request;
        request.suns = {18};
        request.profilePath = folder.stdPath("18sun.txt");
        request.acoustics.holesPath = folder.stdPath("holes.csv");
        request.acoustics.tuning = true;
        request.acoustics.playedPath = folder.stdPath("played.csv");
        request.acoustics.checkPath = folder.stdPath("check.csv");
        const RunInputs inputs = ReadRunInputs(request);
        const LengthSource source = SourceOf(request, inputs, 18);
        const TuningPage page = TuningPageOf(source);
        QCOMPARE(CalibrationPages(page), 1);
        PaintRecorder recorder(QSizeF(sheet::kPageWidth, sheet::kPageHeight));
        {
            QPainter painter(&recorder);
            PaintTuningPage(painter, page, TuningPages(page) - 1);
        }
        // The bars' edges along the page, from the scale's 0, and their whiskers.
        const double zero = CalibrationX(0);
        std::vector<double> bars;
        for (const QLineF& line : recorder.lines)
            if (line.dy() == 0 && (std::abs(std::min(line.x1(), line.x2()) - zero) < 1e-6 ||
                                   std::abs(std::max(line.x1(), line.x2()) - zero) < 1e-6))
                bars.push_back(std::abs(line.dx()));
        constexpr double kPointsPerMm = 72 / 25.4;
        int notes = 0;
        int shownBars = 0;
        for (const TuningRow& row : page.rows) {
            if (!row.playedHz)
                continue;
            ++notes;
            QVERIFY(row.residualCents);
            QVERIFY(row.residualSigmaCents);
            const std::pair<std::optional<double>, std::optional<double>> shown[] = {
                {row.residualCents, row.residualSigmaCents},
                {row.leaveOneOutCents, row.leaveOneOutSigmaCents}};
            for (const auto& [cents, sigma] : shown) {
                if (!cents)
                    continue;
                ++shownBars;
                // Its whisker: a line across from one uncertainty below to one above.
                if (sigma) {
                    const double low = CalibrationX(*cents - *sigma);
                    const double high = CalibrationX(*cents + *sigma);
                    QVERIFY2(std::any_of(recorder.lines.begin(), recorder.lines.end(),
                                         [&](const QLineF& line) {
                                             return line.dy() == 0 &&
                                                    std::abs(std::min(line.x1(), line.x2()) -
                                                             low) <= 0.2 * kPointsPerMm &&
                                                    std::abs(std::max(line.x1(), line.x2()) -
                                                             high) <= 0.2 * kPointsPerMm;
                                         }),
                             qPrintable(QStringLiteral("%1 ± %2 c").arg(*cents).arg(*sigma)));
                }
                const double length = std::abs(CalibrationX(*cents) - zero);
                QVERIFY2(std::any_of(bars.begin(), bars.end(),
                                     [&](double bar) {
                                         return std::abs(bar - length) <= 0.2 * kPointsPerMm;
                                     }),
                         qPrintable(QStringLiteral("%1 c").arg(*cents)));
            }
        }
        QCOMPARE(notes, 8);
        // The check notes' bars, apart under them.
        QVERIFY(page.checked);
        QCOMPARE(page.checked->notes.size(), std::size_t(2));
        for (const std::optional<double> cents : page.checked->cents) {
            QVERIFY(cents);
            const double length = std::abs(CalibrationX(*cents) - zero);
            QVERIFY2(std::count_if(bars.begin(), bars.end(),
                                   [&](double bar) {
                                       return std::abs(bar - length) <= 0.2 * kPointsPerMm;
                                   }) >= 1,
                     qPrintable(QStringLiteral("checked %1 c").arg(*cents)));
        }
        // Each bar's two long edges, and no others: the held-out note a bar of its own.
        QCOMPARE(bars.size(), 2 * (std::size_t(shownBars) + page.checked->notes.size()));
    }

    // A figure the program worked out is written to the places shown, and one that rounds to
    // zero carries no minus sign: a hole length of -0.0026 mm reads 0.00, a note 0.04 c flat +0.0.
    void computedFiguresRoundWithoutAMinusZero_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("withSign");
        QTest::addRow("tiny, negative") << -0.0026 << 2 << "0.00"
                                        << "+0.00";
        QTest::addRow("a hair flat") << -0.04 << 1 << "0.0"
                                     << "+0.0";
        QTest::addRow("whole, negative") << -0.4 << 0 << "0"
                                         << "+0";
        QTest::addRow("rounds away from zero") << -0.06 << 1 << "-0.1"
                                               << "-0.1";
        QTest::addRow("ten below") << -10.04 << 1 << "-10.0"
                                   << "-10.0";
        QTest::addRow("positive") << 2.5 << 1 << "2.5"
                                  << "+2.5";
    }
    void computedFiguresRoundWithoutAMinusZero() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, rounded);
        QFETCH(QString, withSign);
        QCOMPARE(Rounded(value, decimals), rounded);
        QCOMPARE(SignedRounded(value, decimals), withSign);
    }

    // The pages of a hole design, a ream plan, the tuning and what reaming moves, in each
    // language and calibrated from played notes (whose header says so at length) and checked on
    // others: every text on the page (on a portrait one, 40 points within its edges), none
    // meeting another or crossed by a line, and every figure a maker acts on at 9 points or more.
    // The ream plan is long enough to go on over a page of its own.
    void decisionPagesReadWell_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<bool>("played");
        for (const char* kind : {"design", "ream plan", "tuning", "sensitivity"})
            for (const bool japanese : {false, true})
                for (const bool played : {false, true})
                    QTest::addRow("%s, %s%s", kind, japanese ? "Japanese" : "English",
                                  played ? ", calibrated" : "")
                        << QString(kind) << japanese << played;
    }
    void decisionPagesReadWell() {
        QFETCH(QString, kind);
        QFETCH(bool, japanese);
        QFETCH(bool, played);
        const bool design = kind == "design";
        const LanguageScope language(japanese ? Language::Japanese : Language::English);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        // Every band narrowed by a different amount: a plan of many bands.
        QByteArray gauge = NarrowedGauge(folder, 0);
        QByteArray uneven = "position_mm,diameter_mm\n";
        for (const QByteArrayList& row : ParseCsv(gauge).mid(1)) {
            const double mm = row[0].toDouble();
            const double narrow = 0.05 + 0.005 * (int(mm / 10) % 50);
            uneven += row[0] + ',' + QByteArray::number(row[1].toDouble() - narrow, 'f', 3) + '\n';
        }
        folder.write("gauge.csv", uneven);
        folder.write("played.csv", "fingering,register,hz\nro,1,290\ntsu,1,338\nre,1,380\nchi,1,"
                                   "428\nri,1,500\nro,2,592\ntsu,2,683\n");
        folder.write("check.csv", "fingering,register,hz\nre,2,770\nchi,2,865\nri,1,497\n");
        ChartRequest request;
        request.suns = {18};
        request.profilePath = folder.stdPath("18sun.txt");
        request.measuredPath = folder.stdPath("gauge.csv");
        request.acoustics.designHoles = design;
        request.acoustics.reamPlan = kind == "ream plan";
        request.acoustics.tuning = kind == "tuning";
        request.acoustics.sensitivity = kind == "sensitivity";
        if (played) {
            request.acoustics.playedPath = folder.stdPath("played.csv");
            request.acoustics.checkPath = folder.stdPath("check.csv");
        }
        const RunInputs inputs = ReadRunInputs(request);
        const LengthSource source = SourceOf(request, inputs, 18);
        std::function<void(QPainter&, int)> paint;
        int pages = 1;
        if (design) {
            paint = DesignPainter{DesignPageOf(source)};
            pages = DesignPages(DesignPageOf(source));
        } else if (kind == "ream plan") {
            paint = ReamPainter{ReamPageOf(source)};
            pages = ReamPages(ReamPageOf(source));
        } else if (kind == "tuning") {
            paint = [page = TuningPageOf(source)](QPainter& painter, int index) {
                PaintTuningPage(painter, page, index);
            };
            pages = TuningPages(TuningPageOf(source));
        } else {
            paint = [page = SensitivityPageOf(source)](QPainter& painter, int) {
                PaintSensitivityPage(painter, page);
            };
        }
        QVERIFY(pages >= (design ? 2 : kind == "ream plan" && !played ? 3 : 1));
        const QRectF paper = kind == "sensitivity"
                                 ? QRectF(0, 0, sheet::kPageHeight, sheet::kPageWidth) // landscape
                                 : QRectF(0, 0, sheet::kPageWidth, sheet::kPageHeight);
        for (int page = 0; page < pages; ++page) {
            PaintRecorder recorder(paper.size());
            {
                QPainter painter(&recorder);
                paint(painter, page);
            }
            QVERIFY(recorder.texts.size() > 20);
            // The tuning marks each note played with a diamond on its row, and says what it is.
            if (kind == "tuning" && page == 0) {
                const auto diamondEdges = std::count_if(
                    recorder.lines.begin(), recorder.lines.end(), [](const QLineF& line) {
                        return std::abs(std::abs(line.dx()) - 4) < 0.01 &&
                               std::abs(std::abs(line.dy()) - 5) < 0.01;
                    });
                const bool told =
                    std::any_of(recorder.texts.begin(), recorder.texts.end(),
                                [](const RecordedText& text) { return text.text.startsWith("◆"); });
                QCOMPARE(diamondEdges, played ? 4 * 7 : 0);
                QCOMPARE(told, played);
            }
            std::vector<PlacedText> texts;
            // On a portrait page, within 40 points of its edges, where every printer prints.
            const QRectF margins = kind == "sensitivity" ? paper : paper.adjusted(40, 40, -40, -40);
            for (const RecordedText& text : recorder.texts) {
                QVERIFY2(margins.contains(text.box), qPrintable(QString("%1 at %2–%3 pt")
                                                                    .arg(text.text)
                                                                    .arg(text.box.left())
                                                                    .arg(text.box.right())));
                // (What reaming moves is a plot to read, its scale in 8 points.)
                if (text.text.contains(QRegularExpression("[0-9]")) && kind != "sensitivity")
                    QVERIFY2(text.size >= 9, qPrintable(text.text));
                texts.push_back({text.text, text.box, {}, 0});
            }
            QVERIFY2(Collision(texts, recorder.lines).isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2")
                                    .arg(page + 1)
                                    .arg(Collision(texts, recorder.lines))));
        }
    }

    // The bench sheet's table names each hole whole, its drill beside it, in either language,
    // with a ream plan's column too, and nothing in it meets anything else.
    void sheetNamesEachHoleWhole_data() {
        QTest::addColumn<bool>("japanese");
        QTest::newRow("English") << false;
        QTest::newRow("Japanese") << true;
    }
    void sheetNamesEachHoleWhole() {
        QFETCH(bool, japanese);
        const LanguageScope language(japanese ? Language::Japanese : Language::English);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, 0.3));
        ChartRequest request;
        request.suns = {18};
        request.profilePath = folder.stdPath("18sun.txt");
        request.measuredPath = folder.stdPath("gauge.csv");
        request.sheet = true;
        request.acoustics.reamPlan = true;
        const RunInputs inputs = ReadRunInputs(request);
        const BenchSheet sheet = SheetOf(SourceOf(request, inputs, 18), 10);
        QStringList holes;
        for (int page = 0; page < SheetPages(sheet); ++page) {
            PaintRecorder recorder(QSizeF(sheet::kPageWidth, sheet::kPageHeight));
            {
                QPainter painter(&recorder);
                BenchSheetPainter{sheet}(painter, page);
            }
            std::vector<PlacedText> texts;
            for (const RecordedText& text : recorder.JoinedTexts()) {
                // The table's labels: below the plot, at the size of its figures.
                if (text.box.top() < sheet::TableTop(page))
                    continue;
                if (text.size >= 9 && text.text.contains(japanese ? "指孔" : "hole"))
                    holes << text.text;
                texts.push_back({text.text, text.box, {}, 0});
            }
            QVERIFY2(Collision(texts, recorder.lines).isEmpty(),
                     qPrintable(Collision(texts, recorder.lines)));
        }
        QCOMPARE(holes.size(), 5);
        for (const QString& hole : holes)
            QVERIFY2(hole.endsWith("10.00 mm"), qPrintable(hole));
    }
};

TOLVANE_GUI_TEST_MAIN(LabelsTest)
#include "tst_labels.moc"
