#include "workbench/WorkbenchWindow.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FileWrite.h"
#include "base/HeldSignals.h"
#include "chart/PageCaptions.h"
#include "export/Language.h"
#include "export/RunCalibration.h"
#include "profile/TextFile.h"
#include "profile/ToneHoles.h"
#include "sound/HeardRecording.h"
#include "workbench/BackgroundJob.h"
#include "workbench/BorePlotView.h"
#include "workbench/HoleDesignTab.h"
#include "workbench/InputPanel.h"
#include "workbench/ManualWindow.h"
#include "workbench/PageView.h"
#include "workbench/ReamPlanTab.h"
#include "workbench/TuningTable.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

namespace tolvane {
namespace {

constexpr std::size_t kMostUndo = 50;

// Whether `frame` lies whole on one of the screens, where the window can be used.
bool OnAScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame))
            return true;
    return false;
}

// The panel's scroll area, never narrower than the panel: it scrolls up and down only, and its
// labels are never cut, whatever the screen's fonts and scale.
class PanelScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize minimumSizeHint() const override {
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth(),
                QScrollArea::minimumSizeHint().height()};
    }
    QSize sizeHint() const override {
        return {minimumSizeHint().width(), QScrollArea::sizeHint().height()};
    }
};

} // namespace

WorkbenchWindow::WorkbenchWindow(std::string programFolder, RememberedSettings& settings,
                                 WorkbenchDialogs dialogs, QWidget* parent)
    : QMainWindow(parent)
    , programFolder_(std::move(programFolder))
    , settings_(settings)
    , dialogs_(std::move(dialogs))
    , saveJob_(new BackgroundJob(this))
    , hearing_(new BackgroundJob(this))
    , watcher_(new QFileSystemWatcher(this)) {
    setAcceptDrops(true);
    panel_ = new InputPanel(
        [this](const QString& title) { return dialogs_.chooseFiles(this, title).value(0); }, this);
    tabs_ = new QTabWidget(this);
    bore_ = new BorePlotView(tabs_);
    auto* tuning = new QSplitter(Qt::Vertical, tabs_);
    tuning_ = new PageView(tuning);
    tuningTable_ = new TuningTable(tuning);
    tuning->addWidget(tuning_);
    tuning->addWidget(tuningTable_);
    // The table as tall as the page: at 1366 × 768 it shows most of its rows.
    tuning->setStretchFactor(0, 1);
    tuning->setStretchFactor(1, 1);
    sensitivity_ = new PageView(tabs_);
    sheet_ = new PageView(tabs_);
    template_ = new PageView(tabs_);
    tabs_->addTab(bore_, tr("&Bore"));
    tabs_->addTab(tuning, tr("T&uning"));
    tabs_->addTab(sensitivity_, tr("&What reaming moves"));
    tabs_->addTab(sheet_, tr("&Sheet"));
    tabs_->addTab(template_, tr("Te&mplate"));
    auto* side = new PanelScroll(this);
    side->setWidget(panel_);
    side->setWidgetResizable(true);
    side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    split_ = new QSplitter(this);
    split_->addWidget(side);
    split_->addWidget(tabs_);
    split_->setStretchFactor(1, 1);
    setCentralWidget(split_);
    BuildDock();
    BuildMenus();
    BuildDecisionTabs();
    problemCount_ = new QLabel(this);
    statusBar()->addPermanentWidget(problemCount_);
    connect(panel_, &InputPanel::Changed, this, [this] { Apply(panel_->Settings(), true); });
    connect(panel_, &InputPanel::CutToPitch, this, &WorkbenchWindow::CutToPitch);
    connect(tabs_, &QTabWidget::currentChanged, this, &WorkbenchWindow::UpdateView);
    connect(bore_, &BorePlotView::Hovered, this, &WorkbenchWindow::ShowHover);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        Tell(tr("%1 has changed on disk: Reload (F5) reads it again.").arg(path));
    });

    qApp->installEventFilter(this);
    std::vector<Text> told;
    const Remembered remembered = settings_.Read(told);
    Restore(remembered, told);
    QStringList words;
    for (const Text& text : told)
        words << Said(text);
    if (!words.isEmpty())
        Tell(words.join(ClauseBreak()));
}

WorkbenchWindow::~WorkbenchWindow() = default;

void WorkbenchWindow::Restore(const Remembered& remembered, std::vector<Text>& told) {
    // A remembered file that is gone is left out with a word, never an error box.
    FluteSettings flute = remembered.flute;
    QStringList gone;
    for (std::string* path : FilePaths(flute))
        if (!path->empty() && !QFile::exists(QFile::decodeName(QByteArray::fromStdString(*path)))) {
            gone << QString::fromStdString(DisplayPath(*path));
            path->clear();
        }
    if (!gone.isEmpty())
        told.push_back(Text("no longer there, so left out: %1",
                            gone.join(QStringLiteral(", ")).toStdString()));
    recent_ = remembered.recent;
    FillRecentMenu();
    UseNoteNaming(NoteNamingNamed(remembered.noteNames).value_or(NoteNaming::Scientific));
    panel_->NameLengths();
    for (QAction* action : noteNaming_->actions())
        action->setChecked(action->data().toInt() == int(NoteNamingInUse()));
    design_->SetInputs(remembered.design);
    ream_->SetInputs(remembered.ream);
    Apply(flute, false);
    MarkSaved();
    // The flute file it came from names the window again, and tells what is unsaved.
    if (const std::string& file = remembered.fluteFile;
        !file.empty() && QFile::exists(QFile::decodeName(QByteArray::fromStdString(file)))) {
        flutePath_ = file;
        try {
            savedSettings_ = ReadFluteFile(file).settings;
        } catch (const AppError&) {
            // A flute file that no longer reads holds none of the flute shown.
            savedSettings_.reset();
        }
        UpdateTitle();
    }
    // The remembered geometry where it still lies on a screen; otherwise a size that fits the
    // screen, in its middle.
    if (!restoreGeometry(remembered.geometry) || !OnAScreen(frameGeometry())) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(std::min(1200, screen.width() * 9 / 10),
                         std::min(800, screen.height() * 9 / 10));
        resize(size);
        move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    if (!split_->restoreState(remembered.splitter))
        split_->setSizes({split_->widget(0)->sizeHint().width(), width()});
}

void WorkbenchWindow::BuildDock() {
    dock_ = new QDockWidget(tr("Problems"), this);
    dock_->setObjectName(QStringLiteral("problems"));
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    problems_ = new QListWidget(dock_);
    problems_->setWordWrap(true);
    problems_->setTextElideMode(Qt::ElideNone);
    problems_->setAccessibleName(tr("Problems"));
    dock_->setWidget(problems_);
    addDockWidget(Qt::BottomDockWidgetArea, dock_);
    // A few lines high: the views keep the room.
    resizeDocks({dock_}, {fontMetrics().height() * 5}, Qt::Vertical);
}

void WorkbenchWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] {
        std::vector<std::string> paths;
        for (const QString& path :
             dialogs_.chooseFiles(this, tr("Open flute, gauge, profile, holes, fingerings or "
                                           "marks files")))
            paths.push_back(QFile::encodeName(path).toStdString());
        OpenFiles(paths);
    });
    recentMenu_ = file->addMenu(tr("Open &recent"));
    reload_ = file->addAction(tr("Re&load the gauge file"), QKeySequence::Refresh, this,
                              [this] { Apply(Settings(), false); });
    reload_->setEnabled(false);
    file->addAction(tr("Save the &flute…"), QKeySequence(tr("Ctrl+Shift+S")), this, [this] {
        const QString suggested = flutePath_.empty()
                                      ? tr("%1-sun.tolvane").arg(Settings().sun)
                                      : QFile::decodeName(QByteArray::fromStdString(flutePath_));
        if (const QString path = dialogs_.chooseSaveFile(this, tr("Save the flute"), suggested,
                                                         tr("Flute files (*.tolvane)"));
            !path.isEmpty())
            SaveFlute(QFile::encodeName(path).toStdString());
    });
    file->addSeparator();
    outputs_.push_back(
        file->addAction(tr("&Save all…"), QKeySequence::Save, this, &WorkbenchWindow::SaveAll));
    outputs_.push_back(file->addAction(tr("&Print the sheet…"), QKeySequence::Print, this,
                                       [this] { PrintWithDialog(Printed::Sheet); }));
    outputs_.push_back(file->addAction(tr("Print the &template…"), QKeySequence(tr("Ctrl+Alt+P")),
                                       this, [this] { PrintWithDialog(Printed::Template); }));
    outputs_.push_back(file->addAction(tr("Print this tab's pa&ges…"),
                                       QKeySequence(tr("Ctrl+Shift+P")), this,
                                       [this] { PrintWithDialog(Printed::Shown); }));
    file->addAction(tr("&Make a reference profile…"), this, &WorkbenchWindow::MakeProfile);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoAction_ = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, &WorkbenchWindow::Undo);
    undoAction_->setEnabled(false);
    redoAction_ = edit->addAction(tr("&Redo"), QKeySequence(tr("Ctrl+Shift+Z")), this,
                                  &WorkbenchWindow::Redo);
    redoAction_->setEnabled(false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* problems = dock_->toggleViewAction();
    problems->setText(tr("&Problems"));
    view->addAction(problems);
    QMenu* names = view->addMenu(tr("&Note names"));
    auto* naming = new QActionGroup(this);
    for (const auto& [text, chosen] :
         {std::pair{tr("&Scientific (B♭3, B3)"), NoteNaming::Scientific},
          std::pair{tr("&German (B3, H3)"), NoteNaming::German}}) {
        QAction* action = names->addAction(text, this, [this, chosen = chosen] {
            UseNoteNaming(chosen);
            panel_->NameLengths();
            // Every page again, with the notes so named.
            Refresh();
            design_->Redraw();
            ream_->Redraw();
        });
        action->setCheckable(true);
        action->setData(int(chosen));
        naming->addAction(action);
    }
    noteNaming_ = naming;

    // Without a letter: every one of Help's is taken; F1 opens the manual.
    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->addAction(tr("The &manual"), QKeySequence::HelpContents, this,
                    &WorkbenchWindow::ShowManual);
    help->addAction(tr("&About the workbench"), this, [this] {
        dialogs_.tell(this, tr("Tolvane workbench %1: a shakuhachi's bore, tuning, holes and "
                               "reaming, for its maker.")
                                .arg(QCoreApplication::applicationVersion()));
    });
}

