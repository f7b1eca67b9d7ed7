#pragma once

#include "base/FileFailure.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writing the user's files. Paths are bytes as the file system holds them, never
// decoded text, so a folder named in Shift-JIS or with a stray 0xFF byte works like any other.
namespace tolvane {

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

} // namespace tolvane
