#pragma once

#include "acoustics/FluteTuning.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QThread>
#include <QWidget>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tolvane {

class MicrophoneListener;
class NeedleView;
class PitchTraceWidget;

// The workbench as a tuner: the microphone's pitch as it comes (the note, its cents from the
// target and from what the model predicts, how steady it is), the fingering chart with the next
// note to play, each steady note kept with one key (K) or a recording of it dropped on the tab,
// and the notes kept, once saved, the flute's played notes, which calibrate the model. The
// microphone and the recordings are heard off the window's thread; when the microphone goes
// away, the notes kept stay.
class ListenTab : public QWidget {
    Q_OBJECT

public:
    explicit ListenTab(QWidget* parent = nullptr);
    ~ListenTab() override;

    // The notes to play, otsu and kan of each fingering, with their targets and the model's
    // prediction of the flute as it is (TuneFlute's rows: the measured bore's notes where there
    // are some); the notes kept stay, and the note heard is named at the targets' A4.
    void SetTuning(const std::vector<TuningRow>& rows);
    // Starts listening to the input `deviceId` (the default one when empty).
    void Listen(const QByteArray& deviceId = {});
    void StopListening();
    // Keeps the steady note just heard as the chosen row's.
    void KeepNote();
    // Keeps the note of the recording at `path` as the chosen row's, once heard.
    void HearRecording(const QString& path);

    // The notes kept, as a played-notes file (fingering,register,hz).
    QByteArray PlayedNotesCsv() const;
    std::optional<double> KeptHz(int row) const;
    int ChosenRow() const;
    void ChooseRow(int row);

signals:
    // The notes kept are to be saved and played by the flute.
    void UseNotes();
    void NoteKept(int row, double hz);
    void NoteNotKept(const QString& why);
    void ReadingShown(double hz);
    void ListeningStopped(const QString& why);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Row {
        std::string fingering;
        int registerNumber = 1;
        double targetHz = 0;
        std::optional<double> predictedHz;
        std::optional<double> keptHz;
    };
    // A row's fingering and register: what a note kept is filed under.
    using Key = std::pair<std::string, int>;
    static Key KeyOf(const Row& row) { return {row.fingering, row.registerNumber}; }
    // The note heard; how steady it is and its vibrato only once judged (a whole second of it).
    void ShowReading(double hz, bool judged, bool steady, double driftCents, double vibratoCents,
                     double vibratoHz);
    void ShowKept(int ticket, double hz);
    // The frames heard since the last, on the trace: x seconds, y Hz (0 for none).
    void ShowFrames(const QList<QPointF>& frames);
    // The needle at `hz`, the equal-tempered note nearest it `nearest`.
    void ShowNeedle(double hz, int nearest);
    // Asks for a note for the chosen row: a ticket that its answer comes back with; none when no
    // row is chosen.
    std::optional<int> Ticket();
    void FillChart();
    void ChooseNext();
    void RefreshDevices();

    QComboBox* devices_ = nullptr;
    QPushButton* listen_ = nullptr;
    QPushButton* keep_ = nullptr;
    QPushButton* use_ = nullptr;
    NeedleView* needle_ = nullptr;
    PitchTraceWidget* trace_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* cents_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* chart_ = nullptr;
    std::vector<Row> rows_;
    // The notes kept, by fingering and register, kept while the rows change (a flute that
    // cannot be played for a moment shows none) and shown again with their rows.
    std::map<Key, double> kept_;
    std::map<int, Key> asked_; // the row each note asked for is to be filed under, by ticket
    int nextTicket_ = 0;
    double a4_ = 440; // the flute's, from its targets
    bool listening_ = false;
    QElapsedTimer clock_;
    std::deque<std::pair<qint64, double>> lastSecond_; // the needle's readings: ms, cents
    QThread thread_;
    MicrophoneListener* listener_ = nullptr; // lives in thread_
};

} // namespace tolvane
