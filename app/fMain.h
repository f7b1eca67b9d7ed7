#pragma once

#include "app/ErrorReporting.h"
#include "profile/ProfileFormat.h"

#include <QWidget>

#include <cstdint>
#include <string>

namespace tolvane {

class ChartView;
class PushButton;
class CoefficientSpinEdit;
class SunRadioGroup;

// The main window: the length items, the coefficient box, the save button and the chart.
// Between events the chart shows exactly one curve; the chart itself (img->chart()) keeps its
// length, ratio and bore, and erases and draws.
class TMain : public QWidget {
    Q_OBJECT

public:
    struct Options {
        std::string programPath; // as the file system names it; the profile lives beside it
        ErrorBox errorBox;
        // A profile to start with instead of the program's own; it must exist.
        std::string profilePath = {};
    };

    explicit TMain(const Options& options, QWidget* parent = nullptr);
    ~TMain() override;

    // The length and diameter ratio of the curve on the chart.
    int Sun() const;
    double Ratio() const;
    // Whether start-up drew the chart; until then changes of length or coefficient are ignored,
    // since there is no curve on the chart to erase, and the save button is disabled, so that a
    // blank chart never replaces a saved one.
    bool Started() const;

    SunRadioGroup* grpSun;
    CoefficientSpinEdit* spnRatKei;
    PushButton* btnSaveImg;
    ChartView* img;

private:
    void FormCreate();
    // The profile the window was started with (it must exist), or its own beside the program or
    // in the user's data folder, made with the built-in values when missing.
    Bore LoadBoreData() const;
    void grpSunClick();
    void spnRatKeiChange();
    void btnSaveImgClick();

    int ChosenSun() const;

    // Runs a handler with errors shown in the error box.
    void Handle(void (TMain::*handler)());

    std::string ExeDir; // bytes, with its trailing "/"; empty when the program's file is unknown
    std::string givenProfilePath_; // a profile named at start-up; empty for the window's own
    ErrorBox errorBox_;
    QString title_;
};

} // namespace tolvane
