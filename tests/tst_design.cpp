#include "acoustics/PlayingFrequencies.h"
#include "profile/ProfileFile.h"
#include "tests/CommandRun.h"
#include "tests/GuiTestMain.h"
#include "tests/IndependentFlute.h"
#include "tests/NarrowedGauge.h"
#include "tests/PdfPages.h"
#include "tests/Require.h"
#include "tests/RunProgram.h"
#include "tests/SynthesisedNote.h"
#include "tests/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>

using namespace tolvane;

// tolvane-chart's hole design and ream plan, checked by playing what they write: the designed
// holes read back with --holes, the planned bands applied to the gauge file.
namespace {

struct Hole {
    double positionMm = 0;
    double diameterMm = 0;
};

QList<Hole> HolesOf(const QByteArray& csv) {
    QList<Hole> holes;
    for (const QByteArrayList& row : ParseCsv(csv).mid(1))
        holes << Hole{row[1].toDouble(), row[2].toDouble()};
    return holes;
}

// The tuning CSV's rows as (fingering, register, cents in `column`); otsu weighs 1, kan ¼, a
// kan not played is left out, as the ream plan weighs them.
double WeightedSquares(const QList<QByteArrayList>& rows, int column) {
    double sum = 0;
    for (const QByteArrayList& row : rows.mid(1))
        if (!row[column].isEmpty())
            sum += (row[1] == "1" ? 1 : 0.25) * std::pow(row[column].toDouble(), 2);
    return sum;
}

CommandResult RunIn(const TempFolder& folder, QStringList arguments, const QString& output) {
    arguments << "--output" << folder.folder() + output;
    return Run(arguments, folder.folder());
}

// `gauge` with the plan's bands applied: each reading inside a band changed by its amount, and
// readings 0.01 mm either side of each band's ends, so that the steps stand where the plan puts
// them.
QByteArray Reamed(const QByteArray& gauge, const QList<QByteArrayList>& bands) {
    QList<QPair<double, double>> readings;
    for (const QByteArrayList& row : ParseCsv(gauge).mid(1))
        readings << qMakePair(row[0].toDouble(), row[1].toDouble());
    const auto diameterAt = [&](double mm) {
        qsizetype i = 1;
        while (i + 1 < readings.size() && readings[i].first < mm)
            ++i;
        const auto [x0, d0] = readings[i - 1];
        const auto [x1, d1] = readings[i];
        return d0 + (d1 - d0) * (mm - x0) / (x1 - x0);
    };
    QList<double> places;
    for (const auto& reading : readings)
        places << reading.first;
    for (const QByteArrayList& band : bands.mid(1))
        for (const double edge : {band[0].toDouble(), band[1].toDouble()})
            places << edge - 0.01 << edge + 0.01;
    std::sort(places.begin(), places.end());
    QByteArray reamed = "position_mm,diameter_mm\n";
    double last = -1;
    for (const double mm : places) {
        if (mm < 0 || mm > readings.back().first || mm - last < 0.005)
            continue;
        last = mm;
        double change = 0;
        for (const QByteArrayList& band : bands.mid(1))
            if (mm > band[0].toDouble() && mm < band[1].toDouble())
                change = band[2].toDouble();
        reamed += QByteArray::number(mm, 'f', 3) + ',' +
                  QByteArray::number(diameterAt(mm) + change, 'f', 4) + '\n';
    }
    return reamed;
}

// The 18-sun flute's holes at the default places with the diameters `diameters`, their chimneys
// `shorterMm` shorter than the default ones (an undercut).
QByteArray DefaultPlaces(const std::array<double, 5>& diameters, double shorterMm) {
    const QByteArray places[] = {"1,428.73", "2,375.27", "3,325.64", "4,265.09", "5,231.82"};
    const double chimneys[] = {9.65, 9.19, 8.74, 8.28, 8.00};
    QByteArray holes = "hole,position_mm,diameter_mm,chimney_mm\n";
    for (std::size_t i = 0; i < 5; ++i)
        holes += places[i] + ',' + QByteArray::number(diameters[i], 'f', 2) + ',' +
                 QByteArray::number(chimneys[i] - shorterMm, 'f', 2) + '\n';
    return holes;
}

// What a flute whose utaguchi, holes and kan differ from the model's guesses (k 3.3 for 2.78,
// every chimney 1.5 mm shorter open and closed, kan pulled 12 c sharp) plays with holes of
// `diameters`: rows of fingering, register and hz, here made by the model itself with those
// hidden values.
QList<QByteArrayList> PlayedByTheHiddenFlute(const TempFolder& folder,
                                             const std::array<double, 5>& diameters) {
    folder.write("hidden.csv", DefaultPlaces(diameters, 1.5));
    const CommandResult truth = RunIn(
        folder,
        {"--length", "18", "--tuning", "--holes", folder.path("hidden.csv"), "--utaguchi", "3.3"},
        "hidden");
    Require(truth.status == 0, "the hidden flute plays");
    QList<QByteArrayList> played;
    for (const QByteArrayList& row : ParseCsv(folder.read("hidden/18-tuning.csv")).mid(1))
        played << QByteArrayList{
            row[0], row[1],
            QByteArray::number(row[3].toDouble() * (row[1] == "2" ? std::exp2(12.0 / 1200) : 1),
                               'f', 2)};
    QDir(folder.path("hidden")).removeRecursively();
    return played;
}

// What a flute the program has never seen plays with holes of `diameters` at the default places:
// rows of fingering, register and hz made by tests/reference/independent_flute.py, a model
// written apart from the program's, with a lip over the utaguchi, undercut holes and a kan pull
// that grows with the note, on the 18-sun target bore.
QList<QByteArrayList> PlayedByTheIndependentFlute(const TempFolder& folder,
                                                  const std::array<double, 5>& diameters) {
    folder.write("independent.csv", DefaultPlaces(diameters, 0));
    return IndependentFlutePlays(folder, "independent.csv");
}

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

private slots:
    // The designed holes, read back with --holes, play every fingering's otsu within 0.5 c of
    // its target; with the diameters found, the places given stay where they were and the same
    // diameters come out again.
    void designedHolesPlayTheirNotes_data() {
        QTest::addColumn<QString>("sun");
        QTest::newRow("18 sun") << "18";
        QTest::newRow("23 sun") << "23";
    }
    void designedHolesPlayTheirNotes() {
        QFETCH(QString, sun);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const QStringList design{"--length",     sun, "--design-holes", "--hole-mm", "6:16",
                                 "--kan-weight", "0", "--drill-step",   "0.01"};
        const CommandResult designed = RunIn(folder, design, "design");
        QVERIFY2(designed.status == 0, qPrintable(designed.err));
        QVERIFY2(designed.out.contains(sun + " sun: holes 1–4 ⌀"), qPrintable(designed.out));
        const QString holesFile = "design/" + sun + "-holes.csv";
        const QList<Hole> holes = HolesOf(folder.read(holesFile));
        QCOMPARE(holes.size(), 5);
        // The page gives each hole's place from both ends and its diameter to drill.
        const QString page = PdfText(folder.path("design/" + sun + "-design.pdf"));
        QVERIFY2(!page.isEmpty(), "pdftotext (Debian's poppler-utils) is needed");
        const QRegularExpressionMatch length =
            QRegularExpression("flute length ([0-9.]+) mm").match(page);
        QVERIFY2(length.hasMatch(), qPrintable(page.left(300)));
        for (const Hole& hole : holes)
            for (const double mm :
                 {hole.positionMm, length.captured(1).toDouble() - hole.positionMm,
                  hole.diameterMm})
                QVERIFY2(page.contains(QString::number(mm, 'f', 2)),
                         qPrintable(QString::number(mm, 'f', 2)));
        // And which of the two decisions comes first.
        QVERIFY2(
            page.simplified().contains("First the holes, on the bore as it is; ream only after "
                                       "they are drilled"),
            qPrintable(page.simplified().right(600)));

        const CommandResult played =
            RunIn(folder, {"--length", sun, "--tuning", "--holes", folder.path(holesFile)}, "play");
        QVERIFY2(played.status == 0, qPrintable(played.err));
        for (const QByteArrayList& row : ParseCsv(folder.read("play/" + sun + "-tuning.csv")))
            if (row[1] == "1" && !row[2].isEmpty())
                QVERIFY2(std::abs(row[6].toDouble()) < 0.5, row.join(',').constData());

        // The same places with holes 1–4 10 mm wide (the back hole, which no fingering opens,
        // as it was): designed again, the places stay and the diameters come back.
        QByteArray given = "hole,position_mm,diameter_mm,chimney_mm\n";
        for (const QByteArrayList& row : ParseCsv(folder.read(holesFile)).mid(1))
            given +=
                row[0] + ',' + row[1] + ',' + (row[0] == "5" ? row[2] : "10") + ',' + row[3] + '\n';
        folder.write("given.csv", given);
        const CommandResult again =
            RunIn(folder, QStringList(design) << "--holes" << folder.path("given.csv"), "again");
        QVERIFY2(again.status == 0, qPrintable(again.err));
        const QList<Hole> redesigned = HolesOf(folder.read("again/" + sun + "-holes.csv"));
        QCOMPARE(redesigned.size(), holes.size());
        for (qsizetype i = 0; i < holes.size(); ++i) {
            QCOMPARE(redesigned[i].positionMm, holes[i].positionMm);
            QVERIFY2(std::abs(redesigned[i].diameterMm - holes[i].diameterMm) < 0.05,
                     qPrintable(QStringLiteral("hole %1: %2 against %3")
                                    .arg(i + 1)
                                    .arg(redesigned[i].diameterMm)
                                    .arg(holes[i].diameterMm)));
        }
    }

