#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// One note the flute played, as a tuner read it: the fingering by name, the register (1 otsu,
// 2 kan), the frequency, and the air's temperature when it was played, where it was noted.
struct PlayedNoteRow {
    std::string fingering;
    int registerNumber = 1;
    double hz = 0;
    std::optional<double> celsius;
    std::size_t line = 0;
};

// Enough for every fingering in both registers, and a bound on the work.
inline constexpr std::size_t kMostPlayedNotes = 80;

// A played-notes file: the header fingering,register,hz and optionally temperature_c (columns in
// any order), then a row a note: a fingering's name, 1 or 2, a frequency from 20 to 4,000 Hz,
// a temperature from -10 to 45 °C (or empty). Throws AppError "line N: …"; a recording column
// is refused, naming what to give instead.
std::vector<PlayedNoteRow> ParsePlayedNotes(std::string_view text);

// Reads and parses the played-notes file at `path` (at most 64 KiB). Its errors name `path`.
std::vector<PlayedNoteRow> ReadPlayedNotes(const std::string& path);

} // namespace tolvane
