#pragma once

#include "curve/PlotAxes.h"

#include <QPen>

class QPainter;

namespace tolvane {

// How a plot's grid lines, tick marks and numbers look.
struct AxisStyle {
    QPen grid;
    QPen label;             // the numbers and the tick marks
    double tickLength = 0;  // outside the plot; 0 for no tick marks
    double positionGap = 0; // from the plot's bottom edge down to the numbers below it
    double diameterGap = 0; // from the plot's left edge to the numbers beside it
};

// Paints, at every tick of `axes`, a grid line across the plot, a tick mark outside it and the
// tick's number, centred under the plot along it and right-aligned beside it up it, in the
// painter's font.
void PaintAxes(QPainter& painter, const PlotAxes& axes, const AxisStyle& style);

} // namespace tolvane
