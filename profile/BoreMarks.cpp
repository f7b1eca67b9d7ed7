#include "profile/BoreMarks.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "profile/DecimalNumber.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <cctype>

namespace tolvane {
namespace {

constexpr std::size_t kMaxMarksBytes = 64 * 1024;
constexpr std::size_t kLongestLabel = 40; // characters

std::size_t Characters(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

} // namespace

bool BoreMark::IsJoint() const {
    return HeaderName(label) == "joint";
}

std::vector<BoreMark> ParseBoreMarks(std::string_view text) {
    std::vector<BoreMark> marks;
    bool headerAllowed = true;
    for (const TextLine& line : LinesOfText(text)) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        const std::size_t separator = row.find_first_of(",;\t");
        const std::string_view position = Trimmed(row.substr(0, std::min(separator, row.size())));
        const std::string_view label = separator == std::string_view::npos
                                           ? std::string_view()
                                           : Unquoted(Trimmed(row.substr(separator + 1)));
        if (headerAllowed && !IsDecimalNumber(position)) {
            headerAllowed = false;
            if (HeaderName(position) != "position_mm" || HeaderName(label) != "label")
                throw BadLine(line.number, Text("expected a position in mm and a label, or the "
                                                "header position_mm,label, not \"%1\"",
                                                ShownValue(row, 40)));
            continue;
        }
        headerAllowed = false;
        if (!IsDecimalNumber(position))
            throw BadLine(line.number,
                          Text("expected a position in mm, not \"%1\"", ShownValue(position, 40)));
        // "312,5", "312,5,node 3", "312,5 node": a number with a decimal comma, never a label
        // that begins with a digit right after the comma.
        if (separator != std::string_view::npos && row[separator] == ',' &&
            separator + 1 < row.size() &&
            std::isdigit(static_cast<unsigned char>(row[separator + 1])))
            throw BadLine(line.number, DecimalCommaHint());
        if (const std::string control = ControlCharacterIn(label); !control.empty())
            throw BadLine(line.number,
                          Text("the label holds the control character %1, which a label may not "
                               "hold",
                               control));
        // Drawn on the pages and written to the sheet's table: bytes that are no UTF-8 would
        // show as a replacement character there.
        if (DisplayPath(label) != label)
            throw BadLine(line.number,
                          Text("the label \"%1\" is not UTF-8 text; save the file as UTF-8",
                               ShownValue(label, 40)));
        if (label.empty() || Characters(label) > kLongestLabel)
            throw BadLine(line.number,
                          Text("a mark needs a label of 1 to 40 characters after its position"));
        double mm = 0;
        try {
            mm = ConvertDecimal(std::string(position));
        } catch (const FloatOverflowError&) {
            throw BadLine(line.number,
                          Text("the number %1 is too large", ShownValue(position, 20)));
        }
        marks.push_back({mm, std::string(label), line.number});
    }
    std::stable_sort(marks.begin(), marks.end(), [](const BoreMark& a, const BoreMark& b) {
        return a.positionMm < b.positionMm;
    });
    return marks;
}

std::vector<BoreMark> ReadBoreMarks(const std::string& path) {
    const std::string text = ReadTextFile(path, kMaxMarksBytes, Text("a marks file"));
    return AboutFile(path, [&] { return ParseBoreMarks(text); });
}

} // namespace tolvane
