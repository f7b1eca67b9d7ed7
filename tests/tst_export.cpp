#include "AppError.h"
#include "ChartExport.h"
#include "GuiTestMain.h"
#include "WindowFixture.h"

#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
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
// of the error the save raised, or "saved".
QString SaveUnderFileSizeLimit(const QImage& image, const QString& path, rlim_t limit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        std::string message = "saved";
        try {
            SaveChartImage(image, path);
        } catch (const AppError& error) {
            message = error.what();
        }
        [[maybe_unused]] const auto written = write(pipeEnds[1], message.data(), message.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray message;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(message);
}

// The window runs with the fixture's folder as the current directory, where charts are saved.
struct SavingWindow : WindowFixture {
    QString previous = QDir::currentPath();
    SavingWindow() { QDir::setCurrent(folder.folder()); }
    ~SavingWindow() { QDir::setCurrent(previous); }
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

    void aFolderInTheWayCannotBeCreated() {
        SavingWindow app;
        QVERIFY(QDir(app.folder.folder()).mkdir("18.bmp"));
        const QImage before = app.chart().copy();
        app.save();
        QCOMPARE(app.errors, QStringList{QStringLiteral("ファイル 18.bmp を作成できません.")});
        QCOMPARE(app.chart(), before);
        QVERIFY(QFileInfo(app.folder.path("18.bmp")).isDir());
        QVERIFY(QDir(app.folder.path("18.bmp")).isEmpty());
        QCOMPARE(app.folder.entries(), (QStringList{"18.bmp", "18sun.txt"}));
    }

    void aFolderThatMayNotBeWritten() {
        if (geteuid() == 0)
            QSKIP("permission bits do not stop root");
        SavingWindow app;
        QVERIFY(QFile::setPermissions(app.folder.folder(), QFile::ReadOwner | QFile::ExeOwner));
        app.save();
        QFile::setPermissions(app.folder.folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(app.errors, QStringList{QStringLiteral("ファイル 18.bmp を作成できません.")});
        QCOMPARE(app.folder.entries(), QStringList{"18sun.txt"});
    }

    // A save that fails part-way leaves no partial file and the earlier file untouched.
    void aFailedWriteKeepsTheEarlierFile() {
        TempFolder folder;
        QImage image = NewChartImage();
        const QString path = folder.path("18.bmp");
        SaveChartImage(image, path);
        const QByteArray earlier = folder.read("18.bmp");
        image.fill(Qt::black);
        QCOMPARE(SaveUnderFileSizeLimit(image, path, 100000),
                 QStringLiteral("ストリームへの書き込みエラー"));
        QCOMPARE(folder.read("18.bmp"), earlier);
        QCOMPARE(folder.entries(), QStringList{"18.bmp"});
        QCOMPARE(SaveUnderFileSizeLimit(image, path, RLIM_INFINITY), QStringLiteral("saved"));
        QCOMPARE(ReadBmp(folder.read("18.bmp")), image);
    }

    void fileNames() {
        QCOMPARE(ChartFileName(10), QStringLiteral("10.bmp"));
        QCOMPARE(ChartFileName(27), QStringLiteral("27.bmp"));
        QCOMPARE(ChartFileName(9, QStringLiteral("png")), QStringLiteral("09.png"));
    }
};

TOLVANE_GUI_TEST_MAIN(ExportTest)
#include "tst_export.moc"
