#include "profile/TextFile.h"

#include "base/FileRead.h"

#include <algorithm>
#include <cctype>

namespace tolvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";

} // namespace

std::vector<TextLine> LinesOfText(std::string_view text) {
    // UTF-16 and UTF-32 hold zero bytes in every line of digits; UTF-8 and ASCII never.
    if (text.find('\0') != std::string_view::npos || text.starts_with("\xff\xfe") ||
        text.starts_with("\xfe\xff"))
        throw BadLine(1, "the file is UTF-16 or UTF-32 text; save it as UTF-8");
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

AppError BadLine(std::size_t line, const std::string& what) {
    return AppError("line " + std::to_string(line) + ": " + what);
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

std::string ReadTextFile(const std::string& path, std::size_t limit, const std::string& kind) {
    FileStart start;
    try {
        start = ReadFileStart(path, limit);
    } catch (const FileFailure& failure) {
        throw InOutError::FromFailure(failure, path);
    }
    if (!start.complete)
        throw AppError("larger than " + kind + " can be (" + SizeText(limit) + ")", path);
    return std::move(start.bytes);
}

} // namespace tolvane
