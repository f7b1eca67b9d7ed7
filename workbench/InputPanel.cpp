#include "workbench/InputPanel.h"

#include "acoustics/Air.h"
#include "acoustics/DefaultFlute.h"
#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/DisplayPath.h"
#include "chart/PageCaptions.h"
#include "chart/SunItems.h"
#include "curve/BoreScale.h"
#include "curve/ChartChoices.h"
#include "curve/CurveGeometry.h"
#include "export/FluteChecks.h"
#include "profile/FluteLengths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace tolvane {
namespace {

QDoubleSpinBox* NumberBox(QWidget* parent, const SettingRange& range, int decimals,
                          const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(range.low, range.high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

const char* const kPapers[] = {"a4", "a3", "letter"};

} // namespace

InputPanel::InputPanel(std::function<QString(const QString& title)> choose, QWidget* parent)
    : QWidget(parent)
    , choose_(std::move(choose))
    , form_(new QFormLayout(this)) {
    sun_ = new QComboBox(this);
    sun_->setObjectName(QStringLiteral("length"));
    for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
        sun_->addItem(QString());
    NameLengths();
    form_->addRow(tr("&Length"), sun_);
    coefficient_ = new QSpinBox(this);
    coefficient_->setRange(choices::kMinCoefficient, choices::kMaxCoefficient);
    coefficient_->setKeyboardTracking(false);
    form_->addRow(tr("&Coefficient"), coefficient_);
    FileRow(FileField::Profile, tr("&Profile"), tr("Choose a reference profile"),
            tr("the program's own"));

    auto* lengthRow = new QWidget(this);
    auto* lengthLayout = new QHBoxLayout(lengthRow);
    lengthLayout->setContentsMargins(0, 0, 0, 0);
    pitchLength_ = new QCheckBox(tr("pitch length"), lengthRow);
    lengthMm_ = NumberBox(lengthRow, {kShortestFluteMm, kLongestFluteMm}, 2, tr(" mm"));
    cut_ = new QPushButton(tr("Cut to pitch"), lengthRow);
    cut_->setToolTip(tr("The flute length at which ro plays its note, as the tuning finds it"));
    lengthLayout->addWidget(pitchLength_);
    lengthLayout->addWidget(lengthMm_, 1);
    lengthLayout->addWidget(cut_);
    form_->addRow(tr("Flute le&ngth"), lengthRow);
    if (auto* label = qobject_cast<QLabel*>(form_->labelForField(lengthRow)))
        label->setBuddy(pitchLength_);

    FileRow(FileField::Gauge, tr("&Gauge file"), tr("Choose the gauge file of a measured bore"),
            tr("none"));
    FileRow(FileField::Holes, tr("&Holes"), tr("Choose a holes file"), tr("the default holes"));
    FileRow(FileField::Fingerings, tr("F&ingerings"), tr("Choose a fingerings file"),
            tr("the default fingerings"));
    FileRow(FileField::Marks, tr("Mar&ks"), tr("Choose a marks file"), tr("none"));
    FileRow(FileField::Played, tr("Pla&yed notes"),
            tr("Choose the notes the flute played (fingering, register, hz or recording)"),
            tr("none: the model alone"));
    FileRow(FileField::Check, tr("Check notes"),
            tr("Choose more notes the flute played, to check the calibration by, not to fit it"),
            tr("none"));
    celsius_ = NumberBox(this, {kMinCelsius, kMaxCelsius}, 1, tr(" °C"));
    form_->addRow(tr("&Temperature"), celsius_);
    humidity_ = NumberBox(this, kHumidityRange, 0, tr(" %"));
    form_->addRow(tr("Humi&dity"), humidity_);
    a4_ = NumberBox(this, {kMinA4, kMaxA4}, 1, tr(" Hz"));
    form_->addRow(tr("&A4"), a4_);
    utaguchiK_ = OptionalNumber(tr("Utaguchi's k"), tr("calibrated"), calibratedK_);
    utaguchiK_->setRange(kUtaguchiRange.low, kUtaguchiRange.high);
    utaguchiK_->setDecimals(4);
    utaguchiK_->setObjectName(QStringLiteral("utaguchiK"));
    utaguchiK_->setSingleStep(0.05);
    outerMm_ =
        OptionalNumber(tr("&Outer diameter"), tr("scaled from 34 mm at 18 sun"), defaultOuter_);
    outerMm_->setRange(kOuterMmRange.low, kOuterMmRange.high);
    outerMm_->setDecimals(1);
    outerMm_->setSuffix(tr(" mm"));
    mouthMm_ = NumberBox(this, kMouthMmRange, 2, tr(" mm below the top"));
    mouthMm_->setToolTip(tr("Where the jet is blown, below the top end: 0 for the shakuhachi's "
                            "open top; for a flute whose mouth is a window in its side, the "
                            "window's edge below the closed top end"));
    form_->addRow(tr("Mouth"), mouthMm_);
    stepMm_ = NumberBox(this, kSheetStepRange, 1, tr(" mm"));
    form_->addRow(tr("Sheet step"), stepMm_);
    paper_ = new QComboBox(this);
    paper_->addItems({tr("A4"), tr("A3"), tr("Letter")});
    form_->addRow(tr("Template pape&r"), paper_);

    const auto changed = [this] {
        Tell();
    };
    connect(sun_, &QComboBox::currentIndexChanged, this, changed);
    connect(coefficient_, &QSpinBox::valueChanged, this, changed);
    connect(paper_, &QComboBox::currentIndexChanged, this, changed);
    for (QDoubleSpinBox* box :
         {lengthMm_, celsius_, humidity_, a4_, utaguchiK_, outerMm_, mouthMm_, stepMm_})
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    const auto optional = [this](QCheckBox* check, QDoubleSpinBox* box) {
        connect(check, &QCheckBox::toggled, this, [this, box](bool byDefault) {
            box->setEnabled(!byDefault);
            Tell();
        });
    };
    optional(pitchLength_, lengthMm_);
    optional(calibratedK_, utaguchiK_);
    optional(defaultOuter_, outerMm_);
    connect(cut_, &QPushButton::clicked, this, &InputPanel::CutToPitch);
    // On a screen scaled by a fraction a label's drawn text can be a little wider than its font
    // measures it: room for that, so that none is cut.
    for (int row = 0; row < form_->rowCount(); ++row)
        if (QLayoutItem* item = form_->itemAt(row, QFormLayout::LabelRole))
            if (auto* label = qobject_cast<QLabel*>(item->widget()))
                label->setMinimumWidth(label->sizeHint().width() +
                                       label->fontMetrics().averageCharWidth());
    SetSettings({});
}

QDoubleSpinBox* InputPanel::OptionalNumber(const QString& label, const QString& byDefault,
                                           QCheckBox*& useDefault) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    useDefault = new QCheckBox(byDefault, row);
    auto* box = new QDoubleSpinBox(row);
    box->setKeyboardTracking(false);
    layout->addWidget(useDefault);
    layout->addWidget(box, 1);
    form_->addRow(label, row);
    if (auto* buddy = qobject_cast<QLabel*>(form_->labelForField(row)))
        buddy->setBuddy(useDefault);
    return box;
}

void InputPanel::FileRow(FileField field, const QString& label, const QString& title,
                         const QString& none) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shown = new QLineEdit(row);
    shown->setReadOnly(true);
    shown->setPlaceholderText(none);
    auto* browse = new QToolButton(row);
    browse->setText(tr("…"));
    browse->setToolTip(title);
    browse->setAccessibleName(title);
    auto* clear = new QToolButton(row);
    clear->setText(tr("×"));
    clear->setToolTip(tr("Use %1").arg(none));
    clear->setAccessibleName(clear->toolTip());
    layout->addWidget(shown, 1);
    layout->addWidget(browse);
    layout->addWidget(clear);
    form_->addRow(label, row);
    // The label's shortcut goes to the button that opens a file.
    if (auto* buddy = qobject_cast<QLabel*>(form_->labelForField(row)))
        buddy->setBuddy(browse);
    fields_[field] = shown;
    connect(browse, &QToolButton::clicked, this, [this, field, title] {
        if (const QString path = choose_(title); !path.isEmpty()) {
            SetFile(field, QFile::encodeName(path).toStdString());
            Tell();
        }
    });
    connect(clear, &QToolButton::clicked, this, [this, field] {
        SetFile(field, {});
        Tell();
    });
}

