#pragma once

#include <QFont>

namespace tolvane {

// The 12-pixel proportional Japanese font of the chart and the window.
QFont ProportionalJapaneseFont();
// The 12-pixel fixed-pitch Japanese font of the length items.
QFont FixedPitchJapaneseFont();

} // namespace tolvane
