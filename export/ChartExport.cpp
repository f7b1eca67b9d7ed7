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

AppError WriteFailed() { return AppError("ストリームへの書き込みエラー"); }

} // namespace

QString ChartFileName(int sun, const QString& suffix) {
    return QString::asprintf("%02d.", sun) + suffix;
}

void SaveChartImage(const QImage& image, const QString& path, const QByteArray& format) {
    // A folder standing where the file should go cannot be replaced by a file.
    if (QFileInfo(path).isDir())
        throw CannotCreate(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotCreate(path);
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        throw WriteFailed();
    }
    if (!file.commit())
        throw WriteFailed();
}

} // namespace tolvane
