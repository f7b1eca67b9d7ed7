#include "app/SunRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace tolvane {
namespace {

constexpr int kMargin = 5;
constexpr int kTitleHeight = 13;

} // namespace

SunRadioGroup::SunRadioGroup(const QString& caption, const QStringList& items, int columns,
                             int itemIndex, QWidget* parent)
    : QGroupBox(caption, parent)
    , buttons_(new QButtonGroup(this))
    , columns_(columns) {
    for (int i = 0; i < items.size(); ++i)
        buttons_->addButton(new QRadioButton(items[i], this), i);
    buttons_->button(itemIndex)->setChecked(true);
    // Only a newly checked item counts: clicking the chosen item again reports nothing.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit Clicked();
    });
}

int SunRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

QRadioButton* SunRadioGroup::item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int SunRadioGroup::count() const {
    return static_cast<int>(buttons_->buttons().size());
}

void SunRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    const int rows = (count() + columns_ - 1) / columns_;
    const int columnWidth = (width() - 2 * kMargin) / columns_;
    const int rowHeight = (height() - kTitleHeight - kMargin) / rows;
    for (int i = 0; i < count(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        item(i)->setGeometry(kMargin + 3 + column * columnWidth, kTitleHeight + row * rowHeight,
                             columnWidth - 3, rowHeight);
    }
}

} // namespace tolvane
