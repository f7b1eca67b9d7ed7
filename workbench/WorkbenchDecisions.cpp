// The maker's decisions in the workbench: the Design, Ream plan and Listen tabs, and what the
// window does with their answers: saved only where the maker says, applied to the flute.

#include "workbench/WorkbenchWindow.h"

#include "export/ChartExport.h"
#include "export/Language.h"
#include "profile/TextFile.h"
#include "profile/ToneHoles.h"
#include "workbench/HoleDesignTab.h"
#include "workbench/HoleTable.h"
#include "workbench/ListenTab.h"
#include "workbench/ReamPlanTab.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTabWidget>

namespace tolvane {

void WorkbenchWindow::BuildDecisionTabs() {
    holes_ = new HoleTable(tabs_);
    tabs_->addTab(holes_, tr("Holes"));
    connect(holes_, &HoleTable::Edited, this, &WorkbenchWindow::EditHoles);
    connect(holes_, &HoleTable::Refused, this, &WorkbenchWindow::Tell);
    design_ = new HoleDesignTab(programFolder_, tabs_);
    design_->SetLocks([this] { return holes_->Locked(); });
    ream_ = new ReamPlanTab(programFolder_, tabs_);
    listen_ = new ListenTab(tabs_);
    // Each in a scroll area, so that the window's smallest size is the other tabs'.
    for (const auto& [tab, name] : {std::pair<QWidget*, QString>{design_, tr("Design")},
                                    std::pair<QWidget*, QString>{ream_, tr("Ream plan")},
                                    std::pair<QWidget*, QString>{listen_, tr("Listen")}}) {
        auto* area = new QScrollArea(tabs_);
        area->setWidget(tab);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        tabs_->addTab(area, name);
    }
    connect(design_, &HoleDesignTab::SaveHoles, this, &WorkbenchWindow::SaveDesignedHoles);
    connect(ream_, &ReamPlanTab::SavePlan, this, &WorkbenchWindow::SaveReamPlan);
    for (DecisionTab* tab : {static_cast<DecisionTab*>(design_), static_cast<DecisionTab*>(ream_)})
        connect(tab, &DecisionTab::Told, this, &WorkbenchWindow::Tell);
    connect(listen_, &ListenTab::UseNotes, this, &WorkbenchWindow::UsePlayedNotes);
}

void WorkbenchWindow::UsePlayedNotes() {
    FluteSettings settings = Settings();
    const std::string path =
        SaveDecision(tr("Save the notes played"),
                     ChartFileName(settings.sun, QStringLiteral("csv"), QStringLiteral("played")),
                     listen_->PlayedNotesCsv());
    if (path.empty())
        return;
    settings.playedPath = path;
    SetSettings(settings);
    Tell(tr("The notes played are saved in %1 and calibrate the model (Edit ▸ Undo takes it "
            "back).")
             .arg(Shown(path)));
}

void WorkbenchWindow::DesignHoles() {
    design_->Start();
}

void WorkbenchWindow::PlanReaming() {
    ream_->Start();
}

bool WorkbenchWindow::Working() const {
    return design_->Working() || ream_->Working();
}

void WorkbenchWindow::WaitForWork() {
    design_->WaitForWork();
    ream_->WaitForWork();
}

// Where a saved file goes first: beside the flute file, or the gauge file, or in the working
// folder.
std::string WorkbenchWindow::SuggestedFolder() const {
    for (const std::string& path : {flutePath_, state_->settings.measuredPath})
        if (!path.empty() && path.find('/') != std::string::npos)
            return path.substr(0, path.rfind('/'));
    return QFile::encodeName(QDir::currentPath()).toStdString();
}

std::string WorkbenchWindow::SaveDecision(const QString& title, const QString& suggested,
                                          const QByteArray& bytes) {
    const QString chosen = dialogs_.chooseSaveFile(
        this, title,
        QFile::decodeName(QByteArray::fromStdString(SuggestedFolder())) + '/' + suggested,
        tr("CSV files (*.csv)"));
    if (chosen.isEmpty())
        return {};
    const std::string path = QFile::encodeName(chosen).toStdString();
    if (!WriteTelling(path, std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return {};
    return path;
}

void WorkbenchWindow::SaveDesignedHoles(const QByteArray& csv, int sun, bool apply) {
    const std::string path = SaveDecision(
        apply ? tr("Save the designed holes, to play them") : tr("Save the designed holes"),
        ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("holes")), csv);
    if (path.empty())
        return;
    if (!apply) {
        Tell(tr("The designed holes are saved in %1").arg(Shown(path)));
        return;
    }
    FluteSettings settings = Settings();
    settings.holesPath = path;
    // The flute now has the holes the design found: its answer stays for it.
    keepDesign_ = true;
    SetSettings(settings);
    keepDesign_ = false;
    Tell(tr("The flute plays the designed holes of %1 (Edit ▸ Undo takes it back).")
             .arg(Shown(path)));
}

void WorkbenchWindow::EditHoles(const QByteArray& csv) {
    FluteSettings settings = Settings();
    std::string path = settings.holesPath;
    std::optional<std::string> before;
    const auto showAgain = [this] {
        drawn_[HolesTab] = false;
        UpdateView(HolesTab);
    };
    if (path.empty()) {
        // The default holes become a file of the flute's own, where the maker says.
        path = SaveDecision(
            tr("Save the flute's holes"),
            ChartFileName(settings.sun, QStringLiteral("csv"), QStringLiteral("holes")), csv);
        if (path.empty())
            return showAgain();
    } else {
        try {
            before = ReadTextFile(path, kMostHolesFileBytes, Text("a holes file"));
        } catch (const AppError& error) {
            Tell(ErrorText(error));
            return showAgain();
        }
        if (!WriteTelling(path, std::string_view(csv.constData(), std::size_t(csv.size()))))
            return showAgain();
    }
    undo_.push_back({Settings(), path, before});
    redo_.clear();
    settings.holesPath = path;
    Apply(settings, false);
    Tell(tr("The holes are saved in %1 (Edit ▸ Undo takes it back).").arg(Shown(path)));
}

void WorkbenchWindow::SaveReamPlan(const QByteArray& csv, int sun) {
    const std::string path =
        SaveDecision(tr("Save the ream plan"),
                     ChartFileName(sun, QStringLiteral("csv"), QStringLiteral("ream")), csv);
    if (!path.empty())
        Tell(tr("The ream plan is saved in %1").arg(Shown(path)));
}

} // namespace tolvane
