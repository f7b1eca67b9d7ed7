#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

// A fresh folder per test, with helpers for the files the program reads and writes there.
class TempFolder {
public:
    TempFolder() { QVERIFY(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    std::string stdPath(const QString& name) const { return path(name).toStdString(); }
    QString folder() const { return dir_.path() + '/'; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir dir_;
};
