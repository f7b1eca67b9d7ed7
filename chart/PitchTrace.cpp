#include "chart/PitchTrace.h"

#include "chart/ChartFonts.h"
#include "chart/PageCaptions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// The plot within the area: room on the left for the cents, below for nothing else.
QRectF PlotOf(const QRectF& area) {
    const double left = std::max(40.0, area.height() * 0.18);
    const double pad = area.height() * 0.06;
    return area.adjusted(left, pad, -pad, -pad);
}

} // namespace

QPointF TracePoint(const QRectF& area, double nowS, double seconds, double cents) {
    const QRectF plot = PlotOf(area);
    const double x = plot.right() - (nowS - seconds) / kTraceSeconds * plot.width();
    const double clipped = std::clamp(cents, -kTraceRangeCents, kTraceRangeCents);
    return {x, plot.center().y() - clipped / kTraceRangeCents * plot.height() / 2};
}

double CentsAtTraceY(const QRectF& area, double y) {
    const QRectF plot = PlotOf(area);
    return (plot.center().y() - y) / (plot.height() / 2) * kTraceRangeCents;
}

void PaintPitchTrace(QPainter& painter, const QRectF& area, const PitchTraceView& view) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QRectF plot = PlotOf(area);
    const QFont font = PageFont(std::max(9, int(std::lround(area.height() * 0.07))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setClipRect(area);
    if (view.keptS) {
        const double from = TracePoint(area, view.nowS, view.keptS->first, 0).x();
        const double to = TracePoint(area, view.nowS, view.keptS->second, 0).x();
        painter.fillRect(QRectF(QPointF(std::max(from, plot.left()), plot.top()),
                                QPointF(std::min(to, plot.right()), plot.bottom())),
                         QColor(0xe0, 0xf0, 0xe0));
    }
    for (int cents = -50; cents <= 50; cents += 10) {
        const double y = TracePoint(area, view.nowS, view.nowS, cents).y();
        painter.setPen(
            QPen(cents == 0 ? Qt::black : QColor(0xdd, 0xdd, 0xdd), cents == 0 ? 1.5 : 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (cents % 25 == 0 || cents == 0) {
            const QString label = cents > 0 ? QStringLiteral("+%1").arg(cents)
                                            : QString::number(cents).replace('-', QChar(0x2212));
            painter.setPen(Qt::darkGray);
            painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(label) - 4,
                                     y + metrics.ascent() / 2 - metrics.descent() / 2),
                             label);
        }
    }
    // A mark each second, counted back from now.
    painter.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 1));
    for (double s = std::floor(view.nowS); s > view.nowS - kTraceSeconds; s -= 1) {
        const double x = TracePoint(area, view.nowS, s, 0).x();
        painter.drawLine(QPointF(x, plot.bottom() - 6), QPointF(x, plot.bottom()));
    }
    // The frames, joined where they follow each other within a tenth of a second.
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), std::max(1.5, area.height() / 120)));
    QPainterPath trace;
    bool joined = false;
    double last = -1e9;
    for (const QPointF& point : view.points) {
        if (!std::isfinite(point.y()) || point.x() < view.nowS - kTraceSeconds) {
            joined = false;
            continue;
        }
        const QPointF at = TracePoint(area, view.nowS, point.x(), point.y());
        (joined && point.x() - last < 0.1) ? trace.lineTo(at) : trace.moveTo(at);
        joined = true;
        last = point.x();
    }
    painter.drawPath(trace);
    painter.setClipping(false);
    painter.setPen(Qt::darkGray);
    painter.drawText(
        QRectF(plot.left(), area.top(), plot.width(), plot.top() - area.top() + metrics.height()),
        Qt::AlignRight | Qt::AlignTop,
        Pages::tr("the last %1 s, cents from the target").arg(kTraceSeconds));
    painter.restore();
}

} // namespace tolvane
