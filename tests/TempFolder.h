#pragma once

#include "base/DisplayPath.h"
#include "tests/Require.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <string>

#include <dirent.h>

// A fresh folder per test, with helpers for the files the program reads and writes there.
class TempFolder {
public:
    TempFolder() { Require(dir_.isValid(), "no temporary folder"); }
    // Removed by bytes: Qt cannot name entries whose names are not UTF-8.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(dir_.path()).toStdString(), ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }
    std::string stdPath(const QString& name) const { return path(name).toStdString(); }
    QString folder() const { return dir_.path() + '/'; }
    std::string stdFolder() const { return stdPath(QString()) + '/'; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                    file.flush(),
                "cannot write a file of the test");
    }
    // By bytes, for names that are not UTF-8.
    void writeRaw(const std::string& name, const QByteArray& bytes) const {
        FILE* file = fopen((stdFolder() + name).c_str(), "wb");
        Require(file, "cannot create a file of the test");
        const bool written =
            fwrite(bytes.constData(), 1, bytes.size(), file) == size_t(bytes.size());
        Require(fclose(file) == 0 && written, "cannot write a file of the test");
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    // Every name in the folder, hidden ones included, sorted; bytes that are not UTF-8 show as
    // "\xNN", so no name is missed.
    QStringList entries() const { return EntriesOf(dir_.path()); }
    static QStringList EntriesOf(const QString& path) {
        QStringList names;
        DIR* folder = opendir(QFile::encodeName(path).constData());
        if (!folder)
            return {QStringLiteral("(unreadable)")};
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names << QString::fromStdString(tolvane::DisplayPath(name));
        }
        closedir(folder);
        names.sort();
        return names;
    }

private:
    QTemporaryDir dir_;
};

// The process's current folder is `folder` for as long as the object lives; saved charts go
// there.
class InFolder {
public:
    explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous_ = QDir::currentPath();
};
