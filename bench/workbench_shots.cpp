// The manual's and the front page's pictures of the workbench: every tab of a 23-sun flute with a
// measured bore, holes and marks, in English and Japanese, as the window draws them on this screen
// (run with QT_SCALE_FACTOR=1.5 for a scaled one). Usage: tolvane_workbench_shots FOLDER SUFFIX
// The Listen tab is shown hearing tsu played 12 c flat with a vibrato, through a PulseAudio
// daemon of its own (Debian's pulseaudio and pulseaudio-utils) as the microphone test has it;
// without one, it is shown waiting.

#include "curve/BoreScale.h"
#include "curve/SheetRows.h"
#include "export/LengthPages.h"
#include "profile/ProfileFile.h"
#include "tests/SynthesisedNote.h"
#include "workbench/ListenTab.h"
#include "workbench/WorkbenchLanguage.h"
#include "workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabWidget>

#include <QTemporaryDir>
#include <iterator>

#include <cmath>
#include <cstdio>

#include <signal.h>

using namespace tolvane;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A measured bore of the flute `window` shows: its target, narrower in the middle and a
// little wider near the bottom end.
QByteArray GaugeOf(const WorkbenchWindow& window) {
    const BenchSheet sheet = SheetOf(*window.State().source, 10);
    QByteArray gauge = "position_mm,diameter_mm\n";
    for (const BorePoint& point : sheet.target) {
        const double along = point.position / sheet.lengthMm;
        const double change = -0.25 * std::exp(-std::pow((along - 0.45) / 0.08, 2)) +
                              0.15 * std::exp(-std::pow((along - 0.9) / 0.05, 2));
        gauge += QByteArray::number(point.position, 'f', 2) + ',' +
                 QByteArray::number(point.diameter + change, 'f', 2) + '\n';
    }
    return gauge;
}

// A PulseAudio daemon of the pictures' own, with a null sink "bench" that notes are played into
// and its monitor as the source "mic"; not running where pulseaudio is missing.
class Microphone {
public:
    Microphone() {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + runtime_.filePath("pulse/native")));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "-L",
                       "module-native-protocol-unix", "-L", "module-null-sink sink_name=bench",
                       "-L", "module-remap-source master=bench.monitor source_name=mic"});
        if (!daemon_.waitForStarted(5000))
            return;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(runtime_.filePath("pulse/native")) && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~Microphone() {
        if (daemon_.state() != QProcess::NotRunning) {
            ::kill(pid_t(daemon_.processId()), SIGTERM);
            daemon_.waitForFinished(5000);
        }
    }
    bool Running() const { return QFile::exists(runtime_.filePath("pulse/native")); }
    // Plays `note` into the sink; false where it cannot.
    bool Play(const SynthesisedNote& note) {
        const QString path = runtime_.filePath("note.wav");
        if (!WriteSound(QFile::encodeName(path).toStdString(), Synthesise({note}, 44100), 44100, 1,
                        SF_FORMAT_WAV | SF_FORMAT_PCM_16))
            return false;
        player_.start("paplay", {"--device=bench", path});
        return player_.waitForStarted(5000);
    }
    void WaitForTheNote() { player_.waitForFinished(10000); }

private:
    QTemporaryDir runtime_;
    QProcess daemon_;
    QProcess player_;
};

// The Listen tab of `window` hearing tsu 12 c flat of its target with a vibrato of ±6 c, from
// three seconds into the note: the needle, the steady band, the trace and what it tells.
void Listen(WorkbenchWindow& window, Microphone& microphone) {
    auto* listen = window.findChild<ListenTab*>();
    if (!listen || !microphone.Running())
        return;
    listen->ChooseRow(2); // tsu otsu
    listen->Listen("mic");
    const double tsu = 261.63 * std::exp2(-12.0 / 1200); // C4, a 23-sun flute's tsu
    if (!microphone.Play({tsu, {1, 0.6, 0.3}, 6, 5.5, 0.01, 0.1, 0.1, 4, 0}))
        return;
    QElapsedTimer heard;
    heard.start();
    while (heard.elapsed() < 3300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Shoot(const QString& folder, const QString& suffix, Language language,
           Microphone& microphone) {
    const WorkbenchLanguage scope(language);
    QTemporaryDir work;
    ReadOrCreateProfile(QFile::encodeName(work.filePath("18sun.txt")).toStdString());
    RememberedSettings settings(QFile::encodeName(work.filePath("settings.conf")).toStdString());
    const WorkbenchDialogs none = WorkbenchDialogs::None();
    WorkbenchWindow window(QFile::encodeName(work.path()).toStdString() + '/', settings, none);
    FluteSettings flute;
    flute.sun = 23;
    window.SetSettings(flute);
    Write(work.filePath("gauge23.csv"), GaugeOf(window));
    const double length = PitchLengthMm(23);
    Write(work.filePath("marks23.csv"),
          "position_mm,label\n" + QByteArray::number(length * 0.18, 'f', 1) + ",node 1\n" +
              QByteArray::number(length * 0.37, 'f', 1) + ",node 2\n" +
              QByteArray::number(length * 0.5, 'f', 1) + ",joint\n");
    window.OpenFiles({QFile::encodeName(work.filePath("gauge23.csv")).toStdString(),
                      QFile::encodeName(work.filePath("marks23.csv")).toStdString()});
    window.resize(1280, 800);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    const char* names[] = {"bore",  "tuning", "ream",      "sheet", "template",
                           "holes", "design", "ream-plan", "listen"};
    static_assert(std::size(names) == WorkbenchWindow::TabCount);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        if (tab == WorkbenchWindow::DesignTab)
            window.DesignHoles();
        else if (tab == WorkbenchWindow::ReamTab)
            window.PlanReaming();
        else if (tab == WorkbenchWindow::ListeningTab)
            Listen(window, microphone);
        while (window.Working())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("workbench-%1%2.png").arg(names[tab], suffix));
        if (!window.grab().save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    microphone.WaitForTheNote();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tolvane_workbench_shots FOLDER [SUFFIX]\n");
        return 2;
    }
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    Microphone microphone;
    Shoot(QString::fromLocal8Bit(argv[1]), suffix, Language::English, microphone);
    Shoot(QString::fromLocal8Bit(argv[1]), QStringLiteral("-ja") + suffix, Language::Japanese,
          microphone);
    return 0;
}
