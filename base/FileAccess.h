#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing the user's files. Paths are bytes as the file system holds them, never
// decoded text, so a folder named in Shift-JIS or with a stray 0xFF byte works like any other.
namespace tolvane {

// A file operation that failed: at which step, and the system's error number. Each caller turns
// it into the message its user sees.
class FileFailure : public std::runtime_error {
public:
    enum class Step { Create, Write, Read };

    FileFailure(Step step, int systemError);
    Step step() const noexcept { return step_; }
    int systemError() const noexcept { return systemError_; }

private:
    Step step_;
    int systemError_;
};

// Makes `bytes` the whole content of the file at `path`, all or nothing. The content goes to an
// unnamed (or hidden) file in the same folder, is synced to the disk, and only then replaces the
// directory entry at `path`: on any failure the earlier file stays byte for byte and nothing is
// left behind. A symbolic link at `path` is replaced, never followed; a folder, FIFO, socket or
// device there is left alone (Step::Create). Every write, sync and close is checked
// (Step::Write).
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Files written together, all or nothing each, made durable at once. Add writes each file to an
// unnamed (or hidden) file beside its final name, with the checks of WriteWholeFile; Commit
// syncs them all with one sync per file system, and only then gives each its final name. A
// batch destroyed before its Commit leaves nothing behind, and so does a process that ends
// before it (where the file system has unnamed files); a Commit that fails part-way leaves the
// files it placed (Placed()) and removes the others.
class FileBatch {
public:
    // A batch of `count` files, each added in its own slot.
    explicit FileBatch(std::size_t count);
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes the file of `slot`; files of different slots may be added from different threads
    // at once.
    void Add(std::size_t slot, const std::string& path, std::string_view bytes);
    // Places every file, in slot order. Every slot must hold its file.
    void Commit();
    // The names (without their folders) of the files in place, in slot order.
    const std::vector<std::string>& Placed() const { return placed_; }

private:
    struct Pending;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::vector<std::string> placed_;
};

// The first bytes of a regular file (a link to one is followed). Anything else, a FIFO or a
// device among them, is refused without blocking. Reads at most `limit` bytes; `complete` tells
// whether that was the whole file.
struct FileStart {
    std::string bytes;
    bool complete = false;
};
FileStart ReadFileStart(const std::string& path, std::size_t limit);

// Whether `path` names an existing file; a link is followed, so a dangling link names nothing.
bool FileExists(const std::string& path);

// The path as it can be shown in a message: valid UTF-8 as it stands, every other byte (and
// every control character) written as "\xNN", so nothing is dropped or misread.
std::string DisplayPath(std::string_view path);

// The running program's file, as the file system names it.
std::string ProgramFilePath();
// The folder part of `path`, with its trailing "/" ("" for a bare name).
std::string FolderOf(const std::string& path);

} // namespace tolvane
