#include "workbench/WorkbenchDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tolvane {

WorkbenchDialogs WorkbenchDialogs::System() {
    return {
        [](QWidget* parent, const QString& title) {
            return QFileDialog::getOpenFileNames(parent, title);
        },
        [](QWidget* parent, const QString& title) {
            return QFileDialog::getExistingDirectory(parent, title);
        },
        [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, title, suggested, filter);
        },
        [](QWidget* parent, const QString& question) {
            return QMessageBox::question(parent, QStringLiteral("Tolvane"), question) ==
                   QMessageBox::Yes;
        },
        [](QWidget* parent, const QString& message) {
            QMessageBox::warning(parent, QStringLiteral("Tolvane"), message);
        },
        [](QWidget* parent, QPrinter& printer, int pages) {
            QPrintDialog dialog(&printer, parent);
            dialog.setMinMax(1, pages);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages > 1);
            return dialog.exec() == QDialog::Accepted;
        }};
}

WorkbenchDialogs WorkbenchDialogs::None() {
    return {[](QWidget*, const QString&) { return QStringList(); },
            [](QWidget*, const QString&) { return QString(); },
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); },
            [](QWidget*, const QString&) { return false; },
            [](QWidget*, const QString&) {},
            [](QWidget*, QPrinter&, int) {
                return false;
            }};
}

} // namespace tolvane
