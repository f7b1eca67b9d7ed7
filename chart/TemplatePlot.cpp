#include "chart/TemplatePlot.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "curve/LabelPlacement.h"
#include "curve/SheetRows.h"

#include <QPageSize>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tolvane {
namespace {

constexpr double kRulerTickMm = 10;
constexpr double kRulerNumberMm = 50;
constexpr double kBarLengthMm = 100;
constexpr double kBarHeightMm = 5;
constexpr double kMarkArmMm = 4;
constexpr double kMarkOffsetMm = 30;   // above and below the centre line
constexpr double kEndLabelGapMm = 0.8; // between an end's line and the ruler's number beside it
// How far a maker's mark reaches beyond the walls; a joint's, to cut along, further.
constexpr double kMarkReachMm = 3;
constexpr double kJointReachMm = 8;
constexpr double kStationTickMm = 1.5;    // outside each wall, at every station
constexpr double kDiameterEveryMm = 50;   // the target diameter written under the lower wall
constexpr double kEndNameLowerMm = 5;     // the ends' names under the lower wall
constexpr double kRulerNumberArmMm = 2.5; // a numbered tick's arm; its number hangs below it
constexpr double kLabelRaiseMm = 1.5;     // the marks' first row above the highest mark line
constexpr double kLabelGap = 3;           // points between two labels of a row
constexpr int kMarkFont = 7;
constexpr int kDiameterFont = 6;
constexpr int kEndNameFont = 8;
constexpr int kRulerFont = 7;

// The bore's place on the page, as the painter takes it.
struct PageMap {
    TemplatePageMap map;
    QPointF At(double mm, double acrossMm) const {
        const PagePoint point = map.ToPage(mm, acrossMm);
        return {point.x, point.y};
    }
};

void PaintWalls(QPainter& painter, const BoreTemplate& bore, const PageMap& map) {
    QPainterPath walls;
    for (const double side : {1.0, -1.0}) {
        for (std::size_t i = 0; i < bore.target.size(); ++i) {
            const QPointF at = map.At(bore.target[i].position, side * bore.target[i].diameter / 2);
            if (i == 0)
                walls.moveTo(at);
            else
                walls.lineTo(at);
        }
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawPath(walls);
    // The ends of the bore.
    for (const BorePoint& end : {bore.target.front(), bore.target.back()})
        painter.drawLine(map.At(end.position, end.diameter / 2),
                         map.At(end.position, -end.diameter / 2));
}

void PaintRuler(QPainter& painter, const BoreTemplate& bore, const PageMap& map) {
    const double length = bore.tiles.lengthMm;
    painter.setPen(QPen(Qt::black, 0.5, Qt::DashDotLine));
    painter.drawLine(map.At(0, 0), map.At(length, 0));
    painter.setPen(QPen(Qt::black, 0.5));
    for (int k = 0; k * kRulerTickMm <= length + 1e-9; ++k) {
        const double mm = k * kRulerTickMm;
        const double arm = std::fmod(mm, kRulerNumberMm) == 0 ? kRulerNumberArmMm : 1.2;
        painter.drawLine(map.At(mm, arm), map.At(mm, -arm));
    }
}

void PaintMarks(QPainter& painter, const BoreTemplate& bore, const PageMap& map, int page) {
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    for (const double mm : bore.tiles.MarksMm(page))
        for (const double across : {kMarkOffsetMm, -kMarkOffsetMm}) {
            const QPointF centre = map.At(mm, across);
            const double arm = kMarkArmMm * kPointsPerMm;
            painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
            painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
            painter.drawEllipse(centre, arm / 2, arm / 2);
        }
}

// What a text keeps clear of along the page: a line across (from = to) or a drill mark's circle.
using Span = std::pair<double, double>;

// Where a box `width` wide that would begin at `left` begins instead so that none of `spans`
// reaches into it or comes closer than `gap`: the nearest such place.
double ClearOf(double left, double width, const std::vector<Span>& spans, double gap) {
    const auto clear = [&](double from) {
        return std::none_of(spans.begin(), spans.end(), [&](const Span& span) {
            return span.first == span.second
                       ? Crosses(span.first, from - gap, from + width + gap)
                       : span.first < from + width + gap && span.second > from - gap;
        });
    };
    if (clear(left))
        return left;
    double best = left;
    double moved = std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : spans)
        for (const double start : {to + gap, from - gap - width})
            if (std::abs(start - left) < moved && clear(start)) {
                best = start;
                moved = std::abs(start - left);
            }
    return best;
}

std::vector<Span> AsSpans(const std::vector<double>& lines) {
    std::vector<Span> spans;
    for (const double x : lines)
        spans.push_back({x, x});
    return spans;
}

QRectF TextBox(const QFontMetricsF& metrics, QPointF baseline, const QString& text) {
    return QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                  metrics.height());
}

} // namespace

