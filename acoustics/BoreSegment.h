#pragma once

#include "acoustics/WallLosses.h"

namespace tolvane {

// A two-port's transfer matrix: [p1; U1] = [a b; c d] [p2; U2], pressure and volume velocity at
// its input (towards the top end) from those at its output.
struct Transfer {
    Complex a{1};
    Complex b{0};
    Complex c{0};
    Complex d{1};
};

// The impedance at the input of a two-port whose output sees `load`.
inline Complex LoadedBy(const Transfer& t, Complex load) {
    return (t.a * load + t.b) / (t.c * load + t.d);
}

// A conical frustum of `length` m from radius r1 (input) to r2 (output), for spherical waves
// p = f(x)/x measured from the cone's apex, f'' = Γ² f, with the wave of its mean radius (the
// losses of a cone taken at its mean radius, as Chaigne & Kergomard do); a cylinder when the
// radii are equal. A segment of no length passes pressure and flow unchanged.
Transfer FrustumTransfer(const Air& air, double r1, double r2, double length, double omega,
                         bool wallLosses);

} // namespace tolvane
