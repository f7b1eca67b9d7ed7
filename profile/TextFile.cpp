#include "profile/TextFile.h"

#include "base/FileRead.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace tolvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";

} // namespace

std::vector<TextLine> LinesOfText(std::string_view text) {
    // UTF-16 and UTF-32 hold a zero byte in each of their first two characters of digits or
    // letters, where they have no byte-order mark; UTF-8 and ASCII never hold one.
    if (text.starts_with("\xff\xfe") || text.starts_with("\xfe\xff") ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0')))
        throw BadLine(1, Text("the file is UTF-16 or UTF-32 text; save it as UTF-8"));
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        const std::string_view before = text.substr(0, zero);
        // Lines end at CR LF, LF or a lone CR: count the LFs and the CRs not before an LF.
        std::size_t line = 1;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] == '\n' || (before[i] == '\r' && before.substr(i + 1, 1) != "\n"))
                ++line;
        throw BadLine(line, Text("a zero byte, which no text holds: this is not a text file"));
    }
    if (text.starts_with(kUtf8Mark))
        text.remove_prefix(kUtf8Mark.size());
    std::vector<TextLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        lines.push_back({text.substr(pos, end - pos), lines.size() + 1});
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::string SizeText(std::size_t bytes) {
    if (bytes > 0 && bytes % (1 << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes > 0 && bytes % (1 << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string ControlCharacterIn(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) {
            return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
        };
        char32_t code = 0;
        if (byte(i) < 0x20 || byte(i) == 0x7f)
            code = byte(i);
        else if (byte(i) == 0xc2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9f)
            code = byte(i + 1); // U+0080 to U+009F
        else if (byte(i) == 0xd8 && byte(i + 1) == 0x9c)
            code = 0x061c; // the Arabic letter mark
        else if (byte(i) == 0xe2 && byte(i + 1) == 0x80 &&
                 (byte(i + 2) == 0x8e || byte(i + 2) == 0x8f ||
                  (byte(i + 2) >= 0xaa && byte(i + 2) <= 0xae)))
            code = 0x2000 + (byte(i + 2) - 0x80); // U+200E, U+200F, U+202A to U+202E
        else if (byte(i) == 0xe2 && byte(i + 1) == 0x81 && byte(i + 2) >= 0xa6 &&
                 byte(i + 2) <= 0xa9)
            code = 0x2040 + (byte(i + 2) - 0x80); // U+2066 to U+2069
        else
            continue;
        char name[8];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
        return name;
    }
    return {};
}

Text DecimalCommaHint() {
    return Text("decimal commas are not read; write the point as \".\"");
}

AppError BadLine(std::size_t line, Text what) {
    return AppError(Text("line %1: %2", line, std::move(what)));
}

std::string HeaderName(std::string_view field) {
    if (field.size() >= 2 && (field.front() == '"' || field.front() == '\'') &&
        field.back() == field.front())
        field = field.substr(1, field.size() - 2);
    std::string name(field);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string ReadTextFile(const std::string& path, std::size_t limit, Text kind) {
    FileStart start;
    try {
        start = ReadFileStart(path, limit);
    } catch (const FileFailure& failure) {
        throw InOutError::FromFailure(failure, path);
    }
    if (!start.complete)
        throw AppError(Text("larger than %1 can be (%2)", std::move(kind), SizeText(limit)), path);
    return std::move(start.bytes);
}

} // namespace tolvane
