// The window's save: the chart as shown, in the BMP an image viewer reads, named after its
// length; what stands at the name, a full disk, a folder that may not be written, a write cut off.

#include "base/AppError.h"
#include "chart/BoreChart.h"
#include "export/ChartExport.h"
#include "profile/ProfileFormat.h"
#include "tests/ChildProcess.h"
#include "tests/GuiTestMain.h"
#include "tests/SmallDisk.h"
#include "tests/Unprivileged.h"
#include "tests/WindowFixture.h"

#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace tolvane;

namespace {

// The BMP as an image viewer reads it, from the header fields up, with its colour table at one,
// four or eight bits a pixel; empty when a field is wrong.
QImage ReadBmp(const QByteArray& file) {
    const auto u16 = [&](qint64 at) {
        return qFromLittleEndian<quint16>(file.constData() + at);
    };
    const auto u32 = [&](qint64 at) {
        return qFromLittleEndian<quint32>(file.constData() + at);
    };
    const auto i32 = [&](qint64 at) {
        return qFromLittleEndian<qint32>(file.constData() + at);
    };
    if (file.size() < 54 || !file.startsWith("BM") || u32(2) != quint32(file.size()) ||
        u16(6) != 0 || u16(8) != 0 || u32(14) != 40 || u16(26) != 1 || u32(30) != 0)
        return {};
    const int width = i32(18), height = i32(22), bits = u16(28);
    const quint32 offset = u32(10);
    if (width <= 0 || height <= 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return {};
    const quint32 colours = bits <= 8 ? (u32(46) ? u32(46) : 1u << bits) : 0;
    if (colours > (1u << std::min(bits, 8)) || 54 + 4 * quint64(colours) > offset)
        return {};
    const int stride = (width * bits + 31) / 32 * 4;
    if (offset + quint64(stride) * height != quint64(file.size()))
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const uchar* line = bytes + offset + qint64(height - 1 - row) * stride;
        for (int x = 0; x < width; ++x) {
            const uchar* p = line + x * bits / 8;
            if (bits <= 8) {
                const quint32 index = bits == 1   ? (line[x / 8] >> (7 - x % 8)) & 1
                                      : bits == 4 ? (line[x / 2] >> (x % 2 ? 0 : 4)) & 15
                                                  : line[x];
                if (index >= colours)
                    return {};
                p = bytes + 54 + 4 * index;
            }
            image.setPixel(x, row, qRgb(p[2], p[1], p[0]));
        }
    }
    return image;
}

// The bits a pixel of a BMP file, and whether every row's bytes past its last pixel are zero.
std::pair<int, bool> BitsAndPadding(const QByteArray& file) {
    const int width = qFromLittleEndian<qint32>(file.constData() + 18);
    const int height = qFromLittleEndian<qint32>(file.constData() + 22);
    const int bits = qFromLittleEndian<quint16>(file.constData() + 28);
    const quint32 offset = qFromLittleEndian<quint32>(file.constData() + 10);
    const int stride = (width * bits + 31) / 32 * 4;
    const int used = (width * bits + 7) / 8;
    bool zero = true;
    for (int row = 0; row < height; ++row) {
        const char* line = file.constData() + offset + qint64(row) * stride;
        // The last byte's bits past the last pixel belong to it too.
        if (width * bits % 8)
            zero &= (uchar(line[used - 1]) & (0xff >> (width * bits % 8))) == 0;
        for (int at = used; at < stride; ++at)
            zero &= line[at] == 0;
    }
    return {bits, zero};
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
                // Less room than the chart's 69,310 bytes.
                if (!FillDiskLeaving("filler", 16 << 10))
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
        // The black image's file, at one bit a pixel, is 69,310 bytes.
        QCOMPARE(SaveUnderFileSizeLimit(image, path, 40000), QStringLiteral("stream write error"));
        QCOMPARE(folder.read("18.bmp"), earlier);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(SaveUnderFileSizeLimit(image, path, 40000, true), QStringLiteral("killed"));
        QCOMPARE(folder.read("18.bmp"), earlier);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(SaveUnderFileSizeLimit(image, path, RLIM_INFINITY), QStringLiteral("saved"));
        QCOMPARE(ReadBmp(folder.read("18.bmp")), image);
    }

    // A chart is saved in the fewest bits a pixel that hold its colours exactly, with a colour
    // table of just those: the black-and-white chart in one bit; every file reads back as the
    // image.
    void savedInTheFewestBitsThatHoldIt_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qint64>("size");
        const QImage chart = ChartImage(DefaultBore(), 23, 25);
        QTest::newRow("the chart, black and white") << chart << 1 << qint64(54 + 8 + 128 * 541);
        QImage white = NewChartImage();
        QTest::newRow("all white") << white << 1 << qint64(54 + 8 + 128 * 541);
        QImage red = NewChartImage();
        red.fill(qRgb(200, 0, 0));
        red.setPixel(1009, 540, qRgb(0, 0, 255));
        QTest::newRow("red and blue") << red << 1 << qint64(54 + 8 + 128 * 541);
        QImage three = chart.copy();
        three.setPixel(1009, 0, qRgb(10, 20, 30));
        QTest::newRow("a third colour") << three << 4 << qint64(54 + 12 + 508 * 541);
        QImage many = chart.copy();
        for (int i = 0; i < 254; ++i)
            many.setPixel(i, 300, qRgb(i, 1, 2));
        QTest::newRow("256 colours") << many << 8 << qint64(54 + 1024 + 1012 * 541);
        many.setPixel(0, 301, qRgb(0, 1, 3));
        QTest::newRow("257 colours") << many << 24 << qint64(54 + 3032 * 541);
    }
    void savedInTheFewestBitsThatHoldIt() {
        QFETCH(QImage, image);
        QFETCH(int, bits);
        QFETCH(qint64, size);
        TempFolder folder;
        SaveChartImage(image, folder.path("18.bmp").toStdString());
        const QByteArray file = folder.read("18.bmp");
        QCOMPARE(file.size(), size);
        QCOMPARE(BitsAndPadding(file), std::make_pair(bits, true));
        QCOMPARE(ReadBmp(file), image);
    }

    // Every file a length gives is named after it, with two digits and its kind.
    void fileNames() {
        QCOMPARE(ChartFileName(10), QStringLiteral("10.bmp"));
        QCOMPARE(ChartFileName(27, QStringLiteral("png")), QStringLiteral("27.png"));
        QCOMPARE(ChartFileName(23, QStringLiteral("pdf"), QStringLiteral("sheet")),
                 QStringLiteral("23-sheet.pdf"));
    }
};

TOLVANE_GUI_TEST_MAIN(ExportTest)
#include "tst_export.moc"
