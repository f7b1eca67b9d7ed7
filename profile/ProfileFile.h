#pragma once

#include "ProfileFormat.h"

#include <string>

namespace tolvane {

inline constexpr char kProfileFileName[] = "18sun.txt";

// Makes sure the profile file at `path` exists (writing the default profile when it does not),
// reads it and returns the 60-station bore. Throws InOutError or FloatOverflowError.
Bore LoadBoreData(const std::string& path);

} // namespace tolvane
