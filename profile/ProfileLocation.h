#pragma once

#include <string>

namespace tolvane {

// Whether the program in `programFolder` is an installed copy: its folder is a "bin" whose
// prefix also holds the program's menu entry, share/applications/tolvane.desktop, as
// `cmake --install` and the Debian package lay it out. A build folder or a portable copy has no
// menu entry there.
bool IsInstalledProgram(const std::string& programFolder);

// Where the reference profile `fileName` is, as bytes. An installed program never writes into its
// prefix, whatever user runs it: its profile is in the user's data folder ($XDG_DATA_HOME/tolvane,
// by default ~/.local/share/tolvane), which is made when missing. A build or a portable copy
// keeps it beside the program: it is used when it is there, and created there when that folder may
// be written; otherwise the data folder holds it too. `programFolder` ends in "/"; empty, it is
// unknown. Throws AppError naming the folder when the data folder cannot be made or there is
// none, or when the program's folder is unknown.
std::string ProfilePath(const std::string& programFolder, const std::string& fileName);

// The user's data folder of the program, with its trailing "/"; empty when neither
// XDG_DATA_HOME nor HOME names an absolute folder.
std::string UserDataFolder();

} // namespace tolvane
