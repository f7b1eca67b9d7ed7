// The files the window opens: each by its kind, the flute files that describe a whole flute, the
// recent list and the gauge file watched for changes.

#include "workbench/WorkbenchWindow.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FileWrite.h"
#include "base/ProgramPath.h"
#include "export/FluteChecks.h"
#include "export/Language.h"
#include "profile/FileKinds.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMenu>

#include <algorithm>

namespace tolvane {
namespace {

constexpr std::size_t kMostRecent = 8;

QString NameOf(const std::string& path) {
    return Shown(path.substr(path.rfind('/') + 1));
}

bool IsFluteFile(const std::string& path) {
    return path.size() > 8 && path.compare(path.size() - 8, 8, ".tolvane") == 0;
}

// Where the flute keeps a file of `kind`, with the kind's name as the status bar says it.
std::string* FieldOf(FluteSettings& settings, FileKind kind) {
    switch (kind) {
    case FileKind::Profile:
        return &settings.profilePath;
    case FileKind::Gauge:
        return &settings.measuredPath;
    case FileKind::Holes:
        return &settings.holesPath;
    case FileKind::Fingerings:
        return &settings.fingeringsPath;
    case FileKind::Marks:
        return &settings.marksPath;
    case FileKind::Played:
        return &settings.playedPath;
    case FileKind::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

void WorkbenchWindow::OpenFiles(const std::vector<std::string>& given) {
    FluteSettings settings = Settings();
    QStringList said;
    std::vector<std::string> opened;
    for (const std::string& named : given) {
        const std::string path = AbsolutePath(named);
        if (IsFluteFile(path)) {
            if (OpenFlute(path))
                settings = Settings();
            continue;
        }
        FileKindFound found;
        try {
            found = KindOfFile(path);
        } catch (const AppError& error) {
            said << tr("%1 is not opened: %2").arg(Shown(path), Said(error.AfterPath()));
            continue;
        }
        std::string* field = FieldOf(settings, found.kind);
        if (!field) {
            said << tr("%1 is not opened: %2").arg(Shown(path), Said(found.why));
            continue;
        }
        if (!field->empty() && *field != path)
            said << tr("%1 replaces %2 (Edit ▸ Undo takes it back)")
                        .arg(NameOf(path), NameOf(*field));
        else
            said << tr("%1 opened").arg(NameOf(path));
        *field = path;
        opened.push_back(path);
    }
    if (!opened.empty())
        Apply(settings, true);
    // Only files that were read without a fault go to the recent list.
    for (const std::string& path : opened)
        if (std::none_of(state_->problems.begin(), state_->problems.end(),
                         [&](const RunProblem& p) { return p.blocking && p.path == path; }))
            AddRecent(path);
    if (!said.isEmpty())
        Tell(said.join(ClauseBreak()));
}

bool WorkbenchWindow::OpenFlute(const std::string& named) {
    const std::string path = AbsolutePath(named);
    if (!MayLeaveTheFlute(tr("The flute has changes that no flute file holds. Open %1 without "
                             "saving them?")
                              .arg(NameOf(path))))
        return false;
    try {
        FluteFile flute = ReadFluteFile(path);
        AboutFile(path, [&] { RequireFluteSettings(flute); });
        flutePath_ = path;
        Apply(flute.settings, true);
        MarkSaved();
    } catch (const AppError& error) {
        Tell(tr("%1 is not opened: %2").arg(Shown(path), Said(error.AfterPath())));
        return false;
    }
    AddRecent(path);
    Tell(tr("%1 opened").arg(NameOf(path)));
    return true;
}

bool WorkbenchWindow::SaveFlute(const std::string& named) {
    std::string path = AbsolutePath(named);
    if (!IsFluteFile(path))
        path += ".tolvane";
    const std::string folder = path.substr(0, path.rfind('/'));
    std::string text;
    try {
        text = FluteFileText(Settings(), folder);
    } catch (const AppError& error) {
        dialogs_.tell(this, Shown(path) + QStringLiteral(": ") + Said(error.AfterPath()));
        return false;
    }
    if (!WriteTelling(path, text))
        return false;
    flutePath_ = path;
    MarkSaved();
    UpdateTitle();
    AddRecent(path);
    Tell(tr("The flute is saved in %1").arg(Shown(path)));
    return true;
}

bool WorkbenchWindow::WriteTelling(const std::string& path, std::string_view bytes) {
    try {
        WriteWholeFile(path, bytes);
    } catch (const FileFailure& failure) {
        dialogs_.tell(this, ErrorText(WriteError(failure, path)));
        return false;
    }
    return true;
}

void WorkbenchWindow::AddRecent(const std::string& path) {
    recent_.erase(std::remove(recent_.begin(), recent_.end(), path), recent_.end());
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > kMostRecent)
        recent_.resize(kMostRecent);
    FillRecentMenu();
}

void WorkbenchWindow::FillRecentMenu() {
    recentMenu_->clear();
    for (const std::string& path : recent_)
        recentMenu_->addAction(Shown(path), this, [this, path] { OpenFiles({path}); });
    recentMenu_->setEnabled(!recent_.empty());
}

// A gauge file open can always be read again: a bore gauged afresh may have been written by a
// program that replaces the file, which the watcher can miss. A change it sees is told.
void WorkbenchWindow::WatchGaugeFile() {
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    const std::string& path = state_->settings.measuredPath;
    if (!path.empty())
        watcher_->addPath(QFile::decodeName(QByteArray::fromStdString(path)));
    reload_->setEnabled(!path.empty());
}

} // namespace tolvane