TemplateDrawing TemplateDrawingOf(const BoreTemplate& bore, int page) {
    const PageMap map{bore.tiles.PageMap(page)};
    const double length = bore.tiles.lengthMm;
    TemplateDrawing drawing;
    // The marks' lines across the bore, a joint's further beyond the walls to cut along.
    std::vector<double> lines;
    double highest = 0; // how far above the centre line the lines reach, mm
    for (const BoreMark& mark : bore.marks) {
        const double reach = TargetDiameterAt(bore.target, mark.positionMm) / 2 +
                             (mark.IsJoint() ? kJointReachMm : kMarkReachMm);
        highest = std::max(highest, reach);
        drawing.lines.push_back(
            {QLineF(map.At(mark.positionMm, reach), map.At(mark.positionMm, -reach)),
             mark.IsJoint()});
        lines.push_back(map.At(mark.positionMm, 0).x());
    }
    // Their labels in rows above the upper wall, each joined to its line's top by a leader.
    const QFontMetricsF markFont(PageFont(kMarkFont));
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    std::vector<double> tops;
    for (const std::vector<std::size_t>& group : GroupedByAnchor(lines, 1)) {
        QStringList parts;
        double top = std::numeric_limits<double>::infinity();
        for (const std::size_t i : group) {
            const BoreMark& mark = bore.marks[i];
            parts << MarkLabel(mark) + (mark.IsJoint() ? Pages::tr(" — cut here") : QString());
            top = std::min(top, drawing.lines[i].line.p1().y());
        }
        texts.push_back(parts.join(QStringLiteral(", ")));
        tops.push_back(top);
        requests.push_back({lines[group.front()], markFont.horizontalAdvance(texts.back())});
    }
    const double rowPoints = markFont.height() + 1;
    const std::vector<LabelPlace> places = PlaceLabels(requests, kLabelGap, -1e9, 1e9);
    const double base = map.At(0, highest + kLabelRaiseMm).y();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = base - places[i].row * rowPoints;
        drawing.texts.push_back({texts[i],
                                 QRectF(places[i].left, bottom - markFont.height(),
                                        requests[i].width, markFont.height()),
                                 QLineF(requests[i].anchor, tops[i], requests[i].anchor, bottom),
                                 kMarkFont});
    }
    // The bore's ends close it with a line across: the texts under it keep clear of them too.
    lines.push_back(map.At(0, 0).x());
    lines.push_back(map.At(length, 0).x());
    // The target diameter every 50 mm and at both ends, under the lower wall, beside the lines.
    const QFontMetricsF small(PageFont(kDiameterFont));
    std::vector<double> places50;
    for (int k = 0; k * kDiameterEveryMm < length - kDiameterEveryMm / 2; ++k)
        places50.push_back(k * kDiameterEveryMm);
    places50.push_back(length);
    for (const double mm : places50) {
        const double diameter = TargetDiameterAt(bore.target, mm);
        const QString text = QStringLiteral("⌀") + TwoDecimals(diameter);
        const double width = small.horizontalAdvance(text);
        const double x = map.At(mm, 0).x();
        const double left = mm == 0 ? x : mm == length ? x - width : x - width / 2;
        const double top = map.At(mm, -(diameter / 2 + kStationTickMm + 0.5)).y();
        drawing.texts.push_back(
            {text,
             QRectF(ClearOf(left, width, AsSpans(lines), 1), top, width, small.height()),
             {},
             kDiameterFont});
    }
    // The ends named, further under the lower wall.
    const QFontMetricsF named(PageFont(kEndNameFont));
    const auto endName = [&](const QString& text, double mm, bool atEnd) {
        const double width = named.horizontalAdvance(text);
        const double x = map.At(mm, 0).x();
        const double top =
            map.At(mm, -(TargetDiameterAt(bore.target, mm) / 2 + kEndNameLowerMm)).y();
        drawing.texts.push_back({text,
                                 QRectF(ClearOf(atEnd ? x - width : x, width, AsSpans(lines), 1),
                                        top, width, named.height()),
                                 {},
                                 kEndNameFont});
    };
    endName(Pages::tr("top end (utaguchi)"), 0, false);
    endName(Pages::tr("bottom end"), length, true);
    // Each hole's drill mark on the centre line: its circle at actual size and a cross.
    std::vector<Span> rulerSpans = AsSpans(lines);
    for (const BoreMark& mark : bore.marks)
        if (mark.hole > 0 && mark.holeDiameterMm > 0) {
            const double radius = mark.holeDiameterMm / 2 * kPointsPerMm;
            const QPointF centre = map.At(mark.positionMm, 0);
            drawing.drills.push_back(
                QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
            rulerSpans.push_back({centre.x() - radius, centre.x() + radius});
        }
    // The ruler's numbers under the centre line, beside the lines, the drill marks and the
    // bore's ends.
    const QFontMetricsF ruler(PageFont(kRulerFont));
    for (int k = 0; k * kRulerNumberMm <= length + 1e-9; ++k) {
        const double mm = k * kRulerNumberMm;
        const QString text = QString::number(mm, 'f', 0);
        const double width = ruler.horizontalAdvance(text);
        const double x = map.At(mm, 0).x();
        const double top = map.At(mm, -kRulerNumberArmMm).y();
        drawing.texts.push_back(
            {text,
             QRectF(ClearOf(x - width / 2, width, rulerSpans, kEndLabelGapMm * kPointsPerMm), top,
                    width, ruler.height()),
             {},
             kRulerFont});
    }
    // Where the page is trimmed to lie on the next one: a dashed line down the middle of their
    // overlap, through the alignment marks, giving way to the texts it would strike through.
    if (page + 1 < bore.tiles.pages) {
        const double x = map.At(bore.tiles.MarksMm(page).back(), 0).x();
        const double margin = TemplateTiles::kMarginMm * kPointsPerMm;
        const double height = TemplatePageSize(bore.tiles.paper).height();
        std::vector<std::pair<double, double>> gaps;
        for (const PlacedText& text : drawing.texts)
            if (Crosses(x, text.box.left() - 1, text.box.right() + 1))
                gaps.push_back({text.box.top() - 1, text.box.bottom() + 1});
        std::sort(gaps.begin(), gaps.end());
        double from = margin + 22;
        for (const auto& [top, bottom] : gaps) {
            if (top > from)
                drawing.trim.push_back(QLineF(x, from, x, top));
            from = std::max(from, bottom);
        }
        drawing.trim.push_back(QLineF(x, from, x, height - margin));
        const QFontMetricsF trim(PageFont(kMarkFont));
        drawing.texts.push_back({Pages::tr("trim"),
                                 TextBox(trim, QPointF(x + 2, margin + 29), Pages::tr("trim")),
                                 {},
                                 kMarkFont});
    }
    return drawing;
}

