#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

namespace tolvane {

// "18.bmp" for 18 sun: the file name of a saved chart, without a folder; with a `kind`, the
// name of another file of that length ("18-sheet.pdf").
QString ChartFileName(int sun, const QString& suffix = QStringLiteral("bmp"),
                      const QString& kind = {});

// Writes the image as an uncompressed BMP (or any format Qt writes, by `format`), in the fewest
// bits per pixel that hold its colours exactly (InFewestBits), to `path`
// (bytes, as the file system names it), all or nothing, with the errors of SaveFileBytes.
void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format = "bmp");

// The image encoded as the file would hold it. Throws AppError "ストリームへの書き込みエラー" when
// it cannot be encoded.
QByteArray EncodeImage(const QImage& image, const QByteArray& format = "bmp");
// The same into `bytes`, whose memory is reused when it is large enough already.
void EncodeImage(const QImage& image, const QByteArray& format, QByteArray& bytes);

} // namespace tolvane
