#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A tone hole: its number (from the bottom end: 1 to 4 on the front, 5 the back hole), its
// centre in mm from the top end, its diameter and its chimney (the wall it goes through) in mm.
struct ToneHole {
    int number = 0;
    double positionMm = 0;
    double diameterMm = 0;
    double chimneyMm = 0;
    std::size_t line = 0; // in its file, or 0

    bool IsBackHole() const { return number == 5; }
};

// A holes file: the header hole,position_mm,diameter_mm,chimney_mm (columns in any order) and a
// row a hole: its number (1 to 99, each once), its centre in mm from the top end, its diameter
// (above 0) and its chimney (0 or more), "." as the decimal point. Returns the holes in the
// file's order. Throws AppError "line N: …".
std::vector<ToneHole> ParseToneHoles(std::string_view text);

// Reads and parses the holes file at `path` (at most 64 KiB). Its errors name `path`.
std::vector<ToneHole> ReadToneHoles(const std::string& path);
// The most of a holes file that is read.
inline constexpr std::size_t kMostHolesFileBytes = 64 * 1024;

// `holes` as a holes file: its header, then a row a hole, each figure to the hundredth with "."
// whatever the locale.
std::string HolesFileText(const std::vector<ToneHole>& holes);

} // namespace tolvane
