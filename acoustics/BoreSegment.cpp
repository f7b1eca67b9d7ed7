#include "acoustics/BoreSegment.h"

#include <cmath>
#include <numbers>

namespace tolvane {

Transfer FrustumTransfer(const Air& air, double r1, double r2, double length, double omega,
                         bool wallLosses) {
    if (length <= 0)
        return {};
    const TubeWave wave = WaveInTube(air, (r1 + r2) / 2, omega, wallLosses);
    const Complex z = wave.gamma * length;
    // cosh z and sinh z from one e^x − 1 and one sine and cosine: with z = x + jy,
    // cosh z = cosh x cos y + j sinh x sin y and sinh z = sinh x cos y + j cosh x sin y, where
    // from m = e^x − 1 sinh x = m (m + 2) / (2 (m + 1)) and cosh x = 1 + m² / (2 (m + 1)). Where
    // x is small sinh x is its series x + x³/6, which is x itself to the last bit as x goes to 0:
    // a short segment's terms that cancel ((z cosh z − sinh z) / z²) then cancel exactly.
    const double x = z.real();
    const double m = std::expm1(x);
    const double sinhX = std::abs(x) < 1e-5 ? x + x * x * x / 6 : m * (m + 2) / (2 * (m + 1));
    const double coshX = 1 + m * m / (2 * (m + 1));
    const double cosY = std::cos(z.imag());
    const double sinY = std::sin(z.imag());
    const Complex ch(coshX * cosY, sinhX * sinY);
    const Complex sh(sinhX * cosY, coshX * sinY);
    // With x1 the input's distance from the apex, 1/x1 = (r2 − r1)/(r1 L): written with the
    // taper instead, no term divides by a distance to an apex, which grows without bound as the
    // ends come together (a step) or the radii alike (a cylinder).
    const double taper = (r2 - r1) / r1;
    const Complex shOverGammaX1 = sh / z * taper; // sinh(ΓL) / (Γ x1)
    const double s1 = std::numbers::pi * r1 * r1;
    Transfer t;
    t.a = r2 / r1 * ch - shOverGammaX1;
    t.b = wave.zeta * sh / (std::numbers::pi * r1 * r2);
    t.c = s1 / wave.zeta * (r2 / r1 * sh + taper * taper * (z * ch - sh) / (z * z));
    t.d = r1 / r2 * (ch + shOverGammaX1);
    return t;
}

} // namespace tolvane
