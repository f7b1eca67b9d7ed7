#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// One note the flute played: the fingering by name, the register (1 otsu, 2 kan), the frequency
// a tuner read or the recording to hear it in, and the air's temperature when it was played,
// where it was noted.
struct PlayedNoteRow {
    std::string fingering;
    int registerNumber = 1;
    double hz = 0;         // 0 where a recording is given
    std::string recording; // as the file writes it, relative to the file's folder
    std::optional<double> celsius;
    std::size_t line = 0;
};

// Enough for every fingering in both registers, and a bound on the work.
inline constexpr std::size_t kMostPlayedNotes = 80;

// A played-notes file: the header fingering,register and hz or recording, and optionally
// temperature_c (columns in any order), then a row a note: a fingering's name, 1 or 2, a
// frequency from 20 to 4,000 Hz or a sound file's path, a temperature from -10 to 45 °C (or
// empty). Throws AppError "line N: …".
std::vector<PlayedNoteRow> ParsePlayedNotes(std::string_view text);

// Reads and parses the played-notes file at `path` (at most 64 KiB). Its errors name `path`.
std::vector<PlayedNoteRow> ReadPlayedNotes(const std::string& path);

} // namespace tolvane
