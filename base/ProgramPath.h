#pragma once

#include <string>

namespace tolvane {

// The running program's file, as the file system names it.
std::string ProgramFilePath();
// The folder part of `path`, with its trailing "/" ("" for a bare name).
std::string FolderOf(const std::string& path);

} // namespace tolvane
