#include "profile/MeasuredBore.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "profile/DecimalNumber.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tolvane {
namespace {

constexpr std::size_t kMaxMeasuredBytes = 1 << 20;
constexpr double kLargestDiameter = 1000; // mm, not included
constexpr std::string_view kSeparators = " \t,;";

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t start = line.find_first_not_of(kSeparators, i);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(kSeparators, start), line.size());
        fields.push_back(line.substr(start, end - start));
        i = end;
    }
    return fields;
}

// "22,5": a comma with a digit on both sides and nothing else between them.
bool HasCommaBetweenDigits(std::string_view line) {
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        if (line[i] == ',' && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(line[i + 1])))
            return true;
    return false;
}

double Value(std::string_view field, std::size_t line) {
    try {
        return ConvertDecimal(std::string(field));
    } catch (const FloatOverflowError&) {
        throw BadLine(line, Text("the number %1 is too large", ShownValue(field, 20)));
    }
}

// The columns a header may name, and what each holds.
enum class Column { Position, PositionMm, Diameter };
struct ColumnName {
    std::string_view name;
    Column column;
};
constexpr ColumnName kColumnNames[] = {
    {"position", Column::Position},      {"position_units", Column::Position},
    {"position_mm", Column::PositionMm}, {"diameter", Column::Diameter},
    {"diameter_mm", Column::Diameter},   {"d", Column::Diameter},
};
Text ColumnsHint() {
    return Text("the columns are position, position_units or position_mm, and diameter, "
                "diameter_mm or d");
}

// Where the header puts the position and the diameter, and the positions' unit.
struct Layout {
    std::size_t position = 0, diameter = 1;
    PositionUnit unit = PositionUnit::Station;
};

Layout HeaderLayout(const std::vector<std::string_view>& fields, std::size_t line) {
    if (fields.size() != 2)
        throw BadLine(line,
                      Text("a header names two columns, not %1; %2", fields.size(), ColumnsHint()));
    Layout layout;
    std::optional<std::size_t> position, diameter;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = HeaderName(fields[i]);
        const auto known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                        [&](const ColumnName& c) { return c.name == name; });
        if (known == std::end(kColumnNames))
            throw BadLine(
                line, Text("unknown column \"%1\"; %2", ShownValue(fields[i], 40), ColumnsHint()));
        if (known->column == Column::Diameter) {
            diameter = i;
        } else {
            position = i;
            if (known->column == Column::PositionMm)
                layout.unit = PositionUnit::Millimetre;
        }
    }
    if (!position || !diameter)
        throw BadLine(line, position
                                ? Text("the header names no diameter column; %1", ColumnsHint())
                                : Text("the header names no position column; %1", ColumnsHint()));
    layout.position = *position;
    layout.diameter = *diameter;
    return layout;
}

constexpr std::string_view kSheetColumns[] = {"position_mm", "from_bottom_mm", "target_mm",
                                              "measured_mm", "difference_mm"};
// The sheet's optional columns after those, in their order.
constexpr std::string_view kSheetExtras[] = {"mark", "ream_mm"};

