#include "chart/DesignPlot.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/PageTable.h"
#include "chart/PlotAxisPainter.h"
#include "chart/TuningBars.h"
#include "chart/TwoDecimals.h"
#include "curve/LabelPlacement.h"
#include "curve/SheetPages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace tolvane {
namespace {

using sheet::kPageHeight;
using sheet::kPageWidth;

constexpr double kMargin = kTuningPageMargin;
constexpr double kBoreTop = 165; // the bore's centre line on the design page
constexpr double kLine = 13;
constexpr double kBelowHeader = 130; // the top of what follows a page's header
constexpr int kTextFont = 9;
constexpr double kParagraphGap = 4;

void PaintHeader(QPainter& painter, const TuningPage& page, const QString& what, int index,
                 int pages) {
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintTuningHeader(painter, page, what, PageOfPages(index, pages));
}

QString Signed(std::optional<double> cents) {
    if (!cents)
        return Pages::tr("none");
    return SignedRounded(*cents, 1);
}

// The tuning before and after on pages of their own, as many fingerings a page as the tuning's.
constexpr std::size_t kBarFingeringsPerPage = 8;

int BarPages(const TuningPage& tuning) {
    const std::size_t fingerings = tuning.rows.size() / 2;
    return int(
        std::max<std::size_t>(1, (fingerings + kBarFingeringsPerPage - 1) / kBarFingeringsPerPage));
}

// Page `index` of `pages`, the `barPage`th of the bars.
void PaintTuningPage(QPainter& painter, const TuningPage& tuning, const QString& what, int index,
                     int pages, int barPage, const BarNames& names, NoteGoals::Basis basis) {
    PaintHeader(painter, tuning, what, index, pages);
    const std::size_t first = std::size_t(barPage) * kBarFingeringsPerPage * 2;
    const std::size_t end = std::min(tuning.rows.size(), first + kBarFingeringsPerPage * 2);
    PaintTuningBars(painter, {kBelowHeader + 30, true, names, basis != NoteGoals::Basis::Scale},
                    std::span<const TuningRow>(tuning.rows).subspan(first, end - first));
}

// Paragraphs from `top` down, each wrapped within the margins; returns the bottom.
double PaintLines(QPainter& painter, double top, const QStringList& lines) {
    painter.setFont(PageFont(kTextFont));
    painter.setPen(Qt::black);
    double y = top;
    for (const QString& line : lines) {
        QRectF used;
        painter.drawText(QRectF(kMargin, y, kPageWidth - 2 * kMargin, 200), Qt::TextWordWrap, line,
                         &used);
        y += std::max(used.height(), kLine) + kParagraphGap;
    }
    return y;
}

// A ruler under a drawing at one scale: a tick every 10 mm, a longer one and its number every
// 50 mm (100 mm where 50 would crowd), from `y` down; returns the bottom of its numbers.
double PaintRuler(QPainter& painter, double lengthMm, double y,
                  const std::function<double(double)>& xOf) {
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(xOf(0), y), QPointF(xOf(lengthMm), y));
    const double numbered = xOf(50) - xOf(0) < 30 ? 100 : 50;
    painter.setFont(PageFont(kTextFont));
    const QFontMetricsF metrics(PageFont(kTextFont));
    for (int mm = 0; mm <= lengthMm + 1e-9; mm += 10) {
        const bool major = std::fmod(mm, numbered) == 0;
        painter.drawLine(QPointF(xOf(mm), y), QPointF(xOf(mm), y + (major ? 5 : 2.5)));
        if (!major)
            continue;
        const QString number = QString::number(mm);
        painter.drawText(
            QPointF(xOf(mm) - metrics.horizontalAdvance(number) / 2, y + 7 + metrics.ascent()),
            number);
    }
    return y + 7 + metrics.height();
}

QString ModeText(HoleDesignMode mode) {
    switch (mode) {
    case HoleDesignMode::Diameters:
        return Pages::tr("the diameters of the holes a fingering opens, their places kept");
    case HoleDesignMode::Places:
        return Pages::tr("the places of the holes a fingering opens, their diameters kept");
    case HoleDesignMode::Both:
        break;
    }
    return Pages::tr("the diameters and places of the holes a fingering opens");
}

