#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The running program's file as the file system names it: /proc/self/exe, or, where /proc is
// missing, `argv0` as a shell found it (a name with a "/" in it as it stands, a bare name looked
// up in the folders of PATH in order, as a shell looks it up), followed through its links to
// the file itself. Empty when neither names it.
std::string ProgramFilePath(std::string_view argv0);

// The folder part of `path`, with its trailing "/" ("" for a bare name).
std::string FolderOf(const std::string& path);

// `path` made absolute against the current folder, its bytes kept; "" is the current folder.
std::string AbsolutePath(const std::string& path);

} // namespace tolvane
