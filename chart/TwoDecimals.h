#pragma once

#include <QString>

namespace tolvane {

// A number of mm as tables, sheets and summaries write it: rounded to hundredths, two decimals,
// "." whatever the locale, never "-0.00".
QString TwoDecimals(double mm);
// How far `mm` from the top end lies from the bottom end of a flute `lengthMm` long, as a maker
// works it out from the two figures printed: each to the hundredth first.
QString FromBottom(double lengthMm, double mm);
// A computed figure with `decimals` places, "." whatever the locale; one that rounds to zero is
// written without a minus sign ("0.00" for -0.0026, never "-0.00").
QString Rounded(double value, int decimals);
// As Rounded, always signed: "+0.0" for -0.04, "-12.3", "+4.0".
QString SignedRounded(double value, int decimals);

} // namespace tolvane
