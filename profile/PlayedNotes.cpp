#include "profile/PlayedNotes.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <algorithm>
#include <cctype>

namespace tolvane {
namespace {

// The header's line, lower case: the first that is neither blank nor a comment.
std::string HeaderOf(std::string_view text) {
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = Trimmed(text.substr(from, end - from));
        if (!line.empty() && line.front() != '#') {
            std::string header(line);
            std::transform(header.begin(), header.end(), header.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            return header;
        }
        from = end + 1;
    }
    return {};
}

} // namespace

std::vector<PlayedNoteRow> ParsePlayedNotes(std::string_view text) {
    const std::string header = HeaderOf(text);
    const bool recorded = header.find("recording") != std::string::npos;
    const bool celsius = header.find("temperature_c") != std::string::npos;
    std::vector<std::string> names{"fingering", "register", recorded ? "recording" : "hz"};
    if (celsius)
        names.push_back("temperature_c");
    std::vector<PlayedNoteRow> played;
    for (const TableRow& row : TableRows(text, names)) {
        PlayedNoteRow note{std::string(row.fields[0]),
                           WholeField(row.fields[1], row.line, Text("a register"), 1, 2),
                           0,
                           {},
                           {},
                           row.line};
        if (recorded) {
            note.recording = row.fields[2];
            if (note.recording.empty())
                throw BadLine(row.line, Text("the recording's file is missing"));
        } else {
            note.hz = NumberField(row.fields[2], row.line, Text("a frequency"));
            if (!(note.hz >= 20 && note.hz <= 4000))
                throw BadLine(row.line, Text("a played frequency is from 20 to 4000 Hz"));
        }
        if (celsius && !row.fields[3].empty()) {
            note.celsius = NumberField(row.fields[3], row.line, Text("a temperature"));
            if (!(*note.celsius >= -10 && *note.celsius <= 45))
                throw BadLine(row.line, Text("a temperature is from -10 to 45 °C"));
        }
        if (std::any_of(played.begin(), played.end(), [&](const PlayedNoteRow& other) {
                return other.fingering == note.fingering &&
                       other.registerNumber == note.registerNumber;
            }))
            throw BadLine(row.line, Text("%1 in register %2 is given twice",
                                         ShownValue(note.fingering, 40), note.registerNumber));
        if (played.size() == kMostPlayedNotes)
            throw BadLine(row.line,
                          Text("a played-notes file holds at most %1 notes", kMostPlayedNotes));
        played.push_back(std::move(note));
    }
    if (played.empty())
        throw AppError(Text("a played-notes file needs at least one note"));
    return played;
}

std::vector<PlayedNoteRow> ReadPlayedNotes(const std::string& path) {
    const std::string text = ReadTextFile(path, 64 * 1024, Text("a played-notes file"));
    return AboutFile(path, [&] { return ParsePlayedNotes(text); });
}

} // namespace tolvane
