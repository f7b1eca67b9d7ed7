#include "chart/PageCaptions.h"

#include "acoustics/NoteTargets.h"
#include "base/FigureText.h"
#include "chart/SunItems.h"
#include "chart/TwoDecimals.h"
#include "curve/BoreScale.h"

#include <atomic>
#include <cmath>

namespace tolvane {

QString Figure(double value, int decimals) {
    return QString::fromStdString(FigureText(value, decimals));
}

QString CaptionLine(const QStringList& parts) {
    return parts.join(QStringLiteral("   ·   "));
}

QString PageTitle(int sun, const QString& what) {
    // The pipe's note, its length in sun and as makers call it.
    return Pages::tr("Tolvane  %1  %2 sun (%3)  %4")
        .arg(NoteText(NoteOf(sun, 0)))
        .arg(sun)
        .arg(NominalLength(sun), what);
}

QString NominalLength(int sun) {
    // One shaku is ten sun, one sun 1000/33 mm.
    const long suns = std::lround(PitchLengthMm(sun) * 33 / 1000);
    return Pages::tr("%1.%2 shaku", "a flute by its length").arg(suns / 10).arg(suns % 10);
}

QString LengthChoiceText(int sun) {
    return Pages::tr("%1 sun · %2 · %3", "a length offered: sun, note, shaku")
        .arg(sun)
        .arg(NoteText(NoteOf(sun, 0)), NominalLength(sun));
}

QString CoefficientCaption(std::int32_t coefficient) {
    return Pages::tr("coefficient %1").arg(coefficient);
}

QString ProfileCaption(const QString& profileName) {
    return Pages::tr("profile %1").arg(profileName);
}

QString LengthOrigin(bool pitchLength) {
    return pitchLength ? Pages::tr("pitch length") : Pages::tr("measured");
}

QString FluteLengthText(double lengthMm) {
    // One shaku is ten sun, one sun 1000/33 mm, one bu a tenth of a sun.
    const long bu = std::lround(lengthMm * 33 / 100);
    //: The length in mm, and the same in shaku, sun and bu where the language counts so;
    //: in English only the mm.
    return Pages::tr("%1 mm", "with shaku and sun")
        .replace(QStringLiteral("%1"), TwoDecimals(lengthMm))
        .replace(QStringLiteral("%2"), QString::number(bu / 100))
        .replace(QStringLiteral("%3"), QString::number(bu / 10 % 10))
        .replace(QStringLiteral("%4"), QString::number(bu % 10));
}

QString PageOfPages(int page, int pages) {
    return QStringLiteral("%1 / %2").arg(page + 1).arg(pages);
}

QString FingeringLabel(const std::string& name) {
    return QCoreApplication::translate("Fingerings", name.c_str());
}

QString RegisterName(int registerNumber) {
    return registerNumber == 1 ? Pages::tr("otsu") : Pages::tr("kan");
}

namespace {

std::atomic<NoteNaming> naming{NoteNaming::Scientific};

} // namespace

void UseNoteNaming(NoteNaming chosen) {
    naming = chosen;
}

NoteNaming NoteNamingInUse() {
    return naming;
}

std::optional<NoteNaming> NoteNamingNamed(const std::string& name) {
    if (name == "scientific")
        return NoteNaming::Scientific;
    if (name == "german")
        return NoteNaming::German;
    return std::nullopt;
}

std::string NoteNamingName(NoteNaming chosen) {
    return chosen == NoteNaming::German ? "german" : "scientific";
}

QString NoteText(int note) {
    if (naming == NoteNaming::Scientific)
        return QString::fromStdString(NoteLabel(note));
    static const char* const names[] = {"C",   "Des", "D",  "Es", "E", "F",
                                        "Ges", "G",   "As", "A",  "B", "H"};
    const int octave = (note >= 0 ? note : note - 11) / 12;
    return QString::fromLatin1(names[note - 12 * octave]) + QString::number(octave - 1);
}

QString MarkLabel(const BoreMark& mark) {
    if (mark.hole == 0)
        return QString::fromStdString(mark.label);
    return (mark.backHole ? Pages::tr("hole %1 (back), %2 mm") : Pages::tr("hole %1, %2 mm"))
        .arg(mark.hole)
        .arg(TwoDecimals(mark.holeDiameterMm));
}

QString MarkLabels(const std::vector<BoreMark>& marks) {
    QStringList labels;
    for (const BoreMark& mark : marks)
        labels << MarkLabel(mark);
    return labels.join(QStringLiteral(", "));
}

} // namespace tolvane
