#include "workbench/HoleDesignTab.h"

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
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane {

HoleDesignTab::HoleDesignTab(std::string programFolder, QWidget* parent)
    : DecisionTab(tr("Design holes"), std::move(programFolder), parent) {
    DecisionView* view = View();
    mode_ = new QComboBox(view);
    mode_->setObjectName(QStringLiteral("designMode"));
    mode_->addItem(tr("diameters (places kept)"), int(HoleDesignMode::Diameters));
    mode_->addItem(tr("places (diameters kept)"), int(HoleDesignMode::Places));
    mode_->addItem(tr("diameters and places"), int(HoleDesignMode::Both));
    view->AddOption(tr("Find:"), mode_);
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        if (!Answer())
            ShowNone();
    });
    kan_ = NumberInput(view, kKanWeightRange.low, kKanWeightRange.high, kKanWeight, 0.05, 2);
    kan_->setToolTip(tr("How much a kan's cents count against an otsu's: 0 leaves kan out, 1 "
                        "counts both alike"));
    view->AddOption(tr("Kan weight:"), kan_);
    // The drill's sizes: scaled like the bore unless the maker gives their own.
    ownSizes_ = new QCheckBox(tr("Own hole sizes"), view);
    ownSizes_->setObjectName(QStringLiteral("ownHoleSizes"));
    ownSizes_->setToolTip(tr("Unchecked: %1 to %2 mm at 18 sun, scaled like the bore")
                              .arg(kSmallestHoleMm)
                              .arg(kLargestHoleMm));
    view->AddOption(ownSizes_);
    smallest_ = NumberInput(view, kHoleRangeMm.low, kHoleRangeMm.high, kSmallestHoleMm, 0.5, 2);
    smallest_->setSuffix(QStringLiteral(" mm"));
    view->AddOption(tr("Smallest:"), smallest_);
    largest_ = NumberInput(view, kHoleRangeMm.low, kHoleRangeMm.high, kLargestHoleMm, 0.5, 2);
    largest_->setObjectName(QStringLiteral("largestHole"));
    largest_->setSuffix(QStringLiteral(" mm"));
    view->AddOption(tr("Largest:"), largest_);
    for (QDoubleSpinBox* size : {smallest_, largest_}) {
        size->setEnabled(false);
        connect(ownSizes_, &QCheckBox::toggled, size, &QWidget::setEnabled);
    }
    // The drills the maker has: a step, or the sizes in the drawer.
    drills_ = new QLineEdit(QString::number(kDrillStepMm), view);
    drills_->setObjectName(QStringLiteral("drills"));
    drills_->setToolTip(tr("A step in mm (every 0.5 mm), or the sizes you have, smallest first "
                           "(8,8.5,9.2,10)"));
    view->AddOption(tr("Drills:"), drills_);
    connect(drills_, &QLineEdit::textChanged, this, [this] {
        if (!Answer())
            ShowNone();
    });
    // One size for every hole is a choice too; the smallest never above the largest.
    connect(smallest_, &QDoubleSpinBox::valueChanged, largest_,
            [this](double smallest) { largest_->setMinimum(smallest); });
    connect(largest_, &QDoubleSpinBox::valueChanged, smallest_,
            [this](double largest) { smallest_->setMaximum(largest); });
    for (const bool apply : {true, false})
        connect(view->AddAction(apply ? tr("Apply to the holes…") : tr("Save the holes file…")),
                &QPushButton::clicked, this, [this, apply] {
                    if (Answer())
                        emit SaveHoles(HolesCsv(), Answer()->settings.sun, apply);
                });
}

QByteArray HoleDesignTab::HolesCsv() const {
    return Answer() ? DesignedHolesCsv(*Answer()->source) : QByteArray();
}

DecisionTab::Work HoleDesignTab::MakeWork() const {
    const auto mode = HoleDesignMode(mode_->currentData().toInt());
    const double kan = kan_->value();
    std::optional<std::pair<double, double>> sizes;
    if (ownSizes_->isChecked())
        sizes = std::pair{smallest_->value(), largest_->value()};
    const DrillSizes drills = ReadDrillSizes(drills_->text().toStdString()).value_or(DrillSizes{});
    return {[=, locked = locks_ ? locks_() : std::vector<int>()](AcousticRequest& acoustics) {
                acoustics.designHoles = true;
                acoustics.designMode = mode;
                acoustics.kanWeight = kan;
                acoustics.holeMm = sizes;
                acoustics.drills = drills;
                acoustics.lockedHoles = locked;
            },
            [](const LengthSource& source) {
                DesignPage page = DesignPageOf(source);
                const int pages = DesignPages(page);
                return PagePreview{QSizeF(sheet::kPageWidth, sheet::kPageHeight), pages,
                                   DesignPainter{std::move(page)}};
            },
            &DesignLine};
}

QString HoleDesignTab::CannotDecide(const FluteState& flute) const {
    // Said in the window's own words: the command's refusal names its option.
    if (!flute.settings.playedPath.empty() &&
        HoleDesignMode(mode_->currentData().toInt()) != HoleDesignMode::Diameters)
        return tr("The flute was played, so its holes are drilled already: they can only grow "
                  "where they are. Choose to find their diameters.");
    if (!ReadDrillSizes(drills_->text().toStdString()))
        return tr("The drills are a step of %1 to %2 mm, or sizes of %3 to %4 mm, smallest "
                  "first, separated by commas.")
            .arg(kDrillStepRangeMm.low)
            .arg(kDrillStepRangeMm.high)
            .arg(kHoleRangeMm.low)
            .arg(kHoleRangeMm.high);
    return {};
}

QString HoleDesignTab::Explanation() const {
    return tr("Finds the holes' diameters (or places) with which every fingering plays its "
              "note, within %1–%2 mm at 18 sun, scaled like the bore.")
        .arg(kSmallestHoleMm)
        .arg(kLargestHoleMm);
}

std::map<std::string, double> HoleDesignTab::Inputs() const {
    return {{"mode", mode_->currentData().toInt()},
            {"kan_weight", kan_->value()},
            {"own_sizes", ownSizes_->isChecked() ? 1 : 0},
            {"smallest_mm", smallest_->value()},
            {"largest_mm", largest_->value()}};
}

void HoleDesignTab::SetInputs(const std::map<std::string, double>& inputs) {
    TakeInput(inputs, "mode", [this](double mode) {
        if (const int at = mode_->findData(int(mode)); at >= 0)
            mode_->setCurrentIndex(at);
    });
    TakeInput(inputs, "kan_weight", [this](double kan) { kan_->setValue(kan); });
    // The largest first, so that the smallest's maximum allows it.
    TakeInput(inputs, "largest_mm", [this](double mm) { largest_->setValue(mm); });
    TakeInput(inputs, "smallest_mm", [this](double mm) { smallest_->setValue(mm); });
    TakeInput(inputs, "own_sizes", [this](double own) { ownSizes_->setChecked(own != 0); });
}

} // namespace tolvane
