// Batches and installed copies as a hostile user meets them: a batch interrupted at any moment,
// two batches into one folder at once, an installed copy run as root, the program without /proc.

#include "base/HeldSignals.h"
#include "base/HelperGate.h"
#include "base/ParallelFor.h"
#include "cli/ChartCommand.h"
#include "profile/ProfileFile.h"
#include "tests/ChildProcess.h"
#include "tests/GuiTestMain.h"
#include "tests/RunProgram.h"
#include "tests/SmallDisk.h"

#include <QMap>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>

using namespace tolvane;

namespace {

using Snapshot = QMap<QString, QByteArray>;

// Every entry of a folder, hidden ones included, with its content; empty when there is no
// folder.
Snapshot SnapshotOf(const QString& folder) {
    Snapshot snapshot;
    if (!QFileInfo(folder).isDir())
        return snapshot;
    for (const QString& name : TempFolder::EntriesOf(folder)) {
        QFile file(folder + "/" + name);
        snapshot[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return snapshot;
}

QStringList BatchArguments(int coefficient, const QString& output, const QString& profile) {
    return {"--all",    "--table", "--coefficient", QString::number(coefficient),
            "--output", output,    "--profile",     profile};
}

QString Describe(const Snapshot& snapshot, const QMap<int, Snapshot>& references) {
    for (auto reference = references.cbegin(); reference != references.cend(); ++reference)
        if (snapshot == reference.value())
            return QStringLiteral("coefficient %1").arg(reference.key());
    if (snapshot.isEmpty())
        return QStringLiteral("nothing");
    return QStringLiteral("a mix of %1 entries: %2")
        .arg(snapshot.size())
        .arg(snapshot.keys().join(' '));
}

// Whether the process's main thread is in a sleep call (nanosleep or clock_nanosleep) now.
bool IsSleeping(pid_t process) {
    QFile file(QStringLiteral("/proc/%1/syscall").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const long call = file.readLine().split(' ').value(0).trimmed().toLong();
#ifdef SYS_nanosleep
    if (call == SYS_nanosleep)
        return true;
#endif
    return call == SYS_clock_nanosleep;
}

} // namespace

class BatchTest : public QObject {
    Q_OBJECT

    TempFolder references_;
    QMap<int, Snapshot> expected_; // the whole batch of each coefficient, written undisturbed

    QString profile() const { return references_.path("18sun.txt"); }

private slots:
    void initTestCase() {
        ReadOrCreateProfile(references_.stdPath("18sun.txt"));
        for (int coefficient : {25, 30}) {
            const QString output = references_.path(QString::number(coefficient));
            const pid_t run =
                StartProgram(TOLVANE_CHART_PATH, BatchArguments(coefficient, output, profile()),
                             references_.folder());
            QCOMPARE(WaitForProgram(run), QStringLiteral("exit 0"));
            expected_[coefficient] = SnapshotOf(output);
            QCOMPARE(expected_[coefficient].size(), 36);
        }
    }

    // How many helpers join a batch, from what the caller's first two tasks took: the first a
    // thread's start and a task, the second a task. A helper joins while each thread still gets
    // work worth two starts of it; a start that costs nothing lets every helper join.
    void helpersJoinAsTheirStartPaysOff_data() {
        QTest::addColumn<int>("firstUs");
        QTest::addColumn<int>("taskUs");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("allowed");
        // A start of 9 ms, paid twice, against 16 tasks of 1 ms: none pays off.
        QTest::newRow("short tasks, a costly start") << 10000 << 1000 << 16 << 0;
        // A start of 2 ms (4 when several start), 16 tasks of 2 ms: 32 / 4 - 1 helpers.
        QTest::newRow("a start worth a few helpers") << 4000 << 2000 << 16 << 7;
        QTest::newRow("a free start") << 1000 << 1000 << 16 << 14;
        QTest::newRow("long tasks") << 120000 << 100000 << 16 << 14;
        QTest::newRow("nothing left") << 10000 << 1000 << 0 << 0;
    }
    void helpersJoinAsTheirStartPaysOff() {
        QFETCH(int, firstUs);
        QFETCH(int, taskUs);
        QFETCH(int, left);
        QFETCH(int, allowed);
        HelperGate gate(18, 14);
        const auto zero = HelperGate::Clock::now();
        const auto at = [&](int us) {
            return zero + std::chrono::microseconds(us);
        };
        gate.CallerRan(at(0), at(firstUs), std::size_t(left + 1));
        gate.CallerRan(at(firstUs), at(firstUs + taskUs), std::size_t(left));
        QCOMPARE(int(gate.Allowed()), allowed);
        int joined = 0;
        for (int helper = 0; helper < 14; ++helper)
            joined += gate.HelperJoins();
        QCOMPARE(joined, allowed);
    }

    // The gate in a batch: short tasks whose thread's workspace is costly run on the caller
    // alone; tasks that take long have every thread of the pool join at once, and a caller
    // that never reports, past a long run, lets them join too.
    void aShortBatchStaysOnTheCallersThread() {
        static std::atomic<int> made{0};
        struct CostlyWorkspace {
            CostlyWorkspace() {
                ++made;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::vector<char> image = std::vector<char>(1 << 20, 1);
        };
        made = 0;
        std::atomic<int> ran{0};
        ParallelForWith<CostlyWorkspace>(12, [&](CostlyWorkspace&, std::size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++ran;
        });
        QCOMPARE(ran.load(), 12);
        QCOMPARE(made.load(), 1);
        // Long tasks: as many threads as there are tasks, up to the pool's.
        std::mutex mutex;
        std::set<std::thread::id> threads;
        const std::size_t pool = WorkerPool::Shared().Size();
        ParallelFor(pool, [&](std::size_t) {
            std::this_thread::sleep_for(HelperGate::kLongRun * 3);
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        QCOMPARE(threads.size(), pool);
        HelperGate silent(4, 3);
        QVERIFY(silent.HelperJoins());
        QCOMPARE(silent.Allowed(), std::size_t(3));
    }

    // Ctrl-C, SIGTERM or SIGHUP at each point where the batch looks for one, before its files
    // are named: the batch stops there and the process ends by the signal; the folder holds the
    // whole old batch, a new folder is not made, and nothing hidden is left. The signal is raised
    // inside the program's own code, at every such point in turn (SIGTERM and SIGHUP at the
    // first, middle and last), so no moment depends on the clock. After the last point the
    // naming holds the signal (see tst_export).
    void aSignalAtEveryStopPoint_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("everyPoint");
        QTest::newRow("SIGINT") << SIGINT << true;
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
    }
    void aSignalAtEveryStopPoint() {
        QFETCH(int, signal);
        QFETCH(bool, everyPoint);
        TempFolder folder;
        const QString charts = folder.path("charts");
        QCOMPARE(WaitForProgram(StartProgram(
                     TOLVANE_CHART_PATH, BatchArguments(25, charts, profile()), folder.folder())),
                 QStringLiteral("exit 0"));
        const auto run = [&](const QString& output, std::size_t stopAt) {
            return InChildProcess([&] {
                std::size_t seen = 0;
                SetStopPointObserver([&](std::size_t point) {
                    seen = std::max(seen, point);
                    if (point == stopAt)
                        raise(signal);
                });
                QString out, err;
                QTextStream outStream(&out), errStream(&err);
                QByteArrayList arguments{"tolvane-chart"};
                for (const QString& argument : BatchArguments(30, output, profile()))
                    arguments << QFile::encodeName(argument);
                const int status = RunChartCommand(arguments, {}, outStream, errStream);
                return QStringLiteral("exit %1 after %2 points %3").arg(status).arg(seen).arg(err);
            });
        };
        // An undisturbed batch, to count its points.
        const QString counted = run(folder.path("counted"), 0);
        const QStringList words = counted.split(' ');
        QVERIFY2(counted.startsWith("exit 0 after "), qPrintable(counted));
        const std::size_t points = words.value(3).toULongLong();
        QVERIFY2(points > 18, qPrintable(counted)); // one per length at least
        QCOMPARE(SnapshotOf(folder.path("counted")), expected_[30]);

        std::vector<std::size_t> stops{1, points / 2 * 2, points};
        if (everyPoint) {
            stops.clear();
            for (std::size_t point = 1; point <= points; ++point)
                stops.push_back(point);
        }
        for (const std::size_t stopAt : stops) {
            // Into the existing folder and into a new one, by turns.
            const QString output = stopAt % 2 ? charts : folder.path("new");
            const QString result = run(output, stopAt);
            QVERIFY2(result == QStringLiteral("killed by signal %1").arg(signal),
                     qPrintable(QStringLiteral("point %1: %2").arg(stopAt).arg(result)));
            QCOMPARE(SnapshotOf(output), output == charts ? expected_[25] : Snapshot());
            QCOMPARE(folder.entries(), (QStringList{"charts", "counted"}));
        }
    }

    // Two batches into one folder at once: both succeed, one after the other, and the folder
    // holds the whole of one of them.
    void twoBatchesIntoOneFolderNeverMix() {
        TempFolder folder;
        for (int round = 0; round < 6; ++round) {
            // Half the rounds into a folder that exists, half into one both would make.
            const QString output = folder.path(round % 2 ? "new-%1" : "charts").arg(round);
            const pid_t first = StartProgram(
                TOLVANE_CHART_PATH, BatchArguments(25, output, profile()), folder.folder());
            const pid_t second = StartProgram(
                TOLVANE_CHART_PATH, BatchArguments(30, output, profile()), folder.folder());
            QCOMPARE(WaitForProgram(first), QStringLiteral("exit 0"));
            QCOMPARE(WaitForProgram(second), QStringLiteral("exit 0"));
            const QString found = Describe(SnapshotOf(output), expected_);
            QVERIFY2(found.startsWith("coefficient"), qPrintable(found));
        }
    }

    // A batch waits while another writer holds the folder, and writes once it is free. The wait
    // is seen, not guessed from the clock: the program sleeps between its looks at the lock and
    // nowhere else, so once it sleeps it has reached the lock, and a program that took no lock
    // would write and end without ever sleeping.
    void aBatchWaitsForTheFolder() {
        TempFolder folder;
        const QString charts = folder.path("charts");
        QVERIFY(QDir(folder.folder()).mkdir("charts"));
        const int held =
            open(QFile::encodeName(charts).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0 && flock(held, LOCK_EX) == 0);
        const pid_t run = StartProgram(TOLVANE_CHART_PATH, BatchArguments(30, charts, profile()),
                                       folder.folder());
        int status = 0;
        bool sleeping = false;
        while (!sleeping && waitpid(run, &status, WNOHANG) == 0)
            sleeping = IsSleeping(run);
        QVERIFY2(sleeping, "the batch ended without waiting for the folder");
        QCOMPARE(SnapshotOf(charts), Snapshot());
        close(held);
        QCOMPARE(WaitForProgram(run), QStringLiteral("exit 0"));
        QCOMPARE(Describe(SnapshotOf(charts), expected_), QStringLiteral("coefficient 30"));
    }

    // An output folder that is a link leading nowhere, or lies below one, is refused at once,
    // for every kind of output, and the link is left as it was.
    void aDanglingLinkIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("chart") << QStringList{"--length", "20",       "--profile",
                                              "%P",       "--output", "out"};
        QTest::newRow("below it") << QStringList{"--length", "20",       "--profile",
                                                 "%P",       "--output", "out/sub"};
        QTest::newRow("family") << QStringList{"--family", "--profile", "%P", "--output", "out"};
        QTest::newRow("made profile")
            << QStringList{"--make-profile", "good.txt", "--length", "23", "--output", "out"};
    }
    void aDanglingLinkIsRefused() {
        QFETCH(QStringList, arguments);
        TempFolder folder;
        folder.write("good.txt", "position_mm d\n0 22\n728.1 20\n");
        QCOMPARE(symlink("nowhere", folder.stdPath("out").c_str()), 0);
        std::vector<std::string> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(QString(argument).replace("%P", profile()).toStdString());
        const CommandResult result = RunProgram(TOLVANE_CHART_PATH, bytes, folder);
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains("out/") && result.err.contains("is a link that leads nowhere"),
                 qPrintable(result.err));
        QCOMPARE(folder.entries(), (QStringList{"good.txt", "out"}));
        QCOMPARE(QFile::symLinkTarget(folder.path("out")), folder.path("nowhere"));
    }

    // A FIFO where the batch's file goes is left as it is, and the refusal says what stands there.
    void aFifoInTheWayIsSaidSo() {
        TempFolder folder;
        QVERIFY(QDir(folder.path(QString())).mkdir("out"));
        QCOMPARE(mkfifo(folder.stdPath("out/18.bmp").c_str(), 0600), 0);
        const CommandResult result = RunProgram(
            TOLVANE_CHART_PATH,
            {"--length", "18", "--profile", profile().toStdString(), "--output", "out"}, folder);
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(
                     "out/18.bmp: cannot create the file: a FIFO, a device or a socket stands "
                     "in its place"),
                 qPrintable(result.err));
        struct stat info {};
        QVERIFY(lstat(folder.stdPath("out/18.bmp").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    }

    // An installed copy (its menu entry beside its "bin") keeps its profile in the user's data
    // folder, even run by a user who may write its prefix (root); with no data folder it stops
    // with an error, and writes nothing.
    void anInstalledCopyNeverWritesIntoItsPrefix() {
        TempFolder folder;
        QVERIFY(QDir(folder.folder()).mkpath("prefix/bin") &&
                QDir(folder.folder()).mkpath("prefix/share/applications") &&
                QDir(folder.folder()).mkpath("home") && QDir(folder.folder()).mkpath("out"));
        folder.write("prefix/share/applications/tolvane.desktop", "[Desktop Entry]\n");
        const std::string program = folder.stdPath("prefix/bin/tolvane-chart");
        QVERIFY(std::filesystem::copy_file(TOLVANE_CHART_PATH, program));
        const QByteArray home = "HOME=" + QFile::encodeName(folder.path("home"));

        TempFolder out;
        CommandResult result =
            RunProgram(program, {"--length", "23"}, out, {home, "XDG_DATA_HOME"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(out.entries(), QStringList{"23.bmp"});
        QCOMPARE(folder.read("home/.local/share/tolvane/18sun.txt"),
                 QByteArray::fromStdString(FormatProfile(DefaultProfile())));
        QCOMPARE(TempFolder::EntriesOf(folder.path("prefix/bin")), QStringList{"tolvane-chart"});

        TempFolder nowhere;
        result = RunProgram(program, {}, nowhere, {"HOME=relative", "XDG_DATA_HOME"});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("tolvane-chart: there is no folder to keep the profile in"),
                 qPrintable(result.err));
        QCOMPARE(nowhere.entries(), QStringList());
        QCOMPARE(TempFolder::EntriesOf(folder.path("prefix/bin")), QStringList{"tolvane-chart"});
    }

    // Without /proc the program finds its own folder on PATH as a shell does, or says it cannot;
    // it never takes the current folder for its own, nor the folder of a link to it: an
    // installed copy reached through a link in ~/bin keeps its profile in the data folder.
    void withoutProcTheProgramIsFoundOnPath() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("a program built with AddressSanitizer cannot run without /proc");
#endif
        TempFolder folder;
        for (const char* made : {"program", "work", "elsewhere", "prefix/bin",
                                 "prefix/share/applications", "home/bin"})
            QVERIFY(QDir(folder.folder()).mkpath(made));
        const std::string program = folder.stdPath("program/tolvane-chart");
        QVERIFY(std::filesystem::copy_file(TOLVANE_CHART_PATH, program));
        const std::string installed = folder.stdPath("prefix/bin/tolvane-chart");
        QVERIFY(std::filesystem::copy_file(TOLVANE_CHART_PATH, installed));
        folder.write("prefix/share/applications/tolvane.desktop", "[Desktop Entry]\n");
        QCOMPARE(symlink(installed.c_str(), folder.stdPath("home/bin/tolvane-chart").c_str()), 0);
        const QString result = OnSmallDisk("/proc", 1 << 20, [&] {
            TempFolder work;
            const CommandResult onPath = RunProgram(
                program, {}, work, {"PATH=/nowhere::" + QFile::encodeName(folder.path("program"))},
                nullptr, "tolvane-chart");
            TempFolder elsewhere;
            const CommandResult notOnPath = RunProgram(
                program, {}, elsewhere, {"PATH=/usr/bin:/bin"}, nullptr, "tolvane-chart");
            TempFolder linked;
            const CommandResult throughLink =
                RunProgram(installed, {}, linked,
                           {"PATH=" + QFile::encodeName(folder.path("home/bin")),
                            "HOME=" + QFile::encodeName(folder.path("home")), "XDG_DATA_HOME"},
                           nullptr, "tolvane-chart");
            return QStringLiteral("%1 %2 [%3] | %4 %5 [%6] | %7 %8 [%9]")
                .arg(onPath.status)
                .arg(onPath.err, work.entries().join(' '))
                .arg(notOnPath.status)
                .arg(notOnPath.err.trimmed(), elsewhere.entries().join(' '))
                .arg(throughLink.status)
                .arg(throughLink.err, linked.entries().join(' '));
        });
        if (result.startsWith("SKIP: "))
            QSKIP(qPrintable(result.mid(6)));
        QCOMPARE(result,
                 QStringLiteral(
                     "0  [18.bmp] | 1 tolvane-chart: the program's folder cannot be found. [] "
                     "| 0  [18.bmp]"));
        QCOMPARE(TempFolder::EntriesOf(folder.path("program")),
                 (QStringList{"18sun.txt", "tolvane-chart"}));
        QCOMPARE(TempFolder::EntriesOf(folder.path("home/bin")), QStringList{"tolvane-chart"});
        QVERIFY(QFileInfo::exists(folder.path("home/.local/share/tolvane/18sun.txt")));
    }
};

TOLVANE_GUI_TEST_MAIN(BatchTest)
#include "tst_batches.moc"
