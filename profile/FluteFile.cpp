#include "profile/FluteFile.h"

#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "base/FigureText.h"
#include "profile/DecimalNumber.h"
#include "profile/TableRows.h"
#include "profile/TextFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace tolvane {
namespace {

constexpr std::size_t kMostBytes = 64 * 1024;

double NumberOf(std::string_view value, std::size_t line) {
    if (!IsDecimalNumber(value))
        throw BadLine(line, Text("expected a number, not \"%1\"", ShownValue(value, 40)));
    try {
        return ConvertDecimal(std::string(value));
    } catch (const FloatOverflowError&) {
        throw BadLine(line, Text("the number %1 is too large", ShownValue(value, 20)));
    }
}

int WholeOf(std::string_view value, std::size_t line) {
    const double number = NumberOf(value, line);
    if (number != std::floor(number) || std::abs(number) > 1e6)
        throw BadLine(line, Text("expected a whole number, not \"%1\"", ShownValue(value, 40)));
    return int(number);
}

std::optional<double> NumberOr(std::string_view value, std::string_view word, std::size_t line) {
    if (value == word)
        return std::nullopt;
    return NumberOf(value, line);
}

std::string PathIn(const std::string& folder, std::string_view value) {
    if (value.empty() || value.front() == '/' || folder.empty())
        return std::string(value);
    return (folder.back() == '/' ? folder : folder + '/') + std::string(value);
}

std::string RelativePath(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty() || path.front() != '/')
        return path;
    const std::filesystem::path relative =
        std::filesystem::path(path).lexically_relative(std::filesystem::path(folder));
    return relative.empty() ? path : relative.string();
}

std::string Number(double value) {
    return FigureText(value, -1);
}

} // namespace

std::vector<std::string*> FilePaths(FluteSettings& settings) {
    return {&settings.profilePath,    &settings.measuredPath, &settings.holesPath,
            &settings.fingeringsPath, &settings.marksPath,    &settings.playedPath,
            &settings.checkPath};
}

FluteFile ParseFluteFile(std::string_view text, const std::string& folder) {
    FluteFile file;
    FluteSettings& s = file.settings;
    for (const TextLine& line : LinesOfText(text)) {
        const std::string_view row = Trimmed(line.text);
        if (row.empty() || row.front() == '#')
            continue;
        const std::size_t equals = row.find('=');
        // A setting needs its key: "=" alone, or "= a4", is no setting.
        if (equals == std::string_view::npos || Trimmed(row.substr(0, equals)).empty())
            throw BadLine(line.number,
                          Text("expected a setting, key = value, not \"%1\"", ShownValue(row, 40)));
        const std::string key(Trimmed(row.substr(0, equals)));
        const std::string_view value = Trimmed(row.substr(equals + 1));
        if (!file.lines.emplace(key, line.number).second)
            throw BadLine(line.number, Text("the setting %1 is given twice", ShownValue(key, 40)));
        const std::size_t at = line.number;
        if (key == "length")
            s.sun = WholeOf(value, at);
        else if (key == "coefficient")
            s.coefficient = WholeOf(value, at);
        else if (key == "flute_length_mm")
            s.lengthMm = NumberOr(value, "pitch", at);
        else if (key == "profile")
            s.profilePath = PathIn(folder, value);
        else if (key == "gauge")
            s.measuredPath = PathIn(folder, value);
        else if (key == "holes")
            s.holesPath = PathIn(folder, value);
        else if (key == "fingerings")
            s.fingeringsPath = PathIn(folder, value);
        else if (key == "marks")
            s.marksPath = PathIn(folder, value);
        else if (key == "played")
            s.playedPath = PathIn(folder, value);
        else if (key == "check")
            s.checkPath = PathIn(folder, value);
        else if (key == "temperature_c")
            s.celsius = NumberOf(value, at);
        else if (key == "humidity_pct")
            s.humidity = NumberOf(value, at);
        else if (key == "a4_hz")
            s.a4 = NumberOf(value, at);
        else if (key == "utaguchi_k")
            s.utaguchiK = NumberOr(value, "calibrated", at);
        else if (key == "outer_mm")
            s.outerMm = NumberOr(value, "default", at);
        else if (key == "mouth_mm")
            s.mouthMm = NumberOf(value, at);
        else if (key == "sheet_step_mm")
            s.stepMm = NumberOf(value, at);
        else if (key == "paper")
            s.paper = std::string(value);
        else
            throw BadLine(at, Text("unknown setting %1", ShownValue(key, 40)));
    }
    return file;
}

std::string FluteFileFolder(const std::string& path) {
    std::string file = path;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            file = real;
            std::free(real);
        }
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

FluteFile ReadFluteFile(const std::string& path) {
    const std::string text = ReadTextFile(path, kMostBytes, Text("a flute file"));
    const std::string folder = FluteFileFolder(path);
    return AboutFile(path, [&] { return ParseFluteFile(text, folder); });
}

std::string FluteFileText(const FluteSettings& s, const std::string& folder) {
    const auto path = [&](const std::string& value) {
        if (value.find_first_of("\r\n") != std::string::npos)
            throw AppError(Text("the path %1 holds a line end, which a flute file cannot keep",
                                DisplayPath(value)));
        return RelativePath(value, folder);
    };
    std::string text = "# A flute of Tolvane's: its length, its files (relative to this file) "
                       "and how it is played.\n";
    const auto line = [&](const char* key, const std::string& value) {
        text += std::string(key) + " = " + value + '\n';
    };
    line("length", std::to_string(s.sun));
    line("coefficient", std::to_string(s.coefficient));
    line("flute_length_mm", s.lengthMm ? Number(*s.lengthMm) : "pitch");
    line("profile", path(s.profilePath));
    line("gauge", path(s.measuredPath));
    line("holes", path(s.holesPath));
    line("fingerings", path(s.fingeringsPath));
    line("marks", path(s.marksPath));
    line("played", path(s.playedPath));
    // Only when given: a flute file without check notes stays as it was.
    if (!s.checkPath.empty())
        line("check", path(s.checkPath));
    line("temperature_c", Number(s.celsius));
    line("humidity_pct", Number(s.humidity));
    line("a4_hz", Number(s.a4));
    line("utaguchi_k", s.utaguchiK ? Number(*s.utaguchiK) : "calibrated");
    line("outer_mm", s.outerMm ? Number(*s.outerMm) : "default");
    line("mouth_mm", Number(s.mouthMm));
    line("sheet_step_mm", Number(s.stepMm));
    line("paper", s.paper);
    return text;
}

} // namespace tolvane
