#pragma once

#include "base/Descriptor.h"
#include "base/LockedFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// The folder a batch of files is written into, held for the whole batch. An existing folder is
// written in place and locked (LockedFolder). A folder that does not exist yet is made, with any
// missing folders above it, as a hidden folder beside its first missing part, while the folder
// that holds it is locked; Publish renames it into place once its files are named, so that it
// appears with all its files or not at all. Destroyed before Publish, the hidden folder goes.
class BatchFolder {
public:
    // "" is the current folder. Throws FileFailure (Step::Create) when the folder can be neither
    // opened nor made, Stopped when a held signal arrives while it waits for the lock.
    explicit BatchFolder(const std::string& path);
    ~BatchFolder();
    BatchFolder(const BatchFolder&) = delete;
    BatchFolder& operator=(const BatchFolder&) = delete;

    // The open folder to write the files into.
    int fd() const { return made_.empty() ? locked_->fd() : made_.back().get(); }
    // Whether the folder is made for the batch.
    bool IsNew() const { return !made_.empty(); }
    // Puts a folder that was made for the batch into place. Throws FileFailure. Its caller holds
    // the signals (HeldSignals) from the batch's naming to here, so that a signal never leaves a
    // named batch in a hidden folder.
    void Publish();

private:
    std::optional<LockedFolder> locked_; // the folder itself, or the one that will hold it
    std::string firstMissing_;           // in the locked folder: the name to publish
    std::string hidden_;                 // in the locked folder: where it is made
    std::vector<Descriptor> made_;       // the folders made, from the hidden one down
    bool published_ = false;
};

} // namespace tolvane
