#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tolvane {

// The window's one seam for dialogs: the system's own, or a test's answers.
struct WorkbenchDialogs {
    std::function<QStringList(QWidget* parent, const QString& title)> chooseFiles;
    std::function<QString(QWidget* parent, const QString& title)> chooseFolder;
    std::function<bool(QWidget* parent, const QString& question)> ask;
    std::function<void(QWidget* parent, const QString& message)> tell;

    static WorkbenchDialogs System();
};

} // namespace tolvane
