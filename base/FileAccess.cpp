#include "base/FileAccess.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
    static std::mt19937_64 random{std::random_device{}()};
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
    if (::fsync(fd) != 0)
        Fail(Step::Write);
}

// Errors of moving the file into place that mean the disk, not the name, is at fault.
bool IsDiskError(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EIO;
}

// The finished content under a hidden name in `folder`: an unnamed file given that name only
// once complete, so a process killed while writing leaves nothing behind; where the file system
// has no unnamed files, a hidden file removed again on every error.
std::string WriteHiddenFile(int folder, const std::string& name, std::string_view bytes) {
    Descriptor file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() >= 0) {
        WriteAll(file.get(), bytes);
        const std::string procPath = "/proc/self/fd/" + std::to_string(file.get());
        for (;;) {
            std::string hidden = TemporaryName(name);
            if (::linkat(AT_FDCWD, procPath.c_str(), folder, hidden.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                if (const int error = file.CloseChecked()) {
                    ::unlinkat(folder, hidden.c_str(), 0);
                    Fail(Step::Write, error);
                }
                return hidden;
            }
            if (errno == EEXIST)
                continue;
            if (errno != ENOENT && errno != EPERM && errno != EXDEV)
                Fail(IsDiskError(errno) ? Step::Write : Step::Create);
            break; // no /proc to name the file by: write it again under a hidden name
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        Fail(Step::Create);
    }

    for (;;) {
        std::string hidden = TemporaryName(name);
        file.reset(::openat(folder, hidden.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;
            Fail(Step::Create);
        }
        try {
            WriteAll(file.get(), bytes);
            if (const int error = file.CloseChecked())
                Fail(Step::Write, error);
        } catch (...) {
            ::unlinkat(folder, hidden.c_str(), 0);
            throw;
        }
        return hidden;
    }
}

} // namespace

FileFailure::FileFailure(Step step, int systemError)
    : std::runtime_error("file operation failed")
    , step_(step)
    , systemError_(systemError) {}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string name = NameOf(path);
    if (name.empty() || name == "." || name == "..")
        Fail(Step::Create, EISDIR);
    const Descriptor folder(OpenFolderOf(path));
    RequireReplaceable(folder.get(), name);
    const std::string hidden = WriteHiddenFile(folder.get(), name, bytes);
    try {
        // Checked again right before the move: rename would replace a FIFO or device put there
        // in the meantime.
        RequireReplaceable(folder.get(), name);
        if (::renameat(folder.get(), hidden.c_str(), folder.get(), name.c_str()) != 0)
            Fail(IsDiskError(errno) ? Step::Write : Step::Create);
    } catch (...) {
        ::unlinkat(folder.get(), hidden.c_str(), 0);
        throw;
    }
    // The new name itself must reach the disk too.
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        Fail(Step::Write);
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
