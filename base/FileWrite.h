#pragma once

#include "base/FileFailure.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writing the user's files. Paths are bytes as the file system holds them, never decoded text, so
// a folder named in Shift-JIS or with a stray 0xFF byte works like any other.
namespace tolvane {

// Makes `bytes` the whole content of the file at `path`, all or nothing. The content goes to an
// unnamed (or hidden) file in the same folder, is synced to the disk, and only then replaces the
// directory entry at `path`: on any failure the earlier file stays byte for byte and nothing is
// left behind. The new file keeps the permission bits of the file it replaces. A symbolic link
// at `path` is replaced, never followed; a folder, FIFO, socket or device there is left alone
// (Step::Create). Every write, sync and close is checked (Step::Write). The folder is locked
// while the file is written (see LockedFolder).
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Files written together into one folder, all or nothing each, made durable at once, and named
// together. Add writes each file to an unnamed (or hidden) file in the folder, with the checks of
// WriteWholeFile, and a thread of the batch's own syncs each as soon as it is written, while the
// caller makes the next; Commit waits for the last sync, and only then gives them their names, all
// back to back while Ctrl-C, SIGTERM and SIGHUP are held (HeldSignals), so a signal never cuts the
// naming short. A batch destroyed before its Commit leaves nothing behind, and so does a process
// that ends before it (where the file system has unnamed files and /proc is mounted; elsewhere the
// hidden files stay until the next writer into the folder removes them). A Commit that fails
// part-way puts back the files it had already placed, as far as it can, and removes the others;
// Placed() names what it could not put back.
class FileBatch {
public:
    // A batch of `count` files, each added in its own slot, into the open folder `folder`, which
    // the caller holds (and locks) for the batch's life.
    FileBatch(int folder, std::size_t count);
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes the file `name` of `slot`; files of different slots may be added from different
    // threads at once.
    void Add(std::size_t slot, const std::string& name, std::string_view bytes);
    // Places every file, in slot order. Every slot must hold its file.
    void Commit();
    // The names of the files in place, in slot order.
    const std::vector<std::string>& Placed() const { return placed_; }
    // From now on a file is only ever given a free name: a name taken by then fails the Commit
    // (Step::Create, EEXIST) instead of being replaced.
    void KeepExisting() { keepExisting_ = true; }

    // Called after each name is given, with the number of files named so far: a seam for the
    // tests, which stop the process there.
    void SetNamingObserver(std::function<void(std::size_t)> observer) {
        namingObserver_ = std::move(observer);
    }

private:
    struct Pending;
    class BackgroundSync;
    int Place(Pending& pending);
    void TakeBack(std::size_t count);

    int folder_;
    std::vector<std::unique_ptr<Pending>> pending_;
    // After the files it syncs: it ends, and stops touching them, before they are closed.
    std::unique_ptr<BackgroundSync> sync_;
    std::vector<std::string> placed_;
    bool keepExisting_ = false;
    std::function<void(std::size_t)> namingObserver_;
};

} // namespace tolvane
