#include "export/ChartExport.h"

#include "base/AppError.h"
#include "base/FileAccess.h"

#include <QBuffer>
#include <QImageWriter>

namespace tolvane {
namespace {

AppError WriteFailed() {
    return AppError("ストリームへの書き込みエラー");
}

} // namespace

QString ChartFileName(int sun, const QString& suffix) {
    return QString::asprintf("%02d.", sun) + suffix;
}

void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format) {
    // Encoded whole in memory first, so that the file write is one checked step.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        throw WriteFailed();
    SaveFileBytes(bytes, path);
}

void SaveFileBytes(const QByteArray& bytes, const std::string& path) {
    try {
        WriteWholeFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const FileFailure& failure) {
        if (failure.step() == FileFailure::Step::Write)
            throw WriteFailed();
        throw AppError("ファイル " + DisplayPath(path) + " を作成できません");
    }
}

} // namespace tolvane
