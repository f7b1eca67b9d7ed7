#include "profile/ProfileFile.h"

#include "base/AppError.h"
#include "base/FileRead.h"
#include "base/FileWrite.h"

namespace tolvane {

Bore ReadProfile(const std::string& path, std::size_t limit) {
    FileStart start;
    try {
        start = ReadFileStart(path, limit);
    } catch (const FileFailure& failure) {
        throw InOutError::FromFailure(failure);
    }
    return BoreFromProfile(ParseProfile(start.bytes, start.complete));
}

Bore ReadOrCreateProfile(const std::string& path) {
    try {
        if (!FileExists(path))
            WriteWholeFile(path, FormatProfile(DefaultProfile()));
    } catch (const FileFailure& failure) {
        throw InOutError::FromFailure(failure);
    }
    return ReadProfile(path);
}

} // namespace tolvane
