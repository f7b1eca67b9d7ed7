#!/usr/bin/env python3
"""The notes a flute plays, by a model written apart from the program's, for the tests.

It stands for a real flute the program has never seen: where the program's model makes a
choice, this one makes another from the literature, and the flute has what the program does not
know about: holes undercut at their inner end, the player's lip over part of the utaguchi, and a
jet that pulls kan sharp by an amount that grows with the note.

  independent_flute.py BORE.csv HOLES.csv [OUTER_MM]

BORE.csv is the program's --table output (rows with position_mm and diameter_mm); HOLES.csv
has hole,position_mm,diameter_mm,chimney_mm; OUTER_MM is the bamboo's outer diameter (34).
Prints fingering,register,hz for ro, tsu, re, chi and ri in both registers.

The model:
- air at 25 °C and 60 % humidity, from the ideal gas with water vapour (γ and M of the mixture;
  saturation pressure 3169.9 Pa, viscosity 1.849e-5 Pa·s, Prandtl number 0.707);
- the bore as stepped cylinders at most 1 mm long, each with the viscous and thermal losses of
  Keefe 1984 (JASA 75, 58–62, Eqs. 15–16: large-radius expansions of Zc and Γ);
- the bottom end radiating with an end correction between the unflanged pipe's 0.6133 a
  (Levine & Schwinger 1948) and the infinite flange's 0.8216 a (Norris & Sheng 1989), in
  proportion to how much of the outer diameter the wall fills (a choice of this flute);
- each tone hole as a T network: inner and matching lengths of Dalmont et al. 2002 (Acta
  Acustica 88, Eqs. 4 and 6), series lengths of Keefe 1990 (JASA 88, Eqs. 8–9), the outer end
  radiating unflanged; the chimney undercut: its inner 2 mm widened to 1.3 times the hole's
  radius; a finger closing it as a spherical cap of 8 mm radius pressed into the chimney;
- the utaguchi: the player's lip leaves 38 % of the top end's area open, a window 1 mm deep
  with flanged end corrections on both sides (0.8216 r each) and a flanged radiation
  resistance, in series with the bore;
- the notes where the playing impedance's imaginary part rises through zero with |Z| below
  ρc/S of the top end: otsu the first, kan the deepest from 1.7 to 2.3 times otsu, pulled sharp
  by 9 c + 4 c × (f / 700 Hz − 1).
"""

import cmath
import csv
import math
import sys

CELSIUS = 25.0
HUMIDITY = 0.60
PRESSURE = 101325.0
R = 8.314462618
T = CELSIUS + 273.15
VAPOUR = HUMIDITY * 3169.9 / PRESSURE  # mole fraction of water
MOLAR = (1 - VAPOUR) * 0.0289647 + VAPOUR * 0.01801528
CP = (1 - VAPOUR) * 29.13 + VAPOUR * 33.58  # J/(mol K)
GAMMA = CP / (CP - R)
C = math.sqrt(GAMMA * R * T / MOLAR)
RHO = PRESSURE * MOLAR / (R * T)
ETA = 1.849e-5
PRANDTL = 0.707

STEP = 2e-3  # m, the longest cylinder of the stepped bore
UNDERCUT_DEPTH = 2e-3
UNDERCUT_WIDENING = 1.3
FINGER_RADIUS = 8e-3
LIP_OPEN = 0.38
WINDOW_DEPTH = 1e-3
FINGERINGS = [("ro", set()), ("tsu", {1}), ("re", {1, 2}), ("chi", {1, 2, 3}), ("ri", {3, 4})]


def tube(radius, omega):
    """Characteristic impedance and propagation constant with wall losses (Keefe 1984)."""
    rv = radius * math.sqrt(RHO * omega / ETA)
    k = omega / C
    zc = RHO * C / (math.pi * radius * radius) * complex(
        1 + 0.369 / rv, -(0.369 / rv + 1.149 / rv**2 + 0.303 / rv**3))
    gamma = complex(k * (1.045 / rv + 1.080 / rv**2 + 0.750 / rv**3), k * (1 + 1.045 / rv))
    return zc, gamma


