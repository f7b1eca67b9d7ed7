#include "workbench/ListenTab.h"

#include "workbench/NeedleView.h"
#include "workbench/PitchTraceWidget.h"

#include <algorithm>
#include <limits>

#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "workbench/MicrophoneListener.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaDevices>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {
namespace {

// A note is steady enough to keep when its frames of the last quarter second agree this well.

QString SignedCents(double cents) {
    return QStringLiteral("%1 c").arg(SignedRounded(cents, 1));
}

// The equal-tempered note nearest `hz` with A4 at `a4` Hz, as MIDI.
int NearestNote(double hz, double a4) {
    return int(std::lround(69 + 12 * std::log2(hz / a4)));
}

} // namespace

ListenTab::ListenTab(QWidget* parent)
    : QWidget(parent) {
    clock_.start();
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    devices_ = new QComboBox(this);
    devices_->setToolTip(tr("The microphone to listen to"));
    devices_->setPlaceholderText(tr("the default microphone"));
    listen_ = new QPushButton(tr("Listen"), this);
    keep_ = new QPushButton(tr("Keep this note (K)"), this);
    keep_->setShortcut(Qt::Key_K);
    keep_->setToolTip(tr("Keeps the steady note just played as the chosen fingering's (K)"));
    use_ = new QPushButton(tr("Use the notes kept…"), this);
    use_->setToolTip(tr("Saves the notes kept as the flute's played notes, which calibrate the "
                        "model"));
    controls->addWidget(devices_, 1);
    controls->addWidget(listen_);
    controls->addWidget(keep_);
    controls->addWidget(use_);
    layout->addLayout(controls);
    needle_ = new NeedleView(this);
    layout->addWidget(needle_, 2);
    trace_ = new PitchTraceWidget(this);
    layout->addWidget(trace_, 2);
    note_ = new QLabel(QStringLiteral("–"), this);
    QFont big = note_->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    note_->setFont(big);
    note_->setAlignment(Qt::AlignCenter);
    cents_ = new QLabel(this);
    cents_->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(
        tr("Choose a fingering below, press Listen and play it, or drop a recording of it here."),
        this);
    status_->setWordWrap(true);
    layout->addWidget(note_);
    layout->addWidget(cents_);
    layout->addWidget(status_);
    chart_ = new QTableWidget(0, 5, this);
    chart_->setHorizontalHeaderLabels(
        {tr("Fingering"), tr("Target"), tr("Predicted"), tr("Played"), tr("Played − predicted")});
    chart_->setSelectionBehavior(QAbstractItemView::SelectRows);
    chart_->setSelectionMode(QAbstractItemView::SingleSelection);
    chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chart_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(chart_, 1);

    listener_ = new MicrophoneListener;
    listener_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, listener_, &QObject::deleteLater);
    connect(listener_, &MicrophoneListener::Reading, this, &ListenTab::ShowReading);
    connect(listener_, &MicrophoneListener::Traced, this, &ListenTab::ShowFrames);
    connect(listener_, &MicrophoneListener::KeptSpan, this, [this](double fromS, double toS) {
        PitchTraceView view = trace_->View();
        view.keptS = std::pair{fromS, toS};
        trace_->SetView(std::move(view));
    });
    connect(listener_, &MicrophoneListener::Kept, this,
            [this](int ticket, double hz, double, double) { ShowKept(ticket, hz); });
    connect(listener_, &MicrophoneListener::NotKept, this, [this](int ticket, const QString& why) {
        asked_.erase(ticket);
        status_->setText(tr("Not kept: %1").arg(why));
        emit NoteNotKept(why);
    });
    connect(listener_, &MicrophoneListener::Listening, this, [this](const QString& device) {
        listening_ = true;
        listen_->setText(tr("Stop"));
        trace_->SetView({});
        status_->setText(tr("Listening to %1.").arg(device));
    });
    connect(listener_, &MicrophoneListener::Stopped, this, [this](const QString& why) {
        listening_ = false;
        listen_->setText(tr("Listen"));
        note_->setText(QStringLiteral("–"));
        cents_->clear();
        // The needle keeps the last reading where it stood, to be looked at.
        if (!why.isEmpty())
            status_->setText(why);
        emit ListeningStopped(why);
    });
    thread_.start();

    connect(listen_, &QPushButton::clicked, this, [this] {
        if (listening_)
            StopListening();
        else
            Listen(devices_->currentData().toByteArray());
    });
    connect(keep_, &QPushButton::clicked, this, &ListenTab::KeepNote);
    connect(use_, &QPushButton::clicked, this, &ListenTab::UseNotes);
    setAcceptDrops(true);
}

