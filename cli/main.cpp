#include "ChartCommand.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Draws into images only: no window, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tolvane::RunChartCommand(
        QCoreApplication::arguments(),
        QCoreApplication::applicationDirPath() + QStringLiteral("/18sun.txt"), out, err);
}
