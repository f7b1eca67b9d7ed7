#pragma once

#include "curve/ChartFrame.h"

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

class QTextStream;

namespace tolvane {

// Paths are bytes as the file system names them.
struct ChartRequest {
    QList<int> suns;
    std::int32_t coefficient = frame::kStartCoefficient;
    // A profile the user named, which must exist; when empty, the default profile of the
    // program in `programFolder` (beside it, or in the user's data folder), created when missing.
    std::string profilePath;
    std::string programFolder;
    std::string outputFolder;
    QByteArray format = "bmp";
    bool table = false;
    // A measured bore to draw over each chart and compare in its table; empty for none.
    std::string measuredPath;
    // One family chart of all `suns` instead of a chart per length, in `format` svg, pdf or
    // png (at `dpi`).
    bool family = false;
    int dpi = 150;
};

// Writes every chart of the request (and its table), and returns what the user is told on
// standard output (the comparison with a measured bore). Throws AppError.
QString RunChartRequest(const ChartRequest& request);

// The whole command: parses `arguments` (the program name first, each as the bytes the program
// was given), runs, and returns the exit status: 0 done, 1 an error (its message on `err`),
// 2 wrong usage (the usage on `err`).
int RunChartCommand(const QByteArrayList& arguments, const std::string& programFolder,
                    QTextStream& out, QTextStream& err);

} // namespace tolvane
