#include "base/FileWrite.h"

#include "base/Descriptor.h"
#include "base/HeldSignals.h"
#include "base/LockedFolder.h"
#include "base/ProgramPath.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tolvane {
namespace {

using Step = FileFailure::Step;

// Hidden names are random: a few tries find a free one, and a folder where none is free fails.
constexpr int kNameAttempts = 100;

[[noreturn]] void Fail(Step step, int systemError = errno) {
    throw FileFailure(step, systemError);
}

// A file that cannot be made in `folder`: the system says EPERM or EACCES for a folder that was
// removed while it was held open, which is told as the folder gone.
[[noreturn]] void FailToCreateIn(int folder) {
    const int error = errno;
    struct stat held {};
    if (::fstat(folder, &held) == 0 && held.st_nlink == 0)
        Fail(Step::Create, ENOENT);
    Fail(Step::Create, error);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only a regular file (or nothing, or a link, which is replaced) may be replaced by the new file.
// Returns the permission bits of a regular file there, which the new file takes over.
std::optional<mode_t> RequireReplaceable(int folder, const std::string& name) {
    struct stat entry {};
    if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            Fail(Step::Create);
        return std::nullopt;
    }
    if (S_ISDIR(entry.st_mode))
        Fail(Step::Create, EISDIR);
    if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        Fail(Step::Create, EEXIST);
    if (S_ISLNK(entry.st_mode))
        return std::nullopt;
    return entry.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

void WriteAllOrFail(int fd, std::string_view bytes) {
    if (!WriteAll(fd, bytes))
        Fail(Step::Write);
}

// Sets the disk to work on a written file at once, while the caller goes on; the file's sync
// waits for the rest. Where the file system cannot, that sync does all the work.
void StartWriteback(int fd) {
    if (::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) != 0 && errno != EINVAL &&
        errno != ENOSYS && errno != ESPIPE && errno != EOPNOTSUPP)
        Fail(Step::Write);
}

// The path by which the system names an open file, for linking an unnamed file into a folder.
std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Whether an unnamed file can be given a name later: only through /proc, which may be missing.
bool CanBeNamed(int fd) {
    struct stat byPath {};
    struct stat byDescriptor {};
    return ::stat(DescriptorPath(fd).c_str(), &byPath) == 0 && ::fstat(fd, &byDescriptor) == 0 &&
           byPath.st_dev == byDescriptor.st_dev && byPath.st_ino == byDescriptor.st_ino;
}

// Errors of moving the file into place that mean the disk, not the name, is at fault.
bool IsDiskError(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EIO;
}

} // namespace

// One file of a batch: written and open, unnamed (or under a hidden name) beside its final one.
struct FileBatch::Pending {
    Descriptor file;
    std::string name;
    std::string hidden;    // empty while the file has no name
    bool replaced = false; // the hidden name holds the file it replaced
    bool placed = false;
};

// Syncs the batch's files to the disk one after another on a thread of its own, each as soon as it
// is written: the disk works while the program makes the next file, and the Commit waits only for
// the last ones. (The sync of --all --table's 36 files took 15 ms less so.)
class FileBatch::BackgroundSync {
public:
    BackgroundSync()
        : thread_([this] { Run(); }) {}
    // Syncs what was given to it yet, then ends.
    ~BackgroundSync() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        work_.notify_all();
        thread_.join();
    }
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // The open file `fd`, written whole, to be synced; it stays open until the sync ends.
    void Push(int fd) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(fd);
        }
        work_.notify_one();
    }
    // Waits until every file given is synced: the first sync's error (errno), or 0.
    int Drain() {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
        return error_;
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            const int fd = queue_.front();
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            const int error = ::fdatasync(fd) == 0 ? 0 : errno;
            lock.lock();
            busy_ = false;
            if (error && !error_)
                error_ = error;
            if (queue_.empty())
                done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<int> queue_;
    bool busy_ = false;
    bool closing_ = false;
    int error_ = 0;
    std::thread thread_; // last: it starts once the rest is made
};

FileBatch::FileBatch(int folder, std::size_t count)
    : folder_(folder)
    , pending_(count)
    , sync_(std::make_unique<BackgroundSync>()) {}

// What a hidden name still holds goes: a file never placed, or the old file a placed one replaced.
FileBatch::~FileBatch() {
    sync_.reset();
    for (const auto& pending : pending_)
        if (pending && !pending->hidden.empty() && (!pending->placed || pending->replaced))
            ::unlinkat(folder_, pending->hidden.c_str(), 0);
}

