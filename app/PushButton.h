#pragma once

#include <QPushButton>

namespace tolvane {

// A push button that clicks from the keyboard with Return and Enter as well as Space while it
// has the focus: a user who tabs to "画像保存" saves with whichever of them they reach for.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvane
