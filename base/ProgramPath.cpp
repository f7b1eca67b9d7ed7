#include "base/ProgramPath.h"

#include "base/FileFailure.h"

#include <array>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace tolvane {

std::string ProgramFilePath() {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0)
        throw FileFailure(FileFailure::Step::Read, errno);
    if (length == 0 || static_cast<std::size_t>(length) >= buffer.size())
        throw FileFailure(FileFailure::Step::Read, ENAMETOOLONG);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace tolvane
