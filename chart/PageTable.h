#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace tolvane {

// A table on a printed page: its columns' headings (each wrapped over up to two lines), a row of
// cells each, the numbers right-aligned under their headings and the words left, every text at
// the size a maker reads at the bench, with a rule under the headings and under the last row.
struct PageTable {
    QStringList headings;
    std::vector<QStringList> rows;
    std::vector<bool> numeric; // per column; words when missing
};

// The points a table's text is set in, and the height of a row.
inline constexpr int kTableFont = 9;
inline constexpr double kTableRow = 13;

// The height of the headings of `table` as they are painted within `width`.
double HeadingsHeight(const PageTable& table, double width);
// Paints `table` from `top` within `left` to `left + width`, each column as wide as its widest
// text; returns its bottom.
double PaintTable(QPainter& painter, const PageTable& table, double left, double top, double width);

} // namespace tolvane
