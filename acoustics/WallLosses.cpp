#include "acoustics/WallLosses.h"

#include <cmath>

namespace tolvane {

namespace {

// The principal square root of a w whose real part is positive, as both boundary-layer products
// are (1 + a + b and (1 + a)(1 + b) + ab, a and b the layers' √2/r terms): from |w| and one real
// root, the imaginary part as Im w / (2 Re √w), which loses nothing as Im w goes to 0; none of
// the scaling std::sqrt does for arguments near overflow.
Complex RootOfPositiveReal(Complex w) {
    const double magnitude = std::sqrt(w.real() * w.real() + w.imag() * w.imag());
    const double real = std::sqrt((magnitude + w.real()) / 2);
    return {real, w.imag() / (2 * real)};
}

} // namespace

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
    return {Complex(0, k) * RootOfPositiveReal(viscous * thermal),
            rhoC * RootOfPositiveReal(viscous / thermal)};
}

} // namespace tolvane
