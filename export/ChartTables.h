#pragma once

#include "curve/MeasuredBore.h"
#include "profile/ProfileFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace tolvane {

// The numbers behind a chart, as CSV: per station its position along the bore in the chart's
// distance units, the scaled inner diameter and the chart pixel; with a measured bore also the
// measured diameter at the station's position (empty outside the measured rows) and the
// difference, measured - target. "." is the decimal separator whatever the locale. Throws as
// StationsOf.
QByteArray ChartTable(const Bore& bore, double ratio, int sun,
                      const MeasuredBore* measured = nullptr);

// One line on how far a measured bore is from the target of `sun` sun: the largest positive
// (wider: fill) and negative (narrower: ream) difference, where they are, and how many measured
// stations lie within ±0.05 mm. Throws as StationsOf.
QString MeasuredSummary(const Bore& bore, double ratio, int sun, const MeasuredBore& measured);

// One row per station: the station, then the scaled diameter of each length in mm.
QByteArray FamilyTable(const Bore& bore, const QList<int>& suns, std::int32_t coefficient);

} // namespace tolvane
