#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The path as it can be shown in a message: valid UTF-8 as it stands, every other byte (and
// every control character) written as "\xNN", so nothing is dropped or misread.
std::string DisplayPath(std::string_view path);

} // namespace tolvane
