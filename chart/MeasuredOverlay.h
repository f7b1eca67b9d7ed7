#pragma once

#include "chart/ChartCanvas.h"
#include "curve/MeasuredPlaces.h"

#include <cstdint>

namespace tolvane {

// The colour of a measured bore on the chart.
inline constexpr QRgb kMeasuredColor = 0xffe00000;
// The legend of a measured bore in the chart's title line.
QString MeasuredLegendText();

// Draws `bore` over a finished chart of `sun` sun (a flute `lengthMm` long) whose curve has the
// base level `base`: one red pixel wide, joined in position order and clipped like the curve,
// with its legend in the title line.
void DrawMeasuredBore(ChartCanvas& canvas, const MeasuredBore& bore, std::int32_t base, int sun,
                      double lengthMm);

} // namespace tolvane
