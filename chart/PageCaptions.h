#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "profile/BoreMarks.h"

#include <cstdint>
#include <optional>
#include <string>

// The captions the printed pages share: the family chart, the bench sheet, the template and the
// tuning's pages.
namespace tolvane {

// The pages' words, in the language in use (export/Language installs it).
class Pages {
    Q_DECLARE_TR_FUNCTIONS(Pages)
};

// The parts of a caption line, with "   ·   " between them.
QString CaptionLine(const QStringList& parts);
// A figure as people read it (FigureText): "25.0", "0.00001".
QString Figure(double value, int decimals);

// "Tolvane  23(A) = A3  23 sun  bench sheet": a page's title, the length and what the page is.
QString PageTitle(int sun, const QString& what);
// "coefficient 25".
QString CoefficientCaption(std::int32_t coefficient);
// "profile 18sun.txt".
QString ProfileCaption(const QString& profileName);
// "pitch length" or "measured": where a flute's length comes from.
QString LengthOrigin(bool pitchLength);
// "728.09 mm", with the length in shaku and sun beside it where the pages are Japanese
// ("728.09 mm（2尺4寸0分）").
QString FluteLengthText(double lengthMm);
// "2 / 3": page `page` (from 0) of `pages`.
QString PageOfPages(int page, int pages);
// A fingering's name as the pages give it: the default fingerings' in the maker's words
// (ロ, ツ, レ, チ, リ in Japanese), a fingerings file's own as written.
QString FingeringLabel(const std::string& name);
// "otsu" or "kan" (乙, 甲).
QString RegisterName(int registerNumber);
// How the pages and the window name notes: in scientific pitch, the default (B♭3 and B3), or
// German (B3 for B♭3, H3 for B3), as makers of that tradition write them. The data files keep
// scientific pitch always. Set before pages are made; read from any thread.
enum class NoteNaming { Scientific, German };
void UseNoteNaming(NoteNaming naming);
NoteNaming NoteNamingInUse();
// "scientific" or "german"; none for anything else.
std::optional<NoteNaming> NoteNamingNamed(const std::string& name);
std::string NoteNamingName(NoteNaming naming);

// "B♭3": a target note, named as in use.
QString NoteText(int note);
// The flute of `sun` by the length makers call it, from its pitch length to the nearest sun:
// "2.4 shaku" ("2尺4寸管") for the A flute of 23 sun.
QString NominalLength(int sun);
// "23 sun · A3 · 2.4 shaku": a length as the window offers it.
QString LengthChoiceText(int sun);
// A mark's label as the pages give it: a marks file's as written, a tone hole's in the pages'
// words ("hole 5 (back), 10.00 mm"); several joined by ", ".
QString MarkLabel(const BoreMark& mark);
QString MarkLabels(const std::vector<BoreMark>& marks);

} // namespace tolvane
