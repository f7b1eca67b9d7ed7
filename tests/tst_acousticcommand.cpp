#include "acoustics/AirColumn.h"
#include "acoustics/DefaultFlute.h"
#include "acoustics/PlayingFrequencies.h"
#include "acoustics/Sensitivity.h"
#include "base/RunProgress.h"
#include "cli/ProgressLine.h"
#include "curve/BoreScale.h"
#include "export/AcousticFlute.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFormat.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/PdfPages.h"
#include "tests/TempFolder.h"

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;

// tolvane-chart's acoustic files through the command: the impedance and where to ream against
// closed forms and notes found afresh, the tuning's columns and line, and the bores that once
// broke the numbers.
namespace {

const Air kAir = AirAt(kDefaultCelsius, kDefaultHumidity);

// Kirchhoff's wide-tube phase speed in a tube of radius `radius` at `hz`: c slowed by
// (1 + (γ − 1)/√Pr) / (√2 rv).
double PhaseSpeed(double radius, double hz) {
    const double rv = radius * std::sqrt(2 * M_PI * hz * kAir.density / kAir.viscosity);
    const double prandtl = kAir.viscosity * kAir.specificHeat / kAir.heatConduction;
    return kAir.speed /
           (1 + (1 + (kAir.heatRatio - 1) / std::sqrt(prandtl)) / (std::sqrt(2.0) * rv));
}

QByteArray Rows(const QList<double>& values) {
    QByteArray text;
    for (const double value : values)
        text += QByteArray::number(value, 'f', 2) + '\n';
    return text;
}

// Whether any cell of the CSV files in `folder` is not a finite number where a number stands.
QString NonFiniteCell(const TempFolder& folder, const QString& subfolder) {
    for (const QString& name : QDir(folder.path(subfolder)).entryList({"*.csv"}, QDir::Files)) {
        const QByteArray text = folder.read(subfolder + '/' + name).toLower();
        if (text.contains("nan") || text.contains("inf"))
            return name;
    }
    return {};
}

} // namespace

class AcousticCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The terminal's progress line gives the best design so far of one length only: the best of
    // several lengths would mix designs of different flutes.
    void progressLineGivesOneLengthsBestDesign_data() {
        QTest::addColumn<int>("lengths");
        QTest::addColumn<bool>("best");
        QTest::newRow("one length") << 1 << true;
        QTest::newRow("two lengths") << 2 << false;
    }
    void progressLineGivesOneLengthsBestDesign() {
        QFETCH(int, lengths);
        QFETCH(bool, best);
        int ends[2];
        QVERIFY(::pipe2(ends, O_NONBLOCK) == 0);
        RunProgress progress;
        progress.lengths = lengths;
        progress.bestCents = 4.3;
        { // shown after half a second, then every fifth of one
            const ProgressLine line(progress, ends[1]);
            QTest::qWait(800);
        }
        ::close(ends[1]);
        QByteArray shown(4096, '\0');
        const ssize_t got = ::read(ends[0], shown.data(), shown.size());
        ::close(ends[0]);
        QVERIFY(got > 0);
        shown.truncate(got);
        QVERIFY2(shown.contains("evaluations of the model"), shown.constData());
        QCOMPARE(shown.contains("the best design so far within 4.3 c (rms)"), best);
    }

    // An 18 mm cylinder of the 18-sun length with no holes: the impedance file's imaginary part
    // at 20 Hz is tan(k(ℓ + δ)) raised by the boundary layer's √2/rv, and it rises through zero
    // at n v / 2(ℓ + δ), v Kirchhoff's phase speed and δ the flange's end correction for the
    // outer diameter of 34 mm (Dalmont, Nederveen & Joly 2001).
    void impedanceOfACylinder() {
        TempFolder folder;
        folder.write("cylinder.txt", Rows(QList<double>(55, 18.0)));
        folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n");
        folder.write("ro.csv", "name,open_holes,semitones\nro,,0\n");
        const CommandResult result =
            Run({"--profile", folder.folder() + "cylinder.txt", "--length", "18", "--impedance",
                 "--holes", folder.folder() + "holes.csv", "--fingerings",
                 folder.folder() + "ro.csv", "--output", folder.folder() + "out"},
                folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/18-impedance.csv"));
        QCOMPARE(rows.front(), (QByteArrayList{"frequency_hz", "ro_re", "ro_im"}));
        QCOMPARE(rows.size(), 1 + 3981);
        const double a = 0.009;
        const double ratio = 9.0 / 17;
        const double delta =
            a * (0.8216 + ratio * (0.6133 - 0.8216) + 0.057 * ratio * (1 - std::pow(ratio, 5)));
        const double length = PitchLengthMm(18) / 1000 + delta;
        const double rv = a * std::sqrt(2 * M_PI * 20 * kAir.density / kAir.viscosity);
        const double low =
            std::tan(2 * M_PI * 20 / kAir.speed * length) * (1 + std::sqrt(2.0) / rv);
        QCOMPARE(rows[1][0], QByteArray("20"));
        QVERIFY2(std::abs(rows[1][2].toDouble() / low - 1) < 0.005,
                 qPrintable(QStringLiteral("%1, expected %2").arg(rows[1][2]).arg(low)));
        QList<double> crossings;
        for (int i = 2; i < rows.size(); ++i) {
            const double before = rows[i - 1][2].toDouble();
            const double after = rows[i][2].toDouble();
            if (before < 0 && after >= 0)
                crossings << rows[i - 1][0].toDouble() + before / (before - after);
        }
        QVERIFY(crossings.size() >= 3);
        for (int n = 1; n <= 3; ++n) {
            double expected = n * kAir.speed / (2 * length);
            expected = n * PhaseSpeed(a, expected) / (2 * length);
            QVERIFY2(std::abs(Cents(crossings[n - 1], expected)) < 2,
                     qPrintable(QStringLiteral("n = %1: %2 Hz, expected %3")
                                    .arg(n)
                                    .arg(crossings[n - 1])
                                    .arg(expected)));
        }
    }

    // Where to ream, every 5 mm: each change against the note found afresh on the bore widened
    // by 0.1 mm over 10 mm there, the utaguchi as it was cut (at the top end too).
    void sensitivityAgainstNotesFoundAfresh_data() {
        QTest::addColumn<int>("fingering");
        QTest::addColumn<bool>("kan");
        QTest::addColumn<double>("centreMm");
        for (const double mm : {0.0, 150.0, 300.0})
            QTest::addRow("chi otsu at %g mm", mm) << 3 << false << mm;
        QTest::newRow("tsu kan at 150 mm") << 1 << true << 150.0;
        QTest::newRow("ri kan at 290 mm") << 4 << true << 290.0;
    }
    void sensitivityAgainstNotesFoundAfresh() {
        QFETCH(int, fingering);
        QFETCH(bool, kan);
        QFETCH(double, centreMm);
        if (sensitivity_.isEmpty()) {
            TempFolder folder;
            ReadOrCreateProfile(folder.stdPath("18sun.txt"));
            const CommandResult result =
                Run({"--length", "18", "--sensitivity", "--output", folder.folder() + "out"},
                    folder.folder());
            QVERIFY2(result.status == 0, qPrintable(result.err));
            sensitivity_ = ParseCsv(folder.read("out/18-sensitivity.csv"));
        }
        for (int row = 1; row < sensitivity_.size(); ++row)
            QCOMPARE(sensitivity_[row][0].toDouble(), 5.0 * (row - 1));
        const Fingering played = DefaultFingerings()[std::size_t(fingering)];
        const QByteArray column = QByteArray::fromStdString(played.name) + (kan ? "_2" : "_1");
        const int index = int(sensitivity_.front().indexOf(column));
        QVERIFY(index > 0);
        const double value = sensitivity_[int(centreMm / 5) + 1][index].toDouble();

        const Flute flute = TargetFlute(DefaultBore(), 25, 18, PitchLengthMm(18), AcousticSetup(),
                                        PitchLengthMm(18));
        const OpenHoles open = OpenFor(played, flute.holes);
        const auto note = [&](const Flute& bore) {
            const PlayedNotes notes = PlayedRegisters(AirColumn(bore, kAir), open, kUtaguchiK);
            return kan ? *notes.kan : *notes.otsu;
        };
        Flute widened = flute;
        widened.bore = WidenedBore(flute.bore, centreMm, 10, 0.1);
        widened.utaguchiDiameterMm = flute.bore.front().diameterMm;
        const double afresh = Cents(note(widened), note(flute));
        QVERIFY2(std::abs(afresh) > 0.02, qPrintable(QString::number(afresh)));
        QVERIFY2(std::abs(value - afresh) <= 0.02 * std::abs(afresh) + 0.0006,
                 qPrintable(QStringLiteral("%1 against %2").arg(value).arg(afresh)));
    }

    // The tuning's cents are each frequency's own against its target, the measured bore's its
    // own; the line tells the measured bore's ro and octave balance (kan less otsu).
    void tuningColumnsAndLine() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QCOMPARE(Run({"--length", "18", "--table", "--output", folder.folder() + "table"},
                     folder.folder())
                     .status,
                 0);
        // A bore 0.3 mm wider than the target from 100 mm down, which plays other notes.
        QByteArray gauges = "position_mm,diameter_mm\n";
        for (const QByteArrayList& row : ParseCsv(folder.read("table/18.csv")).mid(1))
            if (!row[5].isEmpty())
                gauges += row[5] + ',' +
                          QByteArray::number(
                              row[2].toDouble() + (row[5].toDouble() > 100 ? 0.3 : 0), 'f', 2) +
                          '\n';
        folder.write("gauges.csv", gauges);
        const CommandResult result =
            Run({"--length", "18", "--tuning", "--measured", folder.folder() + "gauges.csv",
                 "--output", folder.folder() + "out"},
                folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/18-tuning.csv"));
        QCOMPARE(rows.front(), (QByteArrayList{"fingering", "register", "open_holes",
                                               "frequency_hz", "target_note", "target_hz", "cents",
                                               "measured_hz", "measured_cents"}));
        for (const QByteArrayList& row : rows.mid(1)) {
            const double target = row[5].toDouble();
            QVERIFY2(std::abs(row[6].toDouble() - Cents(row[3].toDouble(), target)) < 0.06 &&
                         std::abs(row[8].toDouble() - Cents(row[7].toDouble(), target)) < 0.06 &&
                         row[7] != row[3],
                     row.join(',').constData());
        }
        // The line is of the bamboo as measured, not of its target.
        const long ro = std::lround(rows[1][8].toDouble());
        const long octave = std::lround(rows[2][8].toDouble() - rows[1][8].toDouble());
        QVERIFY2(result.out.contains(QStringLiteral("the measured bore: ro D4 %1%2 c")
                                         .arg(ro >= 0 ? "+" : "")
                                         .arg(ro)) &&
                     result.out.contains(
                         QStringLiteral("octave %1%2 c").arg(octave >= 0 ? "+" : "").arg(octave)),
                 qPrintable(result.out));
    }

    // With holes 2 and 3 open at 23 sun the bore has two resonances in kan's band, at about 652
    // and 707 Hz, nearly as deep: the tuning takes the deeper and names the other beside it, in
    // the table and on the page, where no other kan has one.
    void twoKansAsStrongAreBothNamed() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("fingerings.csv", "name,open_holes,semitones\nro,,0\nx,2 3,5\nre,1 2,5\n");
        const CommandResult result =
            Run({"--length", "23", "--tuning", "--fingerings", folder.folder() + "fingerings.csv",
                 "--output", folder.folder() + "out"},
                folder.folder());
        QVERIFY2(result.status == 0, qPrintable(result.err));
        const QList<QByteArrayList> rows = ParseCsv(folder.read("out/23-tuning.csv"));
        QCOMPARE(rows.front().back(), QByteArray("kan_other_hz"));
        for (const QByteArrayList& row : rows.mid(1)) {
            if (row[0] == "x" && row[1] == "2") {
                const double kan = row[3].toDouble();
                const double other = row.back().toDouble();
                QVERIFY2(std::abs(kan - 652) < 7 && std::abs(other - 707) < 7,
                         row.join(',').constData());
            } else {
                QVERIFY2(row.back().isEmpty(), row.join(',').constData());
            }
        }
        const QString page = PdfText(folder.path("out/23-tuning.pdf"));
        QVERIFY2(page.contains(QStringLiteral("‡ 706.")) &&
                     page.contains(QStringLiteral("another resonance as strong")),
                 qPrintable(page));
    }

    // Bores that once broke the numbers: a step with its readings 0.00001 mm apart plays as one
    // 0.01 mm apart (in a bamboo wide enough for it), a passive bore's impedance never has a
    // negative real part, a hole of 1e-150 mm is refused with its file and line, a gauge file of
    // 60,000 readings plays, and no file holds a number that is not finite.
    void boresThatOnceBrokeTheNumbers() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QList<QList<QByteArrayList>> tunings;
        for (const QByteArray gap : {"0.00001", "0.01"}) {
            folder.write("step.csv", "position_mm,diameter_mm\n0,20\n300,20\n" +
                                         QByteArray::number(300 + gap.toDouble(), 'f', 5) +
                                         ",80\n545.45,80\n");
            const QString out = "step" + QString::fromLatin1(gap);
            const CommandResult result =
                Run({"--length", "18", "--tuning", "--impedance", "--measured",
                     folder.folder() + "step.csv", "--outer-mm", "100", "--output",
                     folder.folder() + out},
                    folder.folder());
            QVERIFY2(result.status == 0, qPrintable(result.err));
            QCOMPARE(NonFiniteCell(folder, out), QString());
            tunings << ParseCsv(folder.read(out + "/18-tuning.csv"));
            const QList<QByteArrayList> impedance =
                ParseCsv(folder.read(out + "/18-impedance.csv"));
            const int measuredRe = int(impedance.front().indexOf("measured_ro_re"));
            for (const QByteArrayList& row : impedance.mid(1))
                QVERIFY2(row[measuredRe].toDouble() >= 0, row.join(',').constData());
        }
        for (int row = 1; row < tunings[0].size(); ++row) {
            QCOMPARE(tunings[0][row][7].isEmpty(), tunings[1][row][7].isEmpty());
            if (!tunings[0][row][7].isEmpty())
                QVERIFY2(std::abs(Cents(tunings[0][row][7].toDouble(),
                                        tunings[1][row][7].toDouble())) < 1,
                         tunings[0][row].join(',').constData());
        }

        folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,430,1e-150,9\n");
        folder.write("ro.csv", "name,open_holes,semitones\nro,,0\n");
        const CommandResult tiny =
            Run({"--length", "18", "--tuning", "--holes", folder.folder() + "holes.csv",
                 "--fingerings", folder.folder() + "ro.csv", "--output", folder.folder() + "tiny"},
                folder.folder());
        QCOMPARE(tiny.status, 1);
        QVERIFY2(
            tiny.err.startsWith("tolvane-chart: " + folder.folder() +
                                "holes.csv: line 2: hole 1 of the 18-sun flute is 1e-150 mm wide"),
            qPrintable(tiny.err));
        QVERIFY(!QFileInfo::exists(folder.path("tiny")));

        QByteArray many = "position_mm,diameter_mm\n";
        for (int i = 0; i < 60000; ++i) {
            const double mm = PitchLengthMm(18) * i / 59999;
            many += QByteArray::number(mm, 'f', 4) + ',' +
                    QByteArray::number(17 + 0.02 * std::sin(i * 2.3), 'f', 4) + '\n';
        }
        QVERIFY(many.size() < 1024 * 1024);
        folder.write("many.csv", many);
        const CommandResult played =
            Run({"--length", "18", "--tuning", "--impedance", "--measured",
                 folder.folder() + "many.csv", "--output", folder.folder() + "many"},
                folder.folder());
        QVERIFY2(played.status == 0, qPrintable(played.err));
        QCOMPARE(NonFiniteCell(folder, "many"), QString());
    }

private:
    QList<QByteArrayList> sensitivity_;
};

TOLVANE_GUI_TEST_MAIN(AcousticCommandTest)
#include "tst_acousticcommand.moc"