def through_cylinder(radius, length, omega, load):
    zc, gamma = tube(radius, omega)
    ch, sh = cmath.cosh(gamma * length), cmath.sinh(gamma * length)
    return (ch * load + zc * sh) / (sh * load / zc + ch)


def flanged_share(inner, outer):
    return max(0.0, min(1.0, 1 - inner / outer)) if outer > 0 else 0.0


def end_radiation(radius, omega, share):
    """The open end's impedance: between an unflanged and an infinitely flanged pipe."""
    k = omega / C
    delta = 0.6133 + share * (0.8216 - 0.6133)
    resistance = 0.25 + share * 0.25
    return RHO * C / (math.pi * radius * radius) * complex(resistance * (k * radius) ** 2,
                                                           k * delta * radius)


def hole_shunt(hole, bore_radius, omega, opened):
    b = hole["diameter"] / 2
    t = hole["chimney"]
    inner_b = UNDERCUT_WIDENING * b
    delta = inner_b / bore_radius
    k = omega / C
    ti = inner_b * (0.82 - 1.4 * delta**2 + 0.75 * delta**2.7)
    tm = inner_b * delta * (1 + 0.207 * delta**3) / 8
    outer_length = max(t - UNDERCUT_DEPTH, 1e-4)
    if opened:
        load = RHO * C / (math.pi * b * b) * complex(0.25 * (k * b) ** 2, k * 0.6133 * b)
    else:
        # The finger's cap takes its volume from the chimney's outer part.
        cap = FINGER_RADIUS - math.sqrt(max(FINGER_RADIUS**2 - b * b, 0))
        volume = math.pi * cap * cap * (3 * FINGER_RADIUS - cap) / 3
        outer_length = max(outer_length - volume / (math.pi * b * b), 1e-5)
        load = complex(0, -1e30)  # a rigid end
    z = through_cylinder(b, outer_length, omega, load)
    z = through_cylinder(inner_b, UNDERCUT_DEPTH + tm, omega, z)
    zh = RHO * C / (math.pi * inner_b * inner_b)
    return z + 1j * zh * k * ti


def hole_series(hole, bore_radius, omega, opened):
    b = hole["diameter"] / 2
    t = hole["chimney"]
    delta = b / bore_radius
    x = 1.84 * t / b
    tail = math.tanh(x) if opened else 1 / math.tanh(x)
    ta = 0.47 * b * delta**4 / (tail + 0.62 * delta**2 + 0.64 * delta)
    return 1j * RHO * C / (math.pi * bore_radius**2) * (omega / C) * ta


def read_bore(path):
    bore = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            if row.get("position_mm"):
                bore.append((float(row["position_mm"]) / 1000, float(row["diameter_mm"]) / 2000))
    return bore


def read_holes(path):
    with open(path, newline="") as f:
        return [{"number": int(r["hole"]), "position": float(r["position_mm"]) / 1000,
                 "diameter": float(r["diameter_mm"]) / 1000,
                 "chimney": float(r["chimney_mm"]) / 1000} for r in csv.DictReader(f)]


def radius_at(bore, x):
    for (x0, r0), (x1, r1) in zip(bore, bore[1:]):
        if x0 <= x <= x1:
            return r0 + (r1 - r0) * (x - x0) / (x1 - x0) if x1 > x0 else r1
    return bore[-1][1] if x > bore[-1][0] else bore[0][1]


