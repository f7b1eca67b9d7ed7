#include "chart/BenchSheetPlot.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/PlotAxisPainter.h"
#include "chart/TwoDecimals.h"
#include "curve/LabelPlacement.h"

#include <QPageSize>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <span>

namespace tolvane {
namespace {

using namespace sheet;

constexpr double kPositionTickMm = 50;
// Room for a four-digit number of mm in the plot's 8-point font, and a space.
constexpr double kMinTickSpacing = 24;
// The table's column edges: position (wide enough for a hole's label and its drill beside it)
// and position from the bottom end, target, and room to write the measured diameter and the
// difference by hand; with a ream plan, the difference's room shared with the plan's change.
const double kColumns[] = {kMargin,       kMargin + 160, kMargin + 245,
                           kMargin + 300, kMargin + 400, kPageWidth - kMargin};
const double kReamColumns[] = {kMargin,       kMargin + 160, kMargin + 245,       kMargin + 300,
                               kMargin + 372, kMargin + 445, kPageWidth - kMargin};
// A mark's label in the position cell, as large as the figures a maker acts on.
constexpr int kMarkInCellFont = 9;

// Fields to fill in by hand, in one row: each a name and a rule to write on, the last reaching
// the margin.
void PaintFields(QPainter& painter, double y,
                 const std::vector<std::pair<QString, double>>& fields) {
    const QFontMetricsF metrics(painter.font());
    double x = kMargin;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        painter.drawText(QPointF(x, y), fields[i].first);
        x += metrics.horizontalAdvance(fields[i].first) + 3;
        const double end = i + 1 == fields.size() ? kPageWidth - kMargin : x + fields[i].second;
        painter.drawLine(QPointF(x, y + 1), QPointF(end, y + 1));
        x = end + 10;
    }
}

void PaintHeader(QPainter& painter, const BenchSheet& sheet, int page, int pages) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(PageFont(16));
    painter.drawText(QPointF(kMargin, kMargin + 12),
                     PageTitle(sheet.sun, Pages::tr("bench sheet")));
    painter.setFont(PageFont(10));
    QStringList inputs{CoefficientCaption(sheet.coefficient), ProfileCaption(sheet.profileName)};
    if (!sheet.measuredName.isEmpty())
        inputs << Pages::tr("gauges %1").arg(sheet.measuredName);
    painter.drawText(QPointF(kMargin, kMargin + 34), CaptionLine(inputs));
    painter.drawText(QPointF(kMargin, kMargin + 50),
                     Pages::tr("flute length %1 (%2), top end at 0 mm")
                         .arg(FluteLengthText(sheet.lengthMm), LengthOrigin(sheet.pitchLength)));
    const QString pageText = PageOfPages(page, pages);
    painter.drawText(
        QPointF(kPageWidth - kMargin - painter.fontMetrics().horizontalAdvance(pageText),
                kMargin + 12),
        pageText);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setFont(PageFont(8));
    PaintFields(painter, kMargin + 72,
                {{Pages::tr("flute"), 75},
                 {Pages::tr("maker"), 75},
                 {Pages::tr("date"), 45},
                 {Pages::tr("outer ⌀ top"), 28},
                 {Pages::tr("bottom"), 28},
                 {Pages::tr("wall"), 0}});
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(kMargin, kHeaderBottom), QPointF(kPageWidth - kMargin, kHeaderBottom));
}

QPainterPath PathOf(const std::vector<BorePoint>& points, const PlotAxes& axes) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PagePoint at = axes.ToPage(points[i]);
        if (i == 0)
            path.moveTo(at.x, at.y);
        else
            path.lineTo(at.x, at.y);
    }
    return path;
}

} // namespace

namespace {

constexpr double kLabelRow = 9;           // points a row of marks' labels takes
constexpr double kLabelGap = 3;           // between two labels of a row, and above the plot
constexpr double kLabelFont = 7;          // points
constexpr int kRowsAboveTheSheetPlot = 1; // fits between the header and the plot as it stands
constexpr double kOnePlace = 1;           // marks closer than a point take one label

// The sheet's axes with the plot's top edge `top` and its height `height`.
PlotAxes AxesOf(const BenchSheet& sheet, double top, double height) {
    const double plotLeft = kMargin + 36;
    return PlotAxes::AroundTarget(sheet.target, sheet.measured, plotLeft, top,
                                  kPageWidth - kMargin - plotLeft, height, kPositionTickMm,
                                  kMinTickSpacing);
}

} // namespace