void WorkbenchWindow::ShowManual() {
    if (!manual_) {
        // The documents the program carries, by name; their pictures are the manual's on the web
        // and in the sources, not in the program.
        const auto document = [](const QString& name) {
            if (name.contains(QLatin1Char('/')))
                return QString();
            QFile file(QStringLiteral(":/manual/docs/") + name);
            if (!file.open(QIODevice::ReadOnly))
                return QString();
            QString text = QString::fromUtf8(file.readAll());
            static const QRegularExpression picture(
                QStringLiteral("^!\\[[^\\]]*\\]\\([^)]*\\)\\s*$"),
                QRegularExpression::MultilineOption);
            return text.remove(picture);
        };
        // The manual in the window's language: its translations name the file.
        manual_ = new ManualWindow(
            document(tr("manual.md", "the file of the manual in the window's language")), document,
            this);
    }
    manual_->show();
    manual_->raise();
}

FluteSettings WorkbenchWindow::Settings() const {
    return state_ ? state_->settings : panel_->Settings();
}

void WorkbenchWindow::SetSettings(const FluteSettings& settings) {
    Apply(settings, true);
}

void WorkbenchWindow::Apply(const FluteSettings& settings, bool undoable) {
    if (undoable && state_ && !(state_->settings == settings)) {
        undo_.push_back({state_->settings, {}, std::nullopt});
        if (undo_.size() > kMostUndo)
            undo_.erase(undo_.begin());
        redo_.clear();
    }
    undoAction_->setEnabled(!undo_.empty());
    redoAction_->setEnabled(!redo_.empty());
    panel_->SetSettings(settings);
    MakeState(settings);
}

void WorkbenchWindow::MakeState(const FluteSettings& settings) {
    hearing_->Cancel();
    std::vector<std::string> unheard;
    if (!settings.playedPath.empty())
        for (const std::string& recording : PlayedRecordings(settings.playedPath))
            if (!HeardBefore(recording))
                unheard.push_back(recording);
    state_ = FluteStateOf(settings, programFolder_, [&](AcousticRequest& acoustics) {
        acoustics.hearRecordings = unheard.empty();
    });
    design_->SetFlute(state_, keepDesign_);
    ream_->SetFlute(state_);
    Refresh();
    if (unheard.empty())
        return;
    hearing_->Start([this, unheard, settings] {
        for (const std::string& recording : unheard) {
            StopIfRequested();
            try {
                HearRecordingFile(recording);
            } catch (const AppError&) {
                // Told when the flute is made again, which hears it once more.
            }
        }
        return std::function<void()>([this, settings] {
            if (state_->settings == settings) {
                state_ = FluteStateOf(settings, programFolder_);
                design_->SetFlute(state_, keepDesign_);
                ream_->SetFlute(state_);
                Refresh();
            }
        });
    });
}

