#include "acoustics/DefaultFlute.h"

#include <algorithm>

namespace tolvane {

std::vector<ToneHole> DefaultHoles(const std::vector<BoreStation>& bore, double lengthMm,
                                   double holeDiameterMm, double outerDiameterMm) {
    const Flute flute{bore, {}};
    std::vector<ToneHole> holes;
    int number = 1;
    for (const double fraction : kHoleFractionsFromBottom) {
        const double at = lengthMm * (1 - fraction);
        holes.push_back(
            {number++, at, holeDiameterMm, (outerDiameterMm - flute.DiameterAt(at)) / 2, 0});
    }
    return holes;
}

std::vector<Fingering> DefaultFingerings() {
    return {{"ro", {}, 0, 0},
            {"tsu", {1}, 3, 0},
            {"re", {1, 2}, 5, 0},
            {"chi", {1, 2, 3}, 7, 0},
            {"ri", {3, 4}, 10, 0}};
}

OpenHoles OpenFor(const Fingering& fingering, const std::vector<ToneHole>& holes) {
    OpenHoles open(holes.size());
    for (std::size_t i = 0; i < holes.size(); ++i)
        open[i] = std::find(fingering.openHoles.begin(), fingering.openHoles.end(),
                            holes[i].number) != fingering.openHoles.end();
    return open;
}

} // namespace tolvane
