#pragma once

#include "profile/ProfileFile.h"
#include "tests/TempFolder.h"
#include "workbench/WorkbenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <memory>

// A folder with the program's profile, its own remembered settings, and dialogs that answer as
// told, for the workbench's tests.
struct WorkbenchBench {
    TempFolder folder;
    tolvane::RememberedSettings settings{folder.stdPath("config/tolvane-workbench.conf")};
    QStringList chosenFiles;
    QString chosenFolder;
    QString chosenSaveFile;
    QStringList saveFilters; // what each save dialog showed
    QStringList told;
    QStringList questions;
    bool answer = true;
    // What happens while a question is open, before it is answered.
    std::function<void()> whileAsked = [] {
    };
    // What the print dialog does to the printer before it is accepted.
    std::function<void(QPrinter&)> printChoices = [](QPrinter&) {
    };
    int printedPagesOffered = 0;

    WorkbenchBench() { tolvane::ReadOrCreateProfile(folder.stdPath("18sun.txt")); }

    tolvane::WorkbenchDialogs Dialogs() {
        return {[this](QWidget*, const QString&) { return chosenFiles; },
                [this](QWidget*, const QString&) { return chosenFolder; },
                [this](QWidget*, const QString&, const QString&, const QString& filter) {
                    saveFilters << filter;
                    return chosenSaveFile;
                },
                [this](QWidget*, const QString& question) {
                    questions << question;
                    whileAsked();
                    return answer;
                },
                [this](QWidget*, const QString& message) { told << message; },
                [this](QWidget*, QPrinter& printer, int pages) {
                    printedPagesOffered = pages;
                    printChoices(printer);
                    return true;
                }};
    }
    std::unique_ptr<tolvane::WorkbenchWindow> Window() {
        return std::make_unique<tolvane::WorkbenchWindow>(folder.stdFolder(), settings, Dialogs());
    }
    std::string Path(const QString& name) const { return folder.stdPath(name); }
};

// The action of the window's menus (or their submenus) whose text, without its mnemonic, holds
// `part`; none when none does.
inline QAction* ActionNamed(QMainWindow& window, const QString& part) {
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* action : menu->menu()->actions()) {
            if (QString(action->text()).remove('&').contains(part))
                return action;
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (QString(inner->text()).remove('&').contains(part))
                        return inner;
        }
    return nullptr;
}

inline void Drop(QWidget& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}