// A CSV row's cells, split at commas outside quotes.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"')
            quoted = !quoted;
        else if (i == line.size() || (line[i] == ',' && !quoted)) {
            cells.push_back(Trimmed(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

// A bench sheet's rows with their measured diameter filled in.
MeasuredBore ParseBenchSheet(const std::vector<TextLine>& lines) {
    std::size_t columns = 0;
    MeasuredBore bore;
    bore.unit = PositionUnit::Millimetre;
    std::size_t lastLine = 1;
    for (const TextLine& line : lines) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        lastLine = line.number;
        const std::vector<std::string_view> cells = Cells(row);
        if (columns == 0) {
            columns = cells.size();
            continue;
        }
        if (cells.size() != columns)
            throw BadLine(line.number,
                          cells.size() > columns
                              ? Text("expected %1 fields, not %2 (%3)", columns, cells.size(),
                                     DecimalCommaHint())
                              : Text("expected %1 fields, not %2", columns, cells.size()));
        if (cells[3].empty())
            continue;
        for (const std::string_view cell : {cells[0], cells[3]})
            if (!IsDecimalNumber(cell))
                throw BadLine(line.number,
                              Text("expected a number of mm, not \"%1\"", ShownValue(cell, 20)));
        const double diameter = Value(cells[3], line.number);
        if (!(diameter > 0 && diameter < kLargestDiameter))
            throw BadLine(line.number,
                          Text("the diameter must be above 0 and below 1000 mm, not %1",
                               ShownValue(cells[3], 20)));
        bore.rows.push_back({Value(cells[0], line.number), diameter});
        bore.lines.push_back(line.number);
    }
    if (bore.rows.size() < 2)
        throw BadLine(lastLine, Text("the bench sheet holds %1 measured diameters; fill in at "
                                     "least two in its column measured_mm",
                                     bore.rows.size()));
    for (std::size_t i = 1; i < bore.rows.size(); ++i)
        if (!(bore.rows[i].position > bore.rows[i - 1].position))
            throw BadLine(bore.lines[i], Text("the same position as line %1", bore.lines[i - 1]));
    return bore;
}

} // namespace

bool IsBenchSheetHeader(std::string_view line) {
    const std::vector<std::string_view> cells = Cells(Trimmed(line));
    if (cells.size() < std::size(kSheetColumns))
        return false;
    for (std::size_t i = 0; i < std::size(kSheetColumns); ++i)
        if (HeaderName(cells[i]) != kSheetColumns[i])
            return false;
    std::size_t extra = 0;
    for (std::size_t i = std::size(kSheetColumns); i < cells.size(); ++i) {
        while (extra < std::size(kSheetExtras) && HeaderName(cells[i]) != kSheetExtras[extra])
            ++extra;
        if (extra++ == std::size(kSheetExtras))
            return false;
    }
    return true;
}

MeasuredBore ParseMeasuredBore(std::string_view text) {
    struct Row {
        MeasuredPoint point;
        std::size_t line;
        bool bareComma; // the two numbers written "22,5"
    };
    std::vector<Row> rows;
    bool headerAllowed = true;
    Layout layout;
    bool anyPoint = false; // a number written with a point or an exponent
    std::size_t lastLine = 1;
    const std::vector<TextLine> lines = LinesOfText(text);
    for (const TextLine& line : lines) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        if (IsBenchSheetHeader(row))
            return ParseBenchSheet(lines);
        break;
    }
    for (const TextLine& line : lines) {
        const std::vector<std::string_view> fields = Fields(line.text);
        if (fields.empty() || fields.front().front() == '#')
            continue;
        lastLine = line.number;
        if (headerAllowed && std::none_of(fields.begin(), fields.end(), IsDecimalNumber)) {
            headerAllowed = false;
            layout = HeaderLayout(fields, line.number);
            continue;
        }
        headerAllowed = false;
        if (fields.size() != 2 || !IsDecimalNumber(fields[0]) || !IsDecimalNumber(fields[1]))
            throw BadLine(line.number,
                          HasCommaBetweenDigits(line.text)
                              ? DecimalCommaHint()
                              : Text("expected two numbers, the position and the diameter in mm"));
        const std::string_view diameterField = fields[layout.diameter];
        const double position = Value(fields[layout.position], line.number);
        const double diameter = Value(diameterField, line.number);
        if (!(diameter > 0 && diameter < kLargestDiameter))
            throw BadLine(line.number,
                          Text("the diameter must be above 0 and below 1000 mm, not %1",
                               ShownValue(diameterField, 20)));
        for (const std::string_view field : fields)
            anyPoint = anyPoint || field.find_first_of(".eE") != std::string_view::npos;
        rows.push_back({{position, diameter},
                        line.number,
                        line.text.find_first_of(" \t;") == std::string_view::npos &&
                            HasCommaBetweenDigits(line.text)});
    }
    // Whole numbers only, the two of a row joined by a bare comma: "22,5" is as likely 22.5 mm
    // written with a decimal comma as position 22 and diameter 5, so neither is guessed.
    if (!anyPoint)
        for (const Row& row : rows)
            if (row.bareComma)
                throw BadLine(row.line, DecimalCommaHint());
    if (rows.size() < 2)
        throw BadLine(
            rows.empty() ? lastLine : rows.back().line,
            Text("at least two rows of position and diameter are needed, found %1", rows.size()));
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.point.position < b.point.position;
    });
    MeasuredBore bore;
    bore.unit = layout.unit;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].point.position == rows[i - 1].point.position) {
            const auto [first, second] = std::minmax(rows[i - 1].line, rows[i].line);
            throw BadLine(second, Text("the same position as line %1", first));
        }
        bore.rows.push_back(rows[i].point);
        bore.lines.push_back(rows[i].line);
    }
    return bore;
}

MeasuredBore ReadMeasuredBore(const std::string& path) {
    const std::string text = ReadTextFile(path, kMaxMeasuredBytes, Text("a gauge file"));
    return AboutFile(path, [&] { return ParseMeasuredBore(text); });
}

} // namespace tolvane
