#include "chart/PageTable.h"

#include "chart/ChartFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

constexpr double kGap = 10;    // between two columns
constexpr double kRuleGap = 3; // between a rule and the text beside it
constexpr int kHeadingLines = 2;

// Each column's width: its widest cell, or its heading wrapped over two lines, whichever is
// wider; the columns share out any room left over.
std::vector<double> Widths(const PageTable& table, double width) {
    const QFontMetricsF metrics(PageFont(kTableFont));
    std::vector<double> widths(std::size_t(table.headings.size()), 0);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // The heading's widest word at least, and half of it at least, on two lines.
        double word = 0;
        for (const QString& part : table.headings[qsizetype(c)].split(QLatin1Char(' ')))
            word = std::max(word, metrics.horizontalAdvance(part));
        widths[c] = std::max(word, metrics.horizontalAdvance(table.headings[qsizetype(c)]) /
                                       kHeadingLines * 1.15);
        for (const QStringList& row : table.rows)
            if (qsizetype(c) < row.size())
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[qsizetype(c)]));
    }
    const double used = std::accumulate(widths.begin(), widths.end(), 0.0) +
                        kGap * double(std::max<std::size_t>(widths.size(), 1) - 1);
    if (used < width && !widths.empty())
        for (double& w : widths)
            w += (width - used) / double(widths.size());
    return widths;
}

} // namespace

double HeadingsHeight(const PageTable& table, double width) {
    const QFontMetricsF metrics(PageFont(kTableFont));
    const std::vector<double> widths = Widths(table, width);
    double height = 0;
    for (std::size_t c = 0; c < widths.size(); ++c)
        height = std::max(height, metrics
                                      .boundingRect(QRectF(0, 0, widths[c], 1000), Qt::TextWordWrap,
                                                    table.headings[qsizetype(c)])
                                      .height());
    return height;
}

double PaintTable(QPainter& painter, const PageTable& table, double left, double top,
                  double width) {
    const std::vector<double> widths = Widths(table, width);
    const double headings = HeadingsHeight(table, width);
    painter.setFont(PageFont(kTableFont));
    painter.setPen(Qt::black);
    const auto numeric = [&](std::size_t c) {
        return c < table.numeric.size() && table.numeric[c];
    };
    double x = left;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        painter.drawText(QRectF(x, top, widths[c], headings),
                         Qt::TextWordWrap | Qt::AlignBottom |
                             (numeric(c) ? Qt::AlignRight : Qt::AlignLeft),
                         table.headings[qsizetype(c)]);
        x += widths[c] + kGap;
    }
    const double right = x - kGap;
    double y = top + headings + kRuleGap;
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    y += kRuleGap;
    painter.setPen(Qt::black);
    for (const QStringList& row : table.rows) {
        x = left;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (qsizetype(c) < row.size())
                painter.drawText(QRectF(x, y, widths[c], kTableRow),
                                 Qt::AlignVCenter | (numeric(c) ? Qt::AlignRight : Qt::AlignLeft),
                                 row[qsizetype(c)]);
            x += widths[c] + kGap;
        }
        y += kTableRow;
    }
    y += kRuleGap;
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    return y;
}

} // namespace tolvane
