/*
 * Checks how a bore profile is written, read, placed and refused, and how gauge, marks and other
 * text files are told apart and parsed. Many tests are tables: a slot ending in _data fills the
 * rows, and Qt Test then runs the slot of the same name once per row. ErrorCodeOf turns profile
 * errors into ints, so that a row can hold the expected error beside the expected values. Tests
 * that touch the disk work in their own TempFolder. Those that need other limits or rights run the
 * code through a helper that hands back a string, and the checks on that string are made in the
 * test itself.
 */
#include "base/AppError.h"
#include "profile/BoreMarks.h"
#include "profile/FileKinds.h"
#include "profile/MeasuredBore.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"
#include "tests/ChildProcess.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/TempFolder.h"
#include "tests/Unprivileged.h"

#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace tolvane;

namespace {

// The two kinds of error without an I/O code get negative numbers, so they cannot collide with the
// positive codes and errno values that the tables expect.
constexpr int kNoError = 0;
constexpr int kOverflow = -1;
constexpr int kTooLong = -2;

// Runs `read` and returns 0, the I/O error code, -1 for the floating-point overflow error or -2
// for a profile too long to read.
template <typename Read> int ErrorCodeOf(Read read) {
    // An exception of a type not caught below passes through to the caller, so a test that expects
    // a number then fails instead of reporting a wrong one.
    try {
        read();
        return kNoError;
    } catch (const InOutError& error) {
        return error.code();
    } catch (const FloatOverflowError&) {
        return kOverflow;
    } catch (const ProfileTooLongError&) {
        return kTooLong;
    }
}

// Every value is followed by `end`, the last one too: Lines(2, "5.", "\n") gives "5.\n5.\n". Rows
// that need a final value without a line end build 54 lines and append the 55th by hand.
QByteArray Lines(int count, const char* value, const char* end) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray(value) + end;
    return text;
}

// The expected bytes come from the formatter itself, so comparing with them proves only that two
// outputs agree; defaultFileIsWrittenByteForByte checks the actual text. Being a global, it is
// built before main runs.
const QByteArray kDefaultFile = QByteArray::fromStdString(FormatProfile(DefaultProfile()));

