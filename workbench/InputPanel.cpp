#include "workbench/InputPanel.h"

#include "chart/SunItems.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace tolvane {
namespace {

// The flute length's lowest value, below any flute's 100 mm, stands for the pitch length.
constexpr double kPitchLengthValue = 99;

} // namespace

InputPanel::InputPanel(std::function<QString(const QString& title)> choose, QWidget* parent)
    : QWidget(parent)
    , choose_(std::move(choose))
    , form_(new QFormLayout(this)) {
    sun_ = new QComboBox(this);
    sun_->addItems(SunItemTexts());
    form_->addRow(tr("&Length"), sun_);
    coefficient_ = new QSpinBox(this);
    coefficient_->setRange(choices::kMinCoefficient, choices::kMaxCoefficient);
    form_->addRow(tr("&Coefficient"), coefficient_);
    profile_ = FileRow(tr("&Profile"), tr("Choose a reference profile"));
    lengthMm_ = new QDoubleSpinBox(this);
    lengthMm_->setRange(kPitchLengthValue, 2000);
    lengthMm_->setDecimals(2);
    lengthMm_->setSuffix(tr(" mm"));
    lengthMm_->setSpecialValueText(tr("pitch length"));
    form_->addRow(tr("Flute length"), lengthMm_);
    measured_ = FileRow(tr("&Gauge file"), tr("Choose the gauge file of a measured bore"));
    holes_ = FileRow(tr("&Holes"), tr("Choose a holes file"));
    fingerings_ = FileRow(tr("&Fingerings"), tr("Choose a fingerings file"));
    marks_ = FileRow(tr("&Marks"), tr("Choose a marks file"));
    celsius_ = new QDoubleSpinBox(this);
    celsius_->setRange(kMinCelsius, kMaxCelsius);
    celsius_->setDecimals(1);
    celsius_->setSuffix(tr(" °C"));
    form_->addRow(tr("&Temperature"), celsius_);
    a4_ = new QDoubleSpinBox(this);
    a4_->setRange(kMinA4, kMaxA4);
    a4_->setDecimals(1);
    a4_->setSuffix(tr(" Hz"));
    form_->addRow(tr("&A4"), a4_);
    const auto changed = [this] {
        if (!quiet_)
            emit Changed();
    };
    connect(sun_, &QComboBox::currentIndexChanged, this, changed);
    connect(coefficient_, &QSpinBox::valueChanged, this, changed);
    connect(lengthMm_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(celsius_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(a4_, &QDoubleSpinBox::valueChanged, this, changed);
    for (QLineEdit* field : {profile_, measured_, holes_, fingerings_, marks_})
        connect(field, &QLineEdit::textChanged, this, changed);
    SetInputs({});
}

QLineEdit* InputPanel::FileRow(const QString& label, const QString& title) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit(row);
    field->setReadOnly(true);
    field->setPlaceholderText(tr("none"));
    auto* browse = new QToolButton(row);
    browse->setText(tr("…"));
    browse->setToolTip(title);
    auto* clear = new QToolButton(row);
    clear->setText(tr("×"));
    clear->setToolTip(tr("Use none"));
    layout->addWidget(field, 1);
    layout->addWidget(browse);
    layout->addWidget(clear);
    form_->addRow(label, row);
    // The label's shortcut goes to the button that opens a file.
    if (auto* buddy = qobject_cast<QLabel*>(form_->labelForField(row)))
        buddy->setBuddy(browse);
    connect(browse, &QToolButton::clicked, this, [this, field, title] {
        if (const QString path = choose_(title); !path.isEmpty())
            field->setText(path);
    });
    connect(clear, &QToolButton::clicked, field, &QLineEdit::clear);
    return field;
}

WorkbenchInputs InputPanel::Inputs() const {
    WorkbenchInputs inputs;
    inputs.sun = choices::kMinSun + sun_->currentIndex();
    inputs.coefficient = coefficient_->value();
    inputs.profilePath = profile_->text();
    if (lengthMm_->value() >= 100)
        inputs.lengthMm = lengthMm_->value();
    inputs.measuredPath = measured_->text();
    inputs.holesPath = holes_->text();
    inputs.fingeringsPath = fingerings_->text();
    inputs.marksPath = marks_->text();
    inputs.celsius = celsius_->value();
    inputs.a4 = a4_->value();
    return inputs;
}

void InputPanel::SetInputs(const WorkbenchInputs& inputs) {
    quiet_ = true;
    sun_->setCurrentIndex(inputs.sun - choices::kMinSun);
    coefficient_->setValue(inputs.coefficient);
    profile_->setText(inputs.profilePath);
    lengthMm_->setValue(inputs.lengthMm.value_or(kPitchLengthValue));
    measured_->setText(inputs.measuredPath);
    holes_->setText(inputs.holesPath);
    fingerings_->setText(inputs.fingeringsPath);
    marks_->setText(inputs.marksPath);
    celsius_->setValue(inputs.celsius);
    a4_->setValue(inputs.a4);
    quiet_ = false;
}

} // namespace tolvane
