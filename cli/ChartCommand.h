#pragma once

#include "cli/ChartOptions.h"
#include "export/ChartRun.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <string>

class QTextStream;

namespace tolvane {

// The whole command: parses `arguments` (the program name first, each as the bytes the program
// was given), runs, and returns the exit status: 0 done, 1 an error (its message on `err`,
// after the path of the file it is about), 2 wrong usage (the usage on `err`). Ctrl-C, SIGTERM
// and SIGHUP are held while it writes, and act once it is done, or once it has stopped cleanly.
int RunChartCommand(const QByteArrayList& arguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err);

} // namespace tolvane
