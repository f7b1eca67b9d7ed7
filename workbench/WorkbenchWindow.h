#pragma once

#include "workbench/FluteState.h"
#include "workbench/RememberedSettings.h"
#include "workbench/WorkbenchDialogs.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QDockWidget;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QPrinter;
class QSplitter;
class QTabWidget;

namespace tolvane {

class BackgroundJob;
class BorePlotView;
class HoleDesignTab;
class HoleTable;
class InputPanel;
class ManualWindow;
class PageView;
class TuningTable;
class ListenTab;
class ReamPlanTab;

// The workbench: the flute's settings on one side, and its bore, tuning, where to ream, bench
// sheet and template as tabs, with every problem of the settings listed below them. The window
// holds one description of the flute (FluteState), made afresh at every change; every view,
// readout, print and save is made from it, and while a problem blocks the flute no view shows
// an older one, and nothing is printed or saved. Files come by the Open dialog, by dropping them
// on the window and from the command line, each recognised by its kind, never guessed.
class WorkbenchWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Tab {
        BoreTab,
        TuningTab,
        SensitivityTab,
        SheetTab,
        TemplateTab,
        HolesTab,
        DesignTab,
        ReamTab,
        ListeningTab,
        TabCount
    };
    // The bench sheet, the template, or the pages the tab shown shows (the tuning, where to
    // ream, the design, the ream plan).
    enum class Printed { Sheet, Template, Shown };

    // `settings` holds what is remembered between runs; `programFolder` the program's profile.
    WorkbenchWindow(std::string programFolder, RememberedSettings& settings,
                    WorkbenchDialogs dialogs = WorkbenchDialogs::System(),
                    QWidget* parent = nullptr);
    ~WorkbenchWindow() override;

    // Puts each file (bytes) where its kind goes; a flute file opens the flute it describes. A
    // file whose kind cannot be told is refused with its reason, and nothing is replaced by it.
    void OpenFiles(const std::vector<std::string>& paths);
    // Opens the flute file at `path`, or tells why it cannot.
    bool OpenFlute(const std::string& path);
    // Saves the flute as a flute file at `path` (bytes), its paths relative to its folder.
    bool SaveFlute(const std::string& path);

    const FluteState& State() const { return *state_; }
    FluteSettings Settings() const;
    // Shows the flute of `settings`, as a change the user made (Edit ▸ Undo takes it back).
    void SetSettings(const FluteSettings& settings);

    // Writes every file of the flute into `folder` (bytes) through the chart command's batch,
    // with the flute file and the pages of the decisions worked out for it, off the window's
    // thread behind a progress dialog whose Cancel stops it (a wait for another run's lock among
    // it); asks, once the folder is held, when files of those names are there. False, with the
    // reason told, when it does not write them.
    bool SaveInto(const std::string& folder);
    // Whether the flute has changed since it was last opened or saved.
    bool Unsaved() const;
    // Prints the bench sheet, the template or the tab's pages on `printer` as its dialog left it
    // (its range, copies, paper and orientation), at actual size; false when the flute is blocked,
    // the tab has no pages or the printer cannot be started.
    bool Print(Printed what, QPrinter& printer);

    // Starts the hole design or the ream plan of the flute shown, off the window's thread; the
    // tab shows it when it is done.
    void DesignHoles();
    void PlanReaming();
    // Whether a design or a plan is being worked out, and, for the tests, a wait until neither
    // is, what they found shown.
    bool Working() const;
    void WaitForWork();

