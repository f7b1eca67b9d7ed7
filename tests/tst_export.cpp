#include "base/AppError.h"
#include "base/FileWrite.h"
#include "base/LockedFolder.h"
#include "export/ChartExport.h"
#include "export/SavedFiles.h"
#include "tests/ChildProcess.h"
#include "tests/GuiTestMain.h"
#include "tests/SmallDisk.h"
#include "tests/Unprivileged.h"
#include "tests/WindowFixture.h"

#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// The BMP as an image viewer reads it, from the header fields up; empty when a field is wrong.
QImage ReadBmp(const QByteArray& file) {
    const auto u16 = [&](int at) {
        return qFromLittleEndian<quint16>(file.constData() + at);
    };
    const auto u32 = [&](int at) {
        return qFromLittleEndian<quint32>(file.constData() + at);
    };
    const auto i32 = [&](int at) {
        return qFromLittleEndian<qint32>(file.constData() + at);
    };
    if (file.size() < 54 || !file.startsWith("BM") || u32(2) != quint32(file.size()) ||
        u16(6) != 0 || u16(8) != 0 || u32(14) != 40 || u16(26) != 1 || u32(30) != 0)
        return {};
    const int width = i32(18), height = i32(22), bits = u16(28);
    const quint32 offset = u32(10);
    if (width <= 0 || height <= 0 || (bits != 24 && bits != 32))
        return {};
    const int bytesPerPixel = bits / 8;
    const int stride = (width * bytesPerPixel + 3) / 4 * 4;
    if (offset < 54 || offset + quint64(stride) * height != quint64(file.size()))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const auto* line =
            reinterpret_cast<const uchar*>(file.constData()) + offset + (height - 1 - row) * stride;
        for (int x = 0; x < width; ++x) {
            const uchar* p = line + x * bytesPerPixel;
            image.setPixel(x, row, qRgb(p[2], p[1], p[0]));
        }
    }
    return image;
}

