#pragma once

#include "profile/FluteFile.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tolvane {

// The side panel: every setting of the flute, each change told at once. Files are shown as
// their names can be read and kept as the bytes the file system gave.
class InputPanel : public QWidget {
    Q_OBJECT
public:
    // The files of a flute, as the panel's rows hold them.
    enum class FileField { Profile, Gauge, Holes, Fingerings, Marks, Played, Check };

    // `choose` asks for a file of the kind its title names; empty when none was chosen.
    explicit InputPanel(std::function<QString(const QString& title)> choose,
                        QWidget* parent = nullptr);

    FluteSettings Settings() const;
    // Shows `settings` without telling of a change.
    void SetSettings(const FluteSettings& settings);
    // Names the lengths again, with the notes as they are named now.
    void NameLengths();
    // The utaguchi's k the flute is played with while it is left to its default: the one the
    // played notes calibrate when there are any (the greyed box shows what the pages use).
    void ShowDefaultK(double k);

signals:
    void Changed();
    // "Cut to pitch": the flute length at which ro plays its note is asked for.
    void CutToPitch();

private:
    void FileRow(FileField field, const QString& label, const QString& title, const QString& none);
    void SetFile(FileField field, const std::string& path);
    // A number that may be left to its default: a check box that says so, beside its spin box.
    QDoubleSpinBox* OptionalNumber(const QString& label, const QString& byDefault,
                                   QCheckBox*& useDefault);
    void Tell();

    std::function<QString(const QString& title)> choose_;
    QFormLayout* form_ = nullptr;
    QComboBox* sun_ = nullptr;
    QSpinBox* coefficient_ = nullptr;
    QCheckBox* pitchLength_ = nullptr;
    QDoubleSpinBox* lengthMm_ = nullptr;
    QPushButton* cut_ = nullptr;
    std::map<FileField, QLineEdit*> fields_;
    std::map<FileField, std::string> paths_;
    QDoubleSpinBox* celsius_ = nullptr;
    QDoubleSpinBox* humidity_ = nullptr;
    QDoubleSpinBox* a4_ = nullptr;
    QCheckBox* calibratedK_ = nullptr;
    QDoubleSpinBox* utaguchiK_ = nullptr;
    QCheckBox* defaultOuter_ = nullptr;
    QDoubleSpinBox* outerMm_ = nullptr;
    QDoubleSpinBox* mouthMm_ = nullptr;
    QDoubleSpinBox* stepMm_ = nullptr;
    QComboBox* paper_ = nullptr;
    bool quiet_ = false;
};

} // namespace tolvane