void InputPanel::SetFile(FileField field, const std::string& path) {
    paths_[field] = path;
    QLineEdit* shown = fields_.at(field);
    shown->setText(QString::fromStdString(DisplayPath(path)));
    shown->setToolTip(shown->text());
    shown->setCursorPosition(shown->text().size());
}

void InputPanel::Tell() {
    if (!quiet_)
        emit Changed();
}

void InputPanel::NameLengths() {
    // Each length, the note of its pipe as the pages name it, and the length makers call it.
    for (int sun = choices::kMinSun; sun <= choices::kMaxSun; ++sun)
        sun_->setItemText(sun - choices::kMinSun, LengthChoiceText(sun));
}

FluteSettings InputPanel::Settings() const {
    FluteSettings s;
    s.sun = choices::kMinSun + sun_->currentIndex();
    s.coefficient = coefficient_->value();
    if (!pitchLength_->isChecked())
        s.lengthMm = lengthMm_->value();
    s.profilePath = paths_.at(FileField::Profile);
    s.measuredPath = paths_.at(FileField::Gauge);
    s.holesPath = paths_.at(FileField::Holes);
    s.fingeringsPath = paths_.at(FileField::Fingerings);
    s.marksPath = paths_.at(FileField::Marks);
    s.playedPath = paths_.at(FileField::Played);
    s.checkPath = paths_.at(FileField::Check);
    s.celsius = celsius_->value();
    s.humidity = humidity_->value();
    s.a4 = a4_->value();
    if (!calibratedK_->isChecked())
        s.utaguchiK = utaguchiK_->value();
    if (!defaultOuter_->isChecked())
        s.outerMm = outerMm_->value();
    s.mouthMm = mouthMm_->value();
    s.stepMm = stepMm_->value();
    s.paper = kPapers[std::max(0, paper_->currentIndex())];
    return s;
}

