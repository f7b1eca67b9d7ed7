#pragma once

#include "acoustics/Air.h"

#include <complex>

namespace tolvane {

// The radiation impedance (Pa·s/m³) of the open end of an unflanged pipe of radius `radius` at
// wavenumber k, from the fit of Levine & Schwinger's exact result by Dalmont, Nederveen & Joly
// (J. Sound Vib. 244(3), 505-534, 2001), for ka below 3.5:
//   |R| = (1 + 0.2 ka − 0.084 (ka)²) / (1 + 0.2 ka + (0.5 − 0.084) (ka)²),
//   δ/a = 0.6133 ((1 + 0.044 (ka)²) / (1 + 0.19 (ka)²) − 0.02 sin²(2ka)),
//   R = −|R| e^(−2jkδ),   Zr = ρc/S · (1 + R) / (1 − R),
// which is (ka)²/4 + j 0.6133 ka times ρc/S at low ka.
std::complex<double> UnflangedRadiation(const Air& air, double radius, double k);

} // namespace tolvane
