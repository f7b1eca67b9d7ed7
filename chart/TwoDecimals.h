#pragma once

#include <QString>

namespace tolvane {

// A number of mm as tables, sheets and summaries write it: rounded to hundredths, two decimals,
// "." whatever the locale, never "-0.00".
QString TwoDecimals(double mm);
// How far `mm` from the top end lies from the bottom end of a flute `lengthMm` long, as a maker
// works it out from the two figures printed: each to the hundredth first.
QString FromBottom(double lengthMm, double mm);

} // namespace tolvane
