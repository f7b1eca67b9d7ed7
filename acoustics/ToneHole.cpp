#include "acoustics/ToneHole.h"

#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

constexpr double kFlangedRadiationLength = 0.8216; // × b

} // namespace

HoleNetwork HoleAt(const Air& air, const ToneHole& hole, double boreRadius, double omega, bool open,
                   bool wallLosses) {
    const double b = hole.diameterMm / 2000;
    const double t = hole.chimneyMm / 1000;
    const double delta = b / boreRadius;
    const double d2 = delta * delta;
    const double d3 = d2 * delta;
    const double k = omega / air.speed;
    const double tm = b * delta / 8 * (1 + 0.207 * d3);
    const double te = t + tm;
    const double ti =
        b * (0.822 - 0.095 * delta - 1.566 * d2 + 2.138 * d3 - 1.640 * d2 * d2 + 0.502 * d2 * d3);
    const double ta = open ? (-0.35 + 0.06 * std::tanh(2.7 * t / b)) * b * d2
                           : (-0.20 - 0.10 * std::tanh(2.4 * t / b)) * b * d2;
    const double zh = air.density * air.speed / (std::numbers::pi * b * b);
    const Complex chimneyK = WaveInTube(air, b, omega, wallLosses).gamma / Complex(0, 1);
    const Complex j(0, 1);
    const Complex shunt =
        open ? zh * (j * k * ti + j * std::tan(chimneyK * (te + kFlangedRadiationLength * b)) +
                     (k * b) * (k * b) / 4)
             : zh * (j * k * ti - j / std::tan(chimneyK * te));
    return {j * zh * k * ta / 2.0, shunt};
}

Complex ThroughHole(const HoleNetwork& network, Complex load) {
    const Complex below = load + network.halfSeries;
    return 1.0 / (1.0 / below + 1.0 / network.shunt) + network.halfSeries;
}

} // namespace tolvane
