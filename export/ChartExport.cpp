#include "ChartExport.h"

#include "AppError.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace tolvane {
namespace {

AppError CannotCreate(const QString& path) {
    return AppError("ファイル " + path.toStdString() + " を作成できません");
}

AppError WriteFailed() {
    return AppError("ストリームへの書き込みエラー");
}

// Runs `write` on a temporary file beside `path` and moves it into place when it succeeded.
template <typename Write> void SaveFile(const QString& path, Write write) {
    // A folder standing where the file should go cannot be replaced by a file.
    if (QFileInfo(path).isDir())
        throw CannotCreate(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotCreate(path);
    if (!write(file)) {
        file.cancelWriting();
        throw WriteFailed();
    }
    if (!file.commit())
        throw WriteFailed();
}

} // namespace

QString ChartFileName(int sun, const QString& suffix) {
    return QString::asprintf("%02d.", sun) + suffix;
}

void SaveChartImage(const QImage& image, const QString& path, const QByteArray& format) {
    SaveFile(path, [&](QSaveFile& file) { return QImageWriter(&file, format).write(image); });
}

void SaveFileBytes(const QByteArray& bytes, const QString& path) {
    SaveFile(path, [&](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

} // namespace tolvane
