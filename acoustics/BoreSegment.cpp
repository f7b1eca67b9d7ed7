#include "acoustics/BoreSegment.h"

#include <cmath>
#include <numbers>

namespace tolvane {

Transfer FrustumTransfer(const Air& air, double r1, double r2, double length, double omega,
                         bool wallLosses) {
    if (length <= 0)
        return {};
    const TubeWave wave = WaveInTube(air, (r1 + r2) / 2, omega, wallLosses);
    const Complex gl = wave.gamma * length;
    const Complex grow = std::exp(gl);
    const Complex ch = (grow + 1.0 / grow) / 2.0;
    const Complex sh = (grow - 1.0 / grow) / 2.0;
    const double s1 = std::numbers::pi * r1 * r1;
    const double s2 = std::numbers::pi * r2 * r2;
    // Below a taper of one part in a billion the apex is too far to reckon with.
    if (std::abs(r2 - r1) <= 1e-9 * length)
        return {ch, wave.zeta / s1 * sh, s1 / wave.zeta * sh, ch};
    // x1 and x2 from the apex, signed so that x2 − x1 = length.
    const double x1 = r1 * length / (r2 - r1);
    const double x2 = r2 * length / (r2 - r1);
    const Complex gz = wave.gamma * wave.zeta;
    // f = x p and f' = p + x p', with p' = −Γζ U / S, carried from the output to the input.
    const Complex fFromP = x2 * ch - sh / wave.gamma;
    const Complex slopeFromP = -x2 * wave.gamma * sh + ch;
    const Complex fFromU = x2 * wave.zeta / s2 * sh;
    const Complex slopeFromU = -x2 * gz / s2 * ch;
    Transfer t;
    t.a = fFromP / x1;
    t.b = fFromU / x1;
    // U1 = −S1 p1' / (Γζ), with p1' = (f1' − p1) / x1.
    t.c = -s1 / gz * (slopeFromP - t.a) / x1;
    t.d = -s1 / gz * (slopeFromU - t.b) / x1;
    return t;
}

} // namespace tolvane
