#!/usr/bin/python3
"""The 18 bore charts and their tables drawn with matplotlib, for comparing the speed of
`tolvane-chart --all --table`: the same geometry (diameter ratio, scaling, base level, pitch
stretch, start offset), the same grid, curve and level labels, 1010 x 541 pixels, one PNG and one
CSV per length. Usage: matplotlib_charts.py PROFILE OUTPUT_FOLDER [COEFFICIENT]"""

import math
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def pitch_length(sun):
    f = 350.815632485
    for _ in range(sun, 27):
        f *= 1.0594630943593
    return 346750.0 / f


def main():
    profile, folder = sys.argv[1], sys.argv[2]
    coefficient = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    with open(profile, encoding="ascii") as lines:
        values = [float(line.split()[0]) for line in lines if line.strip()][:55]
    bore = [values[0]] * 5 + values
    os.makedirs(folder, exist_ok=True)
    for sun in range(10, 28):
        ratio = (coefficient + 18 - sun) / 1000 + 1
        scale = ratio ** (sun - 18)
        d = [v * scale for v in bore]
        base = math.floor((max(max(d), 0) + min(min(d), 10000)) / 2) - 4
        k = pitch_length(sun) / pitch_length(18)
        o = sun / 10 + 2.3
        places = [(58.7 if i == 59 else i) * k - o for i in range(60)]
        xs = [round(place * 12) for place in places]
        ys = [540 - round((v - base) * 60) for v in d]

        fig = plt.figure(figsize=(10.10, 5.41), dpi=100)
        ax = fig.add_axes([0, 0, 1, 1])
        ax.set_xlim(0, 1010)
        ax.set_ylim(541, 0)
        ax.axis("off")
        for x in range(0, 961, 120):
            ax.axvline(x, color="black", linewidth=1)
        for y in range(0, 541, 60):
            ax.axhline(y, color="black", linewidth=1)
        ax.plot(xs, ys, color="black", linewidth=1)
        for i in range(1, 9):
            ax.text(0, 535 - 60 * i, str(base + i), va="top", fontsize=9)
            ax.text(998, 535 - 60 * i, str(base + i), va="top", fontsize=9)
        ax.text(130, 504, " Tolvane ", va="top", fontsize=9)
        fig.savefig(os.path.join(folder, f"{sun:02d}.png"))
        plt.close(fig)

        with open(os.path.join(folder, f"{sun:02d}.csv"), "w", encoding="ascii") as table:
            table.write("station,position_units,diameter_mm,x_px,y_px\n")
            for i in range(60):
                table.write(f"{i},{places[i]:.3f},{d[i]:.2f},{xs[i]},{ys[i]}\n")


if __name__ == "__main__":
    main()
