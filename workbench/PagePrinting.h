#pragma once

#include "workbench/PageView.h"

#include <QPageLayout>

class QPrinter;

namespace tolvane {

// Prints every page of `preview` on `printer` at actual size, one point of the page a point of
// the paper, never fitted to the page: the printer takes the page's own layout without margins.
// False when the printer cannot be started.
bool PrintAtActualSize(QPrinter& printer, const QPageLayout& layout, const PagePreview& preview);

} // namespace tolvane
