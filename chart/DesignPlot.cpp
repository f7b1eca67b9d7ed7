#include "chart/DesignPlot.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/PlotAxisPainter.h"
#include "chart/TuningBars.h"
#include "chart/TwoDecimals.h"
#include "curve/LabelPlacement.h"
#include "curve/SheetPages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tolvane {
namespace {

using sheet::kPageHeight;
using sheet::kPageWidth;

constexpr double kMargin = 50;
constexpr double kBoreTop = 150; // the bore's centre line on the design page
constexpr double kTextTop = 215;
constexpr double kLine = 13;

void PaintHeader(QPainter& painter, const TuningPage& page, const QString& what) {
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintTuningHeader(painter, page, what, {});
}

// Paragraphs from `top` down, each wrapped within the margins; returns the bottom.
double PaintLines(QPainter& painter, double top, const QStringList& lines) {
    painter.setFont(PageFont(9));
    painter.setPen(Qt::black);
    double y = top;
    for (const QString& line : lines) {
        QRectF used;
        painter.drawText(QRectF(kMargin, y, kPageWidth - 2 * kMargin, 200), Qt::TextWordWrap, line,
                         &used);
        y += std::max(used.height(), kLine) + 2;
    }
    return y;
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

QString LimitText(const LimitReached& limit) {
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

void PaintDesignPage(QPainter& painter, const DesignPage& page) {
    PaintHeader(painter, page.tuning, Pages::tr("hole design"));
    // The bore, along and across at one scale, the top end on the left.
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
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    const QFontMetricsF metrics(PageFont(8));
    for (const ToneHole& hole : page.designed) {
        painter.drawEllipse(circle(hole));
        texts.push_back(
            QStringLiteral("%1  ⌀%2").arg(hole.number).arg(TwoDecimals(hole.diameterMm)));
        requests.push_back({at(hole.positionMm, 0).x(), metrics.horizontalAdvance(texts.back())});
    }
    painter.setBrush(Qt::NoBrush);
    painter.setFont(PageFont(8));
    const double base = at(0, 14).y();
    const std::vector<LabelPlace> places = PlaceLabels(requests, 4, kMargin, kPageWidth - kMargin);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = base - places[i].row * 11;
        painter.setPen(QPen(Qt::black, 0.3));
        painter.drawLine(QPointF(requests[i].anchor, at(0, 5).y()),
                         QPointF(requests[i].anchor, bottom));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(places[i].left, bottom - 2), texts[i]);
    }
    painter.setFont(PageFont(7));
    painter.drawText(QPointF(kMargin, at(0, -14).y() + 4),
                     Pages::tr("top end (utaguchi) · bore and holes at one scale · dashed: the "
                               "holes as given · solid: as designed"));
    // What was designed, within which limits, and where a limit was reached.
    const HoleLimits& limits = page.goal.limits;
    std::vector<int> designed;
    for (const ToneHole& hole : page.designed)
        if (std::find(page.kept.begin(), page.kept.end(), hole.number) == page.kept.end())
            designed.push_back(hole.number);
    QStringList lines{
        Pages::tr("Designed: %1 (holes %2); otsu weighs 1, kan %3.")
            .arg(ModeText(page.goal.mode), Numbers(designed))
            .arg(Figure(page.goal.kanWeight, 2)),
        page.onMeasured ? Pages::tr("On the measured bore (%1).").arg(page.tuning.measuredName)
                        : Pages::tr("On the target bore."),
        GoalsBasisLine(page.basis),
        Pages::tr("Limits: diameters %1 to %2 mm; neighbouring front holes at least the larger "
                  "diameter + %3 mm and at most %4 mm apart.")
            .arg(TwoDecimals(limits.smallestMm), TwoDecimals(limits.largestMm),
                 Figure(limits.gapMm, 1), Figure(limits.reachMm, 1))};
    if (!page.kept.empty())
        lines
            << Pages::tr("Kept as given: hole %1 (no fingering opens it).").arg(Numbers(page.kept));
    if (page.reached.empty())
        lines << Pages::tr("No limit was reached.");
    for (const LimitReached& limit : page.reached)
        lines << Pages::tr("Limit reached: %1.").arg(LimitText(limit));
    const double bottom = PaintLines(painter, kTextTop, lines);
    PaintTuningBars(painter,
                    {bottom + 36,
                     true,
                     {Pages::tr("as designed"), Pages::tr("as given"), Pages::tr(", as given %1")}},
                    page.tuning.rows);
}

int DesignPages(const DesignPage&) {
    return 1;
}

int ReamPages(const ReamPage&) {
    return 1;
}

void PaintReamPage(QPainter& painter, const ReamPage& page) {
    PaintHeader(painter, page.tuning, Pages::tr("ream plan"));
    const PlotAxes axes = PlotAxes::AroundTarget(page.measured, {}, kMargin + 30, kMargin + 110,
                                                 kPageWidth - 2 * kMargin - 30, 150, 50, 24);
    const auto point = [&](double mm, double diameter) {
        const PagePoint p = axes.ToPage({mm, diameter});
        return QPointF(p.x, p.y);
    };
    painter.setFont(PageFont(8));
    // The bands, shaded across the plot, under the grid and the bore.
    for (const ReamBand& band : page.bands)
        painter.fillRect(QRectF(point(band.fromMm, axes.top), point(band.toMm, axes.bottom)),
                         band.changeMm > 0 ? QColor(0xf4, 0xc9, 0xa8) : QColor(0xa8, 0xcf, 0xea));
    PaintAxes(painter, axes, {QPen(QColor(0xbb, 0xbb, 0xbb), 0.4), QPen(Qt::black), 0, 3, 4});
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawRect(QRectF(point(axes.left, axes.top), point(axes.right, axes.bottom)));
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bore;
    for (std::size_t i = 0; i < page.measured.size(); ++i) {
        const QPointF p = point(page.measured[i].position, page.measured[i].diameter);
        i == 0 ? bore.moveTo(p) : bore.lineTo(p);
    }
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawPath(bore);
    // Each run of neighbouring bands changed alike, its change over it, in rows where they would
    // meet.
    const QFontMetricsF metrics(PageFont(7));
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    for (std::size_t i = 0; i < page.bands.size();) {
        std::size_t end = i + 1;
        while (end < page.bands.size() && page.bands[end].changeMm == page.bands[i].changeMm &&
               page.bands[end].fromMm == page.bands[end - 1].toMm)
            ++end;
        const double change = page.bands[i].changeMm;
        texts.push_back(QStringLiteral("%1%2")
                            .arg(change > 0 ? QStringLiteral("+") : QStringLiteral("−"))
                            .arg(TwoDecimals(std::abs(change))));
        requests.push_back(
            {point((page.bands[i].fromMm + page.bands[end - 1].toMm) / 2, axes.top).x(),
             metrics.horizontalAdvance(texts.back())});
        i = end;
    }
    painter.setFont(PageFont(7));
    const std::vector<LabelPlace> places =
        PlaceLabels(requests, 2, axes.plotLeft, axes.PlotRight());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = axes.plotTop - 3 - places[i].row * 9;
        painter.setPen(QPen(Qt::black, 0.3));
        painter.drawLine(QPointF(requests[i].anchor, axes.plotTop),
                         QPointF(requests[i].anchor, bottom));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(places[i].left, bottom - 1), texts[i]);
    }
    painter.setFont(PageFont(8));
    painter.drawText(QPointF(axes.plotLeft, axes.PlotBottom() + 24),
                     Pages::tr("position from the top end (mm) · measured inner diameter (mm) · "
                               "shaded: widen (orange) or fill (blue) by the mm over it"));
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
    const double bottom = PaintLines(painter, axes.PlotBottom() + 46, lines);
    PaintTuningBars(
        painter,
        {bottom + 36,
         true,
         {Pages::tr("as reamed"), Pages::tr("as measured"), Pages::tr(", as measured %1")}},
        page.tuning.rows);
}

} // namespace tolvane
