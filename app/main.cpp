#include "app/ErrorReporting.h"
#include "app/fMain.h"
#include "base/ProgramPath.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>
#include <cstring>

namespace {

// Without a display the toolkit would abort with a long message; say it in one line instead.
bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    // The help and the version are told without a window, with or without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs("usage: tolvane [PROFILE]\n"
                   "Opens the window with the bore chart of a shakuhachi of 10 to 27 sun, from the "
                   "profile\nPROFILE (default: 18sun.txt beside the program, or in "
                   "~/.local/share/tolvane).\nA profile whose name begins with \"-\" is given "
                   "as ./NAME. The maker's tools are\ntolvane-workbench and tolvane-chart.\n",
                   stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tolvane %s\n", TOLVANE_VERSION);
        return 0;
    }
    if (!HasDisplay()) {
        std::fputs("tolvane: no display to open the window on (DISPLAY is not set); run it on a "
                   "desktop or under xvfb-run\n",
                   stderr);
        return 1;
    }
    // Qt takes its own options out of the arguments; what is left is the program's.
    QApplication app(argc, argv);
    // What is left that begins with "-" is an option this program does not take, not a profile.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        if (argc == 2)
            std::fprintf(stderr, "tolvane: unknown option '%s'\n", argv[1]);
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
