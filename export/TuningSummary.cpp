#include "export/TuningSummary.h"

#include "acoustics/NoteTargets.h"
#include "base/FigureText.h"
#include "chart/DesignPlot.h"
#include "chart/PageCaptions.h"
#include "export/Language.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

QString Cents(std::optional<double> cents) {
    if (!cents)
        return Lines::tr("none");
    const long rounded = std::lround(*cents);
    return QStringLiteral("%1%2 c").arg(rounded >= 0 ? "+" : "").arg(rounded);
}

QString NoteOf(const TuningRow& row) {
    return row.registerNumber == 2 ? Lines::tr("kan %1").arg(FingeringLabel(row.fingering->name))
                                   : FingeringLabel(row.fingering->name);
}

} // namespace

QString TuningLine(const LengthSource& source) {
    const std::vector<TuningRow>& rows = source.Tuning();
    // The flute as it is when its bore was measured: the line tells what the bamboo plays.
    const bool measured = source.MeasuredFlute().has_value();
    const auto cents = [&](const TuningRow& row) {
        return measured ? row.MeasuredCents() : row.Cents();
    };
    const TuningRow* widest = nullptr;
    for (const TuningRow& row : rows)
        if (cents(row) && (!widest || std::abs(*cents(row)) > std::abs(*cents(*widest))))
            widest = &row;
    const Playing playing = source.acoustics->Played();
    const QString calibrated =
        playing.Calibrated() ? ClauseBreak() + CalibrationCaption(playing) : QString();
    const QString line =
        measured ? Lines::tr("%1 sun (%2 mm, %3 °C), the measured bore: %4 %5 %6, kan %4 %7, "
                             "octave %8; widest: %9")
                 : Lines::tr("%1 sun (%2 mm, %3 °C): %4 %5 %6, kan %4 %7, octave %8; widest: %9");
    return line.arg(source.sun)
               .arg(source.lengthMm, 0, 'f', 2)
               .arg(QString::fromStdString(FigureText(source.acoustics->air.celsius, 1)))
               .arg(FingeringLabel(rows[0].fingering->name), NoteText(rows[0].note),
                    Cents(cents(rows[0])), Cents(cents(rows[1])),
                    Cents(measured ? MeasuredOctaveBalance(rows[0], rows[1])
                                   : OctaveBalance(rows[0], rows[1])),
                    widest ? NoteOf(*widest) + QLatin1Char(' ') + Cents(cents(*widest))
                           : Lines::tr("none")) +
           calibrated;
}

namespace {

QString HoleNumbers(const std::vector<int>& holes) {
    bool runs = holes.size() > 2;
    for (std::size_t i = 1; i < holes.size(); ++i)
        runs = runs && holes[i] == holes[i - 1] + 1;
    if (runs)
        return QStringLiteral("%1–%2").arg(holes.front()).arg(holes.back());
    QStringList numbers;
    for (const int hole : holes)
        numbers << QString::number(hole);
    return numbers.join(ListBreak());
}

// The row of `rows` of `registerNumber` furthest from its target, among the fingerings that open
// a hole; none when no such note is played.
const TuningRow* Furthest(const std::vector<TuningRow>& rows, int registerNumber) {
    const TuningRow* furthest = nullptr;
    for (const TuningRow& row : rows)
        if (row.registerNumber == registerNumber && !row.fingering->openHoles.empty() &&
            row.Cents() && (!furthest || std::abs(*row.Cents()) > std::abs(*furthest->Cents())))
            furthest = &row;
    return furthest;
}

QString Within(const TuningRow* furthest) {
    return furthest ? QString::number(std::abs(*furthest->Cents()), 'f', 1) : Lines::tr("none");
}

// What a decision's cents are counted from, for its line.
QString BasisText(const LengthSource& source) {
    const Playing playing = source.acoustics->Played();
    switch (source.Goals().basis) {
    case NoteGoals::Basis::Bore:
        return Lines::tr("cents from what the target bore plays (no played notes: the model's "
                         "error cancels)");
    case NoteGoals::Basis::Calibrated:
        return Lines::tr("cents from the scale, %1").arg(CalibrationCaption(playing));
    case NoteGoals::Basis::Scale:
        break;
    }
    return Lines::tr("cents from the scale by the model alone (no played notes)");
}

} // namespace

