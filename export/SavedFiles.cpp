#include "export/SavedFiles.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/HeldSignals.h"
#include "base/ParallelFor.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace tolvane {
namespace {

std::string_view View(QByteArrayView bytes) {
    return {bytes.data(), std::size_t(bytes.size())};
}

} // namespace

std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

void SaveFileBytes(QByteArrayView bytes, const std::string& path) {
    try {
        WriteWholeFile(path, View(bytes));
    } catch (const FileFailure& failure) {
        throw WriteError(failure, path);
    }
}

FilesSavedTogether::FilesSavedTogether(const std::string& folder, std::vector<std::string> names)
    : names_(std::move(names)) {
    for (const std::string& name : names_)
        paths_.push_back(PathIn(folder, name));
    try {
        folder_.emplace(folder);
    } catch (const FileFailure& failure) {
        // A folder that can be neither opened nor made shows as its first file.
        throw WriteError(failure, paths_.empty() ? folder : paths_.front());
    }
    batch_.emplace(folder_->fd(), names_.size());
}

void FilesSavedTogether::Add(std::size_t slot, QByteArrayView bytes) {
    try {
        batch_->Add(slot, names_.at(slot), View(bytes));
    } catch (const FileFailure& failure) {
        throw WriteError(failure, paths_[slot]);
    }
}

bool FilesSavedTogether::Holds(std::size_t slot) const {
    struct stat entry {};
    return ::fstatat(folder_->fd(), names_.at(slot).c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}

void FilesSavedTogether::Commit() {
    // Held from the sync to the new folder's name: a signal never leaves a folder made for the
    // batch hidden, nor a batch named in part.
    const HeldSignals held;
    try {
        batch_->Commit();
    } catch (const FileFailure& failure) {
        const std::vector<std::string>& placed = batch_->Placed();
        // Files are placed in slot order: the one that failed is the first not placed.
        const AppError error =
            WriteError(failure, paths_[std::min(placed.size(), paths_.size() - 1)]);
        // Files named in a folder made for the batch go with it: none is in place.
        if (placed.empty() || folder_->IsNew())
            throw error;
        std::string inPlace;
        for (std::size_t i = 0; i < placed.size(); ++i)
            inPlace += (i ? ", " : "") + DisplayPath(placed[i]);
        AppError partial(Text("%1 (in place: %2)", error.text(), inPlace), error.path());
        partial.SetAfterPath(Text("%1 (in place: %2)", error.AfterPath(), inPlace));
        throw partial;
    }
    try {
        folder_->Publish();
    } catch (const FileFailure& failure) {
        throw WriteError(failure, paths_.front());
    }
}

void SaveFilesTogether(const std::string& folder, const std::vector<FileToSave>& files) {
    std::vector<std::string> names;
    for (const FileToSave& file : files)
        names.push_back(file.name);
    FilesSavedTogether saved(folder, names);
    // The copies into the system's cache run on all cores.
    ParallelFor(files.size(), [&](std::size_t i) { saved.Add(i, files[i].bytes); });
    saved.Commit();
}

} // namespace tolvane
