// The maker's decisions in the workbench: the holes to drill and the bands to ream, each worked
// out off the window's thread for the flute shown, and saved only where the maker says.

#include "workbench/WorkbenchWindow.h"

#include "chart/DesignPlot.h"
#include "curve/SheetPages.h"
#include "export/ChartExport.h"
#include "export/Language.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/TuningSummary.h"
#include "workbench/BackgroundJob.h"
#include "workbench/DecisionView.h"
#include "workbench/ListenTab.h"
#include "workbench/PageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace tolvane {
namespace {

QDoubleSpinBox* NumberInput(QWidget* parent, double lowest, double highest, double value,
                            double step, int decimals) {
    auto* input = new QDoubleSpinBox(parent);
    input->setRange(lowest, highest);
    input->setDecimals(decimals);
    input->setSingleStep(step);
    input->setValue(value);
    return input;
}

} // namespace

void WorkbenchWindow::BuildDecisionTabs() {
    design_ = new DecisionView(tr("Design holes"), tabs_);
    designMode_ = new QComboBox(design_);
    designMode_->addItem(tr("diameters (places kept)"), int(HoleDesignMode::Diameters));
    designMode_->addItem(tr("places (diameters kept)"), int(HoleDesignMode::Places));
    designMode_->addItem(tr("diameters and places"), int(HoleDesignMode::Both));
    design_->AddOption(tr("Find:"), designMode_);
    designKan_ =
        NumberInput(design_, kKanWeightRange.low, kKanWeightRange.high, kKanWeight, 0.05, 2);
    design_->AddOption(tr("Kan weight:"), designKan_);
    // The drill's sizes: scaled like the bore unless the maker gives their own.
    designOwnSizes_ = new QCheckBox(tr("Own hole sizes"), design_);
    designOwnSizes_->setObjectName(QStringLiteral("ownHoleSizes"));
    designOwnSizes_->setToolTip(tr("Unchecked: 6 to 13 mm at 18 sun, scaled like the bore"));
    design_->AddOption(designOwnSizes_);
    designSmallest_ =
        NumberInput(design_, kHoleRangeMm.low, kHoleRangeMm.high - 0.1, kSmallestHoleMm, 0.5, 2);
    designSmallest_->setSuffix(QStringLiteral(" mm"));
    design_->AddOption(tr("Smallest:"), designSmallest_);
    designLargest_ =
        NumberInput(design_, kHoleRangeMm.low + 0.1, kHoleRangeMm.high, kLargestHoleMm, 0.5, 2);
    designLargest_->setObjectName(QStringLiteral("largestHole"));
    designLargest_->setSuffix(QStringLiteral(" mm"));
    design_->AddOption(tr("Largest:"), designLargest_);
    for (QDoubleSpinBox* size : {designSmallest_, designLargest_}) {
        size->setEnabled(false);
        connect(designOwnSizes_, &QCheckBox::toggled, size, &QWidget::setEnabled);
    }
    connect(designSmallest_, &QDoubleSpinBox::valueChanged, designLargest_,
            [this](double smallest) { designLargest_->setMinimum(smallest + 0.1); });
    connect(designLargest_, &QDoubleSpinBox::valueChanged, designSmallest_,
            [this](double largest) { designSmallest_->setMaximum(largest - 0.1); });
    connect(design_->AddAction(tr("Apply to the holes…")), &QPushButton::clicked, this,
            &WorkbenchWindow::ApplyDesignedHoles);
    connect(design_->AddAction(tr("Save the holes file…")), &QPushButton::clicked, this,
            &WorkbenchWindow::SaveDesignedHoles);
    connect(design_, &DecisionView::Run, this, &WorkbenchWindow::DesignHoles);

    ream_ = new DecisionView(tr("Plan reaming"), tabs_);
    reamBand_ = NumberInput(ream_, kReamBandRangeMm.low, kReamBandRangeMm.high, kReamBandMm, 1, 1);
    reamBand_->setSuffix(QStringLiteral(" mm"));
    ream_->AddOption(tr("Bands:"), reamBand_);
    reamMost_ =
        NumberInput(ream_, kMostReamRangeMm.low, kMostReamRangeMm.high, kMostReamMm, 0.05, 2);
    reamMost_->setSuffix(QStringLiteral(" mm"));
    ream_->AddOption(tr("At most:"), reamMost_);
    reamKan_ = NumberInput(ream_, kKanWeightRange.low, kKanWeightRange.high, kKanWeight, 0.05, 2);
    ream_->AddOption(tr("Kan weight:"), reamKan_);
    reamFill_ = new QCheckBox(tr("Narrow too (ji paste)"), ream_);
    ream_->AddOption(reamFill_);
    connect(ream_->AddAction(tr("Save the ream plan…")), &QPushButton::clicked, this,
            &WorkbenchWindow::SaveReamPlan);
    connect(ream_, &DecisionView::Run, this, &WorkbenchWindow::PlanReaming);

    designJob_ = new BackgroundJob(this);
    reamJob_ = new BackgroundJob(this);
    for (const auto& [job, view] : {std::pair{designJob_, design_}, std::pair{reamJob_, ream_}}) {
        connect(view, &DecisionView::Cancel, job, &BackgroundJob::Cancel);
        connect(job, &BackgroundJob::Failed, this, [this, view = view](const QString& message) {
            view->SetNone(message, !state_->Blocked());
        });
        connect(job, &BackgroundJob::Cancelled, this,
                [this, tab = view == design_ ? DesignTab : ReamTab] { ShowDecision(tab); });
    }
    // Each in a scroll area, so that the window's smallest size is the other tabs'.
    for (const auto& [view, name] :
         {std::pair{design_, tr("Design")}, std::pair{ream_, tr("Ream plan")}}) {
        auto* area = new QScrollArea(tabs_);
        area->setWidget(view);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        tabs_->addTab(area, name);
    }
    listen_ = new ListenTab(tabs_);
    auto* area = new QScrollArea(tabs_);
    area->setWidget(listen_);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    tabs_->addTab(area, tr("Listen"));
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

bool WorkbenchWindow::Working() const {
    return designJob_->Running() || reamJob_->Running();
}

void WorkbenchWindow::ForgetDecisions() {
    designed_.reset();
    reamed_.reset();
    design_->SetNone({}, false);
    ream_->SetNone({}, false);
    designJob_->Cancel();
    reamJob_->Cancel();
}

// What the tab says while it has no answer: why there can be none, or how to get one.
void WorkbenchWindow::ShowDecision(int tab) {
    DecisionView* view = tab == DesignTab ? design_ : ream_;
    const BackgroundJob* job = tab == DesignTab ? designJob_ : reamJob_;
    if (job->Running())
        return;
    if (const std::shared_ptr<const FluteState>& answer = tab == DesignTab ? designed_ : reamed_) {
        // A newer run was cancelled: the last answer stands again.
        if (view->Running()) {
            const LengthSource& source = *answer->source;
            view->Page()->SetPreview(
                {QSizeF(sheet::kPageWidth, sheet::kPageHeight), 1,
                 tab == DesignTab
                     ? std::function<void(QPainter&, int)>(DesignPainter{DesignPageOf(source)})
                     : std::function<void(QPainter&, int)>(ReamPainter{ReamPageOf(source)})});
            view->SetAnswer(tab == DesignTab ? DesignLine(source) : ReamLine(source));
        }
        return;
    }
    if (state_->Blocked())
        view->SetNone(tr("Nothing to show until this is mended:\n%1").arg(state_->Reason()), false);
    else if (tab == ReamTab && !state_->inputs->measured)
        view->SetNone(tr("A ream plan is made for a measured bore: give the gauge file."), false);
    else if (tab == DesignTab)
        view->SetNone(tr("Design holes finds the holes' diameters (or places) with which every "
                         "fingering plays its note, within 6–13 mm at 18 sun, scaled like the "
                         "bore."),
                      true);
    else
        view->SetNone(tr("Plan reaming finds how much to widen the measured bore, and where, "
                         "to bring its notes to their targets."),
                      true);
}

void WorkbenchWindow::StartDecision(Decision decision) {
    if (state_->Blocked())
        return;
    DecisionView* view = decision.view;
    view->SetRunning();
    decision.job->Start([this, decision = std::move(decision), settings = state_->settings,
                         folder = programFolder_] {
        std::shared_ptr<const FluteState> state = FluteStateOf(settings, folder, decision.ask);
        DecisionView* view = decision.view;
        if (state->Blocked())
            return std::function<void()>(
                [view, reason = state->Reason()] { view->SetNone(reason, false); });
        PagePreview page{QSizeF(sheet::kPageWidth, sheet::kPageHeight), 1,
                         decision.painter(*state->source)};
        return std::function<void()>([this, view, answer = decision.answer, state,
                                      page = std::move(page),
                                      line = decision.line(*state->source)]() mutable {
            this->*answer = state;
            view->Page()->SetPreview(std::move(page));
            view->SetAnswer(line);
        });
    });
}

void WorkbenchWindow::DesignHoles() {
    const auto mode = HoleDesignMode(designMode_->currentData().toInt());
    const double kan = designKan_->value();
    std::optional<std::pair<double, double>> sizes;
    if (designOwnSizes_->isChecked())
        sizes = std::pair{designSmallest_->value(), designLargest_->value()};
    StartDecision({design_, designJob_, &WorkbenchWindow::designed_,
                   [=](AcousticRequest& acoustics) {
                       acoustics.designHoles = true;
                       acoustics.designMode = mode;
                       acoustics.kanWeight = kan;
                       acoustics.holeMm = sizes;
                   },
                   [](const LengthSource& source) -> std::function<void(QPainter&, int)> {
                       return DesignPainter{DesignPageOf(source)};
                   },
                   &DesignLine});
}

void WorkbenchWindow::PlanReaming() {
    if (!state_->Blocked() && !state_->inputs->measured)
        return;
    const double band = reamBand_->value();
    const double most = reamMost_->value();
    const double kan = reamKan_->value();
    const bool fill = reamFill_->isChecked();
    StartDecision({ream_, reamJob_, &WorkbenchWindow::reamed_,
                   [=](AcousticRequest& acoustics) {
                       acoustics.reamPlan = true;
                       acoustics.reamBandMm = band;
                       acoustics.maxReamMm = most;
                       acoustics.kanWeight = kan;
                       acoustics.allowFill = fill;
                   },
                   [](const LengthSource& source) -> std::function<void(QPainter&, int)> {
                       return ReamPainter{ReamPageOf(source)};
                   },
                   &ReamLine});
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
        QFile::decodeName(QByteArray::fromStdString(SuggestedFolder())) + '/' + suggested);
    if (chosen.isEmpty())
        return {};
    const std::string path = QFile::encodeName(chosen).toStdString();
    if (!WriteTelling(path, std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return {};
    return path;
}

void WorkbenchWindow::SaveDesignedHoles() {
    if (!designed_)
        return;
    const std::string path = SaveDecision(
        tr("Save the designed holes"),
        ChartFileName(designed_->settings.sun, QStringLiteral("csv"), QStringLiteral("holes")),
        DesignedHolesCsv(*designed_->source));
    if (!path.empty())
        Tell(tr("The designed holes are saved in %1").arg(Shown(path)));
}

void WorkbenchWindow::ApplyDesignedHoles() {
    if (!designed_)
        return;
    FluteSettings settings = designed_->settings;
    const std::string path =
        SaveDecision(tr("Save the designed holes, to play them"),
                     ChartFileName(settings.sun, QStringLiteral("csv"), QStringLiteral("holes")),
                     DesignedHolesCsv(*designed_->source));
    if (path.empty())
        return;
    settings.holesPath = path;
    SetSettings(settings);
    Tell(tr("The flute plays the designed holes of %1 (Edit ▸ Undo takes it back).")
             .arg(Shown(path)));
}

void WorkbenchWindow::SaveReamPlan() {
    if (!reamed_)
        return;
    const std::string path = SaveDecision(
        tr("Save the ream plan"),
        ChartFileName(reamed_->settings.sun, QStringLiteral("csv"), QStringLiteral("ream")),
        ReamPlanCsv(*reamed_->source));
    if (!path.empty())
        Tell(tr("The ream plan is saved in %1").arg(Shown(path)));
}

} // namespace tolvane
