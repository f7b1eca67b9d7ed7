#pragma once

#include "chart/TunerNeedle.h"

#include <QWidget>

namespace tolvane {

// The tuner's needle on the Listen tab, large enough to read at arm's length; drawn by the
// chart layer from the last reading it was given.
class NeedleView : public QWidget {
    Q_OBJECT
public:
    explicit NeedleView(QWidget* parent = nullptr);

    void SetReading(const NeedleReading& reading);
    const NeedleReading& Reading() const { return reading_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NeedleReading reading_;
};

} // namespace tolvane
