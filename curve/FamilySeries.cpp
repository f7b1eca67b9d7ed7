#include "curve/FamilySeries.h"

#include "curve/CurveGeometry.h"
#include "curve/TableNumbers.h"

namespace tolvane {

std::vector<BorePoint> FamilySeries(const Bore& bore, std::int32_t coefficient, int sun) {
    const Bore diameters = TableDiameters(bore, GetDiameterRatio(coefficient, sun), sun);
    const auto along = StationPixels(sun);
    std::vector<BorePoint> series;
    for (int i = 0; i < kStationCount; ++i)
        series.push_back({double(along[i] / frame::kPixelsPerStation), diameters[i]});
    return series;
}

} // namespace tolvane
