#pragma once

#include <QString>

namespace tolvane {

// A number of mm as tables, sheets and summaries write it: rounded to hundredths, two decimals,
// "." whatever the locale, never "-0.00".
QString TwoDecimals(double mm);

} // namespace tolvane
