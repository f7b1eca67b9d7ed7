#include "workbench/RememberedSettings.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "base/FileRead.h"
#include "base/FileWrite.h"
#include "chart/PageCaptions.h"
#include "export/FluteChecks.h"
#include "profile/DecimalNumber.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace tolvane {
namespace {

constexpr std::size_t kMostBytes = 64 * 1024;
constexpr std::size_t kMostRecent = 8;

// The keys an earlier workbench wrote its inputs under, and their keys in a flute file.
const std::pair<std::string_view, std::string_view> kEarlierKeys[] = {
    {"sun", "length"},
    {"lengthMm", "flute_length_mm"},
    {"measured", "gauge"},
    {"celsius", "temperature_c"},
    {"a4", "a4_hz"}};

// Why the file at `path` is not read, or an empty Text when it may be (or nothing is there).
Text NotOurs(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT
                   ? Text()
                   : Text("the settings file %1 cannot be looked at", DisplayPath(path));
    if (S_ISLNK(entry.st_mode))
        return Text("the settings file %1 is a symbolic link", DisplayPath(path));
    if (!S_ISREG(entry.st_mode))
        return Text("the settings file %1 is not a regular file", DisplayPath(path));
    if (entry.st_uid != ::geteuid())
        return Text("the settings file %1 belongs to another user", DisplayPath(path));
    return {};
}

bool Free(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) != 0 && errno == ENOENT;
}

std::string Hex(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

} // namespace

std::string RememberedText(const Remembered& r) {
    std::string text = "# What the Tolvane workbench remembers between runs.\n[inputs]\n";
    try {
        text += FluteFileText(r.flute, {});
    } catch (const AppError&) {
        // A path with a line end in it cannot be kept: the flute without its files.
        FluteSettings kept = r.flute;
        for (std::string* path : FilePaths(kept))
            path->clear();
        text += FluteFileText(kept, {});
    }
    if (!r.fluteFile.empty() && r.fluteFile.find_first_of("\r\n") == std::string::npos)
        text += "[flute]\nfile = " + r.fluteFile + '\n';
    for (const auto& [section, inputs] : {std::pair{"design", &r.design}, {"ream", &r.ream}}) {
        text += std::string("[") + section + "]\n";
        for (const auto& [key, value] : *inputs)
            text += key + " = " + FigureText(value, -1) + '\n';
    }
    text += "[window]\ngeometry = " + Hex(r.geometry) + "\nsplitter = " + Hex(r.splitter) + '\n';
    if (!r.noteNames.empty())
        text += "note_names = " + r.noteNames + '\n';
    text += "[recent]\n";
    for (const std::string& path : r.recent)
        if (path.find_first_of("\r\n") == std::string::npos)
            text += "file = " + path + '\n';
    return text;
}

Remembered ParseRemembered(std::string_view text, std::vector<Text>& told) {
    Remembered r;
    std::string section;
    std::string inputs; // the inputs' lines that read well so far, as a flute file
    std::vector<TextLine> lines;
    try {
        lines = LinesOfText(text);
    } catch (const AppError& error) {
        told.push_back(error.text());
        return r;
    }
    for (const TextLine& line : lines) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#' || row.front() == ';')
            continue;
        if (row.front() == '[' && row.back() == ']') {
            section = std::string(row.substr(1, row.size() - 2));
            continue;
        }
        const std::size_t equals = row.find('=');
        std::string key(Trimmed(row.substr(0, equals == std::string_view::npos ? 0 : equals)));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trimmed(row.substr(equals + 1));
        const auto leftOut = [&] {
            told.push_back(Text("line %1 of the remembered settings is left out: %2", line.number,
                                ShownValue(row, 60)));
        };
        if (section == "inputs") {
            for (const auto& [earlier, now] : kEarlierKeys)
                if (key == earlier)
                    key = now;
            std::string setting = key + " = " + std::string(value);
            if (key == "flute_length_mm" && value == "0")
                setting = "flute_length_mm = pitch";
            try {
                ParseFluteFile(inputs + setting + '\n', {});
                inputs += setting + '\n';
            } catch (const AppError&) {
                leftOut();
            }
        } else if (section == "flute" && key == "file" && !value.empty()) {
            if (value.front() != '/')
                leftOut();
            else
                r.fluteFile = std::string(value);
        } else if ((section == "design" || section == "ream") && !key.empty()) {
            // The tabs take each in their own ranges; here only a finite number is kept.
            try {
                if (!IsDecimalNumber(value))
                    throw AppError(Text("not a number"));
                (section == "design" ? r.design : r.ream)[key] = ConvertDecimal(std::string(value));
            } catch (const AppError&) {
                leftOut();
            }
        } else if (section == "window" && key == "note_names") {
            if (NoteNamingNamed(std::string(value)))
                r.noteNames = std::string(value);
            else
                leftOut();
        } else if (section == "window" && (key == "geometry" || key == "splitter")) {
            (key == "geometry" ? r.geometry : r.splitter) =
                QByteArray::fromHex(QByteArray::fromStdString(std::string(value)));
        } else if ((section == "recent" && key == "file") && !value.empty()) {
            const std::string path(value);
            if (path.front() != '/')
                leftOut();
            else if (std::find(r.recent.begin(), r.recent.end(), path) == r.recent.end() &&
                     r.recent.size() < kMostRecent)
                r.recent.push_back(path);
        } else if (section != "General") {
            leftOut();
        }
    }
    r.flute = ParseFluteFile(inputs, {}).settings;
    for (Text& dropped : DropUnfitSettings(r.flute))
        told.push_back(std::move(dropped));
    // Remembered paths are absolute; a relative one would mean another file in another folder.
    for (std::string* path : FilePaths(r.flute))
        if (!path->empty() && path->front() != '/') {
            told.push_back(Text("the remembered file %1 is not an absolute path, so it is left "
                                "out",
                                DisplayPath(*path)));
            path->clear();
        }
    return r;
}

