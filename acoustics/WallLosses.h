#pragma once

#include "acoustics/Air.h"

#include <complex>

namespace tolvane {

using Complex = std::complex<double>;

// Plane waves at angular frequency ω in a tube of radius r: the propagation constant Γ (1/m,
// p ∝ e^(−Γx)) and ζ = Zc · S, the characteristic impedance times the tube's area (Pa·s/m),
// which is the same all along a cone. With wall losses, the viscous and thermal boundary layers
// of Kirchhoff's theory to first order in 1/rv (Keefe, J. Acoust. Soc. Am. 75(1), 58-62, 1984;
// Chaigne & Kergomard, Acoustics of Musical Instruments, 2016, ch. 5):
//   Zv = jωρ/S · (1 + √2 (1 − j) / rv),   Yt = jωS/(ρc²) · (1 + (γ − 1) √2 (1 − j) / rt),
//   rv = r √(ωρ/μ),   rt = r √(ωρ cp/κ),   Γ = √(Zv Yt),   Zc = √(Zv / Yt).
struct TubeWave {
    Complex gamma;
    Complex zeta;
};
TubeWave WaveInTube(const Air& air, double radius, double omega, bool wallLosses);

} // namespace tolvane
