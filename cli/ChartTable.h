#pragma once

#include "curve/MeasuredBore.h"
#include "profile/ProfileFormat.h"

#include <QByteArray>
#include <QString>

namespace tolvane {

// The numbers behind a chart, as CSV: per station its position along the bore in the chart's
// distance units, the scaled inner diameter and the chart pixel; with a measured bore also the
// measured diameter at the station's position (empty outside the measured rows) and the
// difference, measured - target. "." is the decimal separator whatever the locale. Every cell
// is a finite number with its stated decimals: numbers that cannot be written so (a diameter
// beyond 10^13 mm, a curve beyond the chart's pixel coordinates) throw AppError naming the
// length and the station.
QByteArray ChartTable(const Bore& bore, double ratio, int sun,
                      const MeasuredBore* measured = nullptr);

// Throws AppError naming the length and station unless `diameter` (mm) can be written as a
// finite number with two decimals.
void RequireTableDiameter(double diameter, int sun, int station, const char* what);

// One line on how far a measured bore is from the target of `sun` sun: the largest positive
// (wider: fill) and negative (narrower: ream) difference, where they are, and how many measured
// stations lie within ±0.05 mm. Throws as ChartTable.
QString MeasuredSummary(const Bore& bore, double ratio, int sun, const MeasuredBore& measured);

} // namespace tolvane
