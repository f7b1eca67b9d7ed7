#pragma once

#include <cstddef>
#include <vector>

// Where the parts of a bench sheet lie on its A4 portrait pages, in points from the page's
// top-left corner: the header on every page, the plot on the first, and the table, whose rows
// run on over as many pages as they need, each page's part headed by its own heading row.
namespace tolvane::sheet {

inline constexpr double kPageWidth = 595.276;
inline constexpr double kPageHeight = 841.89;
inline constexpr double kMargin = 42;
// The header: the title, the inputs, the flute's length and a row of fields to fill in by hand.
inline constexpr double kHeaderBottom = 124;
inline constexpr double kPlotTop = kHeaderBottom + 20;
inline constexpr double kPlotHeight = 150;
inline constexpr double kRowHeight = 16;

// The top of the table (of its heading row) on page `page` (from 0).
double TableTop(int page);
// How many rows of the table fit on page `page` below its heading row, within the margin.
int RoomOnPage(int page);
// How many pages a table of `rows` rows takes: as few as hold it (at least one).
int PageCount(std::size_t rows);
// The first row of each of those pages, and last the number of rows: the rows are shared out in
// proportion to each page's room, so that no page is left with a row or two while the others
// are full.
std::vector<std::size_t> PageStarts(std::size_t rows);

} // namespace tolvane::sheet
