#include "curve/MeasuredBore.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FileRead.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvane {
namespace {

constexpr std::size_t kMaxMeasuredBytes = 1 << 20;

AppError BadLine(const std::string& file, std::size_t line, const std::string& what) {
    return AppError(file + ", line " + std::to_string(line) + ": " + what);
}

// A finite decimal number, the whole field: sign, digits, point, exponent; nothing else.
std::optional<double> Number(std::string_view field) {
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value,
                                              std::chars_format::general);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t,;", i);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t,;", start), line.size());
        fields.push_back(line.substr(start, end - start));
        i = end;
    }
    return fields;
}

} // namespace

MeasuredBore ParseMeasuredBore(std::string_view text, const std::string& shownName) {
    struct Row {
        MeasuredPoint point;
        std::size_t line;
    };
    std::vector<Row> rows;
    std::size_t lineNumber = 0;
    bool headerAllowed = true;
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.empty() || fields.front().front() == '#')
            continue;
        const bool anyNumber = std::any_of(
            fields.begin(), fields.end(), [](std::string_view f) { return Number(f).has_value(); });
        if (headerAllowed && !anyNumber) {
            headerAllowed = false;
            continue;
        }
        headerAllowed = false;
        const auto position = fields.size() == 2 ? Number(fields[0]) : std::nullopt;
        const auto diameter = fields.size() == 2 ? Number(fields[1]) : std::nullopt;
        if (!position || !diameter)
            throw BadLine(shownName, lineNumber,
                          "expected two numbers, the position and the diameter in mm");
        rows.push_back({{*position, *diameter}, lineNumber});
    }
    if (rows.size() < 2)
        throw BadLine(shownName, lineNumber,
                      "at least two rows of position and diameter are needed, found " +
                          std::to_string(rows.size()));
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.point.position < b.point.position;
    });
    MeasuredBore bore;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].point.position == rows[i - 1].point.position) {
            const auto [first, second] = std::minmax(rows[i - 1].line, rows[i].line);
            throw BadLine(shownName, second, "the same position as line " + std::to_string(first));
        }
        bore.push_back(rows[i].point);
    }
    return bore;
}

MeasuredBore ReadMeasuredBore(const std::string& path) {
    FileStart start;
    try {
        start = ReadFileStart(path, kMaxMeasuredBytes);
    } catch (const FileFailure& failure) {
        throw InOutError::FromErrno(failure.systemError());
    }
    if (!start.complete)
        throw AppError(DisplayPath(path) + ": larger than a measured bore can be (1 MiB)");
    return ParseMeasuredBore(start.bytes, DisplayPath(path));
}

std::optional<double> MeasuredAt(const MeasuredBore& bore, double position) {
    if (bore.empty() || position < bore.front().position || position > bore.back().position)
        return std::nullopt;
    const auto after =
        std::lower_bound(bore.begin(), bore.end(), position,
                         [](const MeasuredPoint& point, double at) { return point.position < at; });
    if (after->position == position)
        return after->diameter;
    const MeasuredPoint& before = *(after - 1);
    const double share = (position - before.position) / (after->position - before.position);
    return before.diameter + share * (after->diameter - before.diameter);
}

} // namespace tolvane