QString Numbers(const std::vector<int>& holes) {
    QStringList numbers;
    for (const int hole : holes)
        numbers << QString::number(hole);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

namespace {

// The limit alone, as LimitText says it before the drill.
QString LimitAlone(const LimitReached& limit) {
    switch (limit.kind) {
    case LimitReached::Kind::Smallest:
        return Pages::tr("hole %1 at its smallest, ⌀%2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::Largest:
        return Pages::tr("hole %1 at its largest, ⌀%2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::Spacing:
        return Pages::tr("hole %1 as wide as the room to its neighbour allows, ⌀%2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::Bore:
        return Pages::tr("hole %1 as wide as the bore allows, ⌀%2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::Gap:
        return Pages::tr("hole %1 as near its neighbour as a finger allows, %2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::Reach:
        return Pages::tr("hole %1 as far from its neighbour as a hand reaches, %2 mm")
            .arg(limit.hole)
            .arg(TwoDecimals(limit.value));
    case LimitReached::Kind::BeyondReach:
        return Pages::tr("holes %1 and %2 stand %3 mm apart, beyond a hand's reach of %4 mm: "
                         "their places are kept as given")
            .arg(limit.hole)
            .arg(limit.neighbour)
            .arg(TwoDecimals(limit.value))
            .arg(TwoDecimals(limit.limitMm));
    case LimitReached::Kind::Place:
        break;
    }
    return Pages::tr("hole %1 as far as it may move, at %2 mm")
        .arg(limit.hole)
        .arg(TwoDecimals(limit.value));
}

} // namespace

QString LimitText(const LimitReached& limit) {
    const QString text = LimitAlone(limit);
    return limit.drilledMm > 0
               ? Pages::tr("%1, drilled at ⌀%2 mm").arg(text, TwoDecimals(limit.drilledMm))
               : text;
}

QString GoalsBasisLine(NoteGoals::Basis basis) {
    switch (basis) {
    case NoteGoals::Basis::Bore:
        return Pages::tr("Aimed at the notes the target bore plays in the same model, so that the "
                         "model's own error cancels: a bore equal to its target needs nothing.");
    case NoteGoals::Basis::Calibrated:
        return Pages::tr("Aimed at the equal-tempered scale through the model calibrated on the "
                         "notes the flute played.");
    case NoteGoals::Basis::Scale:
        break;
    }
    return Pages::tr("Aimed at the equal-tempered scale through the model alone, which no played "
                     "note has corrected: give the notes the flute plays to calibrate it.");
}

int DesignPages(const DesignPage& page) {
    return 1 + BarPages(page.tuning); // the holes, then the tuning before and after
}

namespace {

// The bore along and across at one scale, the top end on the left, the holes as given (dashed)
// and as designed (solid, numbered) over a ruler; where what follows may begin.
double PaintDesignedBore(QPainter& painter, const DesignPage& page) {
    const double length = page.bore.back().position;
    const double scale = (kPageWidth - 2 * kMargin) / length;
    const auto at = [&](double mm, double across) {
        return QPointF(kMargin + mm * scale, kBoreTop - across * scale);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.6));
    for (const double side : {1.0, -1.0}) {
        QPainterPath wall;
        for (std::size_t i = 0; i < page.bore.size(); ++i) {
            const QPointF point = at(page.bore[i].position, side * page.bore[i].diameter / 2);
            i == 0 ? wall.moveTo(point) : wall.lineTo(point);
        }
        painter.drawPath(wall);
    }
    painter.setPen(QPen(Qt::black, 0.4, Qt::DashDotLine));
    painter.drawLine(at(0, 0), at(length, 0));
    const auto circle = [&](const ToneHole& hole) {
        const double radius = hole.diameterMm / 2 * scale;
        return QRectF(at(hole.positionMm, 0) - QPointF(radius, radius), QSizeF(2, 2) * radius);
    };
    painter.setPen(QPen(Qt::black, 0.5, Qt::DashLine));
    for (const ToneHole& hole : page.given)
        painter.drawEllipse(circle(hole));
    painter.setPen(QPen(Qt::black, 0.9));
    painter.setBrush(QColor(0xdd, 0xdd, 0xdd));
    // Each hole's number over it, in rows where two would meet; the table gives the rest.
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    const QFontMetricsF metrics(PageFont(kTextFont));
    for (const ToneHole& hole : page.design.holes) {
        painter.drawEllipse(circle(hole));
        texts.push_back(QString::number(hole.number));
        requests.push_back({at(hole.positionMm, 0).x(), metrics.horizontalAdvance(texts.back())});
    }
    painter.setBrush(Qt::NoBrush);
    double widest = 0;
    for (const BorePoint& point : page.bore)
        widest = std::max(widest, point.diameter);
    const double wallTop = at(0, widest / 2).y();
    const std::vector<LabelPlace> places = PlaceLabels(requests, 4, kMargin, kPageWidth - kMargin);
    painter.setFont(PageFont(kTextFont));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = wallTop - 6 - places[i].row * (metrics.height() + 2);
        painter.setPen(QPen(Qt::black, 0.3));
        painter.drawLine(QPointF(requests[i].anchor, wallTop - 2),
                         QPointF(requests[i].anchor, bottom));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(places[i].left, bottom - metrics.descent() - 1), texts[i]);
    }
    const double rulerTop = at(0, -widest / 2).y() + 8;
    const double y =
        PaintRuler(painter, length, rulerTop, [&](double mm) { return at(mm, 0).x(); });
    return PaintLines(painter, y + 4,
                      {Pages::tr("mm from the top end (utaguchi, on the left) · bore and holes at "
                                 "one scale · dashed: the holes as given · solid: as designed")});
}

// The holes: where each stands from both ends, its diameter found and to drill, its chimney,
// and how it was given.
PageTable DesignedHolesTable(const DesignPage& page) {
    const HoleDesign& design = page.design;
    const double length = page.bore.back().position;
    PageTable holes{{Pages::tr("hole"), Pages::tr("from the top, mm"),
                     Pages::tr("from the bottom, mm"), Pages::tr("⌀ found, mm"),
                     Pages::tr("⌀ to drill, mm"), Pages::tr("chimney, mm"),
                     Pages::tr("as given: ⌀ mm"), Pages::tr("as given: from the top, mm")},
                    {},
                    {false, true, true, true, true, true, true, true}};
    for (std::size_t i = 0; i < design.holes.size(); ++i) {
        const ToneHole& hole = design.holes[i];
        const bool found = std::find(design.designed.begin(), design.designed.end(), hole.number) !=
                           design.designed.end();
        const ToneHole* given = nullptr;
        for (const ToneHole& before : page.given)
            if (before.number == hole.number)
                given = &before;
        holes.rows.push_back({hole.IsBackHole() ? Pages::tr("%1 (back)").arg(hole.number)
                                                : QString::number(hole.number),
                              TwoDecimals(hole.positionMm), FromBottom(length, hole.positionMm),
                              !found || i >= design.designedMm.size()
                                  ? Pages::tr("kept")
                                  : TwoDecimals(design.designedMm[i]),
                              TwoDecimals(hole.diameterMm), TwoDecimals(hole.chimneyMm),
                              given ? TwoDecimals(given->diameterMm) : QString(),
                              given ? TwoDecimals(given->positionMm) : QString()});
    }
    return holes;
}

// The cents each fingering plays with the holes as designed and as given.
PageTable DesignedNotesTable(const DesignPage& page) {
    PageTable notes{{Pages::tr("fingering"), Pages::tr("otsu as designed, c"),
                     Pages::tr("otsu as given, c"), Pages::tr("kan as designed, c"),
                     Pages::tr("kan as given, c")},
                    {},
                    {false, true, true, true, true}};
    const std::vector<TuningRow>& rows = page.tuning.rows;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2)
        notes.rows.push_back({FingeringLabel(rows[i].fingering->name), Signed(rows[i].Cents()),
                              Signed(rows[i].MeasuredCents()), Signed(rows[i + 1].Cents()),
                              Signed(rows[i + 1].MeasuredCents())});
    return notes;
}

// What was designed, within which limits, where a limit was reached, and what comes next.
QStringList DesignLines(const DesignPage& page) {
    const HoleDesign& design = page.design;
    const HoleLimits& limits = page.goal.limits;
    QStringList lines{
        Pages::tr("Designed: %1 (holes %2); otsu weighs 1, kan %3.")
            .arg(ModeText(page.goal.mode), Numbers(design.designed))
            .arg(Figure(page.goal.kanWeight, 2)),
        page.onMeasured ? Pages::tr("On the measured bore (%1).").arg(page.tuning.measuredName)
                        : Pages::tr("On the target bore."),
        GoalsBasisLine(design.basis),
        Pages::tr("Limits: diameters %1 to %2 mm; neighbouring front holes at least the larger "
                  "diameter + %3 mm and at most %4 mm apart.")
            .arg(TwoDecimals(limits.smallestMm), TwoDecimals(limits.largestMm),
                 Figure(limits.gapMm, 1), Figure(limits.reachMm, 1))};
    if (!design.kept.empty())
        lines << Pages::tr("Kept as given: hole %1 (no fingering opens it).")
                     .arg(Numbers(design.kept));
    if (!design.locked.empty())
        lines << Pages::tr("Kept as they are, as the maker asked: hole %1.")
                     .arg(Numbers(design.locked));
    if (design.limits.empty())
        lines << Pages::tr("No limit was reached.");
    for (const LimitReached& limit : design.limits)
        lines << Pages::tr("Limit reached: %1.").arg(LimitText(limit));
    lines << Pages::tr("The notes before and after, as bars: from page %1.").arg(2);
    // Both decisions correct the same notes: which comes first.
    lines << Pages::tr("First the holes, on the bore as it is; ream only after they are drilled, "
                       "from the notes the flute then plays.");
    return lines;
}

} // namespace

void PaintDesignPage(QPainter& painter, const DesignPage& page, int index) {
    const BarNames names{Pages::tr("as designed"), Pages::tr("as given"),
                         Pages::tr(", as given %1")};
    const int pages = DesignPages(page);
    if (index >= 1)
        return PaintTuningPage(painter, page.tuning, Pages::tr("hole design"), index, pages,
                               index - 1, names, page.design.basis);
    PaintHeader(painter, page.tuning, Pages::tr("hole design"), 0, pages);
    double y = PaintDesignedBore(painter, page);
    y = PaintTable(painter, DesignedHolesTable(page), kMargin, y + 8, kPageWidth - 2 * kMargin);
    y = PaintTable(painter, DesignedNotesTable(page), kMargin, y + 14, kPageWidth - 2 * kMargin);
    PaintLines(painter, y + 14, DesignLines(page));
}

namespace {

// The ream plan's bands, neighbours of the same change as one: what the table lists.
std::vector<ReamBand> Runs(const std::vector<ReamBand>& bands) {
    std::vector<ReamBand> runs;
    for (const ReamBand& band : bands)
        if (!runs.empty() && runs.back().toMm == band.fromMm &&
            runs.back().changeMm == band.changeMm)
            runs.back().toMm = band.toMm;
        else
            runs.push_back(band);
    return runs;
}

constexpr double kReamPlotTop = kBelowHeader + 20;
constexpr double kReamPlotHeight = 150;
// The rows of the band table on the plot's page, and on a page of their own.
constexpr std::size_t kRowsUnderThePlot = 24;
constexpr std::size_t kRowsOnAPage = 44;

std::size_t TablePages(std::size_t runs) {
    if (runs <= kRowsUnderThePlot)
        return 1;
    return 1 + (runs - kRowsUnderThePlot + kRowsOnAPage - 1) / kRowsOnAPage;
}

PageTable BandTable(const std::vector<ReamBand>& runs, std::size_t from, std::size_t to,
                    double lengthMm) {
    PageTable table{{Pages::tr("from the top, mm"), Pages::tr("to, mm"),
                     Pages::tr("from the bottom, mm"), Pages::tr("to, mm"),
                     Pages::tr("change of ⌀, mm"), Pages::tr("work")},
                    {},
                    {true, true, true, true, true, false}};
    for (std::size_t i = from; i < std::min(to, runs.size()); ++i) {
        const ReamBand& run = runs[i];
        table.rows.push_back({TwoDecimals(run.fromMm), TwoDecimals(run.toMm),
                              FromBottom(lengthMm, run.fromMm), FromBottom(lengthMm, run.toMm),
                              (run.changeMm > 0 ? QStringLiteral("+") : QStringLiteral("−")) +
                                  TwoDecimals(std::abs(run.changeMm)),
                              run.changeMm > 0 ? Pages::tr("ream") : Pages::tr("fill")});
    }
    return table;
}

} // namespace

int ReamPages(const ReamPage& page) {
    return int(TablePages(Runs(page.bands).size())) + BarPages(page.tuning);
}

void PaintReamPage(QPainter& painter, const ReamPage& page, int index) {
    const int pages = ReamPages(page);
    const BarNames names{Pages::tr("as reamed"), Pages::tr("as measured"),
                         Pages::tr(", as measured %1")};
    const int tables = int(TablePages(Runs(page.bands).size()));
    if (index >= tables)
        return PaintTuningPage(painter, page.tuning, Pages::tr("ream plan"), index, pages,
                               index - tables, names, page.basis);
    PaintHeader(painter, page.tuning, Pages::tr("ream plan"), index, pages);
    const std::vector<ReamBand> runs = Runs(page.bands);
    const double length = page.measured.back().position;
    if (index > 0) {
        const std::size_t from = kRowsUnderThePlot + std::size_t(index - 1) * kRowsOnAPage;
        PaintTable(painter, BandTable(runs, from, from + kRowsOnAPage, length), kMargin,
                   kBelowHeader, kPageWidth - 2 * kMargin);
        return;
    }
    // The bore as measured and as reamed on one plot, each band to change shaded.
    std::vector<BorePoint> reamed;
    for (const BorePoint& point : page.measured)
        reamed.push_back(
            {point.position, point.diameter + ChangeAt(page.bands, point.position, length)});
    const PlotAxes axes =
        PlotAxes::AroundTarget(page.measured, reamed, kMargin + 30, kReamPlotTop,
                               kPageWidth - 2 * kMargin - 30, kReamPlotHeight, 50, 24);
    const auto point = [&](double mm, double diameter) {
        const PagePoint p = axes.ToPage({mm, diameter});
        return QPointF(p.x, p.y);
    };
    painter.setFont(PageFont(kTextFont));
    for (const ReamBand& band : page.bands)
        painter.fillRect(QRectF(point(band.fromMm, axes.top), point(band.toMm, axes.bottom)),
                         band.changeMm > 0 ? QColor(0xf4, 0xc9, 0xa8) : QColor(0xa8, 0xcf, 0xea));
    PaintAxes(painter, axes,
              {QPen(QColor(0xbb, 0xbb, 0xbb), 0.4), QPen(Qt::black), 0, 3, kTextFont});
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawRect(QRectF(point(axes.left, axes.top), point(axes.right, axes.bottom)));
    painter.setRenderHint(QPainter::Antialiasing);
    const auto curve = [&](const std::vector<BorePoint>& points, const QPen& pen) {
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF p = point(points[i].position, points[i].diameter);
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(pen);
        painter.drawPath(path);
    };
    curve(page.measured, QPen(QColor(0x77, 0x77, 0x77), 1.0, Qt::DashLine));
    curve(reamed, QPen(Qt::black, 1.2));
    double y = PaintLines(
        painter, axes.PlotBottom() + 20,
        {Pages::tr("mm from the top end · inner diameter, mm · dashed: as measured · solid: as "
                   "reamed · shaded: ream (orange) or fill (blue)")});
    QStringList lines{
        Pages::tr("Bands of %1 mm, each changed uniformly by at most %2 mm of diameter in this "
                  "pass%3; otsu weighs 1, kan %4. Of two changes that tune the notes alike, the "
                  "one that brings the bore nearer its target is chosen.")
            .arg(Figure(page.goal.bandMm, 1), TwoDecimals(page.goal.mostMm),
                 page.goal.fill ? Pages::tr(", widened or filled") : Pages::tr(", widened only"),
                 Figure(page.goal.kanWeight, 2)),
        GoalsBasisLine(page.basis),
        Pages::tr("Found on the notes' sensitivities and played again by the full model (rounds: "
                  "%1): the full model within %2 c of the prediction. Ream, measure again, plan "
                  "again.")
            .arg(page.rounds)
            .arg(page.disagreement, 0, 'f', 2)};
    if (page.bands.empty())
        lines << Pages::tr("Nothing to ream: no change brings the notes nearer.");
    lines << Pages::tr("The notes before and after, as bars: from page %1.").arg(tables + 1);
    lines << Pages::tr("Ream after the holes are drilled, from the notes the flute then plays: "
                       "a hole design on this bore corrects the same notes.");
    y = PaintLines(painter, y + 2, lines);
    if (!runs.empty())
        PaintTable(painter, BandTable(runs, 0, kRowsUnderThePlot, length), kMargin, y + 8,
                   kPageWidth - 2 * kMargin);
}

} // namespace tolvane
