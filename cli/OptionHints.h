#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What a mistaken command line was most likely meant to say.
namespace tolvane {

// The option nearest a misspelt one, when it is near enough to be meant: at most one edit (a
// letter added, dropped, changed, or two side by side swapped) in a name of up to four letters,
// two in a longer one; the first of the nearest in `names`. None when no name is that near.
std::optional<QString> NearestOption(const QString& unknown, const QStringList& names);

// The option a file given on its own goes with, by what the file holds: "--measured" for a gauge
// file, "--flute" for a flute file, "--hear" for a recording; none when it is no such file.
std::optional<QString> OptionForFile(const std::string& path);

// A length given in shaku, as makers often say it: "2.3" read as 23 sun. None when `value` is
// no number of shaku from 1.0 to 2.7 with one decimal.
std::optional<int> SunOfShaku(const QString& value);

} // namespace tolvane
