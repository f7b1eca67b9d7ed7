#pragma once

#include "cli/ChartCommand.h"
#include "tests/RunProgram.h"

#include <QFile>
#include <QTextStream>

// tolvane-chart's command line as the tests give it: the program name, then each argument as
// UTF-8 bytes.
inline QByteArrayList CommandLine(const QStringList& arguments) {
    QByteArrayList bytes{"tolvane-chart"};
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    return bytes;
}

// The command with its arguments, run in this process as if the program lay in `programFolder`.
inline CommandResult Run(const QStringList& arguments, const QString& programFolder) {
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = tolvane::RunChartCommand(
        CommandLine(arguments), QFile::encodeName(programFolder).toStdString(), out, err);
    return result;
}

// `arguments` with each file name ending in .csv made a path in `folder`.
inline QStringList PathsInFolder(QStringList arguments, const TempFolder& folder) {
    for (QString& argument : arguments)
        if (argument.endsWith(QLatin1String(".csv")))
            argument = folder.path(argument);
    return arguments;
}

// A CSV file as rows of cells, the header row first.
inline QList<QByteArrayList> ParseCsv(const QByteArray& csv) {
    QList<QByteArrayList> rows;
    for (const QByteArray& line : csv.split('\n'))
        if (!line.isEmpty())
            rows << line.split(',');
    return rows;
}
