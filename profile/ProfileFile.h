#pragma once

#include "ProfileFormat.h"

#include <string>

namespace tolvane {

inline constexpr char kProfileFileName[] = "18sun.txt";

// Makes sure the profile file at `path` exists (writing the default profile when it does not),
// reads it and returns the 60-station bore. Throws InOutError or FloatOverflowError.
Bore LoadBoreData(const std::string& path);

// Writes `text` to `path` through a temporary file in the same folder, so that a failed write
// never leaves a partial file at `path`. Throws InOutError.
void WriteFileReplacing(const std::string& path, std::string_view text);

std::string ReadWholeFile(const std::string& path);

} // namespace tolvane
