#pragma once

#include "sound/LiveTuner.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class QTimer;

namespace tolvane {

// The microphone heard off the window's thread: it lives in a thread of its own, reads the
// sound from PulseAudio as it comes (a reading thread of its own, which waits for the sound) and
// tells the pitch 20 times a second; a note kept is heard whole (HearNote) from the last
// seconds, and so is a recording dropped on the tab. Each Start connects afresh, so listening
// works again once a sound server that went away is back.
class MicrophoneListener : public QObject {
    Q_OBJECT

public:
    explicit MicrophoneListener(QObject* parent = nullptr);
    ~MicrophoneListener() override;

public slots:
    // Listens to the input `deviceId` (Qt Multimedia's id, PulseAudio's name for the source), or
    // the default one when empty.
    void Start(const QByteArray& deviceId);
    void Stop();
    // Hears the note of the last seconds; `ticket` comes back with what was heard.
    void Keep(int ticket);
    // Hears the note of the recording at `path` (bytes), a WAV, FLAC or Ogg file.
    void HearFile(const QByteArray& path, int ticket);

signals:
    void Listening(const QString& device);
    // The pitch now (hz 0 while no note sounds); once the note has sounded a whole second
    // (judged), whether it holds still, how far it moved over the last second, and its vibrato
    // (0 for none).
    void Reading(double hz, bool judged, bool steady, double driftCents, double vibratoCents,
                 double vibratoHz);
    void Kept(int ticket, double hz, double fromS, double toS);
    // The pitch of each frame heard since the last: x its time in seconds since listening
    // began, y its pitch in Hz, 0 where it has none. And the span a note kept was heard over,
    // in the same seconds.
    void Traced(const QList<QPointF>& frames);
    void KeptSpan(double fromS, double toS);
    void NotKept(int ticket, const QString& why);
    // Listening ended: `why` is empty when it was asked to, the reason when the microphone went
    // away or could not be opened.
    void Stopped(const QString& why);

private:
    struct Capture;
    void Gone();
    void EndCapture();

    std::shared_ptr<Capture> capture_; // the stream being read; none while not listening
    std::unique_ptr<LiveTuner> tuner_;
    QTimer* tell_ = nullptr;
    std::size_t traced_ = 0; // the frames told to the trace
};

} // namespace tolvane
