#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The path as it can be shown in a message: valid UTF-8 as it stands, every other byte (and
// every control character) written as "\xNN", so nothing is dropped or misread.
std::string DisplayPath(std::string_view path);

// A value from the user's input as a message shows it: as DisplayPath shows it, and cut after
// `longest` characters with "…", so a list of thousands of lengths or a number of 309 digits
// does not fill the screen.
std::string ShownValue(std::string_view value, std::size_t longest = 60);

} // namespace tolvane