ListenTab::~ListenTab() {
    QMetaObject::invokeMethod(listener_, &MicrophoneListener::Stop, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void ListenTab::RefreshDevices() {
    const QByteArray chosen = devices_->currentData().toByteArray();
    devices_->clear();
    for (const QAudioDevice& input : QMediaDevices::audioInputs())
        devices_->addItem(input.description(), input.id());
    const int index = devices_->findData(chosen);
    if (index >= 0)
        devices_->setCurrentIndex(index);
}

void ListenTab::Listen(const QByteArray& deviceId) {
    if (devices_->count() == 0)
        RefreshDevices();
    QMetaObject::invokeMethod(listener_, [this, deviceId] { listener_->Start(deviceId); });
}

void ListenTab::StopListening() {
    QMetaObject::invokeMethod(listener_, &MicrophoneListener::Stop);
}

std::optional<int> ListenTab::Ticket() {
    const int row = ChosenRow();
    if (row < 0) {
        status_->setText(tr("Choose the fingering the note was played with."));
        return std::nullopt;
    }
    asked_[nextTicket_] = KeyOf(rows_[std::size_t(row)]);
    return nextTicket_++;
}

void ListenTab::KeepNote() {
    if (const std::optional<int> ticket = Ticket())
        QMetaObject::invokeMethod(listener_,
                                  [listener = listener_, t = *ticket] { listener->Keep(t); });
}

void ListenTab::HearRecording(const QString& path) {
    const std::optional<int> ticket = Ticket();
    if (!ticket)
        return;
    status_->setText(tr("Hearing %1…").arg(QFileInfo(path).fileName()));
    const QByteArray bytes = QFile::encodeName(path);
    QMetaObject::invokeMethod(
        listener_, [listener = listener_, bytes, t = *ticket] { listener->HearFile(bytes, t); });
}

namespace {

// The first local file among what is dragged, or an empty text.
QString DraggedFile(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

void ListenTab::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ListenTab::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    HearRecording(path);
}

void ListenTab::SetTuning(const std::vector<TuningRow>& rows) {
    std::vector<Row> next;
    for (const TuningRow& row : rows) {
        // The prediction is the flute as it is: the measured bore's where one was gauged.
        Row shown{row.fingering->name,
                  row.registerNumber,
                  row.targetHz,
                  row.measuredHz ? row.measuredHz : row.hz,
                  {}};
        if (const auto kept = kept_.find(KeyOf(shown)); kept != kept_.end())
            shown.keptHz = kept->second;
        next.push_back(shown);
    }
    // The A4 the targets are tuned to, which names the note heard.
    if (!rows.empty())
        a4_ = rows.front().targetHz * std::exp2((69 - rows.front().note) / 12.0);
    const int chosen = ChosenRow();
    rows_ = std::move(next);
    FillChart();
    if (chosen >= 0 && chosen < int(rows_.size()))
        ChooseRow(chosen);
    else
        ChooseNext();
}

void ListenTab::FillChart() {
    chart_->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const Row& row = rows_[std::size_t(i)];
        const QString hz = QStringLiteral("%1 Hz");
        const QString cells[] = {FingeringLabel(row.fingering) + QLatin1Char(' ') +
                                     (row.registerNumber == 1 ? tr("otsu") : tr("kan")),
                                 hz.arg(row.targetHz, 0, 'f', 2),
                                 row.predictedHz ? hz.arg(*row.predictedHz, 0, 'f', 2) : tr("none"),
                                 row.keptHz ? hz.arg(*row.keptHz, 0, 'f', 2) : QString(),
                                 row.keptHz && row.predictedHz
                                     ? SignedCents(Cents(*row.keptHz, *row.predictedHz))
                                     : QString()};
        for (int c = 0; c < 5; ++c)
            chart_->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

int ListenTab::ChosenRow() const {
    const QList<QTableWidgetItem*> chosen = chart_->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->row();
}

void ListenTab::ChooseRow(int row) {
    chart_->selectRow(row);
}

// The first note not kept yet, for the maker to play next.
void ListenTab::ChooseNext() {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (!rows_[std::size_t(i)].keptHz) {
            ChooseRow(i);
            return;
        }
}

void ListenTab::ShowReading(double hz, bool judged, bool steady, double driftCents,
                            double vibratoCents, double vibratoHz) {
    emit ReadingShown(hz);
    if (hz <= 0) {
        note_->setText(QStringLiteral("–"));
        cents_->clear();
        lastSecond_.clear();
        needle_->SetReading({});
        return;
    }
    const int nearest = NearestNote(hz, a4_);
    note_->setText(QStringLiteral("%1  %2").arg(NoteText(nearest),
                                                SignedCents(Cents(hz, NoteHz(nearest, a4_)))));
    ShowNeedle(hz, nearest);
    QStringList parts;
    if (const int row = ChosenRow(); row >= 0) {
        const Row& chosen = rows_[std::size_t(row)];
        parts << tr("%1 from the target").arg(SignedCents(Cents(hz, chosen.targetHz)));
        if (chosen.predictedHz)
            parts << tr("%1 from the prediction").arg(SignedCents(Cents(hz, *chosen.predictedHz)));
    }
    if (judged)
        parts << (steady ? tr("steady")
                         : tr("moving by %1 c").arg(std::abs(driftCents), 0, 'f', 0));
    if (judged && vibratoCents > 0)
        parts
            << tr("vibrato ±%1 c at %2 Hz").arg(vibratoCents, 0, 'f', 0).arg(vibratoHz, 0, 'f', 1);
    cents_->setText(parts.join(QStringLiteral(" · ")));
}

void ListenTab::ShowNeedle(double hz, int nearest) {
    // Around the chosen row's target, or the nearest note's when no row is chosen.
    NeedleReading reading;
    double targetHz = NoteHz(nearest, a4_);
    if (const int row = ChosenRow(); row >= 0) {
        const Row& chosen = rows_[std::size_t(row)];
        targetHz = chosen.targetHz;
        if (chosen.predictedHz)
            reading.predictionCents = Cents(*chosen.predictedHz, targetHz);
    }
    const double cents = Cents(hz, targetHz);
    reading.cents = cents;
    reading.note =
        QStringLiteral("%1  %2").arg(NoteText(NearestNote(targetHz, a4_)), SignedCents(cents));
    // The range of the last second's readings, behind the needle.
    const qint64 now = clock_.elapsed();
    lastSecond_.push_back({now, cents});
    while (!lastSecond_.empty() && lastSecond_.front().first < now - 1000)
        lastSecond_.pop_front();
    const auto [low, high] =
        std::minmax_element(lastSecond_.begin(), lastSecond_.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    reading.steady = std::pair{low->second, high->second};
    needle_->SetReading(reading);
}

void ListenTab::ShowFrames(const QList<QPointF>& frames) {
    // Cents from the chosen row's target, or from the note nearest each frame when none is.
    const int row = ChosenRow();
    PitchTraceView view = trace_->View();
    for (const QPointF& frame : frames) {
        const double hz = frame.y();
        const double targetHz = row >= 0 ? rows_[std::size_t(row)].targetHz
                                         : NoteHz(NearestNote(hz > 0 ? hz : a4_, a4_), a4_);
        view.points.push_back(
            {frame.x(), hz > 0 ? Cents(hz, targetHz) : std::numeric_limits<double>::quiet_NaN()});
        view.nowS = frame.x();
    }
    std::erase_if(view.points,
                  [&](const QPointF& point) { return point.x() < view.nowS - kTraceSeconds; });
    trace_->SetView(std::move(view));
}

void ListenTab::ShowKept(int ticket, double hz) {
    const auto asked = asked_.find(ticket);
    if (asked == asked_.end())
        return;
    const Key key = asked->second;
    asked_.erase(asked);
    kept_[key] = hz;
    status_->setText(tr("Kept %1 Hz.").arg(hz, 0, 'f', 2));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (KeyOf(rows_[i]) == key) {
            rows_[i].keptHz = hz;
            FillChart();
            emit NoteKept(int(i), hz);
            ChooseNext();
            return;
        }
}

std::optional<double> ListenTab::KeptHz(int row) const {
    return rows_[std::size_t(row)].keptHz;
}

QByteArray ListenTab::PlayedNotesCsv() const {
    QByteArray csv = "fingering,register,hz\n";
    for (const Row& row : rows_)
        if (row.keptHz)
            csv += QByteArray::fromStdString(row.fingering) + ',' +
                   QByteArray::number(row.registerNumber) + ',' +
                   QByteArray::number(*row.keptHz, 'f', 2) + '\n';
    return csv;
}

} // namespace tolvane
