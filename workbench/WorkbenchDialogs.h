#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace tolvane {

// The window's one seam for dialogs: the system's own, or a test's answers.
struct WorkbenchDialogs {
    std::function<QStringList(QWidget* parent, const QString& title)> chooseFiles;
    std::function<QString(QWidget* parent, const QString& title)> chooseFolder;
    // A file to save to, `suggested` first, the dialog showing the files `filter` names ("CSV
    // files (*.csv)"); empty when none was chosen. The system's dialog asks before it lets an
    // existing file be chosen.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filter)>
        chooseSaveFile;
    std::function<bool(QWidget* parent, const QString& question)> ask;
    std::function<void(QWidget* parent, const QString& message)> tell;
    // The print dialog on `printer`, for a document of `pages` pages; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer, int pages)> print;

    static WorkbenchDialogs System();
    // Dialogs that choose nothing and answer no: for a window no one uses (the benchmarks, the
    // manual's pictures).
    static WorkbenchDialogs None();
};

} // namespace tolvane