RememberedSettings::RememberedSettings(std::string path)
    : asked_(std::move(path))
    , path_(asked_) {}

namespace {

// The start of the settings file at `path`, one byte past the most read, or none (and why)
// when it cannot be read.
std::optional<std::string> ReadSmall(const std::string& path, std::vector<Text>& told) {
    try {
        return ReadOwnFileStart(path, kMostBytes + 1).bytes;
    } catch (const FileFailure& failure) {
        told.push_back(Text("the settings file %1 cannot be read (%2), so the workbench starts "
                            "with its defaults",
                            DisplayPath(path), InOutError::FromFailure(failure).text()));
        return std::nullopt;
    }
}

// The file to remember into instead of `asked`, which is left alone: `asked`.own when that name
// is free or already a file of ours, else none. Tells why, and where.
std::string Beside(const std::string& asked, Text why, std::vector<Text>& told) {
    const std::string beside = asked + ".own";
    const bool besideIsOurs = !Free(beside) && NotOurs(beside).Empty();
    const std::string path = Free(beside) || besideIsOurs ? beside : std::string();
    told.push_back(path.empty()
                       ? Text("%1: the workbench starts with its defaults and remembers nothing",
                              std::move(why))
                       : Text("%1: the workbench starts with its defaults and remembers them in "
                              "%2",
                              std::move(why), DisplayPath(path)));
    return path;
}

} // namespace

Remembered RememberedSettings::Read(std::vector<Text>& told) {
    path_ = asked_;
    Text why = NotOurs(asked_);
    if (why.Empty()) {
        if (Free(asked_))
            return {};
        const std::optional<std::string> text = ReadSmall(asked_, told);
        if (!text)
            return {};
        if (text->size() <= kMostBytes)
            return ParseRemembered(*text, told);
        // Not a file the workbench wrote: left alone like any other.
        why = Text("the settings file %1 is larger than 64 KiB", DisplayPath(asked_));
    }
    path_ = Beside(asked_, std::move(why), told);
    if (path_.empty() || Free(path_))
        return {};
    const std::optional<std::string> text = ReadSmall(path_, told);
    if (!text || text->size() > kMostBytes) {
        if (text)
            told.push_back(Text("the settings file %1 is larger than 64 KiB, so the workbench "
                                "remembers nothing",
                                DisplayPath(path_)));
        path_.clear();
        return {};
    }
    return ParseRemembered(*text, told);
}

void RememberedSettings::Write(const Remembered& remembered) const {
    if (path_.empty())
        return;
    const std::size_t slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0)
        QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(path_.substr(0, slash))));
    try {
        WriteWholeFile(path_, RememberedText(remembered));
    } catch (const FileFailure&) {
        throw AppError(Text("the settings cannot be written"), path_);
    }
}

} // namespace tolvane
