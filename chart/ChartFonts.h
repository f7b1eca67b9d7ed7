#pragma once

#include <QFont>

namespace tolvane {

// The 12-pixel proportional Japanese font of the chart and the window; for the chart drawn
// through a scale, as many device pixels high as 12 pixels are.
QFont ProportionalJapaneseFont(double scale = 1);
// The 12-pixel fixed-pitch Japanese font of the length items.
QFont FixedPitchJapaneseFont();

// The family of the font this system draws the chart's texts with ("IPAPGothic" where the
// package fonts-ipafont-gothic is installed).
QString ChartFontFamily();

// The chart's font for pages that are scaled and printed: that family by its own name, so that a
// vector file names a font the system has; antialiased, `size` page units high whatever the
// device.
QFont PageFont(int size);

// Throws AppError naming the missing font and its package unless the chart font draws every
// character of the bitmap chart: the digits, the title, the item texts, the unit sign and the
// measured bore's legend. Without it the labels would be empty boxes.
void RequireChartFont();

} // namespace tolvane
