#include "base/FileAccess.h"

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

// Closes the descriptor on every path out, errors included.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closing can report a delayed write error, so a writer must check it.
    int CloseChecked() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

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

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(Step::Write);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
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
        WriteAll(pending->file.get(), bytes);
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
    WriteAll(added.file.get(), bytes);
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

FileFailure::FileFailure(Step step, int systemError)
    : std::runtime_error("file operation failed")
    , step_(step)
    , systemError_(systemError) {}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    FileBatch batch(1);
    batch.Add(0, path, bytes);
    batch.Commit();
}

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    // Without blocking: opening a FIFO would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        Fail(Step::Read);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        Fail(Step::Read);
    if (S_ISDIR(info.st_mode))
        Fail(Step::Read, EISDIR);
    if (!S_ISREG(info.st_mode))
        Fail(Step::Read, EACCES);

    FileStart start;
    start.bytes.resize(limit);
    std::size_t total = 0;
    while (total < limit) {
        const ssize_t count = ::read(file.get(), start.bytes.data() + total, limit - total);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Fail(Step::Read);
        }
        if (count == 0) {
            start.complete = true;
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    if (!start.complete)
        start.complete = info.st_size >= 0 && static_cast<std::uintmax_t>(info.st_size) <= limit;
    start.bytes.resize(total);
    return start;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fail(Step::Read);
}

std::string DisplayPath(std::string_view path) {
    std::string shown;
    const auto escape = [&](unsigned char byte) {
        char text[5];
        std::snprintf(text, sizeof text, "\\x%02X", byte);
        shown += text;
    };
    std::size_t i = 0;
    while (i < path.size()) {
        const auto lead = static_cast<unsigned char>(path[i]);
        if (lead < 0x20 || lead == 0x7f) {
            escape(lead);
            ++i;
            continue;
        }
        if (lead < 0x80) {
            shown += path[i++];
            continue;
        }
        // The length of a UTF-8 sequence and the range its second byte must lie in, which
        // rules out overlong forms, surrogates and values beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0;
            if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            if (lead == 0xf4)
                high = 0x8f;
        }
        bool valid = length > 0 && i + length <= path.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(path[i + k]);
            valid = k == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xbf;
        }
        if (!valid) {
            escape(lead);
            ++i;
            continue;
        }
        shown.append(path.substr(i, length));
        i += length;
    }
    return shown;
}

std::string ProgramFilePath() {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0)
        Fail(Step::Read);
    if (length == 0 || static_cast<std::size_t>(length) >= buffer.size())
        Fail(Step::Read, ENAMETOOLONG);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace tolvane