    // The file names that saving into `folder` writes, and which of them are there already.
    std::vector<std::string> SavedNames() const;
    // The flute file the window shows, or empty.
    const std::string& FlutePath() const { return flutePath_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A step of Undo or Redo: the flute before or after a change, and where the change was one of
    // a file's (the holes table's edits are the holes file), the file's bytes to put back.
    struct Step {
        FluteSettings settings;
        std::string filePath;
        std::optional<std::string> fileBytes;
    };
    void BuildMenus();
    void BuildDock();
    void Restore(const Remembered& remembered, std::vector<Text>& told);
    void Refresh();
    // The flute of `settings`, its played notes' recordings heard off the window's thread: while
    // one is being heard the flute waits for it, and is made again once they all are.
    void MakeState(const FluteSettings& settings);
    void Apply(const FluteSettings& settings, bool undoable);
    void ShowProblems();
    void UpdateTitle();
    void UpdateView(int tab);
    void ShowHover(double positionMm);
    QString TuningHint(const TuningRow& row) const;
    void SaveAll();
    // The manual, in a window of its own beside the workbench.
    void ShowManual();
    // The flute file and the decisions' pages that Save all adds to the batch.
    // The flute file first.
    BatchExtras SavedExtras(const std::string& folder) const;
    void MarkSaved();
    // Whether the flute shown may give way to another: it has no unsaved change, or the maker,
    // asked `question`, says yes.
    bool MayLeaveTheFlute(const QString& question);
    void PrintWithDialog(Printed what);
    // The pages of the tab shown, or none where it shows no pages.
    const PageView* ShownPages() const;
    void MakeProfile();
    void CutToPitch();
    void Undo();
    void Redo();
    void AddRecent(const std::string& path);
    void FillRecentMenu();
    void WatchGaugeFile();
    void Remember();
    void Tell(const QString& message);
    void BuildDecisionTabs();
    // Writes `bytes` whole at `path`, or tells why it could not.
    bool WriteTelling(const std::string& path, std::string_view bytes);
    // Asks where to save `bytes`, `suggested` first, and saves them there; the path, or empty
    // when none was chosen or the write failed.
    std::string SaveDecision(const QString& title, const QString& suggested,
                             const QByteArray& bytes);
    // The notes the Listen tab kept, saved and made the flute's played notes.
    void UsePlayedNotes();
    // A decision's file saved where the maker says; the holes, with `apply`, played by the flute.
    void SaveDesignedHoles(const QByteArray& csv, int sun, bool apply);
    void SaveReamPlan(const QByteArray& csv, int sun);
    // The holes table's edit written as the flute's holes file (a new one where the flute has
    // the default holes), as one step of Undo.
    void EditHoles(const QByteArray& csv);
    // Undo's or Redo's step taken: its file's bytes put back, the one put in its place kept in
    // `opposite`.
    void TakeStep(std::vector<Step>& from, std::vector<Step>& opposite);
    std::string SuggestedFolder() const;

    std::string programFolder_;
    RememberedSettings& settings_;
    WorkbenchDialogs dialogs_;
    std::shared_ptr<FluteState> state_;
    std::array<bool, TabCount> drawn_{};
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    std::vector<std::string> recent_;
    std::string flutePath_;
    InputPanel* panel_ = nullptr;
    QSplitter* split_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ListenTab* listen_ = nullptr;
    BorePlotView* bore_ = nullptr;
    PageView* tuning_ = nullptr;
    TuningTable* tuningTable_ = nullptr;
    PageView* sensitivity_ = nullptr;
    PageView* sheet_ = nullptr;
    PageView* template_ = nullptr;
    HoleTable* holes_ = nullptr;
    HoleDesignTab* design_ = nullptr;
    ReamPlanTab* ream_ = nullptr;
    // While the designed holes are applied: the design's answer stays for the new flute.
    bool keepDesign_ = false;
    BackgroundJob* saveJob_ = nullptr;
    BackgroundJob* hearing_ = nullptr; // the played notes' recordings not heard yet
    // The last Save all found files there and was told not to replace them.
    bool lastSaveDeclined_ = false;
    // The flute as it was last opened or saved; none when its file no longer reads.
    std::optional<FluteSettings> savedSettings_;
    QDockWidget* dock_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* problemCount_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* reload_ = nullptr;
    QAction* undoAction_ = nullptr;
    QActionGroup* noteNaming_ = nullptr;
    QAction* redoAction_ = nullptr;
    std::vector<QAction*> outputs_; // save and print: enabled while the flute is not blocked
    QFileSystemWatcher* watcher_ = nullptr;
    ManualWindow* manual_ = nullptr;
};

} // namespace tolvane
