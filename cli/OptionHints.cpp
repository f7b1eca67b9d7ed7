/*
 * Guesses what a mistaken argument was meant to be: a misspelt option by its edit distance to the
 * known names, a bare file by its ending or by what KindOfFile finds, and a length by reading
 * shaku as sun. The three guesses are independent, and each gives an empty optional when it has
 * none.
 */
#include "cli/OptionHints.h"

#include "base/AppError.h"
#include "curve/ChartChoices.h"
#include "profile/FileKinds.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

// The optimal string alignment distance: insertions, deletions, substitutions and the swap of
// two neighbouring letters, each one edit.
int EditDistance(const QString& a, const QString& b) {
    const auto n = std::size_t(a.size());
    const auto m = std::size_t(b.size());
    // d[i][j] is the distance between the first i letters of a and the first j of b, so row 0 and
    // column 0 count plain insertions and deletions.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const int change = a[qsizetype(i - 1)] == b[qsizetype(j - 1)] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // The swap goes back two letters in both words. For "hlep" and "help", d[3][3] becomes
            // d[1][1] + 1 = 1, where two substitutions would cost 2.
            if (i > 1 && j > 1 && a[qsizetype(i - 1)] == b[qsizetype(j - 2)] &&
                a[qsizetype(i - 2)] == b[qsizetype(j - 1)])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

bool EndsWithAny(const std::string& path, std::initializer_list<const char*> endings) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); });
    return std::any_of(endings.begin(), endings.end(), [&](const char* ending) {
        const std::string end(ending);
        // The strict comparison wants at least one byte before the ending, so the path ".wav"
        // alone does not match.
        return lower.size() > end.size() &&
               lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    });
}

} // namespace

std::optional<QString> NearestOption(const QString& unknown, const QStringList& names) {
    const int allowed = unknown.size() <= 4 ? 1 : 2;
    std::optional<QString> nearest;
    // Starting one above the limit lets a distance equal to the limit through, and the strict
    // comparison below keeps the first of equally near names.
    int best = allowed + 1;
    for (const QString& name : names)
        if (const int distance = EditDistance(unknown, name); distance < best) {
            best = distance;
            nearest = name;
        }
    return nearest;
}

std::optional<QString> OptionForFile(const std::string& path) {
    // Flute files and recordings are told by their endings alone, before KindOfFile is asked about
    // the rest.
    if (EndsWithAny(path, {".tolvane"}))
        return QStringLiteral("--flute");
    if (EndsWithAny(path, {".wav", ".flac", ".ogg", ".oga"}))
        return QStringLiteral("--hear");
    try {
        switch (KindOfFile(path).kind) {
        case FileKind::Profile:
            return QStringLiteral("--profile");
        case FileKind::Gauge:
            return QStringLiteral("--measured");
        case FileKind::Holes:
            return QStringLiteral("--holes");
        case FileKind::Fingerings:
            return QStringLiteral("--fingerings");
        case FileKind::Marks:
            return QStringLiteral("--marks");
        case FileKind::Played:
            return QStringLiteral("--played");
        case FileKind::Unknown:
            return std::nullopt;
        }
    } catch (const AppError&) {
        // No file to read there: no hint.
    }
    return std::nullopt;
}

std::optional<int> SunOfShaku(const QString& value) {
    static const QRegularExpression shaku(QStringLiteral("^([12])\\.([0-9])$"));
    const QRegularExpressionMatch match = shaku.match(value.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // "2.3" gives 2 * 10 + 3 = 23. "2.9" fits the pattern too, but its 29 is turned away by the
    // bounds below.
    const int sun = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    if (sun < choices::kMinSun || sun > choices::kMaxSun)
        return std::nullopt;
    return sun;
}

} // namespace tolvane