void InputPanel::ShowDefaultK(double k) {
    if (!calibratedK_->isChecked())
        return;
    quiet_ = true;
    utaguchiK_->setValue(k);
    quiet_ = false;
}

void InputPanel::SetSettings(const FluteSettings& s) {
    quiet_ = true;
    sun_->setCurrentIndex(s.sun - choices::kMinSun);
    coefficient_->setValue(s.coefficient);
    pitchLength_->setChecked(!s.lengthMm);
    lengthMm_->setEnabled(bool(s.lengthMm));
    lengthMm_->setValue(s.lengthMm.value_or(PitchLengthMm(s.sun)));
    SetFile(FileField::Profile, s.profilePath);
    SetFile(FileField::Gauge, s.measuredPath);
    SetFile(FileField::Holes, s.holesPath);
    SetFile(FileField::Fingerings, s.fingeringsPath);
    SetFile(FileField::Marks, s.marksPath);
    SetFile(FileField::Played, s.playedPath);
    SetFile(FileField::Check, s.checkPath);
    celsius_->setValue(s.celsius);
    humidity_->setValue(s.humidity);
    a4_->setValue(s.a4);
    calibratedK_->setChecked(!s.utaguchiK);
    utaguchiK_->setEnabled(bool(s.utaguchiK));
    utaguchiK_->setValue(s.utaguchiK.value_or(kUtaguchiK));
    defaultOuter_->setChecked(!s.outerMm);
    outerMm_->setEnabled(bool(s.outerMm));
    // By default the outside is 34 mm at 18 sun scaled like the bore, as the greyed box shows.
    outerMm_->setValue(
        s.outerMm.value_or(kOuterDiameterAt18Mm *
                           double(DiameterScale(GetDiameterRatio(s.coefficient, s.sun), s.sun))));
    mouthMm_->setValue(s.mouthMm);
    stepMm_->setValue(s.stepMm);
    for (int i = 0; i < 3; ++i)
        if (s.paper == kPapers[i])
            paper_->setCurrentIndex(i);
    quiet_ = false;
}

} // namespace tolvane
