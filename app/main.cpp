#include "app/ErrorReporting.h"
#include "app/fMain.h"
#include "base/ProgramPath.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>

namespace {

// Without a display the toolkit would abort with a long message; say it in one line instead.
bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("tolvane: no display to open the window on (DISPLAY is not set); run it on a "
                   "desktop or under xvfb-run\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Empty when the program cannot find its own file: start-up then says so.
    const std::string programPath = tolvane::ProgramFilePath(argv[0]);
    QApplication::setApplicationName(
        tolvane::ApplicationTitle(QFile::decodeName(programPath.c_str())));

    tolvane::TMain Main({programPath, tolvane::MessageBoxErrorBox()});
    Main.move(Main.screen()->availableGeometry().center() - Main.rect().center());
    Main.show();
    return QApplication::exec();
}
