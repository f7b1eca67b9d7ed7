#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// How many pages a PDF holds: its page objects.
inline int PdfPages(const QByteArray& pdf) {
    return int(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}
