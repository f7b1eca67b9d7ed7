#pragma once

#include "profile/ProfileFormat.h"

#include <cstddef>
#include <string>

namespace tolvane {

// The reference profile's file name.
inline constexpr char kProfileFileName[] = "18sun.txt";

// Plenty for 55 values of at most 64 characters with blank space around them; nothing beyond it
// is ever read, however large the file.
inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// The profile beside the program: makes sure the file at `path` exists (writing the default
// profile when nothing is there, or only a dangling link, which is replaced), reads it and
// returns the 60-station bore. Throws InOutError or FloatOverflowError.
Bore ReadOrCreateProfile(const std::string& path);

// A profile the user named: read only, never created. Only the first `limit` bytes of a regular
// file are read; anything else is refused without blocking.
Bore ReadProfile(const std::string& path, std::size_t limit = kMaxProfileBytes);

} // namespace tolvane
