#include "chart/SensitivityPlot.h"

#include "acoustics/ModelLimits.h"
#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"
#include "chart/TuningPlot.h"
#include "chart/TwoDecimals.h"
#include "curve/LabelPlacement.h"
#include "curve/SheetPages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr double kWidth = sheet::kPageHeight; // landscape
constexpr double kHeight = sheet::kPageWidth;
constexpr double kMargin = 50;
constexpr double kPlotLeft = 90;
constexpr double kPlotRight = kWidth - kMargin;
constexpr double kPlotTop = 147; // below the header's lines, which wrap within the margins
constexpr double kPlotBottom = 390;
constexpr double kBoreAxis = 470;             // the bore's centre line
constexpr double kBoreScale = 2;              // points per mm of diameter
constexpr double kMarkReach = 22;             // a mark's line, either side of the centre line
constexpr double kLabelBase = kBoreAxis - 28; // the first row of the holes' and marks' labels

// A tick step of 1, 2 or 5 times a power of ten giving about five ticks over `span`.
double TickStep(double span) {
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0})
        if (step * power >= rough)
            return step * power;
    return 10 * power;
}

struct Frame {
    double lengthMm = 0;
    double limit = 1; // cents at the plot's top; −limit at its bottom
    double X(double mm) const { return kPlotLeft + mm / lengthMm * (kPlotRight - kPlotLeft); }
    double Y(double cents) const {
        return (kPlotTop + kPlotBottom) / 2 - cents / limit * (kPlotBottom - kPlotTop) / 2;
    }
};

void PaintHeader(QPainter& painter, const SensitivityPage& page) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(PageFont(16));
    painter.drawText(QPointF(kMargin, kMargin + 2),
                     PageTitle(page.sun, Pages::tr("what reaming moves")));
    painter.setFont(PageFont(10));
    // Each line within the margins, the calibration on one of its own, the explanation wrapped.
    QStringList lines{
        CaptionLine({CoefficientCaption(page.coefficient), ProfileCaption(page.profileName),
                     Pages::tr("flute length %1").arg(FluteLengthText(page.lengthMm)),
                     PlayingCaption(page.playing, false)})};
    if (page.playing.Calibrated())
        lines << CalibrationCaption(page.playing);
    lines << Pages::tr("The change in cents if the bore is widened by %1 mm in diameter over %2 "
                       "mm centred at each place: above 0 reaming there raises the note, below 0 "
                       "it lowers it.")
                 .arg(kWideningMm)
                 .arg(kBandMm);
    double top = kMargin + 22 - painter.fontMetrics().ascent();
    for (const QString& line : lines) {
        const QRectF room(kMargin, top, kWidth - 2 * kMargin, kPlotTop - 20 - top);
        const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, line);
        painter.drawText(room, Qt::TextWordWrap, line);
        top = used.bottom();
    }
}

void PaintGrid(QPainter& painter, const Frame& frame) {
    painter.setFont(PageFont(8));
    const double step = TickStep(2 * frame.limit);
    for (double cents = -std::floor(frame.limit / step) * step; cents <= frame.limit + 1e-12;
         cents += step) {
        const double y = frame.Y(cents);
        painter.setPen(QPen(std::abs(cents) < step / 2 ? Qt::black : Qt::lightGray, 0.5));
        painter.drawLine(QPointF(kPlotLeft, y), QPointF(kPlotRight, y));
        const QString label = QString::number(std::abs(cents) < step / 2 ? 0 : cents, 'g', 3);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(kPlotLeft - 6 - painter.fontMetrics().horizontalAdvance(label), y + 3), label);
    }
    painter.drawText(QPointF(kMargin - 10, kPlotTop - 8), Pages::tr("cents"));
    const double mmStep = TickStep(frame.lengthMm) / 2;
    for (double mm = 0; mm <= frame.lengthMm + 1e-9; mm += mmStep) {
        const double x = frame.X(mm);
        painter.setPen(QPen(Qt::lightGray, 0.5));
        painter.drawLine(QPointF(x, kPlotTop), QPointF(x, kPlotBottom));
        painter.setPen(Qt::black);
        const QString label = QString::number(mm, 'f', 0);
        painter.drawText(
            QPointF(x - painter.fontMetrics().horizontalAdvance(label) / 2.0, kBoreAxis + 40),
            label);
    }
    painter.drawText(QPointF(kPlotRight - 120, kBoreAxis + 54), Pages::tr("mm from the top end"));
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawRect(QRectF(kPlotLeft, kPlotTop, kPlotRight - kPlotLeft, kPlotBottom - kPlotTop));
}

void PaintCurve(QPainter& painter, const Frame& frame, const std::vector<double>& positions,
                const std::vector<std::optional<double>>& cents, Qt::PenStyle style) {
    painter.setPen(QPen(Qt::black, 1.2, style));
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!cents[i]) {
            drawing = false;
            continue;
        }
        const QPointF at(frame.X(positions[i]), frame.Y(*cents[i]));
        drawing ? path.lineTo(at) : path.moveTo(at);
        drawing = true;
    }
    painter.drawPath(path);
}

