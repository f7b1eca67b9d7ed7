// Properties of the profile reader on any input, not just "no crash":
// - it returns values or raises one of the program's own errors (I/O 100 or 106, overflow);
// - every value it returns is finite;
// - line ends do not matter: the same text with every LF turned into CR LF reads the same;
// - the default file reads back to the default values.

#include "AppError.h"
#include "ProfileFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace tolvane;

namespace {

struct Outcome {
    std::optional<ProfileValues> values;
    int error = 0; // I/O code, or -1 for the overflow error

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

Outcome Read(std::string_view text) {
    Outcome outcome;
    try {
        outcome.values = ParseProfile(text);
    } catch (const InOutError& error) {
        if (error.code() != InOutError::kReadPastEnd && error.code() != InOutError::kInvalidNumber)
            std::abort();
        outcome.error = error.code();
    } catch (const FloatOverflowError&) {
        outcome.error = -1;
    }
    // Any other exception escapes and libFuzzer reports it.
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
    return 0;
}
