#pragma once

#include "chart/PitchTrace.h"

#include <QWidget>

namespace tolvane {

// The pitch trace on the Listen tab, drawn by the chart layer from the frames it was given;
// what it shows stays when listening stops, to be looked at.
class PitchTraceWidget : public QWidget {
    Q_OBJECT
public:
    explicit PitchTraceWidget(QWidget* parent = nullptr);

    void SetView(PitchTraceView view);
    const PitchTraceView& View() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PitchTraceView view_;
};

} // namespace tolvane