void PaintBore(QPainter& painter, const Frame& frame, const SensitivityPage& page) {
    QPainterPath upper;
    QPainterPath lower;
    for (const BoreStation& station : page.flute.bore) {
        const QPointF top(frame.X(station.positionMm),
                          kBoreAxis - station.diameterMm / 2 * kBoreScale);
        const QPointF bottom(top.x(), kBoreAxis + station.diameterMm / 2 * kBoreScale);
        upper.elementCount() == 0 ? upper.moveTo(top) : upper.lineTo(top);
        lower.elementCount() == 0 ? lower.moveTo(bottom) : lower.lineTo(bottom);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(upper);
    painter.drawPath(lower);
    painter.setFont(PageFont(8));
    for (const ToneHole& hole : page.flute.holes) {
        const double radius = hole.diameterMm / 2 * (kPlotRight - kPlotLeft) / frame.lengthMm;
        painter.setBrush(hole.IsBackHole() ? QBrush(Qt::white) : QBrush(Qt::black));
        painter.drawEllipse(QPointF(frame.X(hole.positionMm), kBoreAxis), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
    const ReamPageMarks drawn = ReamPageMarksOf(page);
    painter.setPen(QPen(Qt::black, 0.6, Qt::DashLine));
    for (const QLineF& line : drawn.lines)
        painter.drawLine(line);
    for (const PlacedText& label : drawn.labels) {
        painter.setPen(QPen(Qt::black, 0.3));
        painter.drawLine(label.leader);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(label.box.left(), label.box.top() + painter.fontMetrics().ascent()),
            label.text);
    }
}

void PaintLegend(QPainter& painter, const SensitivityPage& page) {
    const std::vector<std::pair<std::size_t, Qt::PenStyle>> drawn = {
        {0, Qt::SolidLine}, {1, Qt::DashLine}, {page.table.columns.size() - 1, Qt::DotLine}};
    const QStringList names = {Pages::tr("otsu %1"), Pages::tr("kan %1"),
                               Pages::tr("octave balance of %1 (kan − otsu)")};
    double x = kPlotLeft;
    painter.setFont(PageFont(8));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        painter.setPen(QPen(Qt::black, 1.2, drawn[i].second));
        painter.drawLine(QPointF(x, kPlotTop - 12), QPointF(x + 24, kPlotTop - 12));
        painter.setPen(Qt::black);
        const std::string& column = page.table.columns[drawn[i].first];
        const QString text = names[int(i)].arg(FingeringLabel(column.substr(0, column.rfind('_'))));
        painter.drawText(QPointF(x + 30, kPlotTop - 9), text);
        x += 50 + painter.fontMetrics().horizontalAdvance(text);
    }
}

} // namespace

ReamPageMarks ReamPageMarksOf(const SensitivityPage& page) {
    const Frame frame{page.lengthMm};
    const QFontMetricsF metrics(PageFont(8));
    ReamPageMarks marks;
    // Every hole and mark a label, above the bore: its leader from the hole's edge or the top of
    // the mark's line.
    struct Item {
        double anchor;
        double top;
        QString text;
    };
    std::vector<Item> items;
    for (const ToneHole& hole : page.flute.holes) {
        const double radius = hole.diameterMm / 2 * (kPlotRight - kPlotLeft) / frame.lengthMm;
        items.push_back({frame.X(hole.positionMm), kBoreAxis - radius,
                         hole.IsBackHole() ? Pages::tr("%1 back").arg(hole.number)
                                           : QString::number(hole.number)});
    }
    for (const BoreMark& mark : page.marks) {
        const double x = frame.X(mark.positionMm);
        marks.lines.push_back(QLineF(x, kBoreAxis - kMarkReach, x, kBoreAxis + kMarkReach));
        items.push_back({x, kBoreAxis - kMarkReach, MarkLabel(mark)});
    }
    std::vector<double> anchors;
    for (const Item& item : items)
        anchors.push_back(item.anchor);
    std::vector<LabelRequest> requests;
    std::vector<QString> texts;
    std::vector<double> tops;
    for (const std::vector<std::size_t>& group : GroupedByAnchor(anchors, 1)) {
        QStringList parts;
        double top = items[group.front()].top;
        for (const std::size_t i : group) {
            parts << items[i].text;
            top = std::min(top, items[i].top);
        }
        texts.push_back(parts.join(QStringLiteral(", ")));
        tops.push_back(top);
        requests.push_back({anchors[group.front()], metrics.horizontalAdvance(texts.back())});
    }
    const std::vector<LabelPlace> places = PlaceLabels(requests, 4, kPlotLeft, kPlotRight);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double bottom = kLabelBase - places[i].row * (metrics.height() + 1);
        marks.labels.push_back(
            {texts[i],
             QRectF(places[i].left, bottom - metrics.height(), requests[i].width, metrics.height()),
             QLineF(requests[i].anchor, tops[i], requests[i].anchor, bottom), 8});
    }
    return marks;
}

QPageLayout SensitivityPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

void PaintSensitivityPage(QPainter& painter, const SensitivityPage& page) {
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    PaintHeader(painter, page);
    const SensitivityTable& table = page.table;
    const std::vector<std::size_t> drawn = {0, 1, table.columns.size() - 1};
    double largest = 0;
    for (const std::size_t column : drawn)
        for (const auto& cents : table.cents[column])
            if (cents)
                largest = std::max(largest, std::abs(*cents));
    const double step = TickStep(2 * std::max(largest, 1e-3));
    const Frame frame{page.lengthMm, std::ceil(std::max(largest, 1e-3) * 1.05 / step) * step};
    PaintGrid(painter, frame);
    PaintCurve(painter, frame, table.positionsMm, table.cents[0], Qt::SolidLine);
    PaintCurve(painter, frame, table.positionsMm, table.cents[1], Qt::DashLine);
    PaintCurve(painter, frame, table.positionsMm, table.cents.back(), Qt::DotLine);
    PaintLegend(painter, page);
    PaintBore(painter, frame, page);
}

} // namespace tolvane
