#include "base/ProgramPath.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

std::string FromProc() {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// PATH as the shell reads it; without one, the system's default search path.
std::string SearchPath() {
    if (const char* path = std::getenv("PATH"))
        return path;
    std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (!path.empty()) {
        ::confstr(_CS_PATH, path.data(), path.size());
        path.pop_back();
    }
    return path;
}

std::string OnPath(std::string_view name) {
    const std::string folders = SearchPath();
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = std::min(folders.find(':', start), folders.size());
        // An empty entry is the current folder.
        const std::string folder = colon == start ? "." : folders.substr(start, colon - start);
        const std::string candidate = folder + "/" + std::string(name);
        if (IsExecutableFile(candidate))
            return candidate;
        if (colon == folders.size())
            return {};
        start = colon + 1;
    }
}

// The file itself that `path` leads to, through every link: an installed program started
// through a link in another folder still lies in its own prefix. `path` as it stands when it
// leads nowhere.
std::string RealFile(const std::string& path) {
    if (path.empty())
        return path;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : path;
}

} // namespace

std::string ProgramFilePath(std::string_view argv0) {
    if (std::string path = FromProc(); !path.empty())
        return path;
    if (argv0.empty())
        return {};
    if (argv0.find('/') != std::string_view::npos)
        return RealFile(std::string(argv0));
    return RealFile(OnPath(argv0));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/')
        return path;
    std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    const std::string folder = current ? current.get() : ".";
    if (path.empty())
        return folder;
    return folder.back() == '/' ? folder + path : folder + '/' + path;
}

} // namespace tolvane
