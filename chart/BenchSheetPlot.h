#pragma once

#include "curve/PlotAxes.h"
#include "curve/SheetPages.h"
#include "curve/SheetRows.h"

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace tolvane {

// A bench sheet to take to the workbench: a header with the length, coefficient, profile and
// flute length, a small plot of the bore on mm axes, and a table of the target diameter every
// step along the bore, with ruled cells to write the measured diameters in by hand. Black on
// white only, so that it prints alike in black and white.
struct BenchSheet {
    int sun = 0;
    std::int32_t coefficient = 0;
    QString profileName;
    QString measuredName; // the gauge file's name, or empty
    double lengthMm = 0;
    bool pitchLength = true; // the pitch length, not a measured one
    std::vector<SheetRow> rows;
    std::vector<BorePoint> target;   // mm from the top end, diameter
    std::vector<BorePoint> measured; // the readings, when a measured bore is given
    std::vector<BoreMark> marks;     // drawn on the plot; the rows carry their labels
};

// A4 portrait, without margins; the painter draws in points on a page of sheet::kPageWidth ×
// sheet::kPageHeight.
QPageLayout SheetPageLayout();

int SheetPages(const BenchSheet& sheet);
// The plot of the bore on true mm axes, as the first page draws it, and its axes.
PlotAxes SheetPlotAxes(const BenchSheet& sheet);
void PaintSheetPlot(QPainter& painter, const BenchSheet& sheet);
void PaintSheetPage(QPainter& painter, const BenchSheet& sheet, int page);

// The sheet as the painter of a document of SheetPages pages.
struct BenchSheetPainter {
    BenchSheet sheet;
    void operator()(QPainter& painter, int page) const { PaintSheetPage(painter, sheet, page); }
};

} // namespace tolvane
