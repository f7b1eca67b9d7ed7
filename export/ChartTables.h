#pragma once

#include "curve/MeasuredPlaces.h"
#include "curve/SheetRows.h"
#include "profile/ProfileFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace tolvane {

// The numbers behind a chart, as CSV: per station its position along the bore in the chart's
// distance units, the scaled inner diameter and the chart pixel; with a measured bore also the
// measured diameter at the station's position (empty outside the measured rows) and the
// difference, measured - target; last the position in mm from the top end of a flute `lengthMm`
// long and from its bottom end (both empty for stations 0 to 4). "." is the decimal separator
// whatever the locale. Throws as StationsOf.
QByteArray ChartTable(const Bore& bore, double ratio, int sun, double lengthMm,
                      const MeasuredBore* measured = nullptr);

// A bench sheet's rows as CSV: position_mm, from_bottom_mm, target_mm, measured_mm and
// difference_mm, two decimals; the last two empty without a measured diameter there. With
// `marks`, a column mark with the labels of the marks at the row (quoted as CSV quotes); with
// `ream`, last a column ream_mm with a ream plan's change of the diameter at the row.
QByteArray SheetTable(const std::vector<SheetRow>& rows, bool marks = false, bool ream = false);

// One row per station: the station, the scaled diameter of each length in mm, then where the
// station lies in each flute of its pitch length, in mm from its top end.
QByteArray FamilyTable(const Bore& bore, const QList<int>& suns, std::int32_t coefficient);

} // namespace tolvane
