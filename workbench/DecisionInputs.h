#pragma once

#include <QDoubleSpinBox>

namespace tolvane {

// A number box of a decision's, from `lowest` to `highest`, starting at `value`.
inline QDoubleSpinBox* NumberInput(QWidget* parent, double lowest, double highest, double value,
                                   double step, int decimals) {
    auto* input = new QDoubleSpinBox(parent);
    input->setRange(lowest, highest);
    input->setDecimals(decimals);
    input->setSingleStep(step);
    input->setValue(value);
    return input;
}

} // namespace tolvane
