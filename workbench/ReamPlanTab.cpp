#include "workbench/ReamPlanTab.h"

#include "acoustics/DecisionDefaults.h"
#include "chart/DesignPlot.h"
#include "export/LengthOutputs.h"
#include "export/LengthPages.h"
#include "export/TuningSummary.h"
#include "workbench/DecisionInputs.h"
#include "workbench/DecisionView.h"
#include "workbench/FluteState.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QVariantMap>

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
    connect(view->AddAction(tr("Save the ream plan…")), &QPushButton::clicked, this, [this] {
        if (Answer())
            emit SavePlan(ReamPlanCsv(*Answer()->source), Answer()->settings.sun);
    });
}

DecisionTab::Work ReamPlanTab::MakeWork() const {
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
            [](const LengthSource& source) { return ReamPages(ReamPageOf(source)); },
            [](const LengthSource& source) -> std::function<void(QPainter&, int)> {
                return ReamPainter{ReamPageOf(source)};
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

QVariantMap ReamPlanTab::Inputs() const {
    return {{QStringLiteral("band"), band_->value()},
            {QStringLiteral("most"), most_->value()},
            {QStringLiteral("kan"), kan_->value()},
            {QStringLiteral("fill"), fill_->isChecked()}};
}

void ReamPlanTab::SetInputs(const QVariantMap& inputs) {
    if (inputs.contains(QStringLiteral("band")))
        band_->setValue(inputs.value(QStringLiteral("band")).toDouble());
    if (inputs.contains(QStringLiteral("most")))
        most_->setValue(inputs.value(QStringLiteral("most")).toDouble());
    if (inputs.contains(QStringLiteral("kan")))
        kan_->setValue(inputs.value(QStringLiteral("kan")).toDouble());
    fill_->setChecked(inputs.value(QStringLiteral("fill")).toBool());
}

} // namespace tolvane
