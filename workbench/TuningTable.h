#pragma once

#include "acoustics/FluteTuning.h"

#include <QTableWidget>

#include <vector>

namespace tolvane {

// The tuning as a table beside its page: a row per fingering and register, with its target and
// what the flute (and the measured bore) plays, and the notes it played with each one's held-out
// error where it was played, to read with a screen reader and to copy
// (Ctrl+C copies the chosen cells as tab-separated text).
class TuningTable : public QTableWidget {
    Q_OBJECT
public:
    explicit TuningTable(QWidget* parent = nullptr);

    void SetRows(const std::vector<TuningRow>& rows, bool measured);
    // The chosen cells as tab-separated lines, the header first.
    QString ChosenText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvane
