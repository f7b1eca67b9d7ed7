#include "ProfileFile.h"

#include "AppError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

// Closes the descriptor on every path out, errors included.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a delayed write error, so a writer must check it.
    void CloseChecked() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throw InOutError::FromErrno(errno);
    }

private:
    int fd_;
};

bool Exists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw InOutError::FromErrno(errno);
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError::FromErrno(errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string ReadWholeFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw InOutError::FromErrno(errno);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError::FromErrno(errno);
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

// Writes through a temporary file in the same folder, so that a failed write never leaves a
// partial file at `path`.
void WriteFileReplacing(const std::string& path, std::string_view text) {
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0)
        throw InOutError::FromErrno(errno);
    try {
        // mkostemp creates the file for its owner only; give it the usual mode of a new file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.get(), 0666 & ~mask);
        WriteAll(file.get(), text);
        if (::fsync(file.get()) != 0)
            throw InOutError::FromErrno(errno);
        file.CloseChecked();
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            throw InOutError::FromErrno(errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace

Bore LoadBoreData(const std::string& path) {
    if (!Exists(path))
        WriteFileReplacing(path, FormatProfile(DefaultProfile()));
    return BoreFromProfile(ParseProfile(ReadWholeFile(path)));
}

} // namespace tolvane
