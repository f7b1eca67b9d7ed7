#include "profile/FileKinds.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "profile/DecimalNumber.h"
#include "profile/MeasuredBore.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tolvane {
namespace {

// The words of a line, split at commas, semicolons, tabs and spaces.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ',' || c == ';' || c == '\t' || c == ' ') {
            if (!word.empty())
                words.push_back(HeaderName(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(HeaderName(word));
    return words;
}

bool Names(const std::vector<std::string>& words, const std::set<std::string>& names) {
    return std::set<std::string>(words.begin(), words.end()) == names;
}

bool GaugeHeader(const std::vector<std::string>& words) {
    static const std::set<std::string> positions{"position", "position_units", "position_mm"};
    static const std::set<std::string> diameters{"diameter", "diameter_mm", "d"};
    return words.size() == 2 && ((positions.count(words[0]) && diameters.count(words[1])) ||
                                 (diameters.count(words[0]) && positions.count(words[1])));
}

// What one row without a header holds.
enum class Row { OneNumber, TwoNumbers, NumberAndLabel, Other };

Row RowOf(const std::vector<std::string>& words) {
    if (words.empty() || !IsDecimalNumber(words.front()))
        return Row::Other;
    if (words.size() == 1)
        return Row::OneNumber;
    if (words.size() == 2 && IsDecimalNumber(words[1]))
        return Row::TwoNumbers;
    return Row::NumberAndLabel;
}

} // namespace

FileKindFound KindOfText(std::string_view text) {
    std::vector<TextLine> lines;
    try {
        lines = LinesOfText(text);
    } catch (const AppError& error) {
        return {FileKind::Unknown, error.text()};
    }
    bool first = true;
    bool labels = false;
    std::set<Row> rows;
    for (const TextLine& line : lines) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        const std::vector<std::string> words = WordsOf(row);
        if (first) {
            first = false;
            if (Names(words, {"hole", "position_mm", "diameter_mm", "chimney_mm"}))
                return {FileKind::Holes, {}};
            if (Names(words, {"name", "open_holes", "semitones"}))
                return {FileKind::Fingerings, {}};
            if (Names(words, {"position_mm", "label"}))
                return {FileKind::Marks, {}};
            for (const char* heard : {"hz", "recording"})
                for (const bool celsius : {false, true})
                    if (Names(words, celsius
                                         ? std::set<std::string>{"fingering", "register", heard,
                                                                 "temperature_c"}
                                         : std::set<std::string>{"fingering", "register", heard}))
                        return {FileKind::Played, {}};
            if (GaugeHeader(words) || IsBenchSheetHeader(row))
                return {FileKind::Gauge, {}};
            if (!words.empty() && !IsDecimalNumber(words.front()))
                return {FileKind::Unknown,
                        Text("its first line, \"%1\", is the header of no file Tolvane reads",
                             ShownValue(row, 40))};
        }
        const Row kind = RowOf(words);
        if (kind == Row::Other)
            return {FileKind::Unknown, Text("line %1, \"%2\", is a row of no file Tolvane reads",
                                            line.number, ShownValue(row, 40))};
        labels = labels || (kind == Row::NumberAndLabel);
        rows.insert(kind);
    }
    if (rows.empty())
        return {FileKind::Unknown, Text("it holds no rows")};
    if (rows == std::set<Row>{Row::OneNumber})
        return {FileKind::Profile, {}};
    if (rows == std::set<Row>{Row::TwoNumbers})
        return {FileKind::Gauge, {}};
    if (labels && !rows.count(Row::OneNumber))
        return {FileKind::Marks, {}};
    return {FileKind::Unknown,
            Text("its rows mix single numbers with pairs or labels, as no file Tolvane reads "
                 "does")};
}

FileKindFound KindOfFile(const std::string& path) {
    const std::string text = ReadTextFile(path, 1024 * 1024, Text("a maker's file"));
    return KindOfText(text);
}

} // namespace tolvane