void WorkbenchWindow::TakeStep(std::vector<Step>& from, std::vector<Step>& opposite) {
    Step step = from.back();
    from.pop_back();
    Step back{Settings(), step.filePath, std::nullopt};
    if (step.fileBytes) {
        try {
            back.fileBytes = ReadTextFile(step.filePath, kMostHolesFileBytes, Text("a holes file"));
            WriteWholeFile(step.filePath, *step.fileBytes);
        } catch (const AppError& error) {
            Tell(ErrorText(error));
            return;
        } catch (const FileFailure& failure) {
            Tell(ErrorText(WriteError(failure, step.filePath)));
            return;
        }
    }
    opposite.push_back(std::move(back));
    Apply(step.settings, false);
}

void WorkbenchWindow::Redo() {
    if (redo_.empty())
        return;
    TakeStep(redo_, undo_);
    Tell(tr("Redone."));
}

void WorkbenchWindow::Undo() {
    if (undo_.empty())
        return;
    TakeStep(undo_, redo_);
    Tell(tr("Undone."));
}

void WorkbenchWindow::Refresh() {
    drawn_.fill(false);
    const bool blocked = state_->Blocked();
    panel_->ShowDefaultK(!blocked && state_->inputs && state_->inputs->acoustics
                             ? state_->inputs->acoustics->Played().utaguchiK
                             : kUtaguchiK);
    for (QAction* action : outputs_)
        action->setEnabled(!blocked);
    ShowProblems();
    UpdateTitle();
    WatchGaugeFile();
    UpdateView(tabs_->currentIndex());
}

void WorkbenchWindow::ShowProblems() {
    problems_->clear();
    for (const RunProblem& problem : state_->problems) {
        auto* item = new QListWidgetItem(ProblemText(problem), problems_);
        item->setToolTip(item->text());
        if (problem.blocking)
            item->setForeground(palette().color(QPalette::Highlight));
    }
    const int count = int(state_->problems.size());
    problemCount_->setText(count == 0 ? tr("No problems") : tr("Problems: %1").arg(count));
    if (count > 0)
        dock_->show();
}

void WorkbenchWindow::UpdateTitle() {
    const QString name =
        flutePath_.empty()
            ? QString()
            : QString::fromStdString(DisplayPath(flutePath_.substr(flutePath_.rfind('/') + 1)));
    setWindowTitle(name.isEmpty() ? tr("Tolvane workbench")
                                  : tr("%1 — Tolvane workbench").arg(name));
}

bool WorkbenchWindow::Unsaved() const {
    return !savedSettings_ || !(Settings() == *savedSettings_);
}

void WorkbenchWindow::MarkSaved() {
    savedSettings_ = Settings();
}

void WorkbenchWindow::Tell(const QString& message) {
    statusBar()->showMessage(message);
}

void WorkbenchWindow::Remember() {
    Remembered remembered;
    remembered.flute = Settings();
    remembered.fluteFile = flutePath_;
    remembered.design = design_->Inputs();
    remembered.ream = ream_->Inputs();
    remembered.recent = recent_;
    remembered.noteNames = NoteNamingName(NoteNamingInUse());
    remembered.geometry = saveGeometry();
    remembered.splitter = split_->saveState();
    try {
        settings_.Write(remembered);
    } catch (const AppError& error) {
        Tell(ErrorText(error));
    }
}

bool WorkbenchWindow::eventFilter(QObject* watched, QEvent* event) {
    // The panel's boxes would take Ctrl+Z for their own text; each of their edits is a change of
    // the flute already, so the flute's Undo and Redo act wherever the focus is.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this &&
            (key->matches(QKeySequence::Undo) ||
             QKeySequence(key->keyCombination()) == redoAction_->shortcut())) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void WorkbenchWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WorkbenchWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            // The bytes of the name as the file system holds them, even where they are not UTF-8.
            paths.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                                .toStdString());
    OpenFiles(paths);
    event->acceptProposedAction();
}

bool WorkbenchWindow::MayLeaveTheFlute(const QString& question) {
    return !Unsaved() || dialogs_.ask(this, question);
}

void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    if (!MayLeaveTheFlute(tr("The flute has changes that no flute file holds. Quit without "
                             "saving them? (Choose No, then File ▸ Save the flute… to keep "
                             "them.)"))) {
        event->ignore();
        return;
    }
    Remember();
    event->accept();
}

} // namespace tolvane