std::vector<PlacedText> SheetPlotLabels(const BenchSheet& sheet, const PlotAxes& axes) {
    return SheetPlotLabels(sheet, axes, kPageWidth - kMargin / 2);
}

std::vector<PlacedText> SheetPlotLabels(const BenchSheet& sheet, const PlotAxes& axes,
                                        double rightEnd) {
    const QFontMetricsF metrics(PageFont(kLabelFont));
    // The marks on the plot's range: a zoomed view leaves some out.
    std::vector<BoreMark> shown;
    for (const BoreMark& mark : sheet.marks)
        if (mark.positionMm >= axes.left && mark.positionMm <= axes.right)
            shown.push_back(mark);
    std::vector<double> anchors;
    for (const BoreMark& mark : shown)
        anchors.push_back(axes.ToPage({mark.positionMm, axes.top}).x);
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    for (const std::vector<std::size_t>& group : GroupedByAnchor(anchors, kOnePlace)) {
        std::vector<BoreMark> marks;
        for (const std::size_t i : group)
            marks.push_back(shown[i]);
        texts.push_back(MarkLabels(marks));
        requests.push_back({anchors[group.front()], metrics.horizontalAdvance(texts.back())});
    }
    const std::vector<LabelPlace> places =
        PlaceLabels(requests, kLabelGap, axes.plotLeft, rightEnd);
    std::vector<PlacedText> labels;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = axes.plotTop - kLabelGap - places[i].row * kLabelRow;
        const QRectF box(places[i].left, bottom - metrics.height(), requests[i].width,
                         metrics.height());
        labels.push_back(
            {texts[i], box, QLineF(requests[i].anchor, axes.plotTop, requests[i].anchor, bottom)});
    }
    return labels;
}

PlotAxes SheetPlotAxes(const BenchSheet& sheet) {
    // As many rows as the labels need above the plot, taken from its height when more than fit
    // between the header and the plot.
    const PlotAxes standing = AxesOf(sheet, kPlotTop, kPlotHeight);
    int rows = 0;
    for (const PlacedText& label : SheetPlotLabels(sheet, standing))
        rows = std::max(rows, int((kPlotTop - label.box.bottom() - kLabelGap) / kLabelRow + 1.5));
    const double extra = std::max(0, rows - kRowsAboveTheSheetPlot) * kLabelRow;
    return AxesOf(sheet, kPlotTop + extra, kPlotHeight - extra);
}

void PaintSheetPlot(QPainter& painter, const BenchSheet& sheet) {
    PaintSheetPlot(painter, sheet, SheetPlotAxes(sheet));
}

void PaintSheetPlot(QPainter& painter, const BenchSheet& sheet, const PlotAxes& axes) {
    PaintSheetPlot(painter, sheet, axes, SheetPlotLabels(sheet, axes));
}