def elements(bore, holes):
    """The column from the bottom up: ('tube', radius, length) and ('hole', hole, radius)."""
    cuts = sorted({x for x, _ in bore} | {h["position"] for h in holes})
    items = []
    for x0, x1 in zip(cuts, cuts[1:]):
        pieces = max(1, math.ceil((x1 - x0) / STEP - 1e-9))
        for i in range(pieces):
            a = x0 + (x1 - x0) * i / pieces
            b = x0 + (x1 - x0) * (i + 1) / pieces
            items.append(("tube", radius_at(bore, (a + b) / 2), b - a))
        for h in holes:
            if abs(h["position"] - x1) < 1e-12:
                items.append(("hole", h, radius_at(bore, x1)))
    return list(reversed(items))


def playing_impedances(column, bore, outer, hz, which=None):
    """The playing impedance of each fingering (or of fingering `which` alone), and ρc/S."""
    omega = 2 * math.pi * hz
    fingerings = FINGERINGS if which is None else [FINGERINGS[which]]
    bottom = bore[-1][1]
    z = [end_radiation(bottom, omega, flanged_share(2 * bottom, outer))] * len(fingerings)
    for item in column:
        if item[0] == "tube":
            z = [through_cylinder(item[1], item[2], omega, load) for load in z]
            continue
        _, hole, radius = item
        for f, (_, opened) in enumerate(fingerings):
            is_open = hole["number"] in opened
            za = hole_series(hole, radius, omega, is_open)
            zs = hole_shunt(hole, radius, omega, is_open)
            after = z[f] + za / 2
            z[f] = za / 2 + after * zs / (after + zs)
    top = bore[0][1]
    window = math.sqrt(LIP_OPEN) * top
    window_area = math.pi * window * window
    k = omega / C
    lip = RHO / window_area * complex(C * (k * window) ** 2 / 2,
                                      omega * (WINDOW_DEPTH + 2 * 0.8216 * window))
    return [load + lip for load in z], RHO * C / (math.pi * top * top)


def crossing(column, bore, outer, f, lo, hi):
    """Where fingering f's Im Z rises through zero between lo and hi (Illinois regula falsi)."""
    def im(hz):
        return playing_impedances(column, bore, outer, hz, f)[0][0].imag
    a, b, fa, fb = lo, hi, im(lo), im(hi)
    side = 0
    while b - a > 1e-9 * b:
        m = (a * fb - b * fa) / (fb - fa)
        fm = im(m)
        if fm < 0:
            a, fa = m, fm
            if side == -1:
                fb /= 2
            side = -1
        else:
            b, fb = m, fm
            if side == 1:
                fa /= 2
            side = 1
        if fm == 0:
            return m
    return (a + b) / 2


def notes(bore, holes, outer):
    column = elements(bore, holes)
    found = [[] for _ in FINGERINGS]
    previous = None
    hz = 150.0
    while hz < 1400:
        zs, scale = playing_impedances(column, bore, outer, hz)
        if previous is not None:
            for f, (z0, z1) in enumerate(zip(previous[0], zs)):
                if z0.imag < 0 <= z1.imag:
                    at = crossing(column, bore, outer, f, previous[1], hz)
                    depth = abs(playing_impedances(column, bore, outer, at, f)[0][0]) / scale
                    found[f].append((at, depth))
        previous = (zs, hz)
        hz *= 1.01
    rows = []
    for (name, _), minima in zip(FINGERINGS, found):
        deep = [m for m in minima if m[1] < 1]
        otsu = deep[0][0]
        window = [m for m in deep if 1.7 * otsu <= m[0] <= 2.3 * otsu]
        kan = min(window, key=lambda m: m[1])[0]
        pull = 9 + 4 * (kan / 700 - 1)
        rows.append((name, 1, otsu))
        rows.append((name, 2, kan * 2 ** (pull / 1200)))
    return rows


def main():
    bore = read_bore(sys.argv[1])
    holes = read_holes(sys.argv[2])
    outer = float(sys.argv[3]) / 1000 if len(sys.argv) > 3 else 0.034
    print("fingering,register,hz")
    for name, register, hz in notes(bore, holes, outer):
        print(f"{name},{register},{hz:.2f}")


if __name__ == "__main__":
    main()