    // Every bound holds, and the one that binds is named with the best it reached; the places
    // found in `places` mode keep the diameters and the front holes' spacing, and a hole that
    // moves takes the chimney of the wall where it now stands; places kept as given that a hand
    // cannot span are named.
    void designWithinItsBounds_data() {
        QTest::addColumn<QString>("sun");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("largest");
        QTest::addColumn<QString>("bound");
        QTest::newRow("default bounds, hole 1 at the largest")
            << "18" << QStringList{} << 6.0 << 13.0 << "; hole 1 at its largest, ⌀13.00 mm";
        QTest::newRow("none binds")
            << "18" << QStringList{"--hole-mm", "6:16"} << 6.0 << 16.0 << "";
        QTest::newRow("hole 3 at the smallest")
            << "18" << QStringList{"--hole-mm", "11.8:16"} << 11.8 << 16.0
            << "; hole 3 at its smallest, ⌀11.80 mm";
        // Narrower than the optimiser's first step.
        QTest::newRow("a narrow range")
            << "18" << QStringList{"--hole-mm", "12:12.4"} << 12.0 << 12.4
            << "; hole 1 at its largest, ⌀12.40 mm, drilled at ⌀12.00 mm; hole 3 at its smallest, "
               "⌀12.00 mm";
        QTest::newRow("both") << "18" << QStringList{"--design", "both", "--hole-mm", "8:12"} << 8.0
                              << 12.0 << "";
        // At 16 sun the bore, not the spacing, keeps hole 1 below 16 mm.
        QTest::newRow("the bore binds") << "16" << QStringList{"--hole-mm", "6:16"} << 6.0 << 16.0
                                        << "; hole 1 as wide as the bore allows, ⌀13.93 mm";
        // The drill's sizes scale like the bore: 13 mm at 18 sun are 10.03 mm at 10.
        QTest::newRow("the largest scaled at 10 sun")
            << "10" << QStringList{} << 4.63 << 10.03 << "; hole 1 at its largest, ⌀10.03 mm";
        QTest::newRow("one size") << "18" << QStringList{"--hole-mm", "10:10"} << 10.0 << 10.0
                                  << "";
        // Tsu and re asked to play alike: re's hole 2 comes as near hole 1 as two 12 mm holes
        // and a finger between them allow.
        QTest::newRow("a finger's gap binds")
            << "18"
            << QStringList{"--design", "places", "--fingerings", "alike.csv", "--holes", "two.csv"}
            << 12.0 << 12.0 << "; hole 1 as near its neighbour as a finger allows, 16.00 mm";
        // From the traditional places, which a hand cannot span at 23 sun: the design brings them
        // within its reach, though that costs cents against the holes as given.
        QTest::newRow("places brought within a hand's reach at 23 sun")
            << "23" << QStringList{"--design", "places"} << 0.0 << 40.0
            << "; hole 3 as far from its neighbour as a hand reaches, 73.00 mm";
        QTest::newRow("traditional places beyond a hand at 26 sun")
            << "26" << QStringList{} << 4.0 << 11.0
            << "; holes 1 and 2 stand 84.85 mm apart, beyond a hand's reach of 73.00 mm: their "
               "places are kept as given";
    }
    void designWithinItsBounds() {
        QFETCH(QString, sun);
        QFETCH(QStringList, options);
        QFETCH(double, smallest);
        QFETCH(double, largest);
        QFETCH(QString, bound);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("alike.csv", "name,open_holes,semitones\nro,,0\ntsu,1,2\nre,1 2,2\n");
        folder.write("two.csv",
                     "hole,position_mm,diameter_mm,chimney_mm\n1,470,12,9.65\n2,440,12,9.19\n");
        for (QString& option : options)
            if (option.endsWith(".csv"))
                option = folder.path(option);
        const CommandResult designed = RunIn(
            folder, QStringList{"--length", sun, "--design-holes", "--table"} << options, "design");
        QVERIFY2(designed.status == 0, qPrintable(designed.err));
        const QString line = designed.out.split('\n').front();
        if (bound.isEmpty())
            QVERIFY2(!line.contains("at its") && !line.contains("allows") &&
                         !line.contains("reach"),
                     qPrintable(line));
        else
            // The bound, then the drill its hole is made with where that is another size.
            QVERIFY2(line.contains(bound + ";") || line.contains(bound + ", drilled at ⌀"),
                     qPrintable(line));
        const bool placesMove = options.contains("places") || options.contains("both");
        const QList<QByteArrayList> csv = ParseCsv(folder.read("design/" + sun + "-holes.csv"));
        const QList<Hole> holes = HolesOf(folder.read("design/" + sun + "-holes.csv"));
        for (qsizetype i = 0; i + 1 < holes.size(); ++i) {
            QVERIFY2(holes[i].diameterMm >= smallest - 1e-9 &&
                         holes[i].diameterMm <= largest + 1e-9,
                     qPrintable(QString::number(holes[i].diameterMm)));
            if (i + 2 < holes.size()) {
                const double apart = holes[i].positionMm - holes[i + 1].positionMm;
                QVERIFY2(apart >= std::max(holes[i].diameterMm, holes[i + 1].diameterMm) + 4 -
                                      0.01 &&
                             (!placesMove || apart <= 73.01),
                         qPrintable(QString::number(apart)));
            }
        }
        // The default holes go through a wall of the default outside, 34 mm at 18 sun scaled like
        // the bore (as the top end's 20.50 mm is): a moved one's chimney is that wall where it
        // now stands.
        if (placesMove && !options.contains("--holes")) {
            const QList<QByteArrayList> bore = ParseCsv(folder.read("design/" + sun + ".csv"));
            const double outer = 34 * bore[1][2].toDouble() / 20.5;
            const auto diameterAt = [&](double mm) {
                qsizetype i = 1;
                while (i + 1 < bore.size() && (bore[i][5].isEmpty() || bore[i][5].toDouble() < mm))
                    ++i;
                const double x0 = bore[i - 1][5].toDouble(), x1 = bore[i][5].toDouble();
                const double d0 = bore[i - 1][2].toDouble(), d1 = bore[i][2].toDouble();
                return d0 + (d1 - d0) * (mm - x0) / (x1 - x0);
            };
            for (const QByteArrayList& hole : csv.mid(1, 4))
                QVERIFY2(std::abs(hole[3].toDouble() -
                                  (outer - diameterAt(hole[1].toDouble())) / 2) < 0.011,
                         hole.join(',').constData());
        }
    }

