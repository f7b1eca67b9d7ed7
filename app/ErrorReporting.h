#pragma once

#include <QString>

#include <functional>
#include <string>

namespace tolvane {

// Shows an error to the user; tests put a recorder in place of the message box.
using ErrorBox = std::function<void(const QString& title, const QString& message)>;

ErrorBox MessageBoxErrorBox();

// The program's title: the program file's name without its folder, cut before its first ".",
// every letter after the first in lower case ("ABC.EXE" gives "Abc").
QString ApplicationTitle(const QString& programPath);

// The message as the error box shows it.
QString ErrorBoxText(const std::string& message);

// Runs one handler to completion; an error it raises ends the handler and is shown in the box,
// so that no exception ever reaches the event loop.
void RunHandler(const ErrorBox& errorBox, const QString& title,
                const std::function<void()>& handler);

} // namespace tolvane
