#include "workbench/WorkbenchDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tolvane {

WorkbenchDialogs WorkbenchDialogs::System() {
    return {[](QWidget* parent, const QString& title) {
                return QFileDialog::getOpenFileNames(parent, title);
            },
            [](QWidget* parent, const QString& title) {
                return QFileDialog::getExistingDirectory(parent, title);
            },
            [](QWidget* parent, const QString& question) {
                return QMessageBox::question(parent, QStringLiteral("Tolvane"), question) ==
                       QMessageBox::Yes;
            },
            [](QWidget* parent, const QString& message) {
                QMessageBox::warning(parent, QStringLiteral("Tolvane"), message);
            }};
}

} // namespace tolvane