QString DesignLine(const LengthSource& source) {
    const HoleDesign& design = source.Design();
    const AcousticSetup& setup = *source.acoustics;
    const HoleDesignMode mode = setup.design->mode;
    QStringList diameters;
    QStringList places;
    for (const ToneHole& hole : design.holes) {
        if (std::find(design.designed.begin(), design.designed.end(), hole.number) ==
            design.designed.end())
            continue;
        diameters << QStringLiteral("⌀%1").arg(hole.diameterMm, 0, 'f', 2);
        places << QString::number(hole.positionMm, 'f', 1);
    }
    // The places always from the top end, as the holes file gives them.
    const QString numbers = HoleNumbers(design.designed);
    const QString holes =
        mode == HoleDesignMode::Diameters
            ? Lines::tr("holes %1 %2 mm").arg(numbers, diameters.join(QLatin1Char(' ')))
        : mode == HoleDesignMode::Places
            ? Lines::tr("holes %1 at %2 mm from the top end").arg(numbers, places.join(ListBreak()))
            : Lines::tr("holes %1 %2 mm at %3 mm from the top end")
                  .arg(numbers, diameters.join(ListBreak()), places.join(ListBreak()));
    const std::vector<TuningRow> rows =
        AgainstGoals(TuneFlute(design.after, nullptr, setup.fingerings, setup.Played(), source.sun),
                     source.Goals());
    const TuningRow* otsu = Furthest(rows, 1);
    const TuningRow* kan = Furthest(rows, 2);
    QString line =
        Lines::tr("%1 sun: %2; otsu within %3 c, kan within %4 c%5")
            .arg(source.sun)
            .arg(holes, Within(otsu), Within(kan),
                 kan ? Aside(NoteOf(*kan) + QLatin1Char(' ') + Cents(kan->Cents())) : QString());
    if (!design.kept.empty())
        line +=
            ClauseBreak() + (design.kept.size() == 1
                                 ? Lines::tr("hole %1 kept as given (no fingering opens it)")
                                 : Lines::tr("holes %1 kept as given (no fingering opens them)"))
                                .arg(HoleNumbers(design.kept));
    if (!design.locked.empty())
        line += ClauseBreak() + (design.locked.size() == 1 ? Lines::tr("hole %1 kept as it is")
                                                           : Lines::tr("holes %1 kept as they are"))
                                    .arg(HoleNumbers(design.locked));
    for (const LimitReached& limit : design.limits)
        line += ClauseBreak() + LimitText(limit);
    if (!design.settled)
        line += ClauseBreak() + Lines::tr("the minimiser stopped after %1 evaluations before it "
                                          "settled: design again from these holes")
                                    .arg(design.evaluations);
    return line + ClauseBreak() + BasisText(source);
}

QString ReamLine(const LengthSource& source) {
    const ReamPlan& plan = source.Ream();
    const AcousticSetup& setup = *source.acoustics;
    const std::vector<TuningRow> rows = AgainstGoals(
        TuneFlute(plan.after, &plan.before, setup.fingerings, setup.Played(), source.sun),
        source.Goals());
    // The measured note furthest from its target, and ro, before and after.
    const TuningRow* furthest = nullptr;
    for (const TuningRow& row : rows)
        if (row.MeasuredCents() &&
            (!furthest || std::abs(*row.MeasuredCents()) > std::abs(*furthest->MeasuredCents())))
            furthest = &row;
    const auto change = [&](const TuningRow& row) {
        return Lines::tr("%1 %2 → %3")
            .arg(NoteOf(row), Cents(row.MeasuredCents()), Cents(row.Cents()));
    };
    double most = 0;
    for (const ReamBand& band : plan.bands)
        most = std::max(most, std::abs(band.changeMm));
    QString line = plan.bands.empty() ? Lines::tr("%1 sun: nothing to ream").arg(source.sun)
                                      : Lines::tr("%1 sun: ream %2 bands, at most %3 mm")
                                            .arg(source.sun)
                                            .arg(plan.bands.size())
                                            .arg(most, 0, 'f', 2);
    if (furthest)
        line += ClauseBreak() + change(*furthest);
    if (&rows[0] != furthest && rows[0].MeasuredCents())
        line += ListBreak() + change(rows[0]);
    return line + ClauseBreak() + BasisText(source);
}

QString BambooCutLine(int sun, const BambooCut& cut, double bambooMm, double a4) {
    if (cut.tooShortByMm > 0)
        return Lines::tr("%1 sun: the bamboo is too short for %2 at %3 Hz by about %4 mm: ro plays "
                         "%5 at its full %6 mm")
            .arg(sun)
            .arg(NoteText(NoteOf(sun, 0)))
            .arg(a4)
            .arg(cut.tooShortByMm, 0, 'f', 1)
            .arg(Cents(cut.sharpCents))
            .arg(bambooMm, 0, 'f', 1);
    return Lines::tr("%1 sun: cut the bamboo to %2 mm (%3 mm off its bottom end) for %4 at %5 Hz")
        .arg(sun)
        .arg(cut.lengthMm, 0, 'f', 1)
        .arg(bambooMm - cut.lengthMm, 0, 'f', 1)
        .arg(NoteText(NoteOf(sun, 0)))
        .arg(a4);
}

QString TunedLengthLine(int sun, double lengthMm, double a4) {
    return Lines::tr("%1 sun: cut to %2 mm for %3 at %4 Hz")
        .arg(sun)
        .arg(lengthMm, 0, 'f', 1)
        .arg(NoteText(NoteOf(sun, 0)))
        .arg(a4);
}

} // namespace tolvane
