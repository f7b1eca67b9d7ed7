#include "base/AppError.h"

#include "base/DisplayPath.h"

#include <cerrno>

namespace tolvane {
namespace {

// The message of a numbered error that has no text of its own.
std::string NumberedMessage(int code) {
    return "I/O エラー (" + std::to_string(code) + ")";
}

} // namespace

InOutError::InOutError(int code)
    : AppError(InOutMessage(code))
    , code_(code) {}

InOutError::InOutError(int code, const std::string& message)
    : AppError(message)
    , code_(code) {}

FloatOverflowError::FloatOverflowError()
    : AppError("浮動小数点数のオーバーフロー") {}

std::string InOutMessage(int code) {
    switch (code) {
    case InOutError::kNoSuchFile:
        return "ファイルが見つかりません";
    case InOutError::kBadPath:
        return "不正なファイル名です";
    case InOutError::kTooManyOpenFiles:
        return "オープンしたファイルが多すぎます";
    case InOutError::kAccessDenied:
        return "ファイルへのアクセスが拒否されました";
    case InOutError::kReadPastEnd:
        return "ファイルの末尾以降を読み込みました";
    case InOutError::kInvalidNumber:
        return "入力値が数値ではありません";
    default:
        return NumberedMessage(code);
    }
}

std::string CannotCreateMessage(const std::string& shownPath) {
    return "ファイル " + shownPath + " を作成できません";
}

AppError CannotCreate(const std::string& path) {
    return AppError(CannotCreateMessage(DisplayPath(path)), path);
}

AppError WriteError(const FileFailure& failure, const std::string& path) {
    if (failure.step() == FileFailure::Step::Create)
        return CannotCreate(path);
    return AppError(kWriteErrorMessage, path);
}

InOutError InOutError::FromFailure(const FileFailure& failure, const std::string& path) {
    InOutError error = FromErrno(failure.systemError());
    error.SetPath(path);
    return error;
}

std::string ShownMessage(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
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
    default:
        return InOutError(systemError, NumberedMessage(systemError));
    }
}

} // namespace tolvane
