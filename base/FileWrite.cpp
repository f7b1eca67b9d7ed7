#include "base/FileWrite.h"

#include "base/Descriptor.h"
#include "base/ProgramPath.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tolvane {
namespace {

using Step = FileFailure::Step;

[[noreturn]] void Fail(Step step, int systemError = errno) {
    throw FileFailure(step, systemError);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int OpenFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail(Step::Create);
    return fd;
}

// Only a regular file (or nothing, or a link, which is replaced) may be replaced by the new file.
void RequireReplaceable(int folder, const std::string& name) {
    struct stat entry {};
    if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            Fail(Step::Create);
        return;
    }
    if (S_ISDIR(entry.st_mode))
        Fail(Step::Create, EISDIR);
    if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        Fail(Step::Create, EEXIST);
}

// Hidden names for the moment between giving the finished file a name and moving it into place.
std::string TemporaryName(const std::string& name) {
    // One generator per thread: files of a batch are added from several threads at once.
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    return "." + name + "." + suffix + ".tmp";
}

void WriteAllOrFail(int fd, std::string_view bytes) {
    if (!WriteAll(fd, bytes))
        Fail(Step::Write);
}

// Sets the disk to work on a written file at once, while the caller goes on; the sync before it
// is named waits for the rest. Where the file system cannot, that sync does all the work.
void StartWriteback(int fd) {
    if (::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) != 0 && errno != EINVAL &&
        errno != ENOSYS && errno != ESPIPE && errno != EOPNOTSUPP)
        Fail(Step::Write);
}

// The path by which the system names an open file, for linking an unnamed file into a folder.
std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Whether an unnamed file can be given a name later: only through /proc, which may be missing.
bool CanBeNamed(int fd) {
    struct stat byPath {};
    struct stat byDescriptor {};
    return ::stat(DescriptorPath(fd).c_str(), &byPath) == 0 && ::fstat(fd, &byDescriptor) == 0 &&
           byPath.st_dev == byDescriptor.st_dev && byPath.st_ino == byDescriptor.st_ino;
}

// Errors of moving the file into place that mean the disk, not the name, is at fault.
bool IsDiskError(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EIO;
}

} // namespace

// One file of a batch: written and open, unnamed (or under a hidden name) beside its final one.
struct FileBatch::Pending {
    Descriptor folder;
    Descriptor file;
    std::string name;
    std::string hidden; // empty while the file has no name
    bool placed = false;
};

FileBatch::FileBatch(std::size_t count)
    : pending_(count) {}

FileBatch::~FileBatch() {
    for (const auto& pending : pending_)
        if (pending && !pending->placed && !pending->hidden.empty())
            ::unlinkat(pending->folder.get(), pending->hidden.c_str(), 0);
}

// The content goes to an unnamed file, named only once every file of the batch is on the disk,
// so a process killed before then leaves nothing behind; where the file system has no unnamed
// files, to a hidden file, removed again on every error.
void FileBatch::Add(std::size_t slot, const std::string& path, std::string_view bytes) {
    auto pending = std::make_unique<Pending>();
    pending->name = NameOf(path);
    if (pending->name.empty() || pending->name == "." || pending->name == "..")
        Fail(Step::Create, EISDIR);
    pending->folder.reset(OpenFolderOf(path));
    const int folder = pending->folder.get();
    RequireReplaceable(folder, pending->name);

    pending->file.reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (pending->file.get() >= 0 && CanBeNamed(pending->file.get())) {
        WriteAllOrFail(pending->file.get(), bytes);
        StartWriteback(pending->file.get());
        pending_.at(slot) = std::move(pending);
        return;
    }
    if (pending->file.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        Fail(Step::Create);

    for (;;) {
        const std::string hidden = TemporaryName(pending->name);
        pending->file.reset(::openat(folder, hidden.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (pending->file.get() >= 0) {
            pending->hidden = hidden;
            break;
        }
        if (errno != EEXIST)
            Fail(Step::Create);
    }
    Pending& added = *pending;
    pending_.at(slot) = std::move(pending); // removed again by the destructor on an error
    WriteAllOrFail(added.file.get(), bytes);
    StartWriteback(added.file.get());
}

void FileBatch::Commit() {
    if (std::find(pending_.begin(), pending_.end(), nullptr) != pending_.end())
        throw std::logic_error("a file batch committed with an empty slot");
    // Every byte on the disk before any name changes: one file is synced alone; many are
    // synced with one sync of each file system they are on, far cheaper than one by one.
    if (pending_.size() == 1) {
        if (::fsync(pending_.front()->file.get()) != 0)
            Fail(Step::Write);
    } else {
        std::vector<dev_t> synced;
        for (const auto& pending : pending_) {
            struct stat info {};
            if (::fstat(pending->file.get(), &info) != 0)
                Fail(Step::Write);
            if (std::find(synced.begin(), synced.end(), info.st_dev) != synced.end())
                continue;
            if (::syncfs(pending->file.get()) != 0)
                Fail(Step::Write);
            synced.push_back(info.st_dev);
        }
    }

    for (const auto& pending : pending_) {
        const int folder = pending->folder.get();
        // An unnamed file gets a hidden name first: a link never replaces a name, a rename does.
        while (pending->hidden.empty()) {
            const std::string hidden = TemporaryName(pending->name);
            if (::linkat(AT_FDCWD, DescriptorPath(pending->file.get()).c_str(), folder,
                         hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
                pending->hidden = hidden;
            else if (errno != EEXIST)
                Fail(IsDiskError(errno) ? Step::Write : Step::Create);
        }
        if (const int error = pending->file.CloseChecked())
            Fail(Step::Write, error);
        // Checked again right before the move: rename would replace a FIFO or device put there
        // in the meantime.
        RequireReplaceable(folder, pending->name);
        if (::renameat(folder, pending->hidden.c_str(), folder, pending->name.c_str()) != 0)
            Fail(IsDiskError(errno) ? Step::Write : Step::Create);
        pending->placed = true;
        placed_.push_back(pending->name);
    }
    // The new names must reach the disk too: each folder once, however many files it got.
    std::vector<std::pair<dev_t, ino_t>> folders;
    for (const auto& pending : pending_) {
        struct stat info {};
        if (::fstat(pending->folder.get(), &info) != 0)
            Fail(Step::Write);
        if (std::find(folders.begin(), folders.end(), std::pair(info.st_dev, info.st_ino)) !=
            folders.end())
            continue;
        folders.emplace_back(info.st_dev, info.st_ino);
        if (::fsync(pending->folder.get()) != 0 && errno != EINVAL)
            Fail(Step::Write);
    }
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    FileBatch batch(1);
    batch.Add(0, path, bytes);
    batch.Commit();
}

} // namespace tolvane
