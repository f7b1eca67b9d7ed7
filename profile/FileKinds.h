#pragma once

#include <string>
#include <string_view>

// Which of the maker's files a file is, told by its header or its first line of data.
namespace tolvane {

enum class FileKind { Profile, Gauge, Holes, Fingerings, Marks, Unknown };

// The rule, on the first line that is neither blank nor a "#" comment:
//   a header naming hole, position_mm, diameter_mm and chimney_mm: a holes file;
//   a header naming name, open_holes and semitones: a fingerings file;
//   the header position_mm,label, or a position and a label that is not a number: a marks file;
//   any other header of two names, or two numbers: a gauge file;
//   one number: a profile.
FileKind KindOfText(std::string_view text);

// The kind of the file at `path` (at most its first 64 KiB are read); Unknown when it cannot be
// read.
FileKind KindOfFile(const std::string& path);

} // namespace tolvane