    // A bore narrowed by 0.3 mm over 250–290 mm: the plan widens only, by at most the most of a
    // pass; the gauge file so reamed plays as the plan's tuning says, closer to the targets; with
    // --allow-fill the result is at least as close (a bore too wide is filled in
    // fillLeavesTheUtaguchiAlone).
    void reamPlanPlaysAsItSays() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        RunIn(folder, {"--length", "18", "--design-holes", "--hole-mm", "6:16"}, "design");
        const QString holes = folder.path("design/18-holes.csv");
        const QByteArray gauge = NarrowedGauge(folder, 0.3);
        folder.write("gauge.csv", gauge);
        const QStringList measured{"--length", "18",         "--holes",
                                   holes,      "--measured", folder.path("gauge.csv")};

        const CommandResult before = RunIn(folder, QStringList(measured) << "--tuning", "before");
        QVERIFY2(before.status == 0, qPrintable(before.err));
        const double missedBefore =
            WeightedSquares(ParseCsv(folder.read("before/18-tuning.csv")), 8);

        const CommandResult planned = RunIn(folder,
                                            QStringList(measured) << "--ream-plan"
                                                                  << "--sheet",
                                            "plan");
        QVERIFY2(planned.status == 0, qPrintable(planned.err));
        QVERIFY2(planned.out.contains("18 sun: ream "), qPrintable(planned.out));
        const QList<QByteArrayList> bands = ParseCsv(folder.read("plan/18-ream.csv"));
        QCOMPARE(bands.front(), (QByteArrayList{"from_mm", "to_mm", "change_mm"}));
        QVERIFY(bands.size() > 1);
        for (const QByteArrayList& band : bands.mid(1))
            QVERIFY2(band[2].toDouble() > 0 && band[2].toDouble() <= 0.3,
                     band.join(',').constData());
        // Each row of the bench sheet carries its band's change, in the CSV and on the page.
        const QList<QByteArrayList> sheet = ParseCsv(folder.read("plan/18-sheet.csv"));
        QCOMPARE(sheet.front().back(), QByteArray("ream_mm"));
        for (const QByteArrayList& row : sheet.mid(1)) {
            const double mm = row[0].toDouble();
            double change = 0;
            for (const QByteArrayList& band : bands.mid(1))
                if (mm >= band[0].toDouble() && mm < band[1].toDouble())
                    change = band[2].toDouble();
            if (row != sheet.back())
                QVERIFY2(std::abs(row.back().toDouble() - change) < 1e-9,
                         row.join(',').constData());
        }
        const QString page = PdfText(folder.path("plan/18-sheet.pdf"));
        QVERIFY2(!page.isEmpty(), "pdftotext (Debian's poppler-utils) is needed");
        QVERIFY2(page.contains("ream mm") && page.contains(bands[1][2]),
                 qPrintable(page.left(400)));
        // The plan's page lists each run of bands changed alike: from and to, from both ends,
        // and the change.
        const QString plan = PdfText(folder.path("plan/18-ream.pdf"));
        QList<QList<double>> runs;
        for (const QByteArrayList& band : bands.mid(1)) {
            const double from = band[0].toDouble(), to = band[1].toDouble();
            const double change = band[2].toDouble();
            if (!runs.isEmpty() && runs.back()[1] == from && runs.back()[2] == change)
                runs.back()[1] = to;
            else
                runs << QList<double>{from, to, change};
        }
        for (const QList<double>& run : runs)
            for (const QString& figure :
                 {QString::number(run[0], 'f', 2), QString::number(run[1], 'f', 2),
                  QString::number(545.45 - run[0], 'f', 2),
                  QString::number(545.45 - run[1], 'f', 2), "+" + QString::number(run[2], 'f', 2)})
                QVERIFY2(plan.contains(figure), qPrintable(figure));
        const QList<QByteArrayList> predicted = ParseCsv(folder.read("plan/18-ream-tuning.csv"));
        const double missedAfter = WeightedSquares(predicted, 6);
        QVERIFY2(missedAfter < missedBefore,
                 qPrintable(QStringLiteral("%1 → %2").arg(missedBefore).arg(missedAfter)));

        folder.write("reamed.csv", Reamed(gauge, bands));
        const CommandResult reamed = RunIn(folder,
                                           {"--length", "18", "--holes", holes, "--measured",
                                            folder.path("reamed.csv"), "--tuning"},
                                           "reamed");
        QVERIFY2(reamed.status == 0, qPrintable(reamed.err));
        const QList<QByteArrayList> played = ParseCsv(folder.read("reamed/18-tuning.csv"));
        QCOMPARE(played.size(), predicted.size());
        for (qsizetype row = 1; row < played.size(); ++row) {
            QCOMPARE(played[row][7].isEmpty(), predicted[row][3].isEmpty());
            if (!played[row][7].isEmpty())
                QVERIFY2(std::abs(Cents(played[row][7].toDouble(), predicted[row][3].toDouble())) <
                             0.5,
                         qPrintable(played[row].join(',') + " / " + predicted[row].join(',')));
        }

