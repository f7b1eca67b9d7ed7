#!/usr/bin/env python3
"""How well the calibrated model predicts the notes of a real flute that it was not given.

  check-real-flute.py [--program PATH] [--json] FLUTE_DIR...

Each FLUTE_DIR holds a flute that was built and played, as tests/reference/real-flutes/ keeps
them: gauge.txt, holes.csv, fingerings.csv, played_A.csv and played_B.csv (its notes in two
halves), and meta.json (the air when it was played, the bore's length, the outer diameter, the
mouth's place below the closed top end, and the held-out rms that a published calibration
reaches on the same halves). The flute is calibrated on one half by tolvane-chart and the other
half is predicted, then the other way round; each note's error is played − predicted in cents.
Prints a line a half and a line for all the flutes together; with --json, one JSON object.
Exits 1 when tolvane-chart refuses a half.
"""

import csv
import json
import math
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def cents(hz, reference):
    return 1200 * math.log2(hz / reference)


def played(path):
    with open(path, newline="", encoding="utf-8") as file:
        return [(row["fingering"], int(row["register"]), float(row["hz"]))
                for row in csv.DictReader(file)]


def predicted(program, flute, meta, half, folder):
    """Calibrates on `half` and returns the measured flute's notes by (fingering, register)."""
    command = [
        str(program), "--length", str(meta["ro_sun"]), "--tuning",
        "--measured", str(flute / "gauge.txt"), "--holes", str(flute / "holes.csv"),
        "--fingerings", str(flute / "fingerings.csv"),
        "--played", str(flute / f"played_{half}.csv"),
        "--temperature", str(meta["temperature_c"]), "--humidity", str(meta["humidity"]),
        "--outer-mm", str(meta["outer_mm"]), "--length-mm", str(meta["bore_length_mm"]),
        "--mouth-mm", str(meta["mouth_mm"]), "--language", "en", "--output", str(folder)]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        return None, run.stderr.strip()
    line = next((l for l in run.stdout.splitlines() if "calibrated from" in l and ": " in l), "")
    with open(folder / f"{meta['ro_sun']:02d}-tuning.csv", newline="", encoding="utf-8") as file:
        notes = {(row["fingering"], int(row["register"])): float(row["measured_hz"])
                 for row in csv.DictReader(file) if row["measured_hz"]}
    return notes, line


def check(program, flute):
    meta = json.loads((flute / "meta.json").read_text(encoding="utf-8"))
    halves = []
    for fitted, held in (("A", "B"), ("B", "A")):
        with tempfile.TemporaryDirectory() as work:
            notes, said = predicted(program, flute, meta, fitted, pathlib.Path(work) / "out")
        if notes is None:
            halves.append({"fitted": fitted, "refused": said})
            continue
        errors = {f"{name},{register}": cents(hz, notes[(name, register)])
                  for name, register, hz in played(flute / f"played_{held}.csv")}
        rms = math.sqrt(sum(e * e for e in errors.values()) / len(errors))
        halves.append({"fitted": fitted, "predicted": held, "rms_cents": rms, "errors": errors,
                       "line": said})
    return {"flute": flute.name, "reference_rms_cents": reference_rms(meta), "halves": halves}


def reference_rms(meta):
    """The published calibration's held-out rms: reference_heldout_rms_c, or a copy of the data
    that names it after the program that reached it (a key ending in heldout_rms_c)."""
    if "reference_heldout_rms_c" in meta:
        return meta["reference_heldout_rms_c"]
    return next((value for key, value in meta.items() if key.endswith("heldout_rms_c")), None)


def reference_text(rms):
    return "no published reference" if rms is None else f"the reference {rms} c"


def main(arguments):
    program = ROOT / "build" / "bin" / "tolvane-chart"
    as_json = False
    folders = []
    while arguments:
        argument = arguments.pop(0)
        if argument == "--program":
            program = pathlib.Path(arguments.pop(0))
        elif argument == "--json":
            as_json = True
        else:
            folders.append(pathlib.Path(argument))
    results = [check(program, folder) for folder in folders]
    errors = [e for r in results for h in r["halves"] for e in h.get("errors", {}).values()]
    pooled = math.sqrt(sum(e * e for e in errors) / len(errors)) if errors else None
    refused = any("refused" in h for r in results for h in r["halves"])
    if as_json:
        print(json.dumps({"flutes": results, "pooled_rms_cents": pooled}, indent=1))
    else:
        for result in results:
            for half in result["halves"]:
                if "refused" in half:
                    print(f"{result['flute']}: calibrated on {half['fitted']}: refused: "
                          f"{half['refused']}")
                    continue
                worst = max(half["errors"].items(), key=lambda item: abs(item[1]))
                print(f"{result['flute']}: calibrated on {half['fitted']}, {half['predicted']} "
                      f"predicted within {half['rms_cents']:.2f} c rms (worst {worst[0]} "
                      f"{worst[1]:+.1f} c; {reference_text(result['reference_rms_cents'])})")
        if pooled is not None:
            print(f"all: {len(errors)} notes predicted within {pooled:.2f} c rms")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
