#pragma once

#include "ProfileFormat.h"

#include <QByteArray>

namespace tolvane {

// The numbers behind a chart, as CSV: per station its position along the bore in the chart's
// distance units, the scaled inner diameter and the chart pixel. "." is the decimal separator
// whatever the locale.
QByteArray ChartTable(const Bore& bore, double ratio, int sun);

} // namespace tolvane
