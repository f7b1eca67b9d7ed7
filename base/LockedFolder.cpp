#include "base/LockedFolder.h"

#include "base/FileFailure.h"
#include "base/HeldSignals.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

constexpr std::string_view kHiddenSuffix = ".tmp";
constexpr std::size_t kHiddenDigits = 16;

// Calls `visit` with the name of every entry of the open folder but "." and "..".
template <typename Visit> void ForEachEntry(int folder, const Visit& visit) {
    const int copy = ::dup(folder);
    if (copy < 0)
        return;
    DIR* entries = ::fdopendir(copy);
    if (!entries) {
        ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            visit(std::string(name));
    }
    ::closedir(entries);
}

void RemoveLeftovers(int folder) {
    ForEachEntry(folder, [&](const std::string& name) {
        if (IsHiddenName(name))
            RemoveTree(folder, name);
    });
}

// Waits for the lock, looking now and then whether a held signal asks to stop: a blocking wait
// would not return for it. False where the file system has no such locks.
bool Lock(int folder) {
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return false;
        StopIfRequested();
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

} // namespace

LockedFolder::LockedFolder(const std::string& folder)
    : folder_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_.get() < 0)
        throw FileFailure(FileFailure::Step::Create, errno);
    if (Lock(folder_.get()))
        RemoveLeftovers(folder_.get());
}

std::string HiddenName(std::string_view name) {
    // One generator per thread: the files of a batch are written from several threads at once.
    thread_local std::mt19937_64 random{std::random_device{}()};
    char digits[kHiddenDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random()));
    std::string hidden(1, '.');
    hidden.append(name).append(1, '.').append(digits).append(kHiddenSuffix);
    return hidden;
}

bool IsHiddenName(std::string_view entry) {
    // "." + at least one byte of the name + "." + the digits + the suffix.
    const std::size_t tail = 1 + kHiddenDigits + kHiddenSuffix.size();
    if (entry.size() < 2 + tail || entry.front() != '.' || !entry.ends_with(kHiddenSuffix))
        return false;
    const std::string_view marked = entry.substr(entry.size() - tail, 1 + kHiddenDigits);
    if (marked.front() != '.')
        return false;
    for (const char c : marked.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void RemoveTree(int folder, const std::string& name) {
    struct stat entry {};
    if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(entry.st_mode)) {
        ::unlinkat(folder, name.c_str(), 0);
        return;
    }
    const Descriptor inside(
        ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inside.get() < 0)
        return;
    ForEachEntry(inside.get(), [&](const std::string& child) { RemoveTree(inside.get(), child); });
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

} // namespace tolvane
