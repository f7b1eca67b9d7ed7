#include "acoustics/WallLosses.h"

#include <cmath>

namespace tolvane {

TubeWave WaveInTube(const Air& air, double radius, double omega, bool wallLosses) {
    const double k = omega / air.speed;
    const double rhoC = air.density * air.speed;
    if (!wallLosses)
        return {Complex(0, k), Complex(rhoC, 0)};
    const double rv = radius * std::sqrt(omega * air.density / air.viscosity);
    const double rt =
        radius * std::sqrt(omega * air.density * air.specificHeat / air.heatConduction);
    const Complex boundary(std::sqrt(2.0), -std::sqrt(2.0)); // √2 (1 − j)
    const Complex viscous = 1.0 + boundary / rv;
    const Complex thermal = 1.0 + (air.heatRatio - 1) * boundary / rt;
    return {Complex(0, k) * std::sqrt(viscous * thermal), rhoC * std::sqrt(viscous / thermal)};
}

} // namespace tolvane
