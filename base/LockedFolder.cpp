#include "base/LockedFolder.h"

#include "base/FileFailure.h"
#include "base/HeldSignals.h"
#include "base/RunProgress.h"

#include <cerrno>
#include <climits>
#include <cstdint>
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

// ".NAME.tolvane-<16 hex digits>.tmp": the mark names the program, so that no other program's
// temporary files are ever taken for its own.
constexpr std::string_view kHiddenMark = ".tolvane-";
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

// Where an entry lies: its file system and mount. A bind mount of a folder of the same file
// system differs only in its mount.
struct Mount {
    std::uint32_t major = 0, minor = 0;
    std::uint64_t id = 0; // 0 where the kernel does not say
    bool operator==(const Mount&) const = default;
};

bool Look(int folder, const char* name, int flags, struct statx& info) {
    return ::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                   STATX_TYPE | STATX_UID | STATX_INO | STATX_MNT_ID, &info) == 0;
}

Mount MountOf(const struct statx& info) {
    return {info.stx_dev_major, info.stx_dev_minor,
            (info.stx_mask & STATX_MNT_ID) ? info.stx_mnt_id : 0};
}

// Removes `name` in `folder` when it is an entry of this user's in the mount `mount`; a
// folder's entries first, by the same rule. A link is removed, never followed.
void RemoveOwnTree(int folder, const std::string& name, const Mount& mount) {
    struct statx entry {};
    if (!Look(folder, name.c_str(), 0, entry) || entry.stx_uid != ::geteuid() ||
        !(MountOf(entry) == mount))
        return;
    if (!S_ISDIR(entry.stx_mode)) {
        ::unlinkat(folder, name.c_str(), 0);
        return;
    }
    const Descriptor inside(
        ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct statx opened {};
    // The folder looked at must be the folder opened, not one put in its place since.
    if (inside.get() < 0 || !Look(inside.get(), "", AT_EMPTY_PATH, opened) ||
        opened.stx_ino != entry.stx_ino || !(MountOf(opened) == mount))
        return;
    ForEachEntry(inside.get(),
                 [&](const std::string& child) { RemoveOwnTree(inside.get(), child, mount); });
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

// Waits for the lock, looking now and then whether a held signal asks to stop: a blocking wait
// would not return for it. False where the file system has no such locks.
bool Lock(int folder) {
    // Told only while it waits, and no longer once it stops waiting, however it stops.
    struct Waiting {
        bool told = false;
        ~Waiting() {
            if (told)
                NoteWaitingForLock(false);
        }
    } waiting;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return false;
        if (!waiting.told)
            NoteWaitingForLock(waiting.told = true);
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
    // A name near the file system's longest keeps as much of itself as fits: the digits alone
    // tell one hidden file from another.
    const std::size_t room =
        NAME_MAX - 1 - kHiddenMark.size() - kHiddenDigits - kHiddenSuffix.size();
    std::string hidden(1, '.');
    hidden.append(name.substr(0, room)).append(kHiddenMark).append(digits).append(kHiddenSuffix);
    return hidden;
}

bool IsHiddenName(std::string_view entry) {
    // "." + at least one byte of the name + the mark + the digits + the suffix.
    const std::size_t tail = kHiddenMark.size() + kHiddenDigits + kHiddenSuffix.size();
    if (entry.size() < 2 + tail || entry.front() != '.' || !entry.ends_with(kHiddenSuffix))
        return false;
    const std::string_view marked = entry.substr(entry.size() - tail, tail - kHiddenSuffix.size());
    if (!marked.starts_with(kHiddenMark))
        return false;
    for (const char c : marked.substr(kHiddenMark.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void RemoveTree(int folder, const std::string& name) {
    struct statx holder {};
    if (Look(folder, "", AT_EMPTY_PATH, holder))
        RemoveOwnTree(folder, name, MountOf(holder));
}

} // namespace tolvane
