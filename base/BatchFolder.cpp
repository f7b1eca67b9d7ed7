#include "base/BatchFolder.h"

#include "base/FileFailure.h"
#include "base/HeldSignals.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

using Step = FileFailure::Step;

// How often a batch looks again for a folder that another program made or removed while this
// batch waited for the lock, before it gives up.
constexpr int kMaxLooks = 100;

// The folders of `path`, without the "." parts, which name the folder they stand in.
std::vector<std::string> PartsOf(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start && path.compare(start, slash - start, ".") != 0)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string Joined(const std::string& path, const std::vector<std::string>& parts,
                   std::size_t count) {
    std::string joined = !path.empty() && path.front() == '/' ? "/" : "";
    for (std::size_t i = 0; i < count; ++i)
        joined += parts[i] + "/";
    return joined;
}

// The number of leading parts of `path` that name existing folders (links to folders count).
// Throws when a part stands in the way: a file, a dangling link.
std::size_t ExistingParts(const std::string& path, const std::vector<std::string>& parts) {
    for (std::size_t count = 0; count < parts.size(); ++count) {
        std::string prefix = Joined(path, parts, count + 1);
        struct stat info {};
        if (::stat(prefix.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                throw FileFailure(Step::Create, ENOTDIR);
            continue;
        }
        if (errno != ENOENT)
            throw FileFailure(Step::Create, errno);
        // Without its trailing "/", so that a link that leads nowhere is seen as the link.
        prefix.pop_back();
        if (::lstat(prefix.c_str(), &info) == 0)
            throw FileFailure(Step::Create, EEXIST);
        return count;
    }
    return parts.size();
}

// Makes a hidden folder for `name` in `folder` and returns its name. Names are random; a few
// tries find a free one.
std::string MakeHiddenFolder(int folder, const std::string& name) {
    for (int attempt = 0; attempt < kMaxLooks; ++attempt) {
        std::string hidden = HiddenName(name);
        if (::mkdirat(folder, hidden.c_str(), 0777) == 0)
            return hidden;
        if (errno != EEXIST)
            throw FileFailure(Step::Create, errno);
    }
    throw FileFailure(Step::Create, EEXIST);
}

} // namespace

BatchFolder::BatchFolder(const std::string& path) {
    const std::vector<std::string> parts = PartsOf(path);
    for (int look = 1;; ++look) {
        StopIfRequested();
        const std::size_t existing = ExistingParts(path, parts);
        if (existing == parts.size()) {
            locked_.emplace(path);
            return;
        }
        // ".." below a missing folder would lead out of the hidden one.
        for (std::size_t i = existing; i < parts.size(); ++i)
            if (parts[i] == "..")
                throw FileFailure(Step::Create, ENOENT);
        locked_.emplace(Joined(path, parts, existing));
        struct stat info {};
        if (::fstatat(locked_->fd(), parts[existing].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            // Made by someone else while this batch waited for the lock: look again, a few
            // times; a folder that keeps changing under the batch is not written.
            locked_.reset();
            if (look == kMaxLooks)
                throw FileFailure(Step::Create, EEXIST);
            continue;
        }
        firstMissing_ = parts[existing];
        hidden_ = MakeHiddenFolder(locked_->fd(), firstMissing_);
        try {
            made_.emplace_back(::openat(locked_->fd(), hidden_.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            for (std::size_t i = existing + 1; i < parts.size() && made_.back().get() >= 0; ++i) {
                const int above = made_.back().get();
                if (::mkdirat(above, parts[i].c_str(), 0777) != 0)
                    throw FileFailure(Step::Create, errno);
                made_.emplace_back(::openat(above, parts[i].c_str(),
                                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            }
            if (made_.back().get() < 0)
                throw FileFailure(Step::Create, errno);
        } catch (...) {
            // No destructor runs for an object whose constructor failed.
            RemoveTree(locked_->fd(), hidden_);
            throw;
        }
        return;
    }
}

BatchFolder::~BatchFolder() {
    if (!hidden_.empty() && !published_)
        RemoveTree(locked_->fd(), hidden_);
}

void BatchFolder::Publish() {
    if (made_.empty() || published_)
        return;
    // The made folders' entries reach the disk before the whole appears under its name.
    for (const Descriptor& folder : made_)
        if (::fsync(folder.get()) != 0 && errno != EINVAL)
            throw FileFailure(Step::Write, errno);
    const int holder = locked_->fd();
    // Never over anything put there meanwhile by another program.
    if (::renameat2(holder, hidden_.c_str(), holder, firstMissing_.c_str(), RENAME_NOREPLACE) !=
        0) {
        if (errno != EINVAL)
            throw FileFailure(Step::Create, errno);
        struct stat info {};
        if (::fstatat(holder, firstMissing_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            throw FileFailure(Step::Create, EEXIST);
        if (::renameat(holder, hidden_.c_str(), holder, firstMissing_.c_str()) != 0)
            throw FileFailure(Step::Create, errno);
    }
    published_ = true;
    if (::fsync(holder) != 0 && errno != EINVAL)
        throw FileFailure(Step::Write, errno);
}

} // namespace tolvane
