#include "base/AppError.h"

#include "base/DisplayPath.h"

#include <cerrno>

#include <sys/stat.h>

namespace tolvane {

InOutError::InOutError(int code)
    : AppError(InOutMessage(code))
    , code_(code) {}

InOutError::InOutError(int code, Text text)
    : AppError(std::move(text))
    , code_(code) {}

FloatOverflowError::FloatOverflowError()
    : AppError(Text("floating-point overflow")) {}

Text InOutMessage(int code) {
    switch (code) {
    case InOutError::kNoSuchFile:
        return Text("file not found");
    case InOutError::kBadPath:
        return Text("invalid file name");
    case InOutError::kTooManyOpenFiles:
        return Text("too many open files");
    case InOutError::kAccessDenied:
        return Text("access denied");
    case InOutError::kNotRegularFile:
        return Text("a FIFO, a device or a socket, not a regular file");
    case InOutError::kReadPastEnd:
        return Text("read past the end of the file");
    case InOutError::kInvalidNumber:
        return Text("not a number");
    default:
        return Text("I/O error (%1)", code);
    }
}

Text WriteErrorText() {
    return Text("stream write error");
}

Text CannotCreateText(const std::string& shownPath) {
    return Text("cannot create the file %1", shownPath);
}

Text SystemReason(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Text("the disk is full");
    case EROFS:
        return Text("the file system is read-only");
    case EACCES:
    case EPERM:
        return Text("the folder may not be written");
    case EISDIR:
        return Text("a folder stands in its place");
    case EEXIST:
        return Text("a file of that name was made meanwhile");
    case ENOENT:
        return Text("its folder is no longer there");
    case ENOTDIR:
        return Text("a part of its path is not a folder");
    case ELOOP:
        return Text("a link stands in its place");
    case ENAMETOOLONG:
        return Text("its name is too long");
    case EMFILE:
    case ENFILE:
        return Text("too many open files");
    case EIO:
        return Text("the disk reported an input/output error");
    case 0:
        return Text();
    default:
        return Text("system error %1", systemError);
    }
}

namespace {

// Why a file could not be made where something already stands (EEXIST): what stands there, when
// it is no file the program could have made meanwhile.
Text WhatStandsThere(const std::string& path) {
    struct stat here {};
    if (::lstat(path.c_str(), &here) == 0) {
        if (S_ISFIFO(here.st_mode) || S_ISCHR(here.st_mode) || S_ISBLK(here.st_mode) ||
            S_ISSOCK(here.st_mode))
            return Text("a FIFO, a device or a socket stands in its place");
        struct stat target {};
        if (S_ISLNK(here.st_mode) && ::stat(path.c_str(), &target) != 0)
            return Text("a link that leads nowhere stands in its place");
    }
    // A folder on its way that is a link to nothing: the folders could not be made through it.
    for (std::size_t slash = path.find_last_of('/'); slash != std::string::npos && slash > 0;
         slash = path.find_last_of('/', slash - 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat link {};
        struct stat target {};
        if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
            ::stat(folder.c_str(), &target) != 0)
            return Text("its folder %1 is a link that leads nowhere", DisplayPath(folder));
    }
    return SystemReason(EEXIST);
}

} // namespace

AppError CannotCreate(const std::string& path) {
    return AppError(CannotCreateText(DisplayPath(path)), path);
}

AppError WriteError(const FileFailure& failure, const std::string& path) {
    const Text reason = failure.systemError() == EEXIST ? WhatStandsThere(path)
                                                        : SystemReason(failure.systemError());
    if (failure.step() == FileFailure::Step::Create) {
        AppError error = CannotCreate(path);
        error.SetAfterPath(reason.Empty() ? Text("cannot create the file")
                                          : Text("cannot create the file: %1", reason));
        return error;
    }
    AppError error(WriteErrorText(), path);
    if (!reason.Empty())
        error.SetAfterPath(Text("%1: %2", WriteErrorText(), reason));
    return error;
}

InOutError InOutError::FromFailure(const FileFailure& failure, const std::string& path) {
    InOutError error = FromErrno(failure.systemError());
    // The system's own word for a folder in a file's place is "access denied", which misleads.
    if (failure.systemError() == EISDIR)
        error.SetAfterPath(Text("a folder, not a file"));
    error.SetPath(path);
    return error;
}

std::string ShownMessage(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.' &&
        message.back() != '?')
        message += '.';
    return message;
}

InOutError InOutError::FromErrno(int systemError) {
    switch (systemError) {
    case ENOENT:
        return InOutError(kNoSuchFile);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return InOutError(kBadPath);
    case EMFILE:
    case ENFILE:
        return InOutError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return InOutError(kAccessDenied);
    case ENODEV:
        return InOutError(kNotRegularFile);
    default:
        return InOutError(systemError, Text("I/O error (%1)", systemError));
    }
}

} // namespace tolvane
