#include "acoustics/Radiation.h"

#include <cmath>
#include <numbers>

namespace tolvane {

std::complex<double> UnflangedRadiation(const Air& air, double radius, double k) {
    const double ka = k * radius;
    const double ka2 = ka * ka;
    const double magnitude = (1 + 0.2 * ka - 0.084 * ka2) / (1 + 0.2 * ka + (0.5 - 0.084) * ka2);
    const double sine = std::sin(2 * ka);
    const double correction = 0.6133 * ((1 + 0.044 * ka2) / (1 + 0.19 * ka2) - 0.02 * sine * sine);
    const std::complex<double> reflection =
        -magnitude * std::exp(std::complex<double>(0, -2 * ka * correction));
    const double area = std::numbers::pi * radius * radius;
    return air.density * air.speed / area * (1.0 + reflection) / (1.0 - reflection);
}

} // namespace tolvane
