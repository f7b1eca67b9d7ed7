#include "export/ChartExport.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/ParallelFor.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

namespace tolvane {
namespace {

AppError WriteFailed() {
    return AppError("ストリームへの書き込みエラー");
}

AppError CannotCreate(const std::string& path) {
    return AppError("ファイル " + DisplayPath(path) + " を作成できません");
}

} // namespace

QString ChartFileName(int sun, const QString& suffix) {
    return QString::asprintf("%02d.", sun) + suffix;
}

QByteArray EncodeImage(const QImage& image, const QByteArray& format) {
    QByteArray bytes;
    EncodeImage(image, format, bytes);
    return bytes;
}

void EncodeImage(const QImage& image, const QByteArray& format, QByteArray& bytes) {
    bytes.resize(0);
    // Room for the whole file at once: growing step by step would copy it again and again.
    bytes.reserve(image.sizeInBytes() + 1024);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        throw WriteFailed();
}

void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format) {
    // Encoded whole in memory first, so that the file write is one checked step.
    SaveFileBytes(EncodeImage(image, format), path);
}

void SaveFileBytes(const QByteArray& bytes, const std::string& path) {
    SaveFilesTogether({{path, bytes}});
}

FilesSavedTogether::FilesSavedTogether(std::size_t count)
    : batch_(count)
    , paths_(count) {}

void FilesSavedTogether::Add(std::size_t slot, const std::string& path, QByteArrayView bytes) {
    paths_.at(slot) = path;
    try {
        batch_.Add(slot, path, std::string_view(bytes.data(), std::size_t(bytes.size())));
    } catch (const FileFailure& failure) {
        if (failure.step() == FileFailure::Step::Create)
            throw CannotCreate(path);
        throw WriteFailed();
    }
}

void FilesSavedTogether::Commit() {
    try {
        batch_.Commit();
    } catch (const FileFailure& failure) {
        const std::vector<std::string>& placed = batch_.Placed();
        // Files are placed in slot order: the one that failed is the first not placed.
        std::string message =
            failure.step() == FileFailure::Step::Create
                ? CannotCreate(paths_[std::min(placed.size(), paths_.size() - 1)]).what()
                : WriteFailed().what();
        if (!placed.empty()) {
            message += " (in place: ";
            for (std::size_t i = 0; i < placed.size(); ++i)
                message += (i ? ", " : "") + DisplayPath(placed[i]);
            message += ")";
        }
        throw AppError(message);
    }
}

void SaveFilesTogether(const std::vector<FileToSave>& files) {
    FilesSavedTogether saved(files.size());
    // The copies into the system's cache run on all cores.
    ParallelFor(files.size(), [&](std::size_t i) { saved.Add(i, files[i].path, files[i].bytes); });
    saved.Commit();
}

} // namespace tolvane
