#pragma once

#include "profile/ProfileFormat.h"

#include <QByteArray>

namespace tolvane {

// The numbers behind a chart, as CSV: per station its position along the bore in the chart's
// distance units, the scaled inner diameter and the chart pixel. "." is the decimal separator
// whatever the locale. Every cell is a finite number with its stated decimals: a profile whose
// numbers cannot be written so (a diameter beyond 10^13 mm, a curve beyond the chart's pixel
// coordinates) throws AppError naming the length and the station.
QByteArray ChartTable(const Bore& bore, double ratio, int sun);

} // namespace tolvane
