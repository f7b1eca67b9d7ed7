#include "curve/SheetPages.h"

namespace tolvane::sheet {
namespace {

constexpr double kFirstTableTop = kPlotTop + kPlotHeight + 40; // below the plot and its caption
constexpr double kTableTop = kHeaderBottom + 14;

} // namespace

double TableTop(int page) {
    return page == 0 ? kFirstTableTop : kTableTop;
}

int RoomOnPage(int page) {
    // One row of the page is the table's heading.
    return int((kPageHeight - kMargin - TableTop(page)) / kRowHeight) - 1;
}

int PageCount(std::size_t rows) {
    int pages = 1;
    for (std::size_t room = std::size_t(RoomOnPage(0)); room < rows;
         room += std::size_t(RoomOnPage(pages)))
        ++pages;
    return pages;
}

std::vector<std::size_t> PageStarts(std::size_t rows) {
    const int pages = PageCount(rows);
    std::size_t room = 0;
    for (int page = 0; page < pages; ++page)
        room += std::size_t(RoomOnPage(page));
    // Page p starts where its share of the room before it, in whole rows, ends.
    std::vector<std::size_t> starts{0};
    std::size_t before = 0;
    for (int page = 0; page < pages; ++page) {
        before += std::size_t(RoomOnPage(page));
        starts.push_back((rows * before + room / 2) / room);
    }
    return starts;
}

} // namespace tolvane::sheet
