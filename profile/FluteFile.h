#pragma once

#include "base/Text.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A flute as the workbench describes it and a flute file (*.tolvane) keeps it: its length, the
// files it is read from and how it is played. Paths are bytes.
namespace tolvane {

struct FluteSettings {
    int sun = 18;
    int coefficient = 25;
    std::optional<double> lengthMm; // none: the pitch length
    std::string profilePath;        // empty: the program's own profile
    std::string measuredPath;       // the gauge file, or none
    std::string holesPath;          // empty: the default holes
    std::string fingeringsPath;     // empty: the default fingerings
    std::string marksPath;          // or none
    std::string playedPath;         // the notes the flute played, to calibrate by, or none
    std::string checkPath;          // more notes it played, to check the calibration by, or none
    double celsius = 25;
    double humidity = 60;
    double a4 = 440;
    std::optional<double> utaguchiK; // none: the calibrated k
    std::optional<double> outerMm;   // none: 34 mm at 18 sun, scaled like the bore
    double mouthMm = 0;              // where the jet is blown, below the top end
    double stepMm = 10;              // the bench sheet's
    std::string paper = "a4";        // the template's: a4, a3 or letter

    bool operator==(const FluteSettings&) const = default;
};

// Every file a flute is read from, as the places its settings keep them.
std::vector<std::string*> FilePaths(FluteSettings& settings);

// A flute file read: its settings, and the line each one stood on.
struct FluteFile {
    FluteSettings settings;
    std::map<std::string, std::size_t> lines;
};

// A flute file: UTF-8 text of "key = value" lines ("#" lines and blank ones skipped), every key
// at most once, any missing one its default:
//   length (sun), coefficient, flute_length_mm (a number, or "pitch"), profile, gauge, holes,
//   fingerings, marks, played, check (paths, relative to the file's folder `folder`, or absolute;
//   empty for the default or none), temperature_c, humidity_pct, a4_hz, utaguchi_k (or
//   "calibrated"), outer_mm (or "default"), mouth_mm, sheet_step_mm, paper (a4, a3 or letter).
// Numbers are read with "." as the decimal point; their ranges are the caller's to check.
// Throws AppError "line N: …".
FluteFile ParseFluteFile(std::string_view text, const std::string& folder);

// The folder a flute file's relative paths start from: the folder that holds the file itself,
// "/" for a file in the root; where `path` is a link, the folder of the file it leads to, since
// the file's files lie beside the file, not beside the link. "" for a file named without a
// folder (the current one).
std::string FluteFileFolder(const std::string& path);

// Reads and parses the flute file at `path` (at most 64 KiB of a regular file), its paths
// relative to FluteFileFolder. Its errors name `path`.
FluteFile ReadFluteFile(const std::string& path);

// `settings` as a flute file in `folder` writes them, its paths relative to that folder. Throws
// AppError when a path holds a line end, which the file cannot keep.
std::string FluteFileText(const FluteSettings& settings, const std::string& folder);

} // namespace tolvane
