#pragma once

#include <QImage>
#include <QString>

namespace tolvane {

// "18.bmp" for 18 sun: the file name of a saved chart, without a folder.
QString ChartFileName(int sun, const QString& suffix = QStringLiteral("bmp"));

// Writes the image as an uncompressed BMP (or any format Qt writes, by `format`) to `path`,
// replacing a file there without asking. The file is written beside its final name and moved
// into place only when complete, so a failed save leaves no partial file and an earlier file of
// that name intact. Throws AppError: "ファイル %s を作成できません" when the file cannot be
// created, "ストリームへの書き込みエラー" when writing fails.
void SaveChartImage(const QImage& image, const QString& path, const QByteArray& format = "bmp");

// Writes `bytes` to `path` the same way, with the same errors.
void SaveFileBytes(const QByteArray& bytes, const QString& path);

} // namespace tolvane