void PaintSheetPlot(QPainter& painter, const BenchSheet& sheet, const PlotAxes& axes,
                    const std::vector<PlacedText>& labels) {
    const auto at = [&](double mm, double diameter) {
        const PagePoint point = axes.ToPage({mm, diameter});
        return QPointF(point.x, point.y);
    };
    painter.setFont(PageFont(8));
    PaintAxes(painter, axes, {QPen(QColor(0xbb, 0xbb, 0xbb), 0.4), QPen(Qt::black), 0, 3, 4});
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawRect(QRectF(at(axes.left, axes.top), at(axes.right, axes.bottom)));
    painter.drawText(
        QPointF(axes.plotLeft, axes.PlotBottom() + 24),
        Pages::tr("position from the top end (mm)   ·   inner diameter (mm)   ·   solid: "
                  "target") +
            (sheet.measured.empty() ? QString() : Pages::tr("   dashed: measured")));
    painter.save();
    painter.setClipRect(QRectF(at(axes.left, axes.top), at(axes.right, axes.bottom)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.4));
    painter.drawPath(PathOf(sheet.target, axes));
    if (!sheet.measured.empty()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawPath(PathOf(sheet.measured, axes));
    }
    // The marks: a thin dotted line up the plot (a joint's solid).
    for (const BoreMark& mark : sheet.marks) {
        painter.setPen(QPen(Qt::black, mark.IsJoint() ? 0.8 : 0.5,
                            mark.IsJoint() ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(at(mark.positionMm, axes.bottom), at(mark.positionMm, axes.top));
    }
    painter.restore();
    // Their labels above the plot, each joined to its mark by a leader.
    painter.setFont(PageFont(kLabelFont));
    painter.setPen(QPen(Qt::black, 0.4));
    for (const PlacedText& label : labels) {
        painter.drawLine(label.leader);
        painter.drawText(
            QPointF(label.box.left(), label.box.bottom() - painter.fontMetrics().descent()),
            label.text);
    }
}

namespace {

void PaintTable(QPainter& painter, const BenchSheet& sheet, int page) {
    const std::vector<std::size_t> starts = PageStarts(sheet.rows.size());
    const int first = int(starts[std::size_t(page)]);
    const int count = int(starts[std::size_t(page) + 1]) - first;
    const double top = TableTop(page);
    const double bottom = top + (count + 1) * kRowHeight;
    const bool ream = std::any_of(sheet.rows.begin(), sheet.rows.end(),
                                  [](const SheetRow& row) { return row.reamMm.has_value(); });
    const std::span<const double> columns =
        ream ? std::span<const double>(kReamColumns) : std::span<const double>(kColumns);
    painter.setPen(QPen(Qt::black, 0.6));
    for (int line = 0; line <= count + 1; ++line)
        painter.drawLine(QPointF(columns.front(), top + line * kRowHeight),
                         QPointF(columns.back(), top + line * kRowHeight));
    for (const double x : columns)
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    const auto cell = [&](int row, int column, const QString& text) {
        const QFontMetricsF metrics(painter.font());
        painter.drawText(
            QPointF(columns[std::size_t(column) + 1] - 8 - metrics.horizontalAdvance(text),
                    top + row * kRowHeight + kRowHeight - 4.5),
            text);
    };
    painter.setFont(PageFont(9));
    QStringList headings{Pages::tr("position mm"), Pages::tr("from bottom mm"),
                         Pages::tr("target mm"), Pages::tr("measured mm"),
                         Pages::tr("difference mm")};
    if (ream)
        headings << Pages::tr("ream mm");
    for (int column = 0; column < int(headings.size()); ++column)
        cell(0, column, headings[column]);
    painter.setFont(PageFont(10));
    for (int i = 0; i < count; ++i) {
        const SheetRow& row = sheet.rows[std::size_t(first + i)];
        if (!row.marks.empty()) {
            // The mark's label at the left of its row's position cell; only labels longer than a
            // hole's are cut.
            painter.setFont(PageFont(kMarkInCellFont));
            const QFontMetricsF metrics(painter.font());
            painter.drawText(
                QPointF(kColumns[0] + 3, top + (i + 1) * kRowHeight + kRowHeight - 4.5),
                metrics.elidedText(MarkLabels(row.marks), Qt::ElideRight,
                                   kColumns[1] - kColumns[0] - 50));
            painter.setFont(PageFont(10));
        }
        cell(i + 1, 0, TwoDecimals(row.mm));
        cell(i + 1, 1, TwoDecimals(row.fromBottom));
        cell(i + 1, 2, TwoDecimals(row.target));
        if (row.measured)
            cell(i + 1, 3, TwoDecimals(*row.measured));
        if (row.difference)
            cell(i + 1, 4, TwoDecimals(*row.difference));
        if (ream && row.reamMm && *row.reamMm != 0)
            cell(i + 1, 5, TwoDecimals(*row.reamMm));
    }
    // The sign rule, under the table on every page, where the differences are written.
    painter.setFont(PageFont(8));
    painter.drawText(QPointF(kColumns[0], bottom + 12),
                     Pages::tr("difference = measured − target:   + wider than the target: fill  "
                               " ·   − narrower: ream"));
}

} // namespace

QPageLayout SheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

int SheetPages(const BenchSheet& sheet) {
    return PageCount(sheet.rows.size());
}

void PaintSheetPage(QPainter& painter, const BenchSheet& sheet, int page) {
    painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
    PaintHeader(painter, sheet, page, SheetPages(sheet));
    if (page == 0)
        PaintSheetPlot(painter, sheet);
    PaintTable(painter, sheet, page);
}

} // namespace tolvane
