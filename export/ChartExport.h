#pragma once

#include "base/FileWrite.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace tolvane {

// "18.bmp" for 18 sun: the file name of a saved chart, without a folder.
QString ChartFileName(int sun, const QString& suffix = QStringLiteral("bmp"));

// Writes the image as an uncompressed BMP (or any format Qt writes, by `format`) to `path`
// (bytes, as the file system names it), replacing a file there without asking. The save is all
// or nothing: it succeeds only when every byte is on the disk, and a failed save leaves no
// partial file and an earlier file of that name intact. A link at `path` is replaced, never
// followed. Throws AppError: "ファイル %s を作成できません" when the file cannot be created
// (a folder, FIFO or device stands there, or the folder may not be written),
// "ストリームへの書き込みエラー" when writing fails.
void SaveChartImage(const QImage& image, const std::string& path, const QByteArray& format = "bmp");

// Writes `bytes` to `path` the same way, with the same errors.
void SaveFileBytes(const QByteArray& bytes, const std::string& path);

// The image encoded as the file would hold it. Throws AppError "ストリームへの書き込みエラー" when
// it cannot be encoded.
QByteArray EncodeImage(const QImage& image, const QByteArray& format = "bmp");
// The same into `bytes`, whose memory is reused when it is large enough already.
void EncodeImage(const QImage& image, const QByteArray& format, QByteArray& bytes);

// Several files written together, each all or nothing, made durable at once and only then given
// their names, in slot order. Add writes one file, and may run on several threads at once, each
// with its own slot; Commit places them all. Destroyed before its Commit, it leaves nothing
// behind. The same errors as SaveFileBytes; when the failure comes after some files were placed,
// the message names them.
class FilesSavedTogether {
public:
    explicit FilesSavedTogether(std::size_t count);

    void Add(std::size_t slot, const std::string& path, QByteArrayView bytes);
    void Commit();

private:
    FileBatch batch_;
    std::vector<std::string> paths_;
};

struct FileToSave {
    std::string path;
    QByteArray bytes;
};
// Writes the files together as FilesSavedTogether does.
void SaveFilesTogether(const std::vector<FileToSave>& files);

} // namespace tolvane
