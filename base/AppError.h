#pragma once

#include <stdexcept>
#include <string>

namespace tolvane {

// An error shown to the user: what() is the text of the error box, in UTF-8.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A numbered input/output error; the code selects the message the user sees.
class InOutError : public AppError {
public:
    explicit InOutError(int code);
    // Known meanings (no such file, bad path, …) take their own code; any other system error is
    // shown as "I/O エラー (n)" with the system's own number.
    static InOutError FromErrno(int systemError);
    int code() const noexcept { return code_; }

    static constexpr int kNoSuchFile = 2;
    static constexpr int kBadPath = 3;
    static constexpr int kTooManyOpenFiles = 4;
    static constexpr int kAccessDenied = 5;
    static constexpr int kReadPastEnd = 100;
    static constexpr int kInvalidNumber = 106;

private:
    InOutError(int code, const std::string& message);
    int code_;
};

class FloatOverflowError : public AppError {
public:
    FloatOverflowError();
};

std::string InOutMessage(int code);

// The message as the user is shown it: "." added when its last byte sorts after ".", so a
// message ending in a Japanese character gets one and one ending in ")" does not.
std::string ShownMessage(std::string message);

} // namespace tolvane
