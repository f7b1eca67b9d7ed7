#pragma once

#include "base/FileFailure.h"
#include "base/Text.h"

#include <stdexcept>
#include <string>

namespace tolvane {

// An error shown to the user: its Text (what() says it in English). An error about a file or
// folder also carries its path as the user named it (bytes), which the command line puts before
// the message; the window shows the message alone.
class AppError : public std::runtime_error {
public:
    explicit AppError(Text text, std::string path = {})
        : std::runtime_error(text.English())
        , text_(std::move(text))
        , path_(std::move(path)) {}

    // An error about no file, which AboutFile leaves so: a decision refused, say.
    static AppError AboutNoFile(Text text) {
        AppError error(std::move(text));
        error.aboutNoFile_ = true;
        return error;
    }

    const Text& text() const noexcept { return text_; }
    const std::string& path() const noexcept { return path_; }
    // What the error says where its path is shown before it (the command line, the workbench):
    // the text with the system's reason, and without the path said again; the text itself
    // unless one was given.
    const Text& AfterPath() const noexcept { return afterPath_.Empty() ? text_ : afterPath_; }
    void SetAfterPath(Text text) { afterPath_ = std::move(text); }
    // Names the file or folder the error is about, unless it names one already or none.
    void SetPath(const std::string& path) {
        if (path_.empty() && !aboutNoFile_)
            path_ = path;
    }

private:
    Text text_;
    Text afterPath_;
    std::string path_;
    bool aboutNoFile_ = false;
};

// Runs `work` and returns what it returns; an AppError it throws goes on naming `path`, unless it
// names a file already.
template <typename Work> decltype(auto) AboutFile(const std::string& path, Work&& work) {
    try {
        return work();
    } catch (AppError& error) {
        error.SetPath(path);
        throw;
    }
}

// A numbered input/output error; the code selects the message the user sees.
class InOutError : public AppError {
public:
    explicit InOutError(int code);
    // Known meanings (no such file, bad path, …) take their own code; any other system error is
    // shown as "I/O エラー (n)" with the system's own number.
    static InOutError FromErrno(int systemError);
    // The error of a file that could not be read (or found), naming `path` when given.
    static InOutError FromFailure(const FileFailure& failure, const std::string& path = {});
    int code() const noexcept { return code_; }

    static constexpr int kNoSuchFile = 2;
    static constexpr int kBadPath = 3;
    static constexpr int kTooManyOpenFiles = 4;
    static constexpr int kAccessDenied = 5;
    static constexpr int kNotRegularFile = 1; // a FIFO, a device or a socket
    static constexpr int kReadPastEnd = 100;
    static constexpr int kInvalidNumber = 106;

private:
    InOutError(int code, Text text);
    int code_;
};

class FloatOverflowError : public AppError {
public:
    FloatOverflowError();
};

Text InOutMessage(int code);

// A file could not be written to the end (or synced, or closed).
Text WriteErrorText();
// Why a file could not be made or written, as the system said it (errno): "the disk is full",
// "the file system is read-only", …; empty for 0.
Text SystemReason(int systemError);
// A file could not be created: its folder may not be written, or something else stands there.
// `shownPath` as DisplayPath shows it.
Text CannotCreateText(const std::string& shownPath);

// The error of a file at `path` that could not be written: "cannot create the file %1" when it
// could not be created, "stream write error" when writing, syncing or closing it failed; after
// its path, with the system's reason ("cannot create the file: the file system is read-only").
AppError WriteError(const FileFailure& failure, const std::string& path);
// "cannot create the file %1" for `path`.
AppError CannotCreate(const std::string& path);

// The message as the user is shown it: "." added when its last byte sorts after ".", so a
// message ending in a Japanese character or a letter gets one and one ending in ")" does not.
std::string ShownMessage(std::string message);

} // namespace tolvane
