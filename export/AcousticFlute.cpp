#include "export/AcousticFlute.h"

#include "acoustics/DefaultFlute.h"
#include "acoustics/ModelBore.h"
#include "curve/CurveGeometry.h"
#include "curve/SheetRows.h"

namespace tolvane {
namespace {

std::vector<BoreStation> StationsOf(const std::vector<BorePoint>& points) {
    std::vector<BoreStation> stations;
    for (const BorePoint& point : points)
        stations.push_back({point.position, point.diameter});
    return stations;
}

} // namespace

Flute TargetFlute(const Bore& bore, std::int32_t coefficient, int sun, double lengthMm,
                  const AcousticSetup& setup, double givenMm) {
    const double ratio = GetDiameterRatio(coefficient, sun);
    const double scale = double(DiameterScale(ratio, sun));
    Flute flute{StationsOf(TargetInMillimetres(bore, ratio, sun, lengthMm)), {}};
    flute.mouthMm = setup.mouthMm;
    flute.outerDiameterMm = setup.outerMm.value_or(kOuterDiameterAt18Mm * scale);
    if (setup.holes) {
        flute.holes = *setup.holes;
        for (ToneHole& hole : flute.holes)
            hole.positionMm *= lengthMm / givenMm;
    } else {
        flute.holes =
            DefaultHoles(flute.bore, lengthMm, kHoleDiameterAt18Mm * scale, flute.outerDiameterMm);
    }
    return setup.calibration ? WithCalibration(std::move(flute), *setup.calibration) : flute;
}

Flute MeasuredFlute(const MeasuredBore& measured, int sun, double lengthMm, const Flute& target,
                    std::optional<double> endMm) {
    const double bottomMm = endMm.value_or(lengthMm);
    // Readings a little outside the bore (a gauge's slack) count where the bore ends.
    const Flute read{StationsOf(MeasuredInMillimetres(measured, sun, lengthMm)), {}};
    std::vector<BoreStation> bore{{0, read.DiameterAt(0)}};
    for (const BoreStation& reading : read.bore)
        if (reading.positionMm > 0 && reading.positionMm < bottomMm)
            bore.push_back(reading);
    bore.push_back({bottomMm, read.DiameterAt(bottomMm)});
    Flute flute{ModelBore(bore), target.holes};
    flute.outerDiameterMm = target.outerDiameterMm;
    flute.openHoleLengthMm = target.openHoleLengthMm;
    flute.closedHoleLengthMm = target.closedHoleLengthMm;
    flute.mouthMm = target.mouthMm;
    flute.mouthVolumeMm3 = target.mouthVolumeMm3;
    return flute;
}

} // namespace tolvane