namespace {

void PaintDrawing(QPainter& painter, const TemplateDrawing& drawing) {
    painter.setPen(QPen(Qt::black, 0.4));
    for (const QRectF& drill : drawing.drills) {
        painter.drawEllipse(drill);
        const QPointF centre = drill.center();
        const double arm = drill.width() / 2 + 1.5 * kPointsPerMm;
        painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    }
    for (const TemplateLine& line : drawing.lines) {
        painter.setPen(QPen(Qt::black, line.joint ? 1.2 : 0.4));
        painter.drawLine(line.line);
    }
    painter.setPen(QPen(Qt::black, 0.4, Qt::DashLine));
    for (const QLineF& line : drawing.trim)
        painter.drawLine(line);
    for (const PlacedText& text : drawing.texts) {
        painter.setPen(QPen(Qt::black, 0.3));
        if (text.leader.length() > 0)
            painter.drawLine(text.leader);
        painter.setPen(Qt::black);
        painter.setFont(PageFont(text.points));
        painter.drawText(
            QPointF(text.box.left(), text.box.top() + QFontMetricsF(painter.font()).ascent()),
            text.text);
    }
}

// A tick outside each wall at every station, to read the target off.
void PaintStationTicks(QPainter& painter, const BoreTemplate& bore, const PageMap& map) {
    painter.setPen(QPen(Qt::black, 0.3));
    for (const BorePoint& station : bore.target)
        for (const double side : {1.0, -1.0})
            painter.drawLine(
                map.At(station.position, side * station.diameter / 2),
                map.At(station.position, side * (station.diameter / 2 + kStationTickMm)));
}

} // namespace