// The content goes to an unnamed file, named only once every file of the batch is on the disk,
// so a process killed before then leaves nothing behind; where the file system has no unnamed
// files, to a hidden file, removed again on every error.
void FileBatch::Add(std::size_t slot, const std::string& name, std::string_view bytes) {
    auto pending = std::make_unique<Pending>();
    pending->name = name;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        Fail(Step::Create, EISDIR);
    const std::optional<mode_t> mode = RequireReplaceable(folder_, name);
    // A replaced file's permission bits, as an editor keeps them: a read-only chart stays so.
    const auto keepMode = [&](int fd) {
        if (mode && ::fchmod(fd, *mode) != 0)
            Fail(Step::Write);
    };

    pending->file.reset(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (pending->file.get() >= 0 && CanBeNamed(pending->file.get())) {
        WriteAllOrFail(pending->file.get(), bytes);
        keepMode(pending->file.get());
        StartWriteback(pending->file.get());
        const int fd = pending->file.get();
        pending_.at(slot) = std::move(pending);
        sync_->Push(fd);
        return;
    }
    if (pending->file.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        FailToCreateIn(folder_);

    for (int attempt = 0; pending->hidden.empty(); ++attempt) {
        if (attempt == kNameAttempts)
            Fail(Step::Create, EEXIST);
        const std::string hidden = HiddenName(name);
        pending->file.reset(::openat(folder_, hidden.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (pending->file.get() >= 0)
            pending->hidden = hidden;
        else if (errno != EEXIST)
            FailToCreateIn(folder_);
    }
    Pending& added = *pending;
    pending_.at(slot) = std::move(pending); // removed again by the destructor on an error
    WriteAllOrFail(added.file.get(), bytes);
    keepMode(added.file.get());
    StartWriteback(added.file.get());
    sync_->Push(added.file.get());
}

void FileBatch::Commit() {
    if (std::find(pending_.begin(), pending_.end(), nullptr) != pending_.end())
        throw std::logic_error("a file batch committed with an empty slot");
    // Every byte on the disk before any name changes, file by file, each synced as it was added.
    // (A sync of the whole file system would wait for every other program's writes too: with 400
    // MB of another's on the disk, 0.5 s against 0.1 s for the 36 files of --all --table.)
    if (const int error = sync_->Drain())
        Fail(Step::Write, error);

    // From the first hidden name to the last old file removed, Ctrl-C and the like wait: the
    // batch is named whole, or not at all, and nothing hidden stays.
    const HeldSignals held;
    for (const auto& pending : pending_) {
        // An unnamed file gets a hidden name first: a link never replaces a name, a rename does.
        for (int attempt = 0; pending->hidden.empty(); ++attempt) {
            if (attempt == kNameAttempts)
                Fail(Step::Create, EEXIST);
            const std::string hidden = HiddenName(pending->name);
            if (::linkat(AT_FDCWD, DescriptorPath(pending->file.get()).c_str(), folder_,
                         hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
                pending->hidden = hidden;
            else if (errno != EEXIST)
                Fail(IsDiskError(errno) ? Step::Write : Step::Create);
        }
        if (const int error = pending->file.CloseChecked())
            Fail(Step::Write, error);
        // Checked again right before the names change: rename would replace a FIFO or device
        // put there in the meantime.
        RequireReplaceable(folder_, pending->name);
    }
    // The names themselves, back to back. Each new file trades names with the file it replaces,
    // which keeps the hidden name until all are in place: a failure part-way trades them back,
    // and the disk frees the old files only after the naming.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending& pending = *pending_[i];
        if (const int error = Place(pending)) {
            TakeBack(i);
            Fail(IsDiskError(error) ? Step::Write : Step::Create, error);
        }
        pending.placed = true;
        placed_.push_back(pending.name);
        if (namingObserver_)
            namingObserver_(placed_.size());
    }
    // The new names must reach the disk too; then the old files go.
    if (::fsync(folder_) != 0 && errno != EINVAL)
        Fail(Step::Write);
    for (const auto& pending : pending_) {
        if (pending->replaced)
            ::unlinkat(folder_, pending->hidden.c_str(), 0);
        pending->replaced = false;
    }
}

// Gives the file its name: trades names with the file there, or takes the free name. Returns
// 0 or the error.
int FileBatch::Place(Pending& pending) {
    const char* hidden = pending.hidden.c_str();
    const char* name = pending.name.c_str();
    if (keepExisting_) {
        if (::renameat2(folder_, hidden, folder_, name, RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL)
            return errno;
        // A file system that cannot rename without replacing: a link never replaces a name.
        if (::linkat(folder_, hidden, folder_, name, 0) != 0)
            return errno;
        ::unlinkat(folder_, hidden, 0);
        return 0;
    }
    if (::renameat2(folder_, hidden, folder_, name, RENAME_EXCHANGE) == 0) {
        pending.replaced = true;
        // Something other than a file or link put there since the last look is traded back
        // at once: it is never removed as an old file.
        struct stat old {};
        if (::fstatat(folder_, hidden, &old, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode)))
            return 0;
        ::renameat2(folder_, hidden, folder_, name, RENAME_EXCHANGE);
        pending.replaced = false;
        return EEXIST;
    }
    // Nothing there to trade with, or a file system that cannot trade names.
    if (errno != ENOENT && errno != EINVAL)
        return errno;
    return ::renameat(folder_, hidden, folder_, name) == 0 ? 0 : errno;
}

// Puts the first `count` files back as they were before the naming began, as far as it can;
// what it cannot put back stays in place, and Placed() says so.
void FileBatch::TakeBack(std::size_t count) {
    while (count > 0) {
        Pending& pending = *pending_[--count];
        const bool back = pending.replaced ? ::renameat2(folder_, pending.hidden.c_str(), folder_,
                                                         pending.name.c_str(), RENAME_EXCHANGE) == 0
                                           : ::renameat(folder_, pending.name.c_str(), folder_,
                                                        pending.hidden.c_str()) == 0;
        if (!back)
            return;
        pending.replaced = false;
        pending.placed = false;
        placed_.pop_back();
    }
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const LockedFolder folder(FolderOf(path));
    FileBatch batch(folder.fd(), 1);
    batch.Add(0, NameOf(path), bytes);
    batch.Commit();
}

} // namespace tolvane
