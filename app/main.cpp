#include "ErrorReporting.h"
#include "fMain.h"

#include <QApplication>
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
    const QString programPath = QCoreApplication::applicationFilePath();
    QApplication::setApplicationName(tolvane::ApplicationTitle(programPath));

    tolvane::TMain Main({programPath, tolvane::MessageBoxErrorBox()});
    Main.move(Main.screen()->availableGeometry().center() - Main.rect().center());
    Main.show();
    return QApplication::exec();
}
