#include "workbench/PagePrinting.h"

#include <QPainter>
#include <QPrinter>

namespace tolvane {

bool PrintAtActualSize(QPrinter& printer, const QPageLayout& layout, const PagePreview& preview) {
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / 72.0;
    for (int page = 0; page < preview.pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.resetTransform();
        painter.scale(scale, scale);
        preview.paint(painter, page);
    }
    return painter.end();
}

} // namespace tolvane
