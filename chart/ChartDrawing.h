#pragma once

#include "chart/ChartCanvas.h"
#include "curve/CurveGeometry.h"
#include "profile/ProfileFormat.h"

#include <cstdint>

namespace tolvane {

// The background: grid lines, three dot patterns and the distance numbers. A chart draws it once
// and keeps a copy: a new start copies it back, and a replaced curve is erased by drawing it
// again with the inverting pen, the copy giving back only what lay under the curve's labels.
void DrawGrid(ChartCanvas& canvas);

// " Tolvane " and the length text of the chosen item.
void DrawTitle(ChartCanvas& canvas, const QString& itemText);

// The bore curve of the pipe of `sun` sun with the XOR pen, then its level labels. The same
// call a second time erases the curve and leaves the labels as they were.
void DrawCurve(ChartCanvas& canvas, const Bore& bore, double ratio, int sun);

// The curve's line alone, with the XOR pen: the same line a second time erases it. A curve
// without points (they do not fit the chart's coordinates) draws nothing.
void PlotCurve(ChartCanvas& canvas, const Curve& curve);

// The diameters base + 1 to base + 8 at both side edges.
void DrawLevelLabels(ChartCanvas& canvas, std::int32_t base);

} // namespace tolvane
