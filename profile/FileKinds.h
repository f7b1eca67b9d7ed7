#pragma once

#include "base/Text.h"

#include <string>
#include <string_view>

// Which of the maker's files a file is, told by its header or its rows, never guessed.
namespace tolvane {

enum class FileKind { Profile, Gauge, Holes, Fingerings, Marks, Played, Unknown };

struct FileKindFound {
    FileKind kind = FileKind::Unknown;
    Text why; // for Unknown: why the kind cannot be told
};

// The rule: a first row (neither blank nor a "#" comment) that is a header names the kind:
//   hole, position_mm, diameter_mm and chimney_mm: a holes file;
//   name, open_holes and semitones: a fingerings file;
//   position_mm and label: a marks file;
//   fingering, register, and hz or recording (and perhaps temperature_c): played notes;
//   two names of a gauge file's columns, or the bench sheet's own header (a sheet that Tolvane
//   wrote, its measured_mm filled in): a gauge file;
//   any other words: none of them.
// Without a header every row tells: all one number, a profile; all two numbers, a gauge file;
// a number and a label each, a label not always a number, a marks file; anything else, none.
FileKindFound KindOfText(std::string_view text);

// The kind of the file at `path` (at most its first 1 MiB is read). Throws AppError naming
// `path` when it cannot be read: not found, access denied, not a regular file.
FileKindFound KindOfFile(const std::string& path);

} // namespace tolvane
