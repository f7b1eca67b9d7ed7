#include "profile/TableRows.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "profile/DecimalNumber.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <charconv>

namespace tolvane {
namespace {

constexpr std::string_view kBlank = " \t";

std::vector<std::string_view> FieldsOf(std::string_view row) {
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t comma = row.find(',', from);
        fields.push_back(Unquoted(Trimmed(row.substr(from, comma - from))));
        if (comma == std::string_view::npos)
            return fields;
        from = comma + 1;
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlank);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(kBlank) - start + 1);
}

std::string_view Unquoted(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

std::vector<TableRow> TableRows(std::string_view text, const std::vector<std::string>& names) {
    std::vector<std::size_t> columns; // of each name, once the header is read
    std::size_t width = 0;
    std::vector<TableRow> rows;
    for (const TextLine& line : LinesOfText(text)) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        const std::vector<std::string_view> fields = FieldsOf(row);
        if (columns.empty()) {
            for (const std::string& name : names) {
                const auto at = std::find_if(fields.begin(), fields.end(),
                                             [&](auto field) { return HeaderName(field) == name; });
                // A table written by a spreadsheet set to another list separator.
                if (at == fields.end() && fields.size() == 1 && row.find(';') != row.npos)
                    throw BadLine(line.number, Text("its fields are separated by semicolons, not "
                                                    "commas; the header is %1",
                                                    Joined(names)));
                if (at == fields.end() && fields.size() == 1 && row.find('\t') != row.npos)
                    throw BadLine(line.number, Text("its fields are separated by tabs, not "
                                                    "commas; the header is %1",
                                                    Joined(names)));
                if (at == fields.end())
                    throw BadLine(line.number, Text("the column %1 is missing; the header is %2",
                                                    name, Joined(names)));
                columns.push_back(std::size_t(at - fields.begin()));
            }
            if (fields.size() != names.size())
                throw BadLine(line.number,
                              Text("the header names columns other than %1", Joined(names)));
            width = fields.size();
            continue;
        }
        // One field too many is most often a number written with a decimal comma.
        if (fields.size() != width)
            throw BadLine(line.number,
                          fields.size() > width
                              ? Text("expected %1 fields, not %2 (%3)", width, fields.size(),
                                     DecimalCommaHint())
                              : Text("expected %1 fields, not %2", width, fields.size()));
        TableRow parsed{{}, line.number};
        for (const std::size_t column : columns)
            parsed.fields.push_back(fields[column]);
        rows.push_back(std::move(parsed));
    }
    if (columns.empty())
        throw AppError(Text("the header %1 is missing", Joined(names)));
    return rows;
}

double NumberField(std::string_view field, std::size_t line, Text what) {
    if (!IsDecimalNumber(field))
        throw BadLine(line,
                      Text("expected %1, not \"%2\"", std::move(what), ShownValue(field, 40)));
    try {
        return ConvertDecimal(std::string(field));
    } catch (const FloatOverflowError&) {
        throw BadLine(line, Text("the number %1 is too large", ShownValue(field, 20)));
    }
}

int WholeField(std::string_view field, std::size_t line, Text what, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
        value < low || value > high)
        throw BadLine(line, Text("expected %1 from %2 to %3, not \"%4\"", std::move(what), low,
                                 high, ShownValue(field, 40)));
    return value;
}

} // namespace tolvane
