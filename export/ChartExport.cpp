#include "export/ChartExport.h"

#include "base/AppError.h"
#include "export/FewestBits.h"
#include "export/SavedFiles.h"

#include <QBuffer>
#include <QImageWriter>

namespace tolvane {

QString ChartFileName(int sun, const QString& suffix, const QString& kind) {
    return QString::asprintf("%02d", sun) + (kind.isEmpty() ? QString() : QLatin1Char('-') + kind) +
           QLatin1Char('.') + suffix;
}

QByteArray EncodeImage(const QImage& image, const QByteArray& format) {
    QByteArray bytes;
    EncodeImage(image, format, bytes);
    return bytes;
}

void EncodeImage(const QImage& image, const QByteArray& format, QByteArray& bytes) {
    bytes.resize(0);
    // Room for the whole file at once: growing step by step would copy it again and again.
    const QImage exact = InFewestBits(image);
    bytes.reserve(exact.sizeInBytes() + 2048);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(exact))
        throw AppError(WriteErrorText());
}

void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format) {
    // Encoded whole in memory first, so that the file write is one checked step.
    SaveFileBytes(EncodeImage(image, format), path);
}

} // namespace tolvane
