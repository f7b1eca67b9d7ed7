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
    // Qt takes its own options out of the arguments; what is left is the program's.
    QApplication app(argc, argv);
    if (argc > 2) {
        std::fputs("usage: tolvane [PROFILE]\n", stderr);
        return 2;
    }
    // Empty when the program cannot find its own file: start-up then says so.
    const std::string programPath = tolvane::ProgramFilePath(argv[0]);
    QApplication::setApplicationName(
        tolvane::ApplicationTitle(QFile::decodeName(programPath.c_str())));

    // A profile given on the command line (as the menu entry passes a file opened with it),
    // as bytes.
    tolvane::TMain Main({programPath, tolvane::MessageBoxErrorBox(), argc == 2 ? argv[1] : ""});
    Main.move(Main.screen()->availableGeometry().center() - Main.rect().center());
    Main.show();
    return QApplication::exec();
}
