#include "export/ChartExport.h"

#include "base/AppError.h"
#include "base/FileAccess.h"
#include "base/ParallelFor.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

namespace tolvane {
namespace {

AppError WriteFailed() {
    return AppError("ストリームへの書き込みエラー");
}

} // namespace

QString ChartFileName(int sun, const QString& suffix) {
    return QString::asprintf("%02d.", sun) + suffix;
}

QByteArray EncodeImage(const QImage& image, const QByteArray& format) {
    QByteArray bytes;
    // Room for the whole file at once: growing step by step would copy it again and again.
    bytes.reserve(image.sizeInBytes() + 1024);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        throw WriteFailed();
    return bytes;
}

void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format) {
    // Encoded whole in memory first, so that the file write is one checked step.
    SaveFileBytes(EncodeImage(image, format), path);
}

void SaveFileBytes(const QByteArray& bytes, const std::string& path) {
    SaveFilesTogether({{path, bytes}});
}

void SaveFilesTogether(const std::vector<FileToSave>& files) {
    FileBatch batch(files.size());
    std::vector<char> added(files.size(), false);
    try {
        // The copies into the system's cache run on all cores.
        ParallelFor(files.size(), [&](std::size_t i) {
            batch.Add(
                i, files[i].path,
                std::string_view(files[i].bytes.constData(), std::size_t(files[i].bytes.size())));
            added[i] = true;
        });
        batch.Commit();
    } catch (const FileFailure& failure) {
        std::string message = WriteFailed().what();
        if (failure.step() == FileFailure::Step::Create) {
            // While adding, the first file not added failed; while committing, files are
            // placed in order, so the first one not placed.
            const auto notAdded = std::find(added.begin(), added.end(), false);
            const std::size_t failed = notAdded != added.end()
                                           ? std::size_t(notAdded - added.begin())
                                           : std::min(batch.Placed().size(), files.size() - 1);
            message = "ファイル " + DisplayPath(files[failed].path) + " を作成できません";
        }
        if (!batch.Placed().empty()) {
            message += " (in place: ";
            for (std::size_t i = 0; i < batch.Placed().size(); ++i)
                message += (i ? ", " : "") + DisplayPath(batch.Placed()[i]);
            message += ")";
        }
        throw AppError(message);
    }
}

} // namespace tolvane
