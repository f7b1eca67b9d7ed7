#pragma once

#include "app/ChartView.h"
#include "app/CoefficientSpinEdit.h"
#include "app/PushButton.h"
#include "app/SunRadioGroup.h"
#include "app/fMain.h"
#include "tests/TempFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// A main window started from a program file in a fresh folder, with the error box replaced by a
// recorder.
struct WindowFixture {
    TempFolder folder;
    QStringList titles;
    QStringList errors;
    std::unique_ptr<tolvane::TMain> window;

    explicit WindowFixture(bool show = true) { start(show); }

    // Starts the window, with `profile` given as the program's argument when not empty.
    void start(bool show = true, const std::string& profile = {}) {
        window = std::make_unique<tolvane::TMain>(
            tolvane::TMain::Options{folder.stdPath("tolvane"),
                                    [this](const QString& title, const QString& message) {
                                        titles << title;
                                        errors << message;
                                    },
                                    profile});
        if (show) {
            window->show();
            Require(QTest::qWaitForWindowExposed(window.get()), "the window was not shown");
        }
    }

    const QImage& chart() const { return window->img->image(); }

    void chooseSun(int sun) { QTest::mouseClick(window->grpSun->item(sun - 10), Qt::LeftButton); }

    QLineEdit* editor() const { return window->spnRatKei->editor(); }

    // Replaces the text of the coefficient box as a user would: select all, then type.
    void typeCoefficient(const QString& text) {
        editor()->setFocus();
        editor()->selectAll();
        QTest::keyClick(editor(), Qt::Key_Backspace);
        QTest::keyClicks(editor(), text);
    }

    void leaveCoefficientBox() { window->btnSaveImg->setFocus(); }
};
