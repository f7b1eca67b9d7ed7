#pragma once

#include "ProfileFormat.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QTextStream;

namespace tolvane {

struct ChartRequest {
    QList<int> suns;
    std::int32_t coefficient = 25;
    QString profilePath;
    QString outputFolder;
    QByteArray format = "bmp";
    bool table = false;
};

// The chart exactly as the window shows it after choosing `sun` with `coefficient` from start-up.
QImage RenderChart(const Bore& bore, int sun, std::int32_t coefficient);

// Writes every chart of the request (and its table). Throws AppError.
void RunChartRequest(const ChartRequest& request);

// The whole command: parses `arguments` (the program name first), runs, and returns the exit
// status: 0 done, 1 an error (its message on `err`), 2 wrong usage (the usage on `err`).
int RunChartCommand(const QStringList& arguments, const QString& defaultProfile, QTextStream& out,
                    QTextStream& err);

} // namespace tolvane
