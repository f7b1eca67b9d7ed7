#pragma once

#include "base/BatchFolder.h"
#include "base/FileWrite.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// `name` in `folder` as the user would write it: "18.bmp" in "" (the current folder),
// "charts/18.bmp" in "charts" or "charts/".
std::string PathIn(const std::string& folder, const std::string& name);

// Writes `bytes` to `path` (bytes, as the file system names it), replacing a file there without
// asking, all or nothing as WriteWholeFile does. Throws AppError naming `path`:
// "ファイル %s を作成できません" when the file cannot be created (a folder, FIFO or device stands
// there, or the folder may not be written), "ストリームへの書き込みエラー" when writing fails.
void SaveFileBytes(QByteArrayView bytes, const std::string& path);

// Several files written together into one folder, each all or nothing, made durable at once and
// only then given their names, in slot order (FileBatch); a folder that does not exist yet is
// made and appears whole with them (BatchFolder). The folder is locked from the start to the end,
// so a second batch into it waits for this one. Add writes one file and may run on several
// threads at once, each with its own slot; Commit places them all. Destroyed before its Commit,
// it leaves nothing behind. The same errors as SaveFileBytes, naming the file; when the failure
// comes after some files were placed, the message names them.
class FilesSavedTogether {
public:
    // `folder` as the user named it ("" the current folder); one file name per slot.
    FilesSavedTogether(const std::string& folder, std::vector<std::string> names);

    void Add(std::size_t slot, QByteArrayView bytes);
    void Commit();

    // Whether the folder holds an entry of the name of `slot` now; the lock keeps it so until
    // the Commit, as far as other writers take the lock.
    bool Holds(std::size_t slot) const;
    // The Commit gives only free names: a name taken since fails it with the create message.
    void KeepExisting() { batch_->KeepExisting(); }

    // For the tests: see FileBatch::SetNamingObserver.
    FileBatch& batch() { return *batch_; }

private:
    std::vector<std::string> names_;
    std::vector<std::string> paths_; // as the user would write them
    std::optional<BatchFolder> folder_;
    std::optional<FileBatch> batch_;
};

struct FileToSave {
    std::string name;
    QByteArray bytes;
};
// Writes the files together into `folder` as FilesSavedTogether does.
void SaveFilesTogether(const std::string& folder, const std::vector<FileToSave>& files);

} // namespace tolvane
