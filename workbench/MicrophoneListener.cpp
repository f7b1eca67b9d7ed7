#include "workbench/MicrophoneListener.h"

#include "base/AppError.h"
#include "export/Language.h"
#include "sound/HeardRecording.h"
#include "workbench/PulseSource.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

#include <mutex>
#include <thread>
#include <vector>

namespace tolvane {
namespace {

constexpr int kTellMs = 50; // readings 20 times a second
constexpr int kRate = 44100;

} // namespace

// What the reading thread shares with the listener: it posts what it reads only while the
// listener still wants it, so a stream stopped (or a listener gone) is never fed again.
struct MicrophoneListener::Capture {
    std::mutex mutex;
    bool wanted = true;
};

MicrophoneListener::MicrophoneListener(QObject* parent)
    : QObject(parent) {}

MicrophoneListener::~MicrophoneListener() {
    EndCapture();
}

void MicrophoneListener::Start(const QByteArray& deviceId) {
    Stop();
    QString description = QString::fromUtf8(deviceId);
    const QAudioDevice standard = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice& input : QMediaDevices::audioInputs())
        if (deviceId.isEmpty() ? input.id() == standard.id() : input.id() == deviceId)
            description = input.description();
    // The reading thread waits in Read for the next block; it owns the stream and ends it.
    auto source = std::make_unique<PulseSource>(deviceId.toStdString(), kRate);
    if (!source->Opened()) {
        emit Stopped(description.isEmpty() ? tr("There is no microphone to listen to.")
                                           : tr("%1 cannot be opened.").arg(description));
        return;
    }
    tuner_ = std::make_unique<LiveTuner>(kRate);
    traced_ = 0;
    capture_ = std::make_shared<Capture>();
    std::thread([this, capture = capture_, source = std::move(source)] {
        for (;;) {
            std::vector<float> block;
            const bool read = source->Read(block);
            const std::lock_guard lock(capture->mutex);
            if (!capture->wanted)
                return;
            if (!read) {
                QMetaObject::invokeMethod(
                    this,
                    [this, capture] {
                        if (capture_ == capture)
                            Gone();
                    },
                    Qt::QueuedConnection);
                return;
            }
            QMetaObject::invokeMethod(
                this,
                [this, capture, block = std::move(block)] {
                    if (capture_ == capture)
                        tuner_->Feed(block.data(), block.size());
                },
                Qt::QueuedConnection);
        }
    }).detach();
    if (!tell_) {
        tell_ = new QTimer(this);
        connect(tell_, &QTimer::timeout, this, [this] {
            if (!tuner_)
                return;
            QList<QPointF> frames;
            for (const LiveTuner::TracedFrame& frame : tuner_->FramesAfter(traced_))
                frames << QPointF(frame.atS, frame.hz);
            traced_ = tuner_->FramesTracked();
            if (!frames.isEmpty())
                emit Traced(frames);
            const std::optional<TunerReading> now = tuner_->Now();
            if (now)
                emit Reading(now->hz, now->judged, now->steady, now->driftCents, now->vibratoCents,
                             now->vibratoHz);
            else
                emit Reading(0, false, false, 0, 0, 0);
        });
    }
    tell_->start(kTellMs);
    emit Listening(description.isEmpty() ? tr("the default microphone") : description);
}

void MicrophoneListener::Stop() {
    if (!capture_)
        return;
    EndCapture();
    emit Stopped({});
}

void MicrophoneListener::EndCapture() {
    if (tell_)
        tell_->stop();
    if (!capture_)
        return;
    {
        const std::lock_guard lock(capture_->mutex);
        capture_->wanted = false;
    }
    capture_.reset();
}

void MicrophoneListener::Keep(int ticket) {
    if (!tuner_) {
        emit NotKept(ticket, tr("Nothing has been heard yet."));
        return;
    }
    try {
        const Recording last = tuner_->Last(LiveTuner::kKeptS);
        const HeardNote note = HearNote(last);
        const double began = tuner_->HeardS() - last.Seconds();
        emit KeptSpan(began + note.fromS, began + note.toS);
        emit Kept(ticket, note.hz, note.fromS, note.toS);
    } catch (const AppError& error) {
        emit NotKept(ticket, Said(error.text()));
    }
}

void MicrophoneListener::HearFile(const QByteArray& path, int ticket) {
    try {
        const HeardNote note = HearRecordingFile(path.toStdString());
        emit Kept(ticket, note.hz, note.fromS, note.toS);
    } catch (const AppError& error) {
        emit NotKept(ticket, Said(error.AfterPath()));
    }
}

// The microphone unplugged or the sound server gone: listening ends, and what was kept stays.
void MicrophoneListener::Gone() {
    EndCapture();
    emit Stopped(tr("The microphone went away; the notes kept are still here."));
}

} // namespace tolvane
