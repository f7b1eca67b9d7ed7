#pragma once

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

namespace tolvane {

// The lengths as radio items in columns, filled column by column.
class SunRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    SunRadioGroup(const QString& caption, const QStringList& items, int columns, int itemIndex,
                  QWidget* parent = nullptr);

    int ItemIndex() const;
    QRadioButton* item(int index) const;
    int count() const;

signals:
    // Another item was chosen; ItemIndex() already holds it.
    void Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* buttons_;
    int columns_;
};

} // namespace tolvane
