#include "acoustics/PlayingFrequencies.h"
#include "tests/PaintRecorder.h"
#include "tests/SynthesisedNote.h"
#include "tests/TempFolder.h"
#include "tests/WorkbenchBench.h"
#include "workbench/ListenTab.h"
#include "workbench/NeedleView.h"
#include "workbench/PitchTraceWidget.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <signal.h>
#include <sys/resource.h>

using namespace tolvane;

namespace {

const Fingering kTsu{"tsu", {1}, 3};

// How soon the window answers: 0.2 s; AddressSanitizer makes every memory access several times
// slower.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kAnswerMs = 1000;
#else
constexpr qint64 kAnswerMs = 200;
#endif

// Tsu of 1.8 in otsu and kan, with its targets and what the model predicts.
std::vector<TuningRow> TsuRows() {
    const auto row = [](int registerNumber, int note, double targetHz, double hz) {
        TuningRow made;
        made.fingering = &kTsu;
        made.registerNumber = registerNumber;
        made.note = note;
        made.targetHz = targetHz;
        made.hz = hz;
        return made;
    };
    return {row(1, 65, 349.23, 342.0), row(2, 77, 698.46, 689.5)};
}

// The Listen tab laid out as the window shows it, listening, with tsu in otsu chosen; Play
// sounds a note into the microphone and waits until it is held past its attack.
struct ListeningToTsu {
    ListenTab tab;
    TempFolder folder;
    QProcess player;

    explicit ListeningToTsu(QSize size) {
        std::vector<TuningRow> rows = TsuRows();
        rows.pop_back();
        tab.resize(size);
        tab.show();
        tab.SetTuning(rows);
        tab.Listen("mic");
    }
    ~ListeningToTsu() { player.waitForFinished(10000); }

    void Play(const SynthesisedNote& note) {
        QSignalSpy readings(&tab, &ListenTab::ReadingShown);
        QVERIFY(WriteSound(folder.stdPath("note.wav"), Synthesise({note}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        player.start("paplay", {"--device=bench", folder.path("note.wav")});
        QVERIFY2(player.waitForStarted(5000), "paplay (Debian's pulseaudio-utils) is needed");
        QTRY_VERIFY_WITH_TIMEOUT(!readings.isEmpty() && readings.last()[0].toDouble() > 0, 5000);
        QTest::qWait(1500); // past the attack
        // A busy machine may drop a block of sound, for which the tuner shows no note.
        QTRY_VERIFY_WITH_TIMEOUT(readings.last()[0].toDouble() > 0, 1000);
    }
};

} // namespace

// The Listen tab hears a real microphone: a PulseAudio daemon of the test's own, with a null
// sink the test plays into (paplay) and its monitor remapped as the source "mic", which Qt
// Multimedia lists as an input.
class ListenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        runtime_ = std::make_unique<TempFolder>();
        qputenv("XDG_RUNTIME_DIR", runtime_->folder().chopped(1).toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + runtime_->folder() + "pulse/native").toLocal8Bit());
        StartDaemon();
    }
    void cleanupTestCase() { StopDaemon(); }

