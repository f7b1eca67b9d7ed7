// Properties of the profile reader on any input, not just "no crash":
// - it returns values or raises one of the program's own errors (I/O 100 or 106, overflow, or,
//   read from the start of a longer file, too long);
// - every value it returns is finite;
// - line ends do not matter: the same text with every LF turned into CR LF reads the same;
// - the default file reads back to the default values;
// - reading from a file is bounded: with a gigabyte of (sparse) zeros after the input, the file
//   reads exactly as its first `kLimit` bytes do, and returns at once; without them, the file
//   reads exactly as the text does.

#include "base/AppError.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

using namespace tolvane;

namespace {

struct Outcome {
    std::optional<ProfileValues> values;
    int error = 0; // I/O code, -1 for the overflow error, -2 for a profile too long to read

    bool operator==(const Outcome& other) const {
        if (error != other.error || values.has_value() != other.values.has_value())
            return false;
        if (!values)
            return true;
        for (std::size_t i = 0; i < values->size(); ++i)
            if (std::memcmp(&(*values)[i], &(*other.values)[i], sizeof(double)) != 0)
                return false;
        return true;
    }
};

constexpr std::size_t kLimit = 256;

template <typename ReadValues> Outcome Catch(ReadValues read) {
    Outcome outcome;
    try {
        outcome.values = read();
    } catch (const InOutError& error) {
        if (error.code() != InOutError::kReadPastEnd && error.code() != InOutError::kInvalidNumber)
            std::abort();
        outcome.error = error.code();
    } catch (const FloatOverflowError&) {
        outcome.error = -1;
    } catch (const ProfileTooLongError&) {
        outcome.error = -2;
    }
    // Any other exception escapes and libFuzzer reports it.
    return outcome;
}

Outcome Read(std::string_view text, bool complete = true) {
    return Catch([&] { return ParseProfile(text, complete); });
}

// The values of stations 5 to 59, as the file reader returns them.
ProfileValues FileValues(const Bore& bore) {
    ProfileValues values{};
    for (int k = 0; k < kProfileValueCount; ++k)
        values[k] = bore[kFirstFileStation + k];
    return values;
}

// Reads `text` from a file, followed by `tail` zero bytes that take no room on the disk.
Outcome ReadFile(std::string_view text, off_t tail, std::size_t limit) {
    const int fd = memfd_create("profile", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size()) ||
        ftruncate(fd, off_t(text.size()) + tail) != 0)
        std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const Outcome outcome = Catch([&] { return FileValues(ReadProfile(path, limit)); });
    close(fd);
    return outcome;
}

std::string WithCrLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (ParseProfile(FormatProfile(DefaultProfile())) != DefaultProfile())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = Read(text);
    if (outcome.values)
        for (double value : *outcome.values)
            if (!std::isfinite(value))
                std::abort();
    if (!(Read(WithCrLf(text)) == outcome))
        std::abort();

    if (!(ReadFile(text, 0, size + 1) == outcome))
        std::abort();
    std::string start(text.substr(0, kLimit));
    start.resize(kLimit, '\0');
    if (!(ReadFile(text, off_t{1} << 30, kLimit) == Read(start, false)))
        std::abort();
    return 0;
}