QPageLayout TemplatePageLayout(const Paper& paper) {
    return QPageLayout(QPageSize(QSizeF(paper.heightMm, paper.widthMm), QPageSize::Millimeter),
                       QPageLayout::Landscape, QMarginsF());
}

QSizeF TemplatePageSize(const Paper& paper) {
    return {paper.widthMm * kPointsPerMm, paper.heightMm * kPointsPerMm};
}

void PaintTemplatePage(QPainter& painter, const BoreTemplate& bore, int page) {
    const TemplateTiles& tiles = bore.tiles;
    const double width = TemplatePageSize(tiles.paper).width();
    const double height = TemplatePageSize(tiles.paper).height();
    const double margin = TemplateTiles::kMarginMm * kPointsPerMm;
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    const PageMap map{tiles.PageMap(page)};

    painter.save();
    painter.setClipRect(QRectF(margin, margin, width - 2 * margin, height - 2 * margin));
    PaintWalls(painter, bore, map);
    PaintRuler(painter, bore, map);
    PaintMarks(painter, bore, map, page);
    PaintStationTicks(painter, bore, map);
    PaintDrawing(painter, TemplateDrawingOf(bore, page));
    painter.restore();

    painter.setPen(Qt::black);
    painter.setFont(PageFont(9));
    painter.drawText(QPointF(margin, margin + 9),
                     CaptionLine({PageTitle(bore.sun, Pages::tr("template 1:1")),
                                  CoefficientCaption(bore.coefficient),
                                  QStringLiteral("%1 (%2)").arg(FluteLengthText(tiles.lengthMm),
                                                                LengthOrigin(bore.pitchLength)),
                                  ProfileCaption(bore.profileName)}));
    painter.setFont(PageFont(14));
    const QString number = PageOfPages(page, tiles.pages);
    painter.drawText(
        QPointF(width - margin - painter.fontMetrics().horizontalAdvance(number), margin + 12),
        number);

    // The calibration bar: exactly 100 × 5 mm, solid black.
    const QRectF bar(margin + 20 * kPointsPerMm, height - margin - kBarHeightMm * kPointsPerMm,
                     kBarLengthMm * kPointsPerMm, kBarHeightMm * kPointsPerMm);
    painter.fillRect(bar, Qt::black);
    painter.setFont(PageFont(9));
    painter.drawText(bar.topRight() + QPointF(3 * kPointsPerMm, kBarHeightMm * kPointsPerMm - 2),
                     Pages::tr("100 mm — print at 100 % (actual size)"));
    painter.setFont(PageFont(8));
    painter.drawText(bar.topLeft() - QPointF(0, 4),
                     Pages::tr("The wall lines are 0.28 mm wide, centred on the bore's wall: cut "
                               "or scribe along their middle."));
}

} // namespace tolvane
