#pragma once

#include <QDoubleSpinBox>

#include <map>
#include <string>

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

// Calls `take` with the value `inputs` remember under `key`, where they remember one.
template <typename Take>
void TakeInput(const std::map<std::string, double>& inputs, const char* key, Take take) {
    if (const auto at = inputs.find(key); at != inputs.end())
        take(at->second);
}

} // namespace tolvane