// The bytes this process has read from files so far, as the system counts them.
qint64 BytesReadSoFar() {
    // The kernel's rchar counts the bytes returned by read calls, including those served from the
    // cache. The read of this file is counted too, but shows only in the next call's figure, so a
    // difference of two calls is slightly more than the work between them. The result is -1 when
    // the count cannot be had.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // "rchar: " is seven characters long, hence mid(7) for the number after it.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new slot runs without being
// registered. The class has no fields: what one test could leave behind for the next is process
// state, such as the environment, and tests that change it must undo that or do it in a child
// process.
class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    void defaultFileIsWrittenByteForByte() {
        TempFolder dir;
        // Nothing stands at the path yet, so this call has to create the file and then return the
        // bore that the file describes.
        const Bore bore = ReadOrCreateProfile(dir.stdPath("18sun.txt"));
        const QByteArray file = dir.read("18sun.txt");
        // Splitting at LF leaves the CR on each line, which is why the expected lines end in "\r".
        const QList<QByteArray> lines = file.split('\n');
        QCOMPARE(lines.size(), 56); // 55 lines and the empty rest after the last CR LF
        QCOMPARE(lines.first(), QByteArray("20.50\r"));
        // Line index i holds station i + 5, so index 45 is station 50 and index 54 is station 59,
        // the same two values that are checked in the bore below.
        QCOMPARE(lines[45], QByteArray("14.50\r"));
        QCOMPARE(lines[54], QByteArray("18.50\r"));
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(file.count("\r\n"), 55);
        // Each line is five characters and CR LF, seven bytes, which makes 385 in all.
        // readingStopsAtTheLimit counts its cut points from this layout.
        QCOMPARE(file.size(), 55 * 7);
        QCOMPARE(dir.entries(), QStringList{"18sun.txt"}); // no temporary file left over
        // The file starts at station 5; stations 0 to 4 have no line of their own and take the
        // value of station 5.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(bore[i], 20.5);
        QCOMPARE(bore[59], 18.5);
        QCOMPARE(bore[50], 14.5);
    }

    void narrowValuesArePaddedToWidthFive() {
        // The three values cover the cases of a minimum width of five: 9.5 needs one space before
        // it, -1 gives "-1.00" and just fits, and 123.456 is rounded to the six characters of
        // "123.46" and is not cut.
        ProfileValues values = DefaultProfile();
        values[0] = 9.5;
        values[1] = 123.456;
        values[2] = -1;
        const std::string text = FormatProfile(values);
        QVERIFY(text.starts_with(" 9.50\r\n123.46\r\n-1.00\r\n"));
        // The padding must not hurt reading: the leading space of " 9.50" is skipped.
        QCOMPARE(ParseProfile(text)[0], 9.5);
    }

    void formatAndReadIgnoreTheLocale() {
        // Both results are declared outside the block, so they outlive `comma` and are compared
        // after it is gone. Code that followed the C locale would write "20,50" here, or stop
        // reading "20.50" at the point.
        std::string text;
        ProfileValues values;
        {
            const DecimalCommaLocale comma;
            text = FormatProfile(DefaultProfile());
            values = ParseProfile(text);
        }
        QCOMPARE(QByteArray::fromStdString(text), kDefaultFile);
        QCOMPARE(values, DefaultProfile());
    }

    void existingFileIsNeverOverwritten() {
        TempFolder dir;
        // The values are written as "17", not in the formatter's "17.00", so a rewrite with the
        // same values would still change the bytes. The note stands after the 55th value and must
        // neither be read as a value nor be lost.
        const QByteArray edited = Lines(55, "17", "\r\n") + "a trailing note\r\n";
        dir.write("18sun.txt", edited);
        const Bore bore = ReadOrCreateProfile(dir.stdPath("18sun.txt"));
        QCOMPARE(bore[0], 17.0);
        QCOMPARE(dir.read("18sun.txt"), edited);
    }

    // File contents and what the reader makes of them: the value of station 5 (the first file
    // value), of station 59 (the 55th), or the error code.
    void reader_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("error");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        // Rows that expect an error carry 0.0 for both values as filler; reader() returns before
        // it looks at them.
        QTest::newRow("default file") << kDefaultFile << kNoError << 20.5 << 18.5;
        QTest::newRow("LF only") << Lines(55, "20.5", "\n") << kNoError << 20.5 << 20.5;
        QTest::newRow("CR only") << Lines(55, "20.5", "\r") << kNoError << 20.5 << 20.5;
        // The file holds 54 values of 19, then a line of blanks and a tab, then 18.5 without a
        // line end. Blank lines do not count as stations, so 18.5 is still the 55th value.
        QTest::newRow("blank lines skipped")
            << "\r\n\r\n" + Lines(54, "19", "\r\n\r\n") + "\r\n  \t\r\n18.5" << kNoError << 19.0
            << 18.5;
        QTest::newRow("leading tabs and spaces")
            << Lines(55, "\t  16.25", "\r\n") << kNoError << 16.25 << 16.25;
        QTest::newRow("trailing words ignored")
            << Lines(55, "  20.5 and then other words", "\r\n") << kNoError << 20.5 << 20.5;
        // Parsing stops after the 55th value, so "not a number" on a later line raises no error.
        QTest::newRow("more than 55 lines") << kDefaultFile + "99\r\nnot a number\r\n"
                                            << kNoError << 20.5 << 18.5;
        QTest::newRow("exponent and signs") << Lines(54, "+1.5e1", "\r\n") + "-2E-1\r\n"
                                            << kNoError << 15.0 << -0.2;
        QTest::newRow("point at either end")
            << Lines(54, "5.", "\n") + ".5" << kNoError << 5.0 << 0.5;
        // 1e-320 lies below the smallest normal double, about 2.2e-308, but can still be held with
        // fewer digits. Too small is never an error in this table: 1e-400 in the next row becomes
        // 0, while 1e400 further down is an overflow.
        QTest::newRow("tiny value becomes subnormal")
            << Lines(54, "1", "\n") + "1e-320" << kNoError << 1.0 << 1e-320;
        QTest::newRow("far too tiny becomes 0")
            << Lines(54, "1", "\n") + "1e-400" << kNoError << 1.0 << 0.0;
        // Of 70 ones, 64 are kept, which makes about 1.11e63; the whole word would be about
        // 1.11e69. The cut is silent, without an error.
        QTest::newRow("word of 70 digits cut after 64")
            << Lines(55, QByteArray(70, '1').constData(), "\n") << kNoError << 1.1111111111111111e63
            << 1.1111111111111111e63;
        // Ctrl-Z ends the text like an end of file, so it also ends the value 4 right before it,
        // and what follows is not looked at.
        QTest::newRow("Ctrl-Z after the last value")
            << Lines(54, "3", "\n") + "4\x1a" + "garbage" << kNoError << 3.0 << 4.0;

        // 106 is the code for "not a number". The word must be a plain decimal number as a whole:
        // "20,50" is not taken as 20, nor "20.5x" as 20.5.
        QTest::newRow("comma decimal") << Lines(55, "20,50", "\r\n") << 106 << 0.0 << 0.0;
        // A profile may not start with a byte-order mark, as the mark becomes part of the first
        // word. Gauge files may, see gaugeFilesRead_data.
        QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + kDefaultFile << 106 << 0.0 << 0.0;
        QTest::newRow("word after a number") << Lines(55, "20.5x", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("inf") << Lines(55, "inf", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("nan") << Lines(55, "nan", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("hexadecimal") << Lines(55, "0x1p3", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("lone point") << Lines(55, ".", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("exponent without digits") << Lines(55, "1e+", "\n") << 106 << 0.0 << 0.0;
        // Without the "x" line there are 60 good values, more than enough, so the error shows that
        // a bad line among the first 55 is not skipped over.
        QTest::newRow("bad line in the middle")
            << Lines(20, "20", "\n") + "x\n" + Lines(40, "20", "\n") << 106 << 0.0 << 0.0;
        QTest::newRow("1e400 overflows")
            << Lines(54, "1", "\n") + "1e400" << kOverflow << 0.0 << 0.0;
        // 100 is the code for reading past the end: the text ran out before 55 values were found,
        // whether it was empty, blank or merely short.
        QTest::newRow("empty file") << QByteArray() << 100 << 0.0 << 0.0;
        QTest::newRow("54 values") << Lines(54, "20", "\r\n") << 100 << 0.0 << 0.0;
        // The values before and after Ctrl-Z add up to 55, but those after it do not count, so the
        // reader runs out at 30.
        QTest::newRow("Ctrl-Z before the 55th value")
            << Lines(30, "20", "\r\n") + "\x1a" + Lines(25, "20", "\r\n") << 100 << 0.0 << 0.0;
        QTest::newRow("only blank lines") << QByteArray("\r\n \t\r\n\n") << 100 << 0.0 << 0.0;
    }
    void reader() {
        QFETCH(QByteArray, text);
        QFETCH(int, error);
        QFETCH(double, first);
        QFETCH(double, last);
        Bore bore{};
        const std::string content = text.toStdString();
        // ParseProfile turns text into the file's values and BoreFromProfile spreads them over the
        // stations. An error from either lands in the returned code, and `bore` then stays all
        // zero.
        QCOMPARE(ErrorCodeOf([&] { bore = BoreFromProfile(ParseProfile(content)); }), error);
        if (error != kNoError)
            return;
        // QCOMPARE allows doubles a tiny relative difference, about one part in 10^12. An expected
        // 0 therefore matches an exact 0 and nothing else, which the 1e-400 row relies on for its
        // last value.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(bore[i], first);
        QCOMPARE(bore[59], last);
    }

    void errorsCarryTheirMessages() {
        // 106 and 100 are the numbers that the reader table expects, tied here to the words the
        // user sees.
        QCOMPARE(QString::fromStdString(InOutError(106).what()), QString("not a number"));
        QCOMPARE(QString::fromStdString(InOutError(100).what()),
                 QString("read past the end of the file"));
        // An errno without a wording of its own is shown by its number, so a full disk still gives
        // a message that can be looked up.
        QCOMPARE(QString::fromStdString(InOutError::FromErrno(ENOSPC).what()),
                 QString("I/O error (%1)").arg(ENOSPC));
        // EIO has the number 5 on Linux, but not the meaning of "access denied".
        QCOMPARE(QString::fromStdString(InOutError::FromErrno(EIO).what()),
                 QString("I/O error (5)"));
        QCOMPARE(QString::fromStdString(FloatOverflowError().what()),
                 QString("floating-point overflow"));
    }

    void fileErrors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        // The paths are relative to the test's folder. They fail at different places: the last
        // name is a folder, a folder on the way is missing, or a plain file stands where a folder
        // is needed. The second row also shows that missing folders are not made for the profile.
        QTest::newRow("folder in the file's place") << "18sun.txt" << 5 << "access denied";
        QTest::newRow("missing folder on the path") << "missing/18sun.txt" << 2 << "file not found";
        QTest::newRow("file used as a folder") << "plain/18sun.txt" << 3 << "invalid file name";
    }
    void fileErrors() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, message);
        TempFolder dir;
        // Both obstacles are made for every row and the row's path picks the one it meets. Nothing
        // named "missing" is made.
        QVERIFY(QDir(dir.folder()).mkdir("18sun.txt"));
        dir.write("plain", "not a folder");
        // ErrorCodeOf would drop the message, so the exception is caught here, where both the code
        // and the text can be checked.
        try {
            ReadOrCreateProfile(dir.stdPath(name));
            QFAIL("no error raised");
        } catch (const InOutError& e) {
            QCOMPARE(e.code(), error);
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    void folderThatMayNotBeWritten() {
        TempFolder dir;
        // The folder can be listed and entered but not written, by its owner or by others. Others
        // need these rights because the code below may run as a different user.
        QVERIFY(QFile::setPermissions(dir.folder(), QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        // Root is not held back by permission bits, so the attempt has to be made without
        // privileges for the folder to refuse it. A result starting with "SKIP: " carries the
        // reason why that was not possible.
        const QString code = WithoutPrivileges([&] {
            return QString::number(
                ErrorCodeOf([&] { ReadOrCreateProfile(dir.stdPath("18sun.txt")); }));
        });
        // The owner's write right is given back before the checks, because QSKIP or a failed
        // QCOMPARE leaves the test at once and the folder would stay write-protected.
        QFile::setPermissions(dir.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (code.startsWith("SKIP: "))
            QSKIP(qPrintable(code.mid(6)));
        QCOMPARE(code, QStringLiteral("5"));
        QCOMPARE(dir.entries(), QStringList());
    }

    // Under a file-size limit the default file cannot be written: the error is raised (or the
    // limit's signal kills the program, as SIGKILL would), no partial or temporary file stays,
    // and the next start writes the default file again.
    void failedDefaultWriteLeavesNothing_data() {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QString>("outcome");
        // Writing past RLIMIT_FSIZE raises SIGXFSZ. If the signal is ignored, the write fails with
        // EFBIG and the program can report it; by default the signal ends the process in the
        // middle of the write.
        QTest::newRow("write error") << false << QString::number(EFBIG);
        QTest::newRow("killed while writing")
            << true << QStringLiteral("killed by signal %1").arg(SIGXFSZ);
    }
    void failedDefaultWriteLeavesNothing() {
        QFETCH(bool, killed);
        QFETCH(QString, outcome);
        TempFolder dir;
        // The signal setting and the limit hold for the whole process, and a lowered hard limit
        // cannot be raised again without privileges. Set in a child, they end with it, so the
        // second start below writes without a limit.
        QCOMPARE(InChildProcess([&] {
                     std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
                     // 100 bytes is less than the 385 of the default file, so it cannot be written
                     // in full.
                     const rlimit limit{100, 100};
                     setrlimit(RLIMIT_FSIZE, &limit);
                     return QString::number(
                         ErrorCodeOf([&] { ReadOrCreateProfile(dir.stdPath("18sun.txt")); }));
                 }),
                 outcome);
        // A killed process runs no cleanup, so in that row an empty folder means that the partial
        // data had no name in it at the moment of the kill.
        QCOMPARE(dir.entries(), QStringList());
        const Bore bore = ReadOrCreateProfile(dir.stdPath("18sun.txt"));
        QCOMPARE(bore[59], 18.5);
        QCOMPARE(dir.read("18sun.txt"), kDefaultFile);
    }

    // The profile beside the program wins; an installed program, whose folder may not be
    // written, keeps it in the user's data folder, made when missing.
    // A build or a portable copy keeps its profile beside it where it can; an installed copy
    // (its menu entry beside its "bin") never writes into its prefix, even where it may.
    void profileLocation_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QString>("where");
        // The columns are: installed, a profile already beside the program, the program's folder
        // writable, and the place expected.
        QTest::newRow("portable copy: created beside the program")
            << false << false << true << "beside";
        QTest::newRow("portable copy in a read-only folder: in the data folder")
            << false << false << false << "data";
        // The folder is read-only here, yet the profile beside the program is used: the file is
        // already there and need not be created.
        QTest::newRow("portable copy with a profile beside it")
            << false << true << false << "beside";
        QTest::newRow("installed into a prefix it may write") << true << false << true << "data";
        // Being installed outranks both a writable folder and a profile that already stands beside
        // the program.
        QTest::newRow("installed, with a profile left beside it") << true << true << true << "data";
    }
    void profileLocation() {
        QFETCH(bool, installed);
        QFETCH(bool, besideProgram);
        QFETCH(bool, folderWritable);
        QFETCH(QString, where);
        TempFolder dir;
        // Others may read and enter but not write. Each folder on the way down needs this, or the
        // unprivileged user could not reach the ones below it.
        const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.folder(), everyone));
        QVERIFY(QDir(dir.folder()).mkpath("prefix/bin") && QDir(dir.folder()).mkdir("data"));
        QVERIFY(QFile::setPermissions(dir.path("prefix"), everyone));
        // The menu entry at share/applications, next to "bin", is what makes this copy count as
        // installed.
        if (installed) {
            QVERIFY(QDir(dir.folder()).mkpath("prefix/share/applications"));
            dir.write("prefix/share/applications/tolvane.desktop", "[Desktop Entry]\n");
        }
        // The text is no valid profile, so these rows show that the place is chosen because the
        // file exists, whatever it holds.
        if (besideProgram)
            dir.write("prefix/bin/18sun.txt", "a profile left from before\r\n");
        // For a user who does not own the folder, the write bit for others alone decides whether
        // it may be written.
        QVERIFY(QFile::setPermissions(dir.path("prefix/bin"),
                                      folderWritable ? everyone | QFile::WriteOther : everyone));
        QVERIFY(QFile::setPermissions(dir.path("data"), everyone | QFile::WriteOther));
        const std::string program = dir.stdFolder() + "prefix/bin/";
        const std::string data = dir.stdFolder() + "data";
        // The old value is put back before any check can end the test. A variable that was unset
        // comes back empty, which the XDG rules treat as unset.
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        const QString found = WithoutPrivileges([&] {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
            const std::string path = ProfilePath(program, "18sun.txt");
            // A profile beside the program is located but not opened: the leftover text would be
            // refused as not a number, and a newly created file would upset the check of the
            // folder at the end. In the data folder the file is created, to show that the missing
            // "tolvane" folder is made on the way.
            if (path != program + "18sun.txt")
                ReadOrCreateProfile(path);
            // A path that is neither of the two places is returned as it is, so that a failed
            // comparison shows it.
            return path == program + "18sun.txt"         ? QStringLiteral("beside")
                   : path == data + "/tolvane/18sun.txt" ? QStringLiteral("data")
                                                         : QString::fromStdString(path);
        });
        qputenv("XDG_DATA_HOME", previous);
        if (found.startsWith("SKIP: "))
            QSKIP(qPrintable(found.mid(6)));
        QCOMPARE(found, where);
        if (where == "data")
            QCOMPARE(dir.read("data/tolvane/18sun.txt"), kDefaultFile);
        QCOMPARE(QDir(dir.path("prefix/bin")).entryList(QDir::Files | QDir::Hidden),
                 besideProgram ? QStringList{"18sun.txt"} : QStringList());
    }

    // An installed program with no data folder has nowhere to keep its profile: an error, and
    // nothing written into its prefix.
    void installedWithoutADataFolder() {
        TempFolder dir;
        QVERIFY(QDir(dir.folder()).mkpath("prefix/share/applications") &&
                QDir(dir.folder()).mkpath("prefix/bin"));
        dir.write("prefix/share/applications/tolvane.desktop", "[Desktop Entry]\n");
        // The environment is changed in a child process, so the tests that follow keep their HOME
        // and XDG_DATA_HOME.
        const QString result = InChildProcess([&] {
            unsetenv("XDG_DATA_HOME");
            // With XDG_DATA_HOME unset, the data folder would have to be derived from HOME, and a
            // relative HOME names no fixed place: it would change with the working directory.
            setenv("HOME", "relative/home", 1);
            try {
                ProfilePath(dir.stdFolder() + "prefix/bin/", "18sun.txt");
            } catch (const AppError& error) {
                return QString::fromUtf8(error.what());
            }
            return QStringLiteral("no error");
        });
        QVERIFY2(result.startsWith("there is no folder to keep the profile in"),
                 qPrintable(result));
        QCOMPARE(QDir(dir.path("prefix/bin")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Marks files: rows of a position in mm and a label, any separator, a header or none; the
    // marks come back in position order, and bad rows are refused with their line.
    // Each file is told by its header or its rows, never guessed: a letter or a file of mixed
    // rows is of no kind, with the reason.
    void fileKinds_data() {
        // `why` is compared as the start of the reason only. For the known kinds it is empty,
        // which matches any text, so those rows check the kind alone.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("why");
        const int unknown = int(FileKind::Unknown);
        QTest::newRow("holes") << QByteArray("hole,position_mm,diameter_mm,chimney_mm\n1,400,9,8\n")
                               << int(FileKind::Holes) << "";
        QTest::newRow("fingerings")
            << QByteArray("name,open_holes,semitones\nro,,0\n") << int(FileKind::Fingerings) << "";
        QTest::newRow("marks with a header")
            << QByteArray("position_mm,label\n200,node\n") << int(FileKind::Marks) << "";
        QTest::newRow("played notes from a tuner")
            << QByteArray("fingering,register,hz,temperature_c\nro,1,293.7,22\n")
            << int(FileKind::Played) << "";
        QTest::newRow("played notes as recordings")
            << QByteArray("recording,fingering,register\nro-1.wav,ro,1\n") << int(FileKind::Played)
            << "";
        // The first row alone could be two numbers, as in a gauge file; the word in the second
        // row's label makes the whole file marks.
        QTest::newRow("marks without a header, a label a number")
            << QByteArray("250,12\n312.5,node 3\n") << int(FileKind::Marks) << "";
        QTest::newRow("gauge header") << QByteArray("# measured\nDiameter_mm;position_mm\n0;20\n")
                                      << int(FileKind::Gauge) << "";
        QTest::newRow("gauge without a header")
            << QByteArray("0 20.5\n10 20.4\n") << int(FileKind::Gauge) << "";
        QTest::newRow("bench sheet")
            << QByteArray("position_mm,from_bottom_mm,target_mm,measured_mm,difference_mm,mark\n"
                          "0.00,545.45,20.50,20.60,0.10,\n")
            << int(FileKind::Gauge) << "";
        // One number on each line makes a profile; two on each line, as above, make a gauge file.
        QTest::newRow("profile") << QByteArray("20.50\r\n20.49\r\n") << int(FileKind::Profile)
                                 << "";
        QTest::newRow("a letter") << QByteArray("Dear maker,\nthe bore is fine.\n") << unknown
                                  << "its first line, \"Dear maker,\", is the header of no file";
        QTest::newRow("two other names")
            << QByteArray("where,what\n1,2\n") << unknown << "its first line";
        QTest::newRow("a row of nothing Tolvane reads")
            << QByteArray("10 20\nabc\n") << unknown << "line 2, \"abc\", is a row of no file";
        // Each row is valid for some kind, one number for a profile and two for a gauge file, but
        // no single kind fits both.
        QTest::newRow("mixed rows") << QByteArray("10\n10 20\n") << unknown << "its rows mix";
        QTest::newRow("empty") << QByteArray("# nothing\n") << unknown << "it holds no rows";
    }
    void fileKinds() {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(QString, why);
        const FileKindFound found = KindOfText(text.toStdString());
        QCOMPARE(int(found.kind), kind);
        QVERIFY2(QString::fromStdString(found.why.English()).startsWith(why),
                 found.why.English().c_str());
    }

    // The bench sheet Tolvane writes, its measured column filled in by hand, is read as a
    // gauge file in mm: the filled rows are its readings.
    void benchSheetAsAGaugeFile() {
        // Of the four rows the one at 10.00 has an empty measured field and is left out, so three
        // remain. The diameter comes from the measured column, 18.41 at 250.50, and not from the
        // target of 18.30. The comma inside the quoted mark does not start a new field.
        const MeasuredBore bore = ParseMeasuredBore(
            "position_mm,from_bottom_mm,target_mm,measured_mm,difference_mm,mark\n"
            "0.00,545.45,20.50,20.60,,\n10.00,535.45,20.49,,,\n"
            "250.50,294.95,18.30,18.41,,\"node 1, lower\"\n545.45,0.00,16.80,16.90,0.10,\n");
        QCOMPARE(int(bore.unit), int(PositionUnit::Millimetre));
        QCOMPARE(bore.rows.size(), std::size_t(3));
        QCOMPARE(bore.rows[1].position, 250.5);
        QCOMPARE(bore.rows[1].diameter, 18.41);
        QCOMPARE(bore.lines[2], std::size_t(5));
        try {
            // A reading typed as 20,6 splits into two fields, which makes six under a header of
            // five names. Without the count, 20 would pass for the diameter and 6 for the
            // difference.
            ParseMeasuredBore("position_mm,from_bottom_mm,target_mm,measured_mm,difference_mm\n"
                              "0.00,545.45,20.50,20,6,\n10.00,535.45,20.49,,\n");
            QFAIL("a decimal comma read");
        } catch (const AppError& error) {
            QVERIFY2(QString(error.what()).startsWith("line 2: expected 5 fields, not 6 (decimal"),
                     error.what());
        }
    }

    void marksFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("read"); // "mm label|…" or the error
        // The header is matched in any case and with quotes, the blanks around " node 1 " are
        // dropped, and 250.5 comes back before 364 although it stands after it in the file.
        QTest::newRow("header, commas, any order")
            << QByteArray("Position_MM,\"Label\"\n364,joint\n250.5, node 1 \n")
            << "250.5 node 1|364 joint";
        QTest::newRow("tabs, semicolons, comments, a comma in a quoted label")
            << QByteArray("# nodes\n100\tnode\n\n200;\"node 2, lower\"\r\n")
            << "100 node|200 node 2, lower";
        QTest::newRow("no label") << QByteArray("100,\n") << "line 1: a mark needs a label";
        // "312,5" could be the position 312 with the label "5" or a mistyped 312.5. A digit right
        // after the comma is refused rather than guessed at, also when more text follows, as in
        // "312,5th node".
        QTest::newRow("a decimal comma, no label")
            << QByteArray("312,5\n") << "line 1: decimal commas are not read";
        QTest::newRow("a decimal comma and a label")
            << QByteArray("position_mm,label\n312,5;node 3\n") << "line 2: decimal commas";
        QTest::newRow("a decimal comma and a label after a space")
            << QByteArray("312,5 node\n") << "line 1: decimal commas";
        QTest::newRow("a decimal comma and anything")
            << QByteArray("312,5th node\n") << "line 1: decimal commas";
        // The space after the comma settles it: the comma is a separator, so "5th node" is the
        // label although it starts with a digit.
        QTest::newRow("a label after a comma and a space, starting with a number")
            << QByteArray("312, 5th node\n") << "312 5th node";
        // 41 characters are already too many, and the message is the one for a missing label.
        QTest::newRow("a label too long")
            << QByteArray("100," + QByteArray(41, 'x') + "\n") << "line 1: a mark needs a label";
        // The second row has the letter O twice in place of zeros.
        QTest::newRow("not a number") << QByteArray("100,node\n1OO,node\n")
                                      << "line 2: expected a position in mm, not \"1OO\"";
        QTest::newRow("an unknown header")
            << QByteArray("where,what\n100,node\n") << "line 1: expected a position in mm";
        QTest::newRow("a number beyond a double")
            << QByteArray("1e999,node\n") << "line 1: the number 1e999 is too large";
        // The length is given because the text holds zero bytes, at which a plain C string would
        // end. The literal is split after \xfe because the hex escape would otherwise take the
        // digit 1 as part of itself.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe"
                                              "1\0,\0x\0",
                                              8)
                                << "line 1: the file is UTF-16";
    }
    void marksFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, read);
        QString found;
        try {
            QStringList marks;
            // QString::number keeps six significant digits by default, enough for the positions in
            // the table.
            for (const BoreMark& mark : ParseBoreMarks(text.toStdString()))
                marks << QString::number(mark.positionMm) + " " +
                             QString::fromStdString(mark.label);
            // Set only once the whole file has been parsed, so `found` holds either all marks or
            // the error, never a mixture.
            found = marks.join('|');
        } catch (const AppError& error) {
            found = QString::fromUtf8(error.what());
        }
        QVERIFY2(found.startsWith(read), qPrintable(found));
    }

    // Gauge files as editors write them: a byte-order mark, any line end, a header or none,
    // separators of every kind; rows come back in position order.
    void gaugeFilesRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("firstPosition");
        QTest::addColumn<double>("firstDiameter");
        QTest::addColumn<bool>("inMm");
        QTest::newRow("LF") << QByteArray("10 20.5\n11 20.4\n") << 2 << 10.0 << 20.5 << false;
        QTest::newRow("CR LF") << QByteArray("10 20.5\r\n11 20.4\r\n") << 2 << 10.0 << 20.5
                               << false;
        QTest::newRow("CR only") << QByteArray("10 20.5\r11 20.4\r12 20.3") << 3 << 10.0 << 20.5
                                 << false;
        // The literal is split because "\xbf10" would be read as one longer hex escape.
        QTest::newRow("byte-order mark, no header") << QByteArray("\xef\xbb\xbf"
                                                                  "10 20.5\n11 20.4\n")
                                                    << 2 << 10.0 << 20.5 << false;
        QTest::newRow("byte-order mark and header")
            << QByteArray("\xef\xbb\xbfposition,diameter\n10,20.5\n11,20.4\n") << 2 << 10.0 << 20.5
            << false;
        QTest::newRow("header in mm") << QByteArray("position_mm diameter_mm\n10 20.5\n11 20.4\n")
                                      << 2 << 10.0 << 20.5 << true;
        // Columns are found by their names, not their order: the diameter stands first here, and
        // the first reading is position 0 with 22.73.
        QTest::newRow("header in the other order")
            << QByteArray("diameter_mm,position_mm\n22.73,0\n19.42,348.48\n") << 2 << 0.0 << 22.73
            << true;
        // Either kind of quote is accepted. Neither name says mm, so the unit is not millimetres,
        // just as in a file without a header.
        QTest::newRow("quoted names in any case")
            << QByteArray("\"D\";'Position_Units'\n20.5;10\n20.4;11\n") << 2 << 10.0 << 20.5
            << false;
        QTest::newRow("comments, tabs, semicolons, any order")
            << QByteArray("# after reaming\n12;20.3\n\n-3.25\t20.7\n") << 2 << -3.25 << 20.7
            << false;
        // The rows read as 15 with 0.5 and as -2 with 20, so sorting puts the second one first.
        QTest::newRow("signs, points at either end, exponents")
            << QByteArray("+1.5e1 .5\n-2. 2E1\n") << 2 << -2.0 << 20.0 << false;
        // As in marks files, a comma followed by a space is a separator: the first row is position
        // 22 with diameter 5, not 22.5.
        QTest::newRow("whole numbers with a comma and a space")
            << QByteArray("22, 5\n23, 5\n") << 2 << 22.0 << 5.0 << false;
        QTest::newRow("huge positions still finite")
            << QByteArray("-1e300 20\n1e300 21\n") << 2 << -1e300 << 20.0 << false;
    }
    void gaugeFilesRead() {
        QFETCH(QByteArray, text);
        QFETCH(int, rows);
        QFETCH(double, firstPosition);
        QFETCH(double, firstDiameter);
        QFETCH(bool, inMm);
        const MeasuredBore measured = ParseMeasuredBore(text.toStdString());
        const std::vector<MeasuredPoint>& bore = measured.rows;
        QCOMPARE(int(bore.size()), rows);
        QCOMPARE(bore.front().position, firstPosition);
        QCOMPARE(bore.front().diameter, firstDiameter);
        QCOMPARE(measured.unit == PositionUnit::Millimetre, inMm);
        QVERIFY(std::is_sorted(bore.begin(), bore.end(), [](const auto& a, const auto& b) {
            return a.position < b.position;
        }));
    }

    // What stands at the profile's name instead of a file is refused at once, never waited on
    // or read without end.
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("kind");
        // Opening a FIFO for reading normally blocks until someone writes to it, and the two
        // devices never reach an end, so a plain open and read would hang or go on without end.
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("link to /dev/zero") << "/dev/zero";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, kind);
        TempFolder dir;
        const std::string fifo = dir.stdPath("fifo");
        QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
        const std::string path = dir.stdPath("18sun.txt");
        // For the first row the FIFO itself stands at the profile's name. For the others a link
        // does, and `kind` is then the target of the link, except for "link to fifo", which points
        // to the FIFO made above.
        if (kind == "fifo")
            QCOMPARE(mkfifo(path.c_str(), 0600), 0);
        else
            QCOMPARE(
                symlink(kind == "link to fifo" ? fifo.c_str() : qPrintable(kind), path.c_str()), 0);
        QCOMPARE(ErrorCodeOf([&] { ReadOrCreateProfile(path); }), InOutError::kNotRegularFile);
        // This also shows that the call before it left the thing in place: a default file written
        // over it would be read without an error.
        QCOMPARE(ErrorCodeOf([&] { ReadProfile(path); }), InOutError::kNotRegularFile);
    }

    // A huge file costs what its first bytes cost: the 55 values are there, the rest is never
    // read.
    void aHugeFileReadsOnlyItsStart() {
        TempFolder dir;
        dir.write("18sun.txt", kDefaultFile);
        const std::string path = dir.stdPath("18sun.txt");
        // Growing the file fills it with zero bytes that take no disk space. They start right
        // after the 55th value, so they are read up to the limit but never parsed.
        QCOMPARE(truncate(path.c_str(), off_t{2} << 30), 0); // 2 GB, sparse
        const qint64 before = BytesReadSoFar();
        const Bore bore = ReadOrCreateProfile(path);
        const qint64 read = BytesReadSoFar() - before;
        // The margin of 16384 bytes allows for small reads outside the profile, such as that of
        // /proc/self/io itself. If the count cannot be had, both calls give -1, the difference is
        // 0 and the lower bound fails.
        QVERIFY2(read >= qint64(kMaxProfileBytes) && read < qint64(kMaxProfileBytes) + 16384,
                 qPrintable(QString::number(read)));
        QCOMPARE(bore[59], 18.5);
    }

    // Reading stops at the limit; a value that might go on beyond it is not taken as it stands.
    void readingStopsAtTheLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("error");
        // The last line starts at byte 378, after 54 lines of seven. Its digits are bytes 378 to
        // 382, CR is 383 and LF is 384. A limit of 384 still takes in the CR, which ends the
        // value; at 383 all five digits are there, but nothing shows that the number ends with
        // them.
        QTest::newRow("the whole file") << 385 << kNoError;
        QTest::newRow("the last line end cut off") << 384 << kNoError;
        QTest::newRow("the last value could go on") << 383 << kTooLong;
        QTest::newRow("the last value cut") << 380 << kTooLong;
        QTest::newRow("the last value missing") << 378 << kTooLong;
        // -1 stands for a file with Ctrl-Z after the values; the test then reads 386 bytes, the
        // 385 of the profile and the Ctrl-Z.
        QTest::newRow("Ctrl-Z ends the file within the limit") << -1 << kNoError;
    }
    void readingStopsAtTheLimit() {
        QFETCH(int, limit);
        QFETCH(int, error);
        TempFolder dir;
        // Far more than the limit follows the values: a long note, or Ctrl-Z and anything.
        dir.write("18sun.txt", kDefaultFile + (limit < 0 ? "\x1a" : "") + QByteArray(100000, 'x'));
        Bore bore{};
        const std::size_t cap = limit < 0 ? 386 : std::size_t(limit);
        QCOMPARE(ErrorCodeOf([&] { bore = ReadProfile(dir.stdPath("18sun.txt"), cap); }), error);
        if (error == kNoError)
            QCOMPARE(bore[59], 18.5);
    }

    // A profile whose values start after the part that is read is too long, and says so.
    void valuesBeyondTheLimitAreTooLong() {
        TempFolder dir;
        // The part that is read holds nothing but blank lines. In a complete file that would be
        // error 100, the end reached too early; because the file goes on, the message speaks of
        // its length instead.
        dir.write("18sun.txt", QByteArray(kMaxProfileBytes, '\n') + kDefaultFile);
        QString message;
        try {
            ReadProfile(dir.stdPath("18sun.txt"));
        } catch (const AppError& error) {
            message = QString::fromUtf8(error.what());
        }
        QCOMPARE(message, QStringLiteral("the profile is too long: its 55 values must lie in its "
                                         "first 64 KiB"));
    }

    // The default profile is written only where nothing is: a dangling link there is replaced
    // by the file, and where it pointed stays empty.
    void aDanglingLinkIsReplacedNotFollowed() {
        TempFolder dir;
        const std::string path = dir.stdPath("18sun.txt");
        // The target does not exist, so opening the path for reading finds no file, while a plain
        // create through the link would make "elsewhere".
        QCOMPARE(symlink(dir.stdPath("elsewhere").c_str(), path.c_str()), 0);
        ReadOrCreateProfile(path);
        struct stat info {};
        // lstat looks at the name itself, where stat would follow a link. A regular file here
        // therefore means that the link is gone.
        QCOMPARE(lstat(path.c_str(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(dir.read("18sun.txt"), kDefaultFile);
        QCOMPARE(dir.entries(), QStringList{"18sun.txt"});
    }

    // A profile the user names is read, never created.
    void aNamedProfileMustExist() {
        TempFolder dir;
        // Unlike ReadOrCreateProfile, ReadProfile must not fill the gap: a mistyped name would
        // otherwise silently give the default bore.
        QCOMPARE(ErrorCodeOf([&] { ReadProfile(dir.stdPath("my-custm.txt")); }),
                 InOutError::kNoSuchFile);
        QCOMPARE(dir.entries(), QStringList());
    }

    // A folder whose name is not UTF-8 (here Shift-JIS for 尺八, and a stray 0xFF) holds the
    // profile like any other.
    void foldersNamedInAnyEncoding() {
        TempFolder dir;
        // The paths stay byte strings passed straight to mkdir and stat, because a detour through
        // QString could change bytes that are not UTF-8. In the listing checked at the end, such
        // bytes are spelled out, 0xFF as \xFF.
        for (const char* name : {"\x8e\xda\x94\xaa", "odd\xffname"}) {
            const std::string folder = dir.stdFolder() + name;
            QCOMPARE(mkdir(folder.c_str(), 0700), 0);
            const Bore bore = ReadOrCreateProfile(folder + "/18sun.txt");
            QCOMPARE(bore[59], 18.5);
            struct stat info {};
            QCOMPARE(stat((folder + "/18sun.txt").c_str(), &info), 0);
            QCOMPARE(info.st_size, off_t{385});
        }
        // 0xDA 0x94 happens to be valid UTF-8 as well.
        QCOMPARE(dir.entries(), (QStringList{"\\x8E\u0694\\xAA", "odd\\xFFname"}));
    }
};

// This main creates no QApplication or QCoreApplication, as the tests need no event loop. The moc
// output is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_APPLESS_MAIN(ProfileTest)
#include "tst_profile.moc"
