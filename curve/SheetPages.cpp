#include "curve/SheetPages.h"

namespace tolvane::sheet {
namespace {

constexpr double kFirstTableTop = 318; // below the plot
constexpr double kTableTop = kHeaderBottom + 14;

} // namespace

double TableTop(int page) {
    return page == 0 ? kFirstTableTop : kTableTop;
}

int RowsOnPage(int page) {
    // One row of the page is the table's heading.
    return int((kPageHeight - kMargin - TableTop(page)) / kRowHeight) - 1;
}

std::size_t FirstRowOnPage(int page) {
    std::size_t first = 0;
    for (int p = 0; p < page; ++p)
        first += std::size_t(RowsOnPage(p));
    return first;
}

int PageCount(std::size_t rows) {
    int pages = 1;
    while (FirstRowOnPage(pages) < rows)
        ++pages;
    return pages;
}

} // namespace tolvane::sheet
