#include "app/ErrorReporting.h"
#include "app/fMain.h"
#include "base/FileFailure.h"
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

// The program file as the file system names it, so that a folder whose name is not UTF-8 still
// finds the profile beside the program.
std::string ProgramPath() {
    try {
        return tolvane::ProgramFilePath();
    } catch (const tolvane::FileFailure&) {
        return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    }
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
    const std::string programPath = ProgramPath();
    QApplication::setApplicationName(
        tolvane::ApplicationTitle(QFile::decodeName(programPath.c_str())));

    tolvane::TMain Main({programPath, tolvane::MessageBoxErrorBox()});
    Main.move(Main.screen()->availableGeometry().center() - Main.rect().center());
    Main.show();
    return QApplication::exec();
}
