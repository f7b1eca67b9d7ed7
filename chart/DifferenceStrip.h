#pragma once

#include "chart/BenchSheetPlot.h"

class QPainter;

namespace tolvane {

// Under the sheet's plot, for a screen: the measured bore's difference from the target at each
// of the sheet's rows (measured − target), on the plot's own position axis, a bar up where the
// bore is wider than the target (to fill, blue) and down where it is narrower (to ream,
// vermillion), scaled to the largest difference, between `top` and `top + height`.
void PaintDifferenceStrip(QPainter& painter, const BenchSheet& sheet, const PlotAxes& axes,
                          double top, double height);

} // namespace tolvane
