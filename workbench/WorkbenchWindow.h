#pragma once

#include "export/ChartRun.h"
#include "workbench/WorkbenchDialogs.h"
#include "workbench/WorkbenchInputs.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QFileSystemWatcher;
class QMenu;
class QPrinter;
class QSettings;
class QTabWidget;

namespace tolvane {

class BorePlotView;
class InputPanel;
class PageView;

// The workbench: the flute's inputs on one side, and its bore, tuning, where to ream, bench
// sheet and template as tabs, redrawn at every change; saving, printing at actual size and
// making a reference profile. Files come by the Open dialog, by dropping them on the window and
// from the command line, each recognised by its header or content.
class WorkbenchWindow : public QMainWindow {
    Q_OBJECT
public:
    WorkbenchWindow(std::string programFolder, QSettings& settings,
                    WorkbenchDialogs dialogs = WorkbenchDialogs::System(),
                    QWidget* parent = nullptr);
    ~WorkbenchWindow() override;

    // Puts each file where its kind goes; tells in the status bar of any it cannot place.
    void OpenFiles(const QStringList& paths);

    WorkbenchInputs Inputs() const;
    void SetInputs(const WorkbenchInputs& inputs);
    // Writes every file of what the window shows into `folder` through the chart command's
    // batch; false, with the error told, when it cannot.
    bool SaveInto(const QString& folder);
    // Prints the bench sheet (or the template) on `printer` at actual size.
    bool PrintSheet(QPrinter& printer);
    bool PrintTemplate(QPrinter& printer);
    // The problem with the inputs as last read, or empty.
    QString Problem() const { return problem_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Shown; // what the views show: the request, what it read, and its one length
    void BuildMenus();
    void Refresh();
    void UpdateView(int tab);
    void ShowHover(double positionMm);
    // What a bar of the tuning tells when the mouse rests on it.
    QString TuningHint(const TuningRow& row) const;
    void Save();
    void Print(bool fullSize);
    void MakeProfile();
    void AddRecent(const QString& path);
    void FillRecentMenu();
    void WatchGaugeFile();
    QString TellError(const std::exception& error) const;

    std::string programFolder_;
    QSettings& settings_;
    WorkbenchDialogs dialogs_;
    InputPanel* panel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    BorePlotView* bore_ = nullptr;
    PageView* tuning_ = nullptr;
    PageView* sensitivity_ = nullptr;
    PageView* sheet_ = nullptr;
    PageView* template_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* reload_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    std::unique_ptr<Shown> shown_;
    QString problem_;
};

} // namespace tolvane
