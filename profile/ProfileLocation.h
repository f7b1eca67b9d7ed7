#pragma once

#include <string>

namespace tolvane {

// Where the reference profile `fileName` is, as bytes. The profile beside the program always
// wins: it is used when it is there, and created there when that folder may be written (a
// portable copy, a build folder). An installed program, whose folder the user may not write,
// keeps it in the user's data folder instead ($XDG_DATA_HOME/tolvane, by default
// ~/.local/share/tolvane), which is made when missing. `programFolder` ends in "/". Throws
// InOutError when the data folder cannot be made.
std::string ProfilePath(const std::string& programFolder, const std::string& fileName);

// The user's data folder of the program, with its trailing "/"; empty when neither
// XDG_DATA_HOME nor HOME names an absolute folder.
std::string UserDataFolder();

} // namespace tolvane
