#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace tolvane {

struct Options;

// The options of tolvane-chart in groups, as --help and the man page give them: each group a
// title and its options, every option of the table in one group.
struct OptionGroup {
    QString title;
    QList<QCommandLineOption> options;
};
QList<OptionGroup> OptionGroups(const Options& o);

// --help: what the program does, how it is called, and the options by group, each with its
// value and what it does, wrapped to 80 columns.
QString ChartUsage();

} // namespace tolvane
