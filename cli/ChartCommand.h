#pragma once

#include "cli/ChartOptions.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <string>

class QTextStream;

namespace tolvane {

// What a run tells the user: on standard output the comparison with a measured bore or where a
// made profile went; on standard error, as warnings, what in the gauge file looks wrong.
struct ChartReport {
    QString summary;
    QStringList warnings; // each "FILE: …"
};

// Writes every chart of the request (and its table), and returns what the user is told. Throws
// AppError, or Stopped when Ctrl-C, SIGTERM or SIGHUP arrived while signals were held.
ChartReport RunChartRequest(const ChartRequest& request);

// The whole command: parses `arguments` (the program name first, each as the bytes the program
// was given), runs, and returns the exit status: 0 done, 1 an error (its message on `err`,
// after the path of the file it is about), 2 wrong usage (the usage on `err`). Ctrl-C, SIGTERM
// and SIGHUP are held while it writes, and act once it is done, or once it has stopped cleanly.
int RunChartCommand(const QByteArrayList& arguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err);

} // namespace tolvane