    // Through the microphone, a steady tone is read within 0.2 c of what was played, and a
    // note with an even ±8 c vibrato is steady, its vibrato told.
    void readsTheNoteAsItIsHeld() {
        std::vector<TuningRow> rows = TsuRows();
        rows.pop_back();
        ListenTab tab;
        tab.SetTuning(rows);
        QSignalSpy readings(&tab, &ListenTab::ReadingShown);
        tab.Listen("mic");
        TempFolder folder;
        QLabel* said = nullptr;
        for (QLabel* label : tab.findChildren<QLabel*>())
            if (label->alignment() & Qt::AlignHCenter && label->font() == tab.font())
                said = label;
        QVERIFY(said);
        for (const double vibrato : {0.0, 8.0}) {
            const double played = 346.5;
            const SynthesisedNote note{played, {1, 0.6, 0.3}, vibrato, 5.5, 0.01, 0.1, 0.1, 3, 0};
            QVERIFY(WriteSound(folder.stdPath("note.wav"), Synthesise({note}, 44100), 44100, 1,
                               SF_FORMAT_WAV | SF_FORMAT_PCM_16));
            QProcess player;
            player.start("paplay", {"--device=bench", folder.path("note.wav")});
            QVERIFY2(player.waitForStarted(5000), "paplay (Debian's pulseaudio-utils) is needed");
            readings.clear();
            QTRY_VERIFY_WITH_TIMEOUT(!readings.isEmpty() && readings.last()[0].toDouble() > 0,
                                     5000);
            QTest::qWait(1500); // past the attack, a second and a half held
            // A busy machine may drop a block of sound, for which the tuner shows no note: the
            // next reading with one.
            QTRY_VERIFY_WITH_TIMEOUT(readings.last()[0].toDouble() > 0, 1000);
            const double hz = readings.last()[0].toDouble();
            const QString what = QStringLiteral("%1 Hz: %2").arg(hz, 0, 'f', 3).arg(said->text());
            QVERIFY2(std::abs(Cents(hz, played)) < (vibrato > 0 ? 3 : 0.2), qPrintable(what));
            QVERIFY2(said->text().contains("steady"), qPrintable(what));
            QVERIFY2(said->text().contains("vibrato ±") == (vibrato > 0), qPrintable(what));
            player.waitForFinished(10000);
        }
        tab.StopListening();
    }

    // The needle stands where the note is: a tsu played 12 c flat of its target puts it at
    // -12 c, read back from what the tab's needle paints, the flute as it is (342 Hz, -36 c)
    // marked, the last second's range behind it, and the trace's last points at -12 c; the
    // needle stays when listening stops.
    void theNeedleStandsAtTheNote() {
        ListeningToTsu listening(QSize(1000, 700));
        ListenTab& tab = listening.tab;
        const double played = 349.23 * std::exp2(-12.0 / 1200);
        listening.Play({played, {1, 0.6, 0.3}, 0, 5.5, 0.01, 0.1, 0.1, 3, 0});
        if (QTest::currentTestFailed())
            return;
        auto* needle = tab.findChild<QWidget*>("needle");
        QVERIFY(needle);
        const auto paintedCents = [&] {
            PaintRecorder painted(QSizeF(needle->size()));
            needle->render(&painted);
            // The needle: the tallest line but the edges of the whole dial's background.
            std::erase_if(painted.lines, [&](const QLineF& line) {
                return std::abs(line.dy()) >= needle->height() - 1;
            });
            const auto tallest = std::max_element(painted.lines.begin(), painted.lines.end(),
                                                  [](const QLineF& a, const QLineF& b) {
                                                      return std::abs(a.dy()) < std::abs(b.dy());
                                                  });
            return tallest == painted.lines.end()
                       ? 1e9
                       : CentsAtNeedleX(QRectF(needle->rect()), tallest->x1());
        };
        const double cents = paintedCents();
        QVERIFY2(std::abs(cents + 12) <= 0.5, qPrintable(QString::number(cents)));
        const NeedleReading& shown = qobject_cast<NeedleView*>(needle)->Reading();
        QVERIFY(shown.predictionCents &&
                std::abs(*shown.predictionCents - Cents(342.0, 349.23)) < 1e-9);
        QVERIFY(shown.steady && shown.steady->first <= *shown.cents &&
                *shown.cents <= shown.steady->second &&
                shown.steady->second - shown.steady->first < 2);
        // The trace's last half second, read back from what it paints, at −12 c too.
        auto* trace = tab.findChild<PitchTraceWidget*>("pitchTrace");
        QVERIFY(trace);
        const QRectF area(trace->rect());
        const double nowS = trace->View().nowS;
        PaintRecorder traced(area.size());
        trace->render(&traced);
        const double from = TracePoint(area, nowS, nowS - 0.5, 0).x();
        const double perSecond = 2 * (TracePoint(area, nowS, nowS, 0).x() - from);
        std::vector<double> last;
        for (const QLineF& line : traced.lines)
            if (line.x1() >= from && line.dx() > 0 && line.dx() < perSecond / 10)
                last.push_back(CentsAtTraceY(area, line.y2()));
        QVERIFY2(last.size() >= 5, qPrintable(QString::number(last.size())));
        for (const double point : last)
            QVERIFY2(std::abs(point + 12) <= 0.5, qPrintable(QString::number(point)));
        listening.player.waitForFinished(10000);
        tab.StopListening();
        QTRY_VERIFY_WITH_TIMEOUT(!tab.findChild<QPushButton*>()->text().isEmpty(), 1000);
        QVERIFY2(std::abs(paintedCents() + 12) <= 2, "the needle left its place when listening "
                                                     "stopped");
    }