// Saves in a child process whose files may not grow beyond `limit` bytes; returns the message
// of the error the save raised, or "saved". With `killed`, going beyond the limit kills the
// child on the spot, as SIGKILL would, and the result is "killed".
QString SaveUnderFileSizeLimit(const QImage& image, const QString& path, rlim_t limit,
                               bool killed = false) {
    const QString result = InChildProcess([&] {
        std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        try {
            SaveChartImage(image, QFile::encodeName(path).toStdString());
        } catch (const AppError& error) {
            return QString::fromUtf8(error.what());
        }
        return QStringLiteral("saved");
    });
    return result == QStringLiteral("killed by signal %1").arg(SIGXFSZ) ? QStringLiteral("killed")
                                                                        : result;
}

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool IsRegularFile(const QString& path) {
    struct stat info {};
    return lstat(Bytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Puts a folder, a FIFO or a socket at `path`.
bool MakeNonFile(const QString& kind, const QString& path) {
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "FIFO")
        return mkfifo(Bytes(path).c_str(), 0600) == 0;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string bytes = Bytes(path);
    if (fd < 0 || bytes.size() >= sizeof address.sun_path)
        return false;
    bytes.copy(address.sun_path, bytes.size());
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// The names of a batch of six files.
std::vector<std::string> BatchNames() {
    std::vector<std::string> names;
    for (int sun = 10; sun < 13; ++sun)
        for (const char* suffix : {"bmp", "csv"})
            names.push_back(ChartFileName(sun, suffix).toStdString());
    return names;
}

// Saves "new" as every file of a batch into `folder` in a child process, which raises `signal`
// as soon as `namedBefore` files are named. Returns how the child ended.
QString SaveBatchInChild(const std::string& folder, const std::vector<std::string>& names,
                         std::size_t namedBefore, int signal) {
    return InChildProcess([&] {
        FilesSavedTogether saved(folder, names);
        for (std::size_t i = 0; i < names.size(); ++i)
            saved.Add(i, QByteArray("new"));
        saved.batch().SetNamingObserver([&](std::size_t named) {
            if (named == namedBefore)
                raise(signal);
        });
        saved.Commit();
        return QStringLiteral("committed, not stopped");
    });
}

// The contents of the files of a folder, in name order.
QStringList Contents(const TempFolder& folder, const QString& name) {
    QStringList contents;
    for (const QString& entry : TempFolder::EntriesOf(folder.path(name)))
        contents << QString::fromUtf8(folder.read(name + "/" + entry));
    return contents;
}

// The window runs with the fixture's folder as the current directory, where charts are saved.
struct SavingWindow : WindowFixture {
    InFolder saving{folder.folder()};
    void save() { QTest::mouseClick(window->btnSaveImg, Qt::LeftButton); }
};

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void savesTheChartAsShown() {
        SavingWindow app;
        app.save();
        QVERIFY(app.errors.isEmpty());
        const QImage saved = ReadBmp(app.folder.read("18.bmp"));
        QCOMPARE(saved.size(), QSize(1010, 541));
        QCOMPARE(saved, app.chart());
        QCOMPARE(app.folder.entries(), (QStringList{"18.bmp", "18sun.txt"}));
    }

    void savingAgainReplacesTheFile() {
        SavingWindow app;
        app.save();
        const QByteArray first = app.folder.read("18.bmp");
        app.folder.write("18.bmp", "an older file of the same name");
        app.save();
        QCOMPARE(app.folder.read("18.bmp"), first);
        QVERIFY(app.errors.isEmpty());
    }

    void anotherLengthGivesASecondFile() {
        SavingWindow app;
        app.save();
        const QByteArray first = app.folder.read("18.bmp");
        app.chooseSun(23);
        app.chooseSun(10);
        app.save();
        app.chooseSun(23);
        app.save();
        QCOMPARE(app.folder.read("18.bmp"), first);
        QCOMPARE(ReadBmp(app.folder.read("23.bmp")), app.chart());
        QVERIFY(!ReadBmp(app.folder.read("10.bmp")).isNull());
        QCOMPARE(app.folder.entries(), (QStringList{"10.bmp", "18.bmp", "18sun.txt", "23.bmp"}));
    }

    // What is not a file is never replaced by one.
    void aNonFileInTheWayCannotBeCreated_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("socket") << "socket";
    }
    void aNonFileInTheWayCannotBeCreated() {
        QFETCH(QString, kind);
        SavingWindow app;
        QVERIFY(MakeNonFile(kind, app.folder.path("18.bmp")));
        const QImage before = app.chart().copy();
        app.save();
        QCOMPARE(app.errors, QStringList{QStringLiteral("ファイル 18.bmp を作成できません.")});
        QCOMPARE(app.chart(), before);
        QVERIFY(!IsRegularFile(app.folder.path("18.bmp")));
        QCOMPARE(app.folder.entries(), (QStringList{"18.bmp", "18sun.txt"}));
    }

    // A link at the file's name is replaced by the file; what it pointed to stays untouched.
    void aLinkIsReplacedNeverFollowed() {
        SavingWindow app;
        app.folder.write("victim.txt", "someone else's file");
        QVERIFY(QFile::link("victim.txt", app.folder.path("18.bmp")));
        app.save();
        QVERIFY(app.errors.isEmpty());
        QCOMPARE(app.folder.read("victim.txt"), QByteArray("someone else's file"));
        QVERIFY(IsRegularFile(app.folder.path("18.bmp")));
        QCOMPARE(ReadBmp(app.folder.read("18.bmp")), app.chart());
    }

    // After a failed start-up the chart is blank: saving it must not replace a saved chart.
    void noSaveAfterAFailedStartUp() {
        SavingWindow app;
        QVERIFY(QFile::remove(app.folder.path("18sun.txt")));
        QVERIFY(QDir(app.folder.folder()).mkdir("18sun.txt"));
        app.folder.write("18.bmp", "an earlier chart");
        app.errors.clear();
        app.start();
        QCOMPARE(app.errors.size(), 1);
        QVERIFY(!app.window->btnSaveImg->isEnabled());
        app.save();
        QTest::keyClick(app.window->btnSaveImg, Qt::Key_Space);
        QCOMPARE(app.errors.size(), 1);
        QCOMPARE(app.folder.read("18.bmp"), QByteArray("an earlier chart"));
    }

    // A nearly full disk: the save fails with the write message, and the earlier file stays
    // byte for byte, with nothing else left behind.
    void aFullDiskKeepsTheEarlierFile() {
        SavingWindow app;
        QVERIFY(QDir(app.folder.folder()).mkdir("disk"));
        const QString result =
            OnSmallDisk(QFile::encodeName(app.folder.path("disk")), 4 << 20, [&] {
                QDir::setCurrent(app.folder.path("disk"));
                const QByteArray earlier(1640366, 'e');
                app.folder.write("disk/18.bmp", earlier);
                if (!FillDiskLeaving("filler", 1 << 20))
                    return QStringLiteral("cannot fill the disk");
                app.save();
                return app.errors.join('/') + '|' +
                       (app.folder.read("disk/18.bmp") == earlier ? "intact" : "changed") + '|' +
                       QDir().entryList(QDir::Files | QDir::Hidden).join(',');
            });
        if (result.startsWith("SKIP: "))
            QSKIP(qPrintable(result.mid(6)));
        QCOMPARE(result, QStringLiteral("ストリームへの書き込みエラー.|intact|18.bmp,filler"));
    }

    // A folder whose name is not UTF-8 holds the profile beside the program like any other.
    void programInAFolderNamedInAnyEncoding() {
        TempFolder folder;
        const std::string programFolder = folder.stdFolder() + "odd\xffname";
        QVERIFY(mkdir(programFolder.c_str(), 0700) == 0);
        QStringList errors;
        TMain window({programFolder + "/tolvane", [&](const QString&, const QString& message) {
                          errors << message;
                      }});
        QVERIFY(errors.isEmpty());
        QVERIFY(window.Started());
        struct stat info {};
        QCOMPARE(stat((programFolder + "/18sun.txt").c_str(), &info), 0);
        QCOMPARE(info.st_size, off_t{385});
    }

    void aFolderThatMayNotBeWritten() {
        SavingWindow app;
        QVERIFY(QFile::setPermissions(app.folder.folder(), QFile::ReadOwner | QFile::ExeOwner |
                                                               QFile::ReadOther | QFile::ExeOther));
        const QString errors = WithoutPrivileges([&] {
            app.save();
            return app.errors.join('/');
        });
        QFile::setPermissions(app.folder.folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (errors.startsWith("SKIP: "))
            QSKIP(qPrintable(errors.mid(6)));
        QCOMPARE(errors, QStringLiteral("ファイル 18.bmp を作成できません."));
        QCOMPARE(app.folder.entries(), QStringList{"18sun.txt"});
    }

    // A save that fails part-way, or is killed part-way, leaves no partial file and the earlier
    // file untouched.
    void aFailedWriteKeepsTheEarlierFile() {
        TempFolder folder;
        QImage image = NewChartImage();
        const QString path = folder.path("18.bmp");
        SaveChartImage(image, path.toStdString());
        const QByteArray earlier = folder.read("18.bmp");
        image.fill(Qt::black);
        QCOMPARE(SaveUnderFileSizeLimit(image, path, 100000),
                 QStringLiteral("ストリームへの書き込みエラー"));
        QCOMPARE(folder.read("18.bmp"), earlier);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(SaveUnderFileSizeLimit(image, path, 100000, true), QStringLiteral("killed"));
        QCOMPARE(folder.read("18.bmp"), earlier);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(SaveUnderFileSizeLimit(image, path, RLIM_INFINITY), QStringLiteral("saved"));
        QCOMPARE(ReadBmp(folder.read("18.bmp")), image);
    }

    // A batch whose process ends before the files are named, killed or by a failure elsewhere,
    // leaves nothing in the folder, and the earlier files as they were.
    void aBatchEndedBeforeItsNamesLeavesNothing_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("ends") << false;
        QTest::newRow("killed") << true;
    }
    void aBatchEndedBeforeItsNamesLeavesNothing() {
        QFETCH(bool, killed);
        TempFolder folder;
        folder.write("18.bmp", "an earlier chart");
        const QString result = InChildProcess([&] {
            FilesSavedTogether saved(folder.stdFolder(), {"18.bmp", "18.csv"});
            saved.Add(0, QByteArray(100000, 'x'));
            saved.Add(1, QByteArray("station\n"));
            if (killed)
                raise(SIGKILL);
            _exit(0);
            return QString();
        });
        QCOMPARE(result, killed ? QStringLiteral("killed by signal 9") : QString());
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(folder.read("18.bmp"), QByteArray("an earlier chart"));
    }

    // Ctrl-C, SIGTERM or SIGHUP at the naming step acts only once the whole batch is named:
    // the process ends by it, with every file new and nothing hidden left, in an existing folder
    // and in one the batch makes.
    void aSignalWhileNamingActsAfterIt_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("SIGINT") << SIGINT << false;
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGINT, new folder") << SIGINT << true;
    }
    void aSignalWhileNamingActsAfterIt() {
        QFETCH(int, signal);
        QFETCH(bool, newFolder);
        TempFolder folder;
        const std::vector<std::string> names = BatchNames();
        if (!newFolder) {
            QVERIFY(QDir(folder.folder()).mkdir("charts"));
            for (const std::string& name : names)
                folder.write("charts/" + QString::fromStdString(name), "old");
        }
        const QString result = SaveBatchInChild(folder.stdPath("charts"), names, 2, signal);
        QCOMPARE(result, QStringLiteral("killed by signal %1").arg(signal));
        QCOMPARE(Contents(folder, "charts"), QStringList(names.size(), "new"));
        QCOMPARE(folder.entries(), QStringList{"charts"});
    }

    // The file batch itself holds the signals while it names: the window's save and the
    // profile's write use it alone, with no holder of their own around it.
    void aFileBatchNamesWholeBeforeASignalActs_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aFileBatchNamesWholeBeforeASignalActs() {
        QFETCH(int, signal);
        TempFolder folder;
        const std::vector<std::string> names = BatchNames();
        QVERIFY(QDir(folder.folder()).mkdir("charts"));
        for (const std::string& name : names)
            folder.write("charts/" + QString::fromStdString(name), "old");
        const QString result = InChildProcess([&] {
            const LockedFolder locked(folder.stdPath("charts"));
            FileBatch batch(locked.fd(), names.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                batch.Add(i, names[i], "new");
            batch.SetNamingObserver([&](std::size_t named) {
                if (named == 1)
                    raise(signal);
            });
            batch.Commit();
            return QStringLiteral("committed, not stopped");
        });
        QCOMPARE(result, QStringLiteral("killed by signal %1").arg(signal));
        QCOMPARE(Contents(folder, "charts"), QStringList(names.size(), "new"));
    }

    // A batch told to keep existing files never replaces one, even one made by a writer that
    // takes no lock after the batch looked: its Commit fails and leaves the folder as it was.
    void aKeptNameIsNeverReplaced() {
        TempFolder folder;
        int error = 0;
        {
            const LockedFolder locked(folder.stdFolder());
            FileBatch batch(locked.fd(), 1);
            batch.KeepExisting();
            batch.Add(0, "18sun.txt", "made");
            folder.write("18sun.txt", "the maker's own");
            try {
                batch.Commit();
            } catch (const FileFailure& failure) {
                error = failure.systemError();
            }
        }
        QCOMPARE(error, EEXIST);
        QCOMPARE(folder.read("18sun.txt"), QByteArray("the maker's own"));
        QCOMPARE(folder.entries(), QStringList{"18sun.txt"});
    }

    // A batch killed outright while it names its files leaves a mix and hidden files (a new
    // folder stays hidden); the next batch into the folder removes them, and only them.
    void aBatchKilledOutrightIsCleanedByTheNext_data() {
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("existing folder") << false;
        QTest::newRow("new folder") << true;
    }
    void aBatchKilledOutrightIsCleanedByTheNext() {
        QFETCH(bool, newFolder);
        TempFolder folder;
        const std::vector<std::string> names = BatchNames();
        const QStringList decoys{
            ".18.bmp.tolvane-0123456789ABCDEF.tmp", ".18.bmp.tolvane-0123456789abcde.tmp",
            ".18.bmp.0123456789abcdef.tmp", ".notes.tmp", "x.18.bmp.tolvane-0123456789abcdef.tmp"};
        QVERIFY(QDir(folder.folder()).mkdir("charts"));
        for (const QString& decoy : decoys)
            folder.write("charts/" + decoy, "the user's");
        if (!newFolder)
            for (const std::string& name : names)
                folder.write("charts/" + QString::fromStdString(name), "old");
        const std::string target =
            newFolder ? folder.stdPath("charts/new") : folder.stdPath("charts");
        QCOMPARE(SaveBatchInChild(target, names, 2, SIGKILL), QStringLiteral("killed by signal 9"));
        QVERIFY(TempFolder::EntriesOf(folder.path("charts")).join(' ').contains(".tmp ."));

        SaveFilesTogether(target, {{names.front(), "next"}});
        QStringList expected = decoys + QStringList{newFolder ? "new" : ""};
        if (!newFolder)
            for (const std::string& name : names)
                expected << QString::fromStdString(name);
        expected.removeAll(QString());
        expected.sort();
        QCOMPARE(TempFolder::EntriesOf(folder.path("charts")), expected);
        if (newFolder)
            QCOMPARE(TempFolder::EntriesOf(folder.path("charts/new")),
                     QStringList{QString::fromStdString(names.front())});
    }

    // The cleanup takes only what this program made: of the hidden names it gives, only the
    // running user's, and never what is mounted there. Another user's file or folder, and a
    // file system mounted at such a name, keep their contents; this user's leftover goes.
    void theCleanupLeavesWhatIsNotOurs() {
        if (geteuid() != 0)
            QSKIP("making another user's files and mounting need root");
        TempFolder folder;
        const QString charts = folder.path("charts");
        const QString theirFolder = "charts/.cache.tolvane-0123456789abcdef.tmp";
        const QString theirFile = "charts/.session.tolvane-0123456789abcdef.tmp";
        const QString mounted = "charts/.disk.tolvane-0123456789abcdef.tmp";
        QVERIFY(QDir(folder.folder()).mkpath(theirFolder) && QDir(folder.folder()).mkpath(mounted));
        folder.write(theirFolder + "/kept", "theirs");
        folder.write(theirFile, "theirs");
        folder.write("charts/.mine.tolvane-0123456789abcdef.tmp", "a leftover");
        for (const QString& name : {theirFolder, theirFile, theirFolder + "/kept"})
            QCOMPARE(lchown(folder.stdPath(name).c_str(), 65534, 65534), 0);
        const QString result = OnSmallDisk(QFile::encodeName(folder.path(mounted)), 1 << 20, [&] {
            folder.write(mounted + "/kept", "on its own disk");
            SaveFilesTogether(Bytes(charts), {{"18.bmp", "new"}});
            return QString::fromUtf8(folder.read(mounted + "/kept"));
        });
        if (result.startsWith(QLatin1String("SKIP")))
            QSKIP(qPrintable(result));
        QCOMPARE(result, QStringLiteral("on its own disk"));
        QCOMPARE(TempFolder::EntriesOf(charts),
                 (QStringList{".cache.tolvane-0123456789abcdef.tmp",
                              ".disk.tolvane-0123456789abcdef.tmp",
                              ".session.tolvane-0123456789abcdef.tmp", "18.bmp"}));
        QCOMPARE(folder.read(theirFolder + "/kept"), QByteArray("theirs"));
        QCOMPARE(folder.read(theirFile), QByteArray("theirs"));
    }

    // A replaced file keeps its permission bits, as editors keep them: a read-only chart stays
    // read-only. A new file has the usual ones.
    void aReplacedFileKeepsItsPermissions_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("read-only") << 0444;
        QTest::newRow("private") << 0600;
        QTest::newRow("group may write") << 0664;
        QTest::newRow("none before") << -1;
    }
    void aReplacedFileKeepsItsPermissions() {
        QFETCH(int, before);
        TempFolder folder;
        const mode_t mask = umask(022);
        if (before >= 0) {
            folder.write("18.bmp", "an earlier chart");
            QCOMPARE(chmod(folder.stdPath("18.bmp").c_str(), mode_t(before)), 0);
        }
        SaveFileBytes("the new chart", folder.stdPath("18.bmp"));
        umask(mask);
        struct stat info {};
        QCOMPARE(stat(folder.stdPath("18.bmp").c_str(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), before >= 0 ? before : 0644);
        QCOMPARE(folder.read("18.bmp"), QByteArray("the new chart"));
    }

    // Without /proc an unnamed file cannot be named: the files go to hidden names instead, and
    // the save works as ever.
    void savesWithoutProc() {
        TempFolder folder;
        folder.write("18.bmp", "an earlier chart");
        // An empty tmpfs over /proc, in the child's own mount namespace, hides it.
        const QString result = OnSmallDisk("/proc", 1 << 20, [&] {
            try {
                SaveFilesTogether(folder.stdFolder(),
                                  {{"18.bmp", "the new chart"}, {"18.csv", "station\n"}});
            } catch (const AppError& error) {
                return QString::fromUtf8(error.what());
            }
            return QStringLiteral("saved");
        });
        if (result.startsWith(QLatin1String("SKIP")))
            QSKIP(qPrintable(result));
        QCOMPARE(result, QStringLiteral("saved"));
        QCOMPARE(folder.entries(), (QStringList{"18.bmp", "18.csv"}));
        QCOMPARE(folder.read("18.bmp"), QByteArray("the new chart"));
    }

    void fileNames() {
        QCOMPARE(ChartFileName(10), QStringLiteral("10.bmp"));
        QCOMPARE(ChartFileName(27), QStringLiteral("27.bmp"));
        QCOMPARE(ChartFileName(9, QStringLiteral("png")), QStringLiteral("09.png"));
    }
};

TOLVANE_GUI_TEST_MAIN(ExportTest)
#include "tst_export.moc"
