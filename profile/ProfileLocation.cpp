#include "profile/ProfileLocation.h"

#include "base/AppError.h"
#include "base/FileRead.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace tolvane {

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/tolvane/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/tolvane/";
    return {};
}

std::string ProfilePath(const std::string& programFolder, const std::string& fileName) {
    const std::string besideProgram = programFolder + fileName;
    const std::string folder = programFolder.empty() ? "." : programFolder;
    bool useBesideProgram = true;
    try {
        useBesideProgram = FileExists(besideProgram) || ::access(folder.c_str(), W_OK) == 0;
    } catch (const FileFailure&) {
        // Whatever stands in the way shows when the profile is read there.
    }
    const std::string dataFolder = UserDataFolder();
    if (useBesideProgram || dataFolder.empty())
        return besideProgram;
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw InOutError::FromErrno(error.value());
    return dataFolder + fileName;
}

} // namespace tolvane