    // The trace shows the pitch as it moves: a ±8 c vibrato at 5.5 Hz is a wave of that depth
    // and rate, read back from what the trace paints; it stays when listening stops.
    void theTraceShowsTheVibrato() {
        ListeningToTsu listening(QSize(1000, 900));
        ListenTab& tab = listening.tab;
        listening.Play({349.23, {1, 0.6, 0.3}, 8, 5.5, 0.01, 0.1, 0.1, 3.5, 0});
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(1000); // two seconds and a half of the vibrato
        auto* trace = tab.findChild<PitchTraceWidget*>("pitchTrace");
        QVERIFY(trace);
        const QRectF area(trace->rect());
        const double nowS = trace->View().nowS;
        PaintRecorder painted(area.size());
        trace->render(&painted);
        // The trace's segments: short and slanting, unlike the grid's lines and the marks.
        const double x0 = TracePoint(area, nowS, nowS - 1, 0).x();
        const double perSecond = TracePoint(area, nowS, nowS, 0).x() - x0;
        std::vector<QPointF> wave; // seconds, cents
        for (const QLineF& line : painted.lines)
            if (line.dx() > 0 && line.dx() < perSecond / 10 && line.dy() != 0) {
                const double t = nowS - 1 + (line.x1() - x0) / perSecond;
                if (t >= nowS - 1.5)
                    wave.push_back({t, CentsAtTraceY(area, line.y1())});
            }
        QVERIFY2(wave.size() > 50, qPrintable(QString::number(wave.size())));
        std::sort(wave.begin(), wave.end(),
                  [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        std::vector<double> cents;
        double mean = 0;
        for (const QPointF& point : wave) {
            cents.push_back(point.y());
            mean += point.y() / double(wave.size());
        }
        std::sort(cents.begin(), cents.end());
        const double depth = (cents[cents.size() * 95 / 100] - cents[cents.size() * 5 / 100]) / 2;
        int upward = 0;
        for (std::size_t i = 1; i < wave.size(); ++i)
            upward += wave[i - 1].y() < mean && wave[i].y() >= mean;
        const double rate = upward / (wave.back().x() - wave.front().x());
        const QString what = QStringLiteral("±%1 c at %2 Hz").arg(depth).arg(rate);
        QVERIFY2(std::abs(depth - 8) <= 1.5, qPrintable(what));
        QVERIFY2(std::abs(rate - 5.5) <= 0.8, qPrintable(what));
        listening.player.waitForFinished(10000);
        QSignalSpy stopped(&tab, &ListenTab::ListeningStopped);
        tab.StopListening();
        QVERIFY(stopped.count() > 0 || stopped.wait(5000));
        QCoreApplication::processEvents();
        const std::size_t frozen = trace->View().points.size();
        QVERIFY(frozen > 0);
        QTest::qWait(300);
        QCOMPARE(trace->View().points.size(), frozen);
    }

    // A note of tsu played into the sink is heard, as it comes (20 readings a second or more)
    // and, kept, within a cent; when the microphone goes away, the note kept stays.
    void hearsWhatIsPlayed() {
        const double played = 349.23 * std::exp2(-7.0 / 1200); // a little flat, as makers' are
        std::vector<TuningRow> rows = TsuRows();
        ListenTab tab;
        tab.SetTuning(rows);
        QCOMPARE(tab.ChosenRow(), 0);
        QSignalSpy readings(&tab, &ListenTab::ReadingShown);
        QSignalSpy kept(&tab, &ListenTab::NoteKept);
        QSignalSpy stopped(&tab, &ListenTab::ListeningStopped);
        tab.Listen("mic");

        TempFolder folder;
        const SynthesisedNote note{played, {1, 0.6, 0.3, 0.15}, 8, 5.5, 0.02, 0.15, 0.2, 3.5, 0};
        QVERIFY(WriteSound(folder.stdPath("tsu.wav"), Synthesise({note}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QProcess player;
        player.start("paplay", {"--device=bench", folder.path("tsu.wav")});
        QVERIFY2(player.waitForStarted(5000), "paplay (Debian's pulseaudio-utils) is needed");
        // Readings while the note sounds: at least 20 a second, and the note among them.
        QTRY_VERIFY_WITH_TIMEOUT(readings.size() > 0 && readings.last()[0].toDouble() > 0, 5000);
        const qsizetype before = readings.size();
        // And at most a quarter of a core for it all: the microphone, the tuner and the tab.
        rusage start{};
        getrusage(RUSAGE_SELF, &start);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        rusage end{};
        getrusage(RUSAGE_SELF, &end);
        const auto seconds = [](const timeval& t) {
            return double(t.tv_sec) + t.tv_usec / 1e6;
        };
        const double cpu = seconds(end.ru_utime) - seconds(start.ru_utime) + seconds(end.ru_stime) -
                           seconds(start.ru_stime);
        QVERIFY2(cpu <= 0.25 * double(clock.elapsed()) / 1000,
                 qPrintable(QStringLiteral("%1 s of CPU in %2 ms").arg(cpu).arg(clock.elapsed())));
        QVERIFY2(readings.size() - before >= 19,
                 qPrintable(QString::number(readings.size() - before)));
        QVERIFY2(std::abs(Cents(readings.last()[0].toDouble(), played)) < 10,
                 qPrintable(readings.last()[0].toString()));
        // Kept while it still sounds, from the last seconds heard.
        QTest::qWait(800);
        tab.KeepNote();
        QVERIFY(kept.wait(5000));
        const double hz = kept.last()[1].toDouble();
        QVERIFY2(std::abs(Cents(hz, played)) < 1,
                 qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(hz, 0, 'f', 3).arg(played)));
        QCOMPARE(tab.ChosenRow(), 1); // the next note to play
        QVERIFY(tab.PlayedNotesCsv().startsWith("fingering,register,hz\ntsu,1,"));
        player.waitForFinished(10000);

        // The microphone goes away: listening stops with the reason, the note kept stays.
        QCOMPARE(QProcess::execute("pactl", {"unload-module", "module-remap-source"}), 0);
        QVERIFY(stopped.wait(5000));
        QVERIFY2(!stopped.last()[0].toString().isEmpty(), "stopped without a reason");
        QCOMPARE(tab.KeptHz(0), std::optional<double>(hz));
    }

    // The sound server stopped while listening: listening ends with the reason; started again,
    // the tab listens again and hears what is played.
    void listensAgainAfterTheServerRestarts() {
        StopDaemon();
        StartDaemon();
        ListenTab tab;
        tab.SetTuning(TsuRows());
        QSignalSpy readings(&tab, &ListenTab::ReadingShown);
        QSignalSpy stopped(&tab, &ListenTab::ListeningStopped);
        tab.Listen("mic");
        QTRY_VERIFY_WITH_TIMEOUT(!readings.isEmpty(), 5000);
        StopDaemon();
        QVERIFY(stopped.wait(5000));
        QVERIFY2(!stopped.last()[0].toString().isEmpty(), "stopped without a reason");
        StartDaemon();
        tab.Listen("mic");
        QSignalSpy again(&tab, &ListenTab::ListeningStopped);
        TempFolder folder;
        const double played = 349.23;
        const SynthesisedNote note{played, {1, 0.5}, 0, 5.5, 0.01, 0.1, 0.1, 2.5, 0};
        QVERIFY(WriteSound(folder.stdPath("tsu.wav"), Synthesise({note}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QProcess player;
        player.start("paplay", {"--device=bench", folder.path("tsu.wav")});
        QVERIFY2(player.waitForStarted(5000), "paplay (Debian's pulseaudio-utils) is needed");
        QTRY_VERIFY2_WITH_TIMEOUT(!readings.isEmpty() && readings.last()[0].toDouble() > 0,
                                  qPrintable(again.isEmpty() ? QStringLiteral("no note heard")
                                                             : again.last()[0].toString()),
                                  5000);
        QVERIFY2(std::abs(Cents(readings.last()[0].toDouble(), played)) < 10,
                 qPrintable(readings.last()[0].toString()));
        player.waitForFinished(10000);
        tab.StopListening();
    }

    // A recording dropped on the tab is heard off the window's thread and kept as the chosen
    // fingering's; one of two notes is refused with the reason, keeping nothing.
    void keepsADroppedRecording() {
        std::vector<TuningRow> rows = TsuRows();
        ListenTab tab;
        tab.SetTuning(rows);
        tab.ChooseRow(1);
        QSignalSpy kept(&tab, &ListenTab::NoteKept);
        QSignalSpy notKept(&tab, &ListenTab::NoteNotKept);
        TempFolder folder;
        const double played = 689.5 * std::exp2(4.0 / 1200);
        const SynthesisedNote kan{played, {0.5, 1, 0.3}, 8, 5.5, 0.02, 0.1, 0.1, 2, 0.1};
        QVERIFY(WriteSound(folder.stdPath("kan.flac"), Synthesise({kan}, 48000), 48000, 2,
                           SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        SynthesisedNote other = kan;
        other.hz = 600;
        QVERIFY(WriteSound(folder.stdPath("two.wav"), Synthesise({kan, other}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        const auto drop = [&](const QString& name) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(folder.path(name))});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&tab, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(&tab, &dropped);
        };
        drop("two.wav");
        QVERIFY(notKept.wait(5000));
        QVERIFY2(notKept.last()[0].toString().contains("two notes"),
                 qPrintable(notKept.last()[0].toString()));
        QVERIFY(!tab.KeptHz(1));
        drop("kan.flac");
        QVERIFY(kept.wait(5000));
        QCOMPARE(kept.last()[0].toInt(), 1);
        QVERIFY2(std::abs(Cents(*tab.KeptHz(1), played)) < 0.25,
                 qPrintable(QString::number(*tab.KeptHz(1), 'f', 3)));
    }

    // A note is filed under the row chosen when it was dropped (or K pressed), whatever is
    // chosen by the time it has been heard; the notes kept survive a tuning that has no rows
    // (a flute that cannot be played for a moment) and come back with its rows.
    void keptWhereItWasChosen() {
        std::vector<TuningRow> rows = TsuRows();
        ListenTab tab;
        tab.SetTuning(rows);
        tab.ChooseRow(1);
        QSignalSpy kept(&tab, &ListenTab::NoteKept);
        TempFolder folder;
        const SynthesisedNote kan{689.5, {0.5, 1, 0.3}, 8, 5.5, 0.02, 0.1, 0.1, 3, 0.1};
        QVERIFY(WriteSound(folder.stdPath("kan.wav"), Synthesise({kan}, 48000), 48000, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        tab.HearRecording(folder.path("kan.wav"));
        tab.ChooseRow(0);
        QVERIFY(kept.wait(5000));
        QCOMPARE(kept.last()[0].toInt(), 1);
        QVERIFY(tab.KeptHz(1) && !tab.KeptHz(0));

        tab.SetTuning({});
        tab.SetTuning(rows);
        QVERIFY2(tab.KeptHz(1) && std::abs(Cents(*tab.KeptHz(1), 689.5)) < 0.25,
                 "the note kept came back with its row");
        QVERIFY2(!tab.KeptHz(0), "kan's note given to otsu");

        // A measured bore: what the flute as it is plays is the prediction.
        rows[0].measuredHz = 345.5;
        tab.SetTuning(rows);
        const QTableWidget* chart = tab.findChild<QTableWidget*>();
        QCOMPARE(chart->item(0, 2)->text(), QStringLiteral("345.50 Hz"));
        QCOMPARE(chart->item(1, 2)->text(), QStringLiteral("689.50 Hz"));
    }

    // Recordings of the played notes are heard once, off the window's thread: with eight notes a
    // minute long each, the window answers at once while they are heard, and a change of the
    // coefficient within 0.2 s once they were.
    void playedRecordingsHeardOnce() {
        WorkbenchBench bench;
        const char* notes[][3] = {{"ro", "1", "293.66"},  {"ro", "2", "594.56"},
                                  {"tsu", "1", "341.26"}, {"tsu", "2", "689.53"},
                                  {"re", "1", "384.69"},  {"re", "2", "777.70"},
                                  {"chi", "1", "434.35"}, {"chi", "2", "877.16"}};
        QByteArray played = "fingering,register,recording\n";
        for (const auto& note : notes) {
            const QString name = QStringLiteral("%1-%2.wav").arg(note[0], note[1]);
            const SynthesisedNote take{
                QByteArray(note[2]).toDouble(), {1, 0.5, 0.2}, 6, 5.5, 0.02, 0.2, 0.2, 60, 0};
            QVERIFY(WriteSound(bench.folder.stdPath(name), Synthesise({take}, 44100), 44100, 1,
                               SF_FORMAT_WAV | SF_FORMAT_PCM_16));
            played += QByteArray(note[0]) + ',' + note[1] + ',' + name.toUtf8() + '\n';
        }
        bench.folder.write("played.csv", played);
        const auto window = bench.Window();
        FluteSettings settings = window->Settings();
        settings.playedPath = bench.Path("played.csv");
        // Heard off the window's thread: the flute waits for its notes, the window does not.
        QElapsedTimer opening;
        opening.start();
        window->SetSettings(settings);
        QVERIFY2(opening.elapsed() < kAnswerMs, qPrintable(QString::number(opening.elapsed())));
        QVERIFY(window->State().Blocked());
        QVERIFY2(window->State().Reason().contains("ro-1.wav: being heard"),
                 qPrintable(window->State().Reason()));
        QTRY_VERIFY_WITH_TIMEOUT(!window->State().Blocked(), 30000);
        QVERIFY(window->State().inputs && window->State().inputs->acoustics &&
                window->State().inputs->acoustics->calibration);
        settings.coefficient += 1;
        QElapsedTimer timer;
        timer.start();
        window->SetSettings(settings);
        const qint64 ms = timer.elapsed();
        QVERIFY(window->State().inputs && window->State().inputs->acoustics &&
                window->State().inputs->acoustics->calibration);
        QVERIFY2(ms < kAnswerMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

private:
    // The test's own PulseAudio daemon, started afresh where none runs.
    void StartDaemon() {
        if (daemon_.state() != QProcess::NotRunning)
            return;
        QFile::remove(runtime_->path("pulse/native"));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "-L",
                       "module-native-protocol-unix", "-L", "module-null-sink sink_name=bench",
                       "-L", "module-remap-source master=bench.monitor source_name=mic"});
        QVERIFY2(daemon_.waitForStarted(5000), "pulseaudio (Debian's pulseaudio) is needed");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_->path("pulse/native")), 10000);
    }
    // Stopped by its pid, as it was started.
    void StopDaemon() {
        if (daemon_.state() != QProcess::NotRunning) {
            ::kill(pid_t(daemon_.processId()), SIGTERM);
            daemon_.waitForFinished(5000);
        }
    }

    std::unique_ptr<TempFolder> runtime_;
    QProcess daemon_;
};

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ListenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_listen.moc"
