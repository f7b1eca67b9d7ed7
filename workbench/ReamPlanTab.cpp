/*
 * Supplies what is particular to a ream plan: its input controls, the work made from their values,
 * the reason to refuse a flute and the values kept between runs. The controls are the only store
 * of those values, so MakeWork, Inputs and SetInputs all go through them. MakeWork returns three
 * callables: one fills the acoustic request, one makes the page preview and one gives the answer's
 * line.
 */
#include "workbench/ReamPlanTab.h"

#include "acoustics/DecisionDefaults.h"
#include "chart/DesignPlot.h"
#include "curve/SheetPages.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/TuningSummary.h"
#include "workbench/DecisionInputs.h"
#include "workbench/DecisionView.h"
#include "workbench/FluteState.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace tolvane {

ReamPlanTab::ReamPlanTab(std::string programFolder, QWidget* parent)
    : DecisionTab(tr("Plan reaming"), std::move(programFolder), parent) {
    DecisionView* view = View();
    band_ = NumberInput(view, kReamBandRangeMm.low, kReamBandRangeMm.high, kReamBandMm, 1, 1);
    band_->setSuffix(QStringLiteral(" mm"));
    band_->setToolTip(tr("The length of bore each change covers, from the top end"));
    view->AddOption(tr("Bands:"), band_);
    most_ = NumberInput(view, kMostReamRangeMm.low, kMostReamRangeMm.high, kMostReamMm, 0.05, 2);
    most_->setSuffix(QStringLiteral(" mm"));
    most_->setToolTip(tr("The most a band's diameter changes in one pass: ream, measure again, "
                         "plan again"));
    view->AddOption(tr("At most:"), most_);
    kan_ = NumberInput(view, kKanWeightRange.low, kKanWeightRange.high, kKanWeight, 0.05, 2);
    kan_->setToolTip(tr("How much a kan's cents count against an otsu's: 0 leaves kan out, 1 "
                        "counts both alike"));
    view->AddOption(tr("Kan weight:"), kan_);
    fill_ = new QCheckBox(tr("Narrow too (ji paste)"), view);
    view->AddOption(fill_);
    // Nothing is saved before there is an answer. The length passed on is that of the answer's own
    // settings, so the suggested file name fits the plan even if the flute has been changed since.
    connect(view->AddAction(tr("Save the ream plan…")), &QPushButton::clicked, this, [this] {
        if (Answer())
            emit SavePlan(ReamPlanCsv(*Answer()->source), Answer()->settings.sun);
    });
}

DecisionTab::Work ReamPlanTab::MakeWork() const {
    // Copied into locals so that the lambda captures plain values: the request keeps the inputs as
    // they were when the work was made, and never reads the widgets.
    const double band = band_->value();
    const double most = most_->value();
    const double kan = kan_->value();
    const bool fill = fill_->isChecked();
    return {[=](AcousticRequest& acoustics) {
                acoustics.reamPlan = true;
                acoustics.reamBandMm = band;
                acoustics.maxReamMm = most;
                acoustics.kanWeight = kan;
                acoustics.allowFill = fill;
            },
            [](const LengthSource& source) {
                ReamPage page = ReamPageOf(source);
                // Counted before the page is moved into the painter, after which it can no longer
                // be asked.
                const int pages = ReamPages(page);
                return PagePreview{QSizeF(sheet::kPageWidth, sheet::kPageHeight), pages,
                                   ReamPainter{std::move(page)}};
            },
            &ReamLine};
}

QString ReamPlanTab::CannotDecide(const FluteState& flute) const {
    if (!flute.inputs->measured)
        return tr("A ream plan is made for a measured bore: give the gauge file.");
    return {};
}

QString ReamPlanTab::Explanation() const {
    return tr("Finds how much to widen the measured bore, and where, to bring its notes to their "
              "targets.");
}

// SetInputs looks the values up by these same keys, so the two must change together, or a
// remembered value is lost.
std::map<std::string, double> ReamPlanTab::Inputs() const {
    return {{"band_mm", band_->value()},
            {"most_mm", most_->value()},
            {"kan_weight", kan_->value()},
            {"fill", fill_->isChecked() ? 1 : 0}};
}

// A spin box brings a number outside its range to the nearest bound, so an old value need not be
// checked here. Any number but 0 ticks the box.
void ReamPlanTab::SetInputs(const std::map<std::string, double>& inputs) {
    TakeInput(inputs, "band_mm", [this](double mm) { band_->setValue(mm); });
    TakeInput(inputs, "most_mm", [this](double mm) { most_->setValue(mm); });
    TakeInput(inputs, "kan_weight", [this](double kan) { kan_->setValue(kan); });
    TakeInput(inputs, "fill", [this](double fill) { fill_->setChecked(fill != 0); });
}

} // namespace tolvane
