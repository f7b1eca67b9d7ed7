#include "base/FileRead.h"

#include "base/Descriptor.h"
#include "base/FileFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

[[noreturn]] void Fail(FileFailure::Step step, int systemError = errno) {
    throw FileFailure(step, systemError);
}

enum class Owner { Anyone, ThisUser };

FileStart ReadStart(const std::string& path, std::size_t limit, Owner owner) {
    // Without blocking: opening a FIFO would otherwise wait for a writer.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (owner == Owner::ThisUser ? O_NOFOLLOW : 0);
    const Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0)
        Fail(FileFailure::Step::Read);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        Fail(FileFailure::Step::Read);
    if (S_ISDIR(info.st_mode))
        Fail(FileFailure::Step::Read, EISDIR);
    if (!S_ISREG(info.st_mode))
        Fail(FileFailure::Step::Read, ENODEV); // a FIFO, a device or a socket
    if (owner == Owner::ThisUser && info.st_uid != ::geteuid())
        Fail(FileFailure::Step::Read, EPERM);

    FileStart start;
    // Room for the file as it is and a byte more, grown if it grows meanwhile: a large limit
    // costs nothing for a small file.
    std::size_t room =
        std::min<std::uintmax_t>(limit, std::uintmax_t(std::max<off_t>(info.st_size, 0)) + 1);
    start.bytes.resize(room);
    std::size_t total = 0;
    while (total < limit) {
        if (total == room) {
            room = std::min(limit, 2 * room);
            start.bytes.resize(room);
        }
        const ssize_t count = ::read(file.get(), start.bytes.data() + total, room - total);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Fail(FileFailure::Step::Read);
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

} // namespace

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    return ReadStart(path, limit, Owner::Anyone);
}

FileStart ReadOwnFileStart(const std::string& path, std::size_t limit) {
    return ReadStart(path, limit, Owner::ThisUser);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fail(FileFailure::Step::Read);
}

} // namespace tolvane