        const CommandResult filled = RunIn(folder,
                                           QStringList(measured) << "--ream-plan"
                                                                 << "--allow-fill",
                                           "fill");
        QVERIFY2(filled.status == 0, qPrintable(filled.err));
        QVERIFY(WeightedSquares(ParseCsv(folder.read("fill/18-ream-tuning.csv")), 6) <=
                missedAfter + 1e-6);
    }

    // Without played notes a decision aims at what the target bore plays in the same model, so
    // the model's own error cancels: a bore equal to its target needs nothing, a local fault is
    // reamed where it is, and a bore wider everywhere gets other holes than the target's. A
    // bamboo cut shorter than its pitch length aims at the target cut at the same place, its
    // bore where it is, not stretched to the shorter length.
    void decisionsAimAtTheTargetBore_data() {
        QTest::addColumn<double>("narrowMm");
        QTest::addColumn<double>("fromMm");
        QTest::addColumn<double>("toMm");
        QTest::addColumn<double>("firstBandMm"); // the band nearest the top end planned
        QTest::addColumn<double>("lastBandMm");  // the band nearest the bottom end planned
        QTest::addColumn<QString>("maxReam");
        QTest::addColumn<int>("cutMm"); // where the bamboo was cut; 0 for its pitch length
        QTest::newRow("equal to its target") << 0.0 << 0.0 << 0.0 << -1.0 << -1.0 << "0.3" << 0;
        QTest::newRow("equal to its target, cut at 540 mm")
            << 0.0 << 0.0 << 0.0 << -1.0 << -1.0 << "0.3" << 540;
        QTest::newRow("narrowed over 300-350 mm, cut at 540 mm")
            << 0.25 << 300.0 << 350.0 << 290.0 << 360.0 << "0.3" << 540;
        QTest::newRow("narrowed over 250-290 mm")
            << 0.3 << 250.0 << 290.0 << 250.0 << 290.0 << "0.3" << 0;
        QTest::newRow("narrowed near the bottom")
            << 0.2 << 440.0 << 470.0 << 430.0 << 480.0 << "0.3" << 0;
        // Far from the first sensitivities: the plan takes them again until its prediction and
        // the full model agree within 0.5 c (one round leaves 1.1 c).
        QTest::newRow("narrowed 1 mm over 100-400 mm")
            << 1.0 << 100.0 << 400.0 << 90.0 << 410.0 << "1" << 0;
    }
    void decisionsAimAtTheTargetBore() {
        QFETCH(double, narrowMm);
        QFETCH(double, fromMm);
        QFETCH(double, toMm);
        QFETCH(double, firstBandMm);
        QFETCH(double, lastBandMm);
        QFETCH(QString, maxReam);
        QFETCH(int, cutMm);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QByteArrayList gauge = NarrowedGauge(folder, narrowMm, fromMm, toMm).trimmed().split('\n');
        QStringList cut;
        if (cutMm > 0) {
            while (gauge.back().split(',')[0].toDouble() > cutMm)
                gauge.removeLast();
            cut << "--length-mm" << QString::number(cutMm);
        }
        folder.write("gauge.csv", gauge.join('\n') + '\n');
        const CommandResult planned =
            RunIn(folder,
                  QStringList{"--length", "18", "--measured", folder.path("gauge.csv"),
                              "--ream-plan", "--max-ream", maxReam} +
                      cut,
                  "plan");
        QVERIFY2(planned.status == 0, qPrintable(planned.err));
        QVERIFY2(planned.out.contains("cents from what the target bore plays"),
                 qPrintable(planned.out));
        const QList<QByteArrayList> bands = ParseCsv(folder.read("plan/18-ream.csv")).mid(1);
        if (firstBandMm < 0) {
            QVERIFY2(bands.isEmpty(), qPrintable(planned.out));
            QVERIFY2(planned.out.contains("18 sun: nothing to ream"), qPrintable(planned.out));
            return;
        }
        QVERIFY(!bands.isEmpty());
        for (const QByteArrayList& band : bands)
            QVERIFY2(band[0].toDouble() >= firstBandMm && band[1].toDouble() <= lastBandMm,
                     band.join(',').constData());
        // The fault itself is reamed by what it lacks.
        double reamed = 0;
        for (const QByteArrayList& band : bands)
            reamed = std::max(reamed, band[2].toDouble());
        QVERIFY2(std::abs(reamed - narrowMm) <= 0.02, qPrintable(QString::number(reamed)));
        const QString page = PdfText(folder.path("plan/18-ream.pdf"));
        QVERIFY2(!page.isEmpty(), "pdftotext (Debian's poppler-utils) is needed");
        // Its bars count from the target bore's notes, and say so; and it comes after the holes.
        QVERIFY2(page.contains("Cents off the notes aimed at"), qPrintable(page.right(600)));
        QVERIFY2(page.simplified().contains("Ream after the holes are drilled"),
                 qPrintable(page.simplified().left(1500)));
        const QRegularExpressionMatch agreed =
            QRegularExpression("the full model within ([0-9.]+) c").match(page);
        QVERIFY2(agreed.hasMatch() && agreed.captured(1).toDouble() <= 0.5,
                 qPrintable(agreed.captured(0)));
    }

    // A flute file carries its gauge into the ream plan as --measured would; one that names none
    // is refused, naming the file.
    void theFluteFileCarriesItsGauge() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, 0.3));
        folder.write("flute.tolvane", "length = 18\ngauge = gauge.csv\n");
        folder.write("bare.tolvane", "length = 18\n");
        const CommandResult given =
            RunIn(folder, {"--length", "18", "--measured", folder.path("gauge.csv"), "--ream-plan"},
                  "given");
        const CommandResult carried =
            RunIn(folder, {"--flute", folder.path("flute.tolvane"), "--ream-plan"}, "carried");
        QVERIFY2(given.status == 0 && carried.status == 0, qPrintable(given.err + carried.err));
        QCOMPARE(folder.read("carried/18-ream.csv"), folder.read("given/18-ream.csv"));
        const CommandResult bare =
            RunIn(folder, {"--flute", folder.path("bare.tolvane"), "--ream-plan"}, "bare");
        QCOMPARE(bare.status, 1);
        QVERIFY2(bare.err.contains("bare.tolvane: the flute file names no gauge file"),
                 qPrintable(bare.err));
    }

    // A bore 0.3 mm wider than its target over its first 25 mm, planned with ji paste: the bands
    // below the top one are filled, the top one, whose utaguchi was cut, is never narrowed.
    void fillLeavesTheUtaguchiAlone() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, -0.3, 0, 25));
        const CommandResult planned =
            RunIn(folder,
                  {"--length", "18", "--measured", folder.path("gauge.csv"), "--ream-plan",
                   "--allow-fill"},
                  "plan");
        QVERIFY2(planned.status == 0, qPrintable(planned.err));
        bool filled = false;
        for (const QByteArrayList& band : ParseCsv(folder.read("plan/18-ream.csv")).mid(1)) {
            QVERIFY2(band[0].toDouble() > 0 || band[2].toDouble() >= 0, band.join(',').constData());
            filled = filled || (band[0].toDouble() == 10 && band[2].toDouble() < 0);
        }
        QVERIFY(filled);
    }

    // The design stands on the measured bore when one is given: a bore 0.5 mm wider everywhere
    // gets wider holes than its target, a bore equal to its target the target's own holes; the
    // diameters are the drill's sizes.
    void designOnTheMeasuredBore() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const auto design = [&](double narrowMm, const QString& out) {
            folder.write(out + ".csv", NarrowedGauge(folder, narrowMm, 0, 1000));
            const CommandResult result = RunIn(
                folder,
                {"--length", "18", "--measured", folder.path(out + ".csv"), "--design-holes"}, out);
            [&] {
                QVERIFY2(result.status == 0, qPrintable(result.err));
            }();
            return HolesOf(folder.read(out + "/18-holes.csv"));
        };
        const QList<Hole> equal = design(0, "equal");
        const QList<Hole> wider = design(-0.5, "wider");
        QCOMPARE(equal.size(), 5);
        QCOMPARE(wider.size(), 5);
        for (qsizetype i = 0; i + 1 < equal.size(); ++i) {
            QCOMPARE(equal[i].diameterMm, 10.0); // the default holes of the target
            QVERIFY2(wider[i].diameterMm > equal[i].diameterMm,
                     qPrintable(QString::number(wider[i].diameterMm)));
            QCOMPARE(std::fmod(wider[i].diameterMm, 0.5), 0.0);
        }
    }

    // A long run shows a person at a terminal how far it has come, on one line it wipes at the
    // end; a pipe or a file gets the run's own lines alone.
    void progressOnATerminal() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const std::vector<std::string> arguments{"--all",     "--design-holes", "--profile",
                                                 "18sun.txt", "--output",       "out"};
        const CommandResult shown = RunOnTerminal(TOLVANE_CHART_PATH, arguments, folder);
        QCOMPARE(shown.status, 0);
        QVERIFY2(shown.err.contains(QRegularExpression(
                     "tolvane-chart: \\d+ of 18 lengths done, \\d+ evaluations of the model")),
                 qPrintable(shown.err));
        QVERIFY2(shown.err.endsWith("\r\x1b[K"), qPrintable(shown.err.right(40)));
        QVERIFY(shown.out.startsWith("10 sun: holes 1–4"));
        const CommandResult piped = RunProgram(TOLVANE_CHART_PATH, arguments, folder);
        QCOMPARE(piped.status, 0);
        QCOMPARE(piped.err, QString());
        QCOMPARE(piped.out, shown.out);
    }

    // The lines in Japanese: each figure in its place, and the language's own marks between
    // the parts, never ASCII ones.
    void japaneseLines() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, 0.3));
        const CommandResult design = RunIn(
            folder, {"--language", "ja", "--length", "18", "--design-holes", "--tuning"}, "design");
        const CommandResult plan = RunIn(folder,
                                         {"--language", "ja", "--length", "18", "--measured",
                                          folder.path("gauge.csv"), "--ream-plan"},
                                         "plan");
        QVERIFY2(design.status == 0 && plan.status == 0, qPrintable(design.err + plan.err));
        for (const char* part :
             {"18 寸：指孔 1–4 ⌀13.00 ⌀12.00 ⌀11.00 ⌀12.50 mm。", "（甲リ +24 c）。",
              "指孔 5 はそのまま（開ける運指がありません）。", "指孔 1 が最大径、⌀13.00 mm。"})
            QVERIFY2(design.out.contains(part),
                     qPrintable(part + QStringLiteral(" / ") + design.out));
        QVERIFY2(plan.out.contains("18 寸：4 区間を削る、最大 0.29 mm。甲チ +5 c → +0 c、ロ +4 c → "
                                   "+0 c。"),
                 qPrintable(plan.out));
        for (const QString& line : (design.out + plan.out).split('\n'))
            QVERIFY2(!line.contains(QRegularExpression("[;,()]")), qPrintable(line));
    }

    // A made bamboo is cut, never lengthened: the 23-sun target at its own length plays ro sharp
    // in the model, so the line says how much it is short by and every output keeps the bore at
    // its measured places; a bamboo that plays flat is cut shorter than it is.
    void cutToPitchNeverLengthens() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("gauge.csv", NarrowedGauge(folder, 0, 0, 0, "23"));
        const CommandResult shortOne = RunIn(
            folder,
            {"--length", "23", "--measured", folder.path("gauge.csv"), "--tune-length", "--table"},
            "short");
        QVERIFY2(shortOne.status == 0, qPrintable(shortOne.err));
        QVERIFY2(shortOne.out.contains("23 sun: the bamboo is too short for A3 at 440 Hz by about"),
                 qPrintable(shortOne.out));
        const QList<QByteArrayList> table = ParseCsv(folder.read("short/23.csv"));
        QCOMPARE(table.back()[7].toDouble(), 728.09);
        for (const QByteArrayList& row : table.mid(1))
            if (!row[6].isEmpty())
                QVERIFY2(std::abs(row[6].toDouble()) <= 0.011, row.join(',').constData());

        const CommandResult flat = RunIn(folder,
                                         {"--length", "23", "--measured", folder.path("gauge.csv"),
                                          "--tune-length", "--utaguchi", "4"},
                                         "flat");
        QVERIFY2(flat.status == 0, qPrintable(flat.err));
        const QRegularExpressionMatch cut =
            QRegularExpression("23 sun: cut the bamboo to ([0-9.]+) mm").match(flat.out);
        QVERIFY2(cut.hasMatch(), qPrintable(flat.out));
        QVERIFY2(cut.captured(1).toDouble() < 728.09, qPrintable(flat.out));
    }

    // A bamboo is cut where ro plays its note measured from its top end, whatever its length:
    // longer than the pitch length by its gauge or by --length-mm, the cut lies where the same
    // bore's cut lies and the rest comes off its bottom; shorter, it is too short by what it
    // takes to reach that cut.
    void cutFromTheBamboosOwnLength() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const auto gauge = [&](const QString& sun, int endMm) {
            QByteArrayList lines = NarrowedGauge(folder, 0, 0, 0, sun).trimmed().split('\n');
            const QByteArray last = lines.back().split(',')[1];
            while (lines.back().split(',')[0].toDouble() > endMm)
                lines.removeLast();
            for (int mm = int(lines.back().split(',')[0].toDouble()) + 1; mm <= endMm; ++mm)
                lines << QByteArray::number(mm) + ".00," + last;
            folder.write("gauge.csv", lines.join('\n') + '\n');
        };
        const auto cutOf = [&](const QString& sun, QStringList more = {}) {
            const CommandResult run = RunIn(folder,
                                            QStringList{"--length", sun, "--measured",
                                                        folder.path("gauge.csv"), "--tune-length"} +
                                                more,
                                            "cut");
            const QRegularExpressionMatch cut =
                QRegularExpression("cut the bamboo to ([0-9.]+) mm \\(([0-9.]+) mm off its bottom "
                                   "end\\)|too short for \\S+ at 440 Hz by about ([0-9.]+) mm: "
                                   "ro plays .+ at its full ([0-9.]+) mm")
                    .match(run.out);
            if (run.status != 0 || !cut.hasMatch())
                qWarning("%s", qPrintable(run.out + run.err));
            return cut;
        };
        gauge("18", 545); // the target's bore, read to its pitch length
        const double pitchCut = cutOf("18").captured(1).toDouble();
        QVERIFY(pitchCut > 530 && pitchCut <= 545.5);
        const struct {
            const char* what;
            int endMm;
            QStringList more;
        } longer[] = {{"10 mm more bamboo", 555, {}},
                      {"the bamboo's length given", 545, {"--length-mm", "555"}}};
        for (const auto& bamboo : longer) {
            gauge("18", bamboo.endMm);
            const QRegularExpressionMatch cut = cutOf("18", bamboo.more);
            QVERIFY2(cut.hasMatch(), bamboo.what);
            QVERIFY2(std::abs(cut.captured(1).toDouble() - pitchCut) < 0.15,
                     qPrintable(bamboo.what + (": " + cut.captured(0))));
            QVERIFY2(std::abs(cut.captured(2).toDouble() - (555 - cut.captured(1).toDouble())) <
                         0.11,
                     qPrintable(bamboo.what + (": " + cut.captured(0))));
        }
        // 23 sun: a bamboo 22 mm past its pitch length is cut within it; 14 mm past, it is short
        // of that cut by as much.
        gauge("23", 750);
        const QRegularExpressionMatch within = cutOf("23");
        QVERIFY2(within.hasMatch() && !within.captured(1).isEmpty() &&
                     within.captured(1).toDouble() <= 750,
                 qPrintable(within.captured(0)));
        gauge("23", 742);
        const QRegularExpressionMatch shortOne = cutOf("23");
        QVERIFY2(shortOne.hasMatch() && shortOne.captured(4) == "742.0",
                 qPrintable(shortOne.captured(0)));
        QVERIFY2(std::abs(742 + shortOne.captured(3).toDouble() - within.captured(1).toDouble()) <
                     0.15,
                 qPrintable(shortOne.captured(0) + " / " + within.captured(0)));
        // A bore read only to 530 mm: no cut past it.
        gauge("18", 530);
        const QRegularExpressionMatch ending = cutOf("18");
        QVERIFY2(ending.hasMatch() && ending.captured(4) == "530.0",
                 qPrintable(ending.captured(0)));
    }

    // Notes played by a flute whose utaguchi, holes and kan differ from the model's guesses,
    // calibrated from ro, tsu, re and chi in both registers, predict ri, which the model never
    // heard, within 3 c in otsu and 5 c in kan, given as a tuner's numbers and as recordings; the
    // tuning table gives the played notes beside the calibrated ones. Made by the model itself
    // with hidden values, the notes give those values back; made by an independent model (a lip
    // over the utaguchi, undercut holes, a pull growing with the note), they show that the
    // calibration reaches what the program's formulas leave out.
    void calibrationPredictsTheNoteLeftOut_data() {
        QTest::addColumn<bool>("independent");
        QTest::newRow("the model with hidden values") << false;
        QTest::newRow("an independent model") << true;
    }
    void calibrationPredictsTheNoteLeftOut() {
        QFETCH(bool, independent);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("holes.csv", DefaultPlaces({10, 10, 10, 10, 10}, 0));
        QByteArray played;
        QMap<QByteArray, double> ri;
        const std::array<double, 5> diameters{10, 10, 10, 10, 10};
        for (const QByteArrayList& row : independent
                                             ? PlayedByTheIndependentFlute(folder, diameters)
                                             : PlayedByTheHiddenFlute(folder, diameters)) {
            if (row[0] == "ri")
                ri[row[1]] = row[2].toDouble();
            else
                played += row.join(',') + '\n';
        }
        played.prepend("fingering,register,hz\n");
        folder.write("played.csv", played);
        // The same notes as recordings (a flute's harmonics, vibrato, breath, an attack) heard
        // by the program: `recorded` is the played-notes file that names them.
        QDir(folder.path(QString())).mkpath("takes");
        QByteArray recorded = "fingering,register,recording\n";
        for (const QByteArrayList& row : ParseCsv(played).mid(1)) {
            const QByteArray name = row[0] + '-' + row[1] + ".wav";
            const SynthesisedNote note{
                row[2].toDouble(), {1, 0.6, 0.3}, 8, 5.5, 0.02, 0.1, 0.1, 1.5, 0.1};
            QVERIFY(WriteSound(folder.stdPath("takes/" + name), Synthesise({note}, 44100), 44100, 1,
                               SF_FORMAT_WAV | SF_FORMAT_PCM_16));
            recorded += row[0] + ',' + row[1] + ",takes/" + name + '\n';
        }
        folder.write("recorded.csv", recorded);
        const CommandResult heard =
            RunIn(folder,
                  {"--length", "18", "--tuning", "--holes", folder.path("holes.csv"), "--played",
                   folder.path("recorded.csv")},
                  "heard");
        QVERIFY2(heard.status == 0, qPrintable(heard.err));
        for (const QByteArrayList& row : ParseCsv(folder.read("heard/18-tuning.csv")).mid(1))
            if (row[0] == "ri")
                QVERIFY2(std::abs(Cents(row[3].toDouble(), ri[row[1]])) < (row[1] == "1" ? 3 : 5),
                         row.join(',').constData());

        const QStringList calibrate{"--length",
                                    "18",
                                    "--tuning",
                                    "--holes",
                                    folder.path("holes.csv"),
                                    "--played",
                                    folder.path("played.csv")};
        const CommandResult calibrated = RunIn(folder, calibrate, "calibrated");
        QVERIFY2(calibrated.status == 0, qPrintable(calibrated.err));
        QVERIFY2(calibrated.out.contains("18 sun: calibrated from 8 notes"),
                 qPrintable(calibrated.out));
        const QList<QByteArrayList> fit = ParseCsv(folder.read("calibrated/18-calibration.csv"));
        QCOMPARE(fit[1].mid(0, 2), (QByteArrayList{"unknown", "utaguchi_k"}));
        if (!independent) {
            // The hidden flute's values, found; it has no mouth volume, which stays on its bound.
            const std::map<QByteArray, std::pair<double, double>> hidden{
                {"utaguchi_k", {3.3, 0.02}},
                {"open_hole_length_mm", {-1.5, 0.1}},
                {"closed_hole_length_mm", {-1.5, 0.1}},
                {"kan_pull_cents", {12, 0.5}}};
            std::size_t found = 0;
            for (const QByteArrayList& row : fit) {
                if (row[0] != "unknown")
                    continue;
                if (row[1] == "mouth_volume_mm3")
                    QCOMPARE(row.mid(7), (QByteArrayList{"0", "", "at bound"}));
                const auto value = hidden.find(row[1]);
                if (value == hidden.end())
                    continue;
                ++found;
                QVERIFY2(std::abs(row[7].toDouble() - value->second.first) < value->second.second,
                         row.join(',').constData());
            }
            QCOMPARE(found, hidden.size());
        }
        const QList<QByteArrayList> tuning = ParseCsv(folder.read("calibrated/18-tuning.csv"));
        QCOMPARE(tuning.front().mid(7),
                 (QByteArrayList{"played_hz", "played_cents", "leave_one_out_cents"}));
        for (const QByteArrayList& row : tuning.mid(1)) {
            if (row[0] == "ri") {
                const double off = Cents(row[3].toDouble(), ri[row[1]]);
                QVERIFY2(std::abs(off) < (row[1] == "1" ? 3 : 5), row.join(',').constData());
                QVERIFY(row[7].isEmpty());
            } else {
                QVERIFY2(std::abs(Cents(row[3].toDouble(), row[7].toDouble())) <
                             (independent ? 5 : 0.5),
                         row.join(',').constData());
            }
        }

        // Calibrated on a gauge of the same bore, the measured flute plays as the target does:
        // the holes' lengths found go with the holes to every flute of the run.
        folder.write("gauge.csv", NarrowedGauge(folder, 0));
        const CommandResult onGauge = RunIn(
            folder, QStringList(calibrate) << "--measured" << folder.path("gauge.csv"), "gauge");
        QVERIFY2(onGauge.status == 0, qPrintable(onGauge.err));
        for (const QByteArrayList& row : ParseCsv(folder.read("gauge/18-tuning.csv")).mid(1))
            QVERIFY2(std::abs(Cents(row[7].toDouble(), row[3].toDouble())) < 0.1,
                     row.join(',').constData());
    }

    // A flute that was played has its holes drilled: drilled at 8 mm and played, its design only
    // enlarges them, on the drill's steps, keeps the chimneys the bamboo has, and the flute that
    // played the notes plays its otsu within 8 c with the holes so drilled; moving drilled holes is
    // refused.
    void drilledHolesOnlyGrow() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const std::array<double, 5> drilled{8, 8, 8, 8, 8};
        folder.write("drilled.csv", DefaultPlaces(drilled, 0));
        QByteArray played = "fingering,register,hz\n";
        for (const QByteArrayList& row : PlayedByTheIndependentFlute(folder, drilled))
            if (row[0] != "ri")
                played += row.join(',') + '\n';
        folder.write("played.csv", played);
        const QStringList design{"--length",
                                 "18",
                                 "--design-holes",
                                 "--hole-mm",
                                 "6:16",
                                 "--kan-weight",
                                 "0",
                                 "--holes",
                                 folder.path("drilled.csv"),
                                 "--played",
                                 folder.path("played.csv")};
        const CommandResult designed = RunIn(folder, design, "design");
        QVERIFY2(designed.status == 0, qPrintable(designed.err));
        const QList<QByteArrayList> holes = ParseCsv(folder.read("design/18-holes.csv")).mid(1);
        const QList<QByteArrayList> given = ParseCsv(DefaultPlaces(drilled, 0)).mid(1);
        std::array<double, 5> diameters{};
        for (qsizetype i = 0; i < holes.size(); ++i) {
            diameters[std::size_t(i)] = holes[i][2].toDouble();
            QVERIFY2(diameters[std::size_t(i)] >= 8 &&
                         std::fmod(diameters[std::size_t(i)], 0.5) == 0,
                     holes[i].join(',').constData());
            QCOMPARE(holes[i][3], given[i][3]);
        }
        for (const QByteArrayList& row : PlayedByTheIndependentFlute(folder, diameters))
            if (row[1] == "1" && row[0] != "ro") {
                const int semitones = row[0] == "tsu"   ? 3
                                      : row[0] == "re"  ? 5
                                      : row[0] == "chi" ? 7
                                                        : 10;
                const double target = 440 * std::exp2((62 + semitones - 69) / 12.0);
                QVERIFY2(std::abs(Cents(row[2].toDouble(), target)) < 8, row.join(',').constData());
            }

        // Without --hole-mm, which --design places refuses for another reason.
        QStringList places = design;
        places.remove(places.indexOf("--hole-mm"), 2);
        const CommandResult moved = RunIn(folder,
                                          places << "--design"
                                                 << "places",
                                          "moved");
        QCOMPARE(moved.status, 1);
        QVERIFY2(moved.err.contains("played.csv: these notes were played on holes drilled "
                                    "already: only their diameters can grow"),
                 qPrintable(moved.err));
    }

    // Places and diameters designed together end at the design's own minimum: designed again
    // from its own holes file, no hole moves by more than 0.1 mm nor changes its drill, whether
    // no spacing rule binds (18 sun) or one does: a hole must stay clear of the back hole
    // (10 sun). (A hand's reach binding at 23 sun takes the same path; it is left out for the
    // time it takes under the sanitizers.)
    void aDesignIsItsOwnDesign_data() {
        QTest::addColumn<QString>("sun");
        QTest::newRow("18 sun") << "18";
        QTest::newRow("10 sun") << "10";
    }
    void aDesignIsItsOwnDesign() {
        QFETCH(QString, sun);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const QStringList design{"--length", sun, "--design-holes", "--design", "both"};
        const CommandResult first = RunIn(folder, design, "first");
        QVERIFY2(first.status == 0, qPrintable(first.err));
        const QString holes = folder.path("first/" + sun + "-holes.csv");
        const CommandResult again = RunIn(folder, design + QStringList{"--holes", holes}, "again");
        QVERIFY2(again.status == 0, qPrintable(again.err));
        const QList<QByteArrayList> before = ParseCsv(folder.read("first/" + sun + "-holes.csv"));
        const QList<QByteArrayList> after = ParseCsv(folder.read("again/" + sun + "-holes.csv"));
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 1; i < before.size(); ++i) {
            const QString what = before[i].join(',') + " → " + after[i].join(',');
            QVERIFY2(std::abs(after[i][1].toDouble() - before[i][1].toDouble()) <= 0.1,
                     qPrintable(what));
            QVERIFY2(after[i][2] == before[i][2], qPrintable(what));
        }
    }

    // Places and diameters designed together end where the same design left to run to its own
    // tolerances ends: the minimiser given 40,000 evaluations instead of 400 (11 s of CPU for all
    // 18 lengths, against 4 s), its holes and its worst otsu kept here as data. Every hole within
    // 0.05 mm, the same drills, the otsu within 0.1 c; at 19 sun a hand's reach held hole 3 at
    // 73.00 mm from hole 4, which the long run leaves behind.
    void aDesignIsTheLongSearchsAnswer_data() {
        QTest::addColumn<QString>("sun");
        QTest::addColumn<QList<double>>("placesMm");
        QTest::addColumn<QStringList>("drills");
        QTest::addColumn<double>("otsuCents");
        QTest::newRow("19 sun, no rule binding")
            << "19" << QList<double>{431.66, 381.50, 338.30, 265.91}
            << QStringList{"8.00", "8.50", "9.50", "9.50"} << 4.2;
        QTest::newRow("10 sun, clear of the back hole")
            << "10" << QList<double>{250.00, 220.25, 197.05, 154.18}
            << QStringList{"7.50", "7.00", "8.50", "8.50"} << 4.7;
    }
    void aDesignIsTheLongSearchsAnswer() {
        QFETCH(QString, sun);
        QFETCH(QList<double>, placesMm);
        QFETCH(QStringList, drills);
        QFETCH(double, otsuCents);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult design =
            RunIn(folder, {"--length", sun, "--design-holes", "--design", "both"}, "out");
        QVERIFY2(design.status == 0, qPrintable(design.err));
        const QList<QByteArrayList> holes = ParseCsv(folder.read("out/" + sun + "-holes.csv"));
        QCOMPARE(holes.size(), 6);
        for (qsizetype i = 0; i < placesMm.size(); ++i) {
            const QString what = holes[i + 1].join(',');
            QVERIFY2(std::abs(holes[i + 1][1].toDouble() - placesMm[i]) <= 0.05 + 1e-9,
                     qPrintable(what));
            QCOMPARE(QString::fromLatin1(holes[i + 1][2]), drills[i]);
        }
        const QRegularExpressionMatch otsu =
            QRegularExpression(QStringLiteral("otsu within ([0-9.]+) c")).match(design.out);
        QVERIFY2(otsu.hasMatch(), qPrintable(design.out));
        QVERIFY2(std::abs(otsu.captured(1).toDouble() - otsuCents) <= 0.1 + 1e-9,
                 qPrintable(design.out));
    }

    // A design is drilled with the drills the maker has: each hole within its bounds (--hole-mm,
    // the bore, never below a hole drilled already, which may also stay as it is), refused
    // naming the hole when no drill fits it; one drill alone is a set of drills. A bound the
    // design reached is named with the drill the hole is made with, where that is another size.
    void drillsInTheHand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("drilledMm"); // the holes drilled and played at; 0 for none
        QTest::addColumn<QString>("refused");
        QTest::addColumn<double>("onlyMm"); // the one size every hole must have; 0 for any
        QTest::newRow("drills wider than the bore")
            << QStringList{"--drill-step", "20,21"} << 0.0
            << "no drill fits hole 1: it must lie from ⌀6.00 to ⌀13.00 mm, and the drills are "
               "20.00, 21.00 mm"
            << 0.0;
        QTest::newRow("drills past --hole-mm")
            << QStringList{"--hole-mm", "6:12", "--drill-step", "13,14"} << 0.0
            << "no drill fits hole 1: it must lie from ⌀6.00 to ⌀12.00 mm" << 0.0;
        QTest::newRow("a single drill") << QStringList{"--drill-step", "10"} << 0.0 << "" << 10.0;
        QTest::newRow("a bound reached between two drills")
            << QStringList{"--drill-step", "12.7,13.5"} << 0.0 << "" << 12.7;
        QTest::newRow("drilled off the drill's grid")
            << QStringList{"--hole-mm", "6:16"} << 8.2 << "" << 0.0;
        QTest::newRow("drilled wider than the best design")
            << QStringList{"--hole-mm", "6:16"} << 13.0 << "" << 0.0;
    }
    void drillsInTheHand() {
        QFETCH(QStringList, arguments);
        QFETCH(double, drilledMm);
        QFETCH(QString, refused);
        QFETCH(double, onlyMm);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        QStringList run{"--length", "18", "--design-holes"};
        if (drilledMm > 0) {
            std::array<double, 5> drilled{};
            drilled.fill(drilledMm);
            folder.write("drilled.csv", DefaultPlaces(drilled, 0));
            QByteArray played = "fingering,register,hz\n";
            for (const QByteArrayList& row : PlayedByTheIndependentFlute(folder, drilled))
                if (row[1] == "1")
                    played += row.join(',') + '\n';
            folder.write("played.csv", played);
            run << "--holes" << folder.path("drilled.csv") << "--played"
                << folder.path("played.csv");
        }
        const CommandResult designed = RunIn(folder, run + arguments, "design");
        if (!refused.isEmpty()) {
            QCOMPARE(designed.status, 1);
            QVERIFY2(designed.err.contains(refused), qPrintable(designed.err));
            QVERIFY(!QFileInfo::exists(folder.path("design/18-holes.csv")));
            return;
        }
        QVERIFY2(designed.status == 0, qPrintable(designed.err));
        QMap<QString, QString> made;
        for (const QByteArrayList& hole : ParseCsv(folder.read("design/18-holes.csv")).mid(1)) {
            made[hole[0]] = hole[2];
            if (hole[0] == "5")
                continue; // no fingering opens it
            const double mm = hole[2].toDouble();
            const bool onADrill = onlyMm > 0 ? mm == onlyMm : std::fmod(mm, 0.5) == 0;
            QVERIFY2(mm >= drilledMm && (onADrill || mm == drilledMm),
                     qPrintable(hole.join(',') + " / " + designed.out));
        }
        static const QRegularExpression bound(
            "hole (\\d+) at its (?:largest|smallest), ⌀([\\d.]+) mm(, drilled at ⌀([\\d.]+) mm)?");
        for (auto limit = bound.globalMatch(designed.out); limit.hasNext();) {
            const QRegularExpressionMatch clause = limit.next();
            const QString drilled = made.value(clause.captured(1));
            QVERIFY2(clause.captured(2) == drilled ? clause.captured(3).isEmpty()
                                                   : clause.captured(4) == drilled,
                     qPrintable(clause.captured(0) + " / " + drilled));
        }
    }

    // Played notes that cannot calibrate the model are refused with the file, the line and
    // what to add or mend; nothing is written.
    void playedNotesRefused_data() {
        QTest::addColumn<QByteArray>("played");
        QTest::addColumn<QString>("message");
        const QByteArray header = "fingering,register,hz\n";
        const QByteArray enough = "ro,1,292\ntsu,1,339\nre,1,382\n";
        QTest::newRow("no otsu note") << header + "ro,2,595\ntsu,2,680\n"
                                      << "cannot calibrate the model: add an otsu note";
        // Saved by a spreadsheet set to another list separator.
        QTest::newRow("semicolons") << QByteArray("fingering;register;hz\nro;1;292\n")
                                    << "line 1: its fields are separated by semicolons, not commas";
        QTest::newRow("tabs") << QByteArray("fingering\tregister\thz\nro\t1\t292\n")
                              << "line 1: its fields are separated by tabs, not commas";
        QTest::newRow("one note") << header + "ro,1,292\n"
                                  << "add one note more: the utaguchi's k and its uncertainty";
        QTest::newRow("one otsu, one kan")
            << header + "ro,1,292\nro,2,595\n"
            << "add one note more: the utaguchi's k, the pull on kan and their uncertainty";
        QTest::newRow("otsu read an octave up")
            << header + "ro,1,584\ntsu,1,339\nre,1,382\nchi,1,431\n"
            << "line 2: 584.00 Hz is where ro sounds in kan, not in otsu: register 2?\n";
        QTest::newRow("registers swapped") << header + "ro,1,292\ntsu,1,680\nre,1,382\ntsu,2,339\n"
                                           << "line 3: tsu's registers are swapped";
        QTest::newRow("otsu flat, kan sharp")
            << header + "ro,1,270.85\ntsu,1,314.75\nre,1,354.81\nchi,1,400.61\nro,2,644.64\n"
                        "tsu,2,747.61\n"
            << "would take the pull on kan past 100, its bound; the notes that pull it there: "
               "tsu kan (line 7), ro kan (line 6)";
        QTest::newRow("far from the calibrated model")
            << header + enough + "chi,1,520\n"
            << "line 5: 520.00 Hz lies 215 c from where chi sounds in otsu in the calibrated model";
        QTest::newRow("unknown fingering") << header + enough + "hi,2,900\n"
                                           << "line 5: hi is none of the fingerings in use";
        QTest::newRow("kan far below ro's") << header + enough + "ro,2,480\n"
                                            << "the pull on kan past -100, its bound; the notes "
                                               "that pull it there: ro kan (line 5)";
        QTest::newRow("twice") << header + enough + "ro,1,293\n"
                               << "line 5: ro in register 1 is given twice";
        QTest::newRow("register 3") << header + "ro,3,292\n"
                                    << "line 2:";
        QTest::newRow("a recording of two notes")
            << QByteArray("fingering,register,recording\nro,1,two.wav\n")
            << "line 2: two.wav: two notes: 293.";
    }
    void playedNotesRefused() {
        QFETCH(QByteArray, played);
        QFETCH(QString, message);
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("played.csv", played);
        QVERIFY(WriteSound(folder.stdPath("two.wav"),
                           Synthesise({{293.66, {1}, 0, 5, 0, 0.05, 0.05, 1, 0},
                                       {329.63, {1}, 0, 5, 0, 0.05, 0.05, 1, 0}},
                                      44100),
                           44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        const CommandResult result = RunIn(
            folder, {"--length", "18", "--tuning", "--played", folder.path("played.csv")}, "out");
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains("played.csv: ") && result.err.contains(message),
                 qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(folder.path("out")));
    }

    // Holes the maker locks stay as given, and the design is of the others.
    void lockedHolesStay() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        const CommandResult given =
            RunIn(folder, {"--length", "18", "--design-holes", "--hole-mm", "10:10"}, "given");
        QVERIFY2(given.status == 0, qPrintable(given.err));
        const CommandResult locked =
            RunIn(folder, {"--length", "18", "--design-holes", "--lock-holes", "1,3"}, "locked");
        QVERIFY2(locked.status == 0, qPrintable(locked.err));
        QVERIFY2(locked.out.contains("18 sun: holes 2, 4 ⌀") &&
                     locked.out.contains("holes 1, 3 kept as they are"),
                 qPrintable(locked.out));
        const QList<QByteArrayList> before = ParseCsv(folder.read("given/18-holes.csv"));
        const QList<QByteArrayList> after = ParseCsv(folder.read("locked/18-holes.csv"));
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after[1], before[1]);
        QCOMPARE(after[3], before[3]);
        QVERIFY(after[2][2] != "10.00" || after[4][2] != "10.00");
    }

    // With a gauge file --outer-mm is the measured bamboo's: a 6 mm tube plays inside its own
    // 7 mm, far narrower than the 18-sun target's bore, and is refused inside 5 mm.
    void aMeasuredTubeHasItsOwnOutside() {
        TempFolder folder;
        ReadOrCreateProfile(folder.stdPath("18sun.txt"));
        folder.write("tube.csv", "position_mm,diameter_mm\n0,6.0\n545,6.0\n");
        folder.write("holes.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,430,2,1.5\n"
                                  "2,375,2,1.5\n3,325,2,1.5\n4,265,2,1.5\n5,232,2,1.5\n");
        const QStringList tube{"--length",
                               "18",
                               "--tuning",
                               "--measured",
                               folder.path("tube.csv"),
                               "--holes",
                               folder.path("holes.csv"),
                               "--outer-mm"};
        const CommandResult played = RunIn(folder, QStringList(tube) << "7", "seven");
        QVERIFY2(played.status == 0, qPrintable(played.err));
        QVERIFY(!ParseCsv(folder.read("seven/18-tuning.csv"))[1][7].isEmpty());
        const CommandResult refused = RunIn(folder, QStringList(tube) << "5", "five");
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("tube.csv: line 2: a bore of 6.00 mm is as wide as the "
                                      "bamboo, whose outer diameter is 5.00 mm"),
                 qPrintable(refused.err));
    }

    // Options the design and the plan refuse, with the reason.
    void refusedOptions_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        QTest::newRow("ream plan without a gauge file")
            << QStringList{"--ream-plan"} << "--ream-plan needs the --measured bore" << 2;
        QTest::newRow("hole-mm reversed")
            << QStringList{"--design-holes", "--hole-mm", "13:6"} << "--hole-mm" << 2;
        QTest::newRow("hole-mm out of range")
            << QStringList{"--design-holes", "--hole-mm", "0.5:13"} << "--hole-mm" << 2;
        QTest::newRow("unknown design")
            << QStringList{"--design-holes", "--design", "sizes"} << "--design" << 2;
        QTest::newRow("kan weight negative")
            << QStringList{"--design-holes", "--kan-weight", "-1"} << "--kan-weight" << 2;
        QTest::newRow("max ream nan")
            << QStringList{"--ream-plan", "--measured", "gauge.csv", "--max-ream", "nan"}
            << "--max-ream" << 2;
        QTest::newRow("played notes empty") << QStringList{"--tuning", "--played", ""}
                                            << "--played needs a value, not an empty one" << 2;
        QTest::newRow("k given beside the notes that find it")
            << QStringList{"--tuning", "--played", "played.csv", "--utaguchi", "3"}
            << "--utaguchi does not go with --played: the played notes find the utaguchi's k" << 2;
        QTest::newRow("a mouth below a hole")
            << QStringList{"--tuning", "--holes", "far.csv", "--mouth-mm", "150"}
            << "tolvane-chart: the mouth, 150.00 mm below the top end, lies below hole 4 at "
               "110.00 mm: every hole must lie below the mouth"
            << 1;
        QTest::newRow("hole sizes with places kept")
            << QStringList{"--design-holes", "--design", "places", "--hole-mm", "6:13"}
            << "--hole-mm goes with --design diameters or both" << 2;
        QTest::newRow("a lock of a hole the flute lacks")
            << QStringList{"--design-holes", "--lock-holes", "7"}
            << "--lock-holes names hole 7, which the 18-sun flute does not have" << 1;
        QTest::newRow("locks empty") << QStringList{"--design-holes", "--lock-holes", ""}
                                     << "--lock-holes needs a value, not an empty one" << 2;
        QTest::newRow("fill without a plan")
            << QStringList{"--allow-fill"} << "--allow-fill goes with --ream-plan" << 2;
        QTest::newRow("holes as wide as the bore")
            << QStringList{"--design-holes", "--hole-mm", "16:40"}
            << "tolvane-chart: hole 1 cannot be 16.00 mm wide: the bore is 14.70 mm where it "
               "may stand"
            << 1;
        // Decisions that are no success are refused and write nothing.
        QTest::newRow("holes beyond a hand's reach")
            << QStringList{"--design-holes", "--design", "places", "--holes", "far.csv"}
            << "18 sun: holes 3 and 4 cannot come within a hand's reach: they end 83.64 mm "
               "apart, at most 73.00 mm"
            << 1;
        QTest::newRow("worse than the holes as given")
            << QStringList{"--design-holes", "--hole-mm", "1:1.5"}
            << "18 sun: the design plays further from its notes than the holes as given (rms "
               "580.0 c against 36.1 c)"
            << 1;
        QTest::newRow("nothing to design")
            << QStringList{"--design-holes", "--fingerings", "ro.csv"}
            << "ro.csv: nothing to design: no fingering in use opens a hole of the 18-sun flute"
            << 1;
        QTest::newRow("nothing to design, no holes")
            << QStringList{"--design-holes", "--fingerings", "ro.csv", "--holes", "none.csv"}
            << "ro.csv: nothing to design: no fingering in use opens a hole of the 18-sun flute"
            << 1;
        QTest::newRow("a measured bore as wide as the bamboo")
            << QStringList{"--ream-plan", "--measured", "wide.csv"}
            << "wide.csv: line 3: a bore of 40.00 mm is as wide as the bamboo, whose outer "
               "diameter is 34.00 mm"
            << 1;
    }
    void refusedOptions() {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        QFETCH(int, status);
        TempFolder folder;
        // Front holes 120 mm apart, farther than a hand reaches, and only ro to play.
        folder.write("far.csv", "hole,position_mm,diameter_mm,chimney_mm\n1,470,10,9.65\n"
                                "2,350,10,9.19\n3,230,10,8.74\n4,110,10,8.28\n5,200,10,8\n");
        folder.write("ro.csv", "name,open_holes,semitones\nro,,0\n");
        folder.write("none.csv", "hole,position_mm,diameter_mm,chimney_mm\n");
        folder.write("wide.csv", "position_mm diameter_mm\n0 20.5\n100 40\n545 18\n");
        const CommandResult result =
            RunIn(folder, QStringList{"--length", "18"} << PathsInFolder(options, folder), "out");
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(folder.path("out")));
    }
};

TOLVANE_GUI_TEST_MAIN(DesignTest)
#include "tst_design.moc"
