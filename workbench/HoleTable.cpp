#include "workbench/HoleTable.h"

#include <QHeaderView>

namespace tolvane {

HoleTable::HoleTable(QWidget* parent)
    : QTableView(parent)
    , model_(new HoleTableModel(this)) {
    setModel(model_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    setAccessibleName(tr("Holes"));
    setObjectName(QStringLiteral("holes"));
    connect(model_, &HoleTableModel::Edited, this, &HoleTable::Edited);
    connect(model_, &HoleTableModel::Refused, this, &HoleTable::Refused);
}

void HoleTable::SetHoles(const std::vector<ToneHole>& holes, double lengthMm, double givenMm) {
    model_->SetHoles(holes, lengthMm, givenMm);
    setEnabled(true);
}

void HoleTable::SetNone() {
    model_->SetNone();
    setEnabled(false);
}

std::vector<int> HoleTable::Locked() const {
    return model_->Locked();
}

} // namespace tolvane
