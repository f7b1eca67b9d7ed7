#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A fingering: its name, the holes it opens (by number), and its note in semitones above ro.
// Each is played in two registers, otsu and kan an octave above.
struct Fingering {
    std::string name;
    std::vector<int> openHoles;
    int semitones = 0;
    std::size_t line = 0; // in its file, or 0
};

// Enough for every fingering of a flute, meri and kari ones too, and a bound on the work.
inline constexpr std::size_t kMostFingerings = 40;

// A fingerings file: the header name,open_holes,semitones (columns in any order) and 1 to 40
// rows, a row a fingering: a name of 1 to 20 letters, digits, "-" or "_", each once; the open holes
// as numbers separated by spaces, empty for none; the semitones above ro, from -24 to 36. Throws
// AppError "line N: …".
std::vector<Fingering> ParseFingerings(std::string_view text);

// Reads and parses the fingerings file at `path` (at most 64 KiB). Its errors name `path`.
std::vector<Fingering> ReadFingerings(const std::string& path);

} // namespace tolvane
