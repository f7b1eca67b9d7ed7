#pragma once

#include "base/Text.h"
#include "profile/FluteFile.h"

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

// What the workbench remembers between runs, in a small text file of the user's own: the flute
// of the panel, the files opened lately and the window's geometry.
namespace tolvane {

struct Remembered {
    FluteSettings flute;             // its paths absolute
    std::string fluteFile;           // the flute file it was opened from or saved in, or none
    std::vector<std::string> recent; // absolute paths, newest first, no duplicates
    QByteArray geometry;             // as QWidget::saveGeometry gives it
    QByteArray splitter;             // as QSplitter::saveState gives it
    std::string noteNames;           // "scientific" or "german"; empty for the default
    // The Design and Ream plan tabs' inputs, each a number (or 0 and 1 for a choice) by name.
    std::map<std::string, double> design;
    std::map<std::string, double> ream;

    bool operator==(const Remembered&) const = default;
};

// The file at `path` (bytes): read only when it is a regular file this user owns, never through
// a symbolic link and never waiting on a FIFO; anything else there is left alone, and the
// settings go to a fresh file beside it, `path` with ".own" added, when that name is free or
// already ours. Every value read is checked as the panel checks it; one that does not fit is
// left out with a word.
class RememberedSettings {
public:
    explicit RememberedSettings(std::string path);

    // What is remembered, and what the user should be told of it (a file that is not ours, a
    // value left out).
    Remembered Read(std::vector<Text>& told);
    // Writes `remembered` whole (or leaves the file as it was). Throws AppError naming the file
    // when it cannot; does nothing when no file may be written.
    void Write(const Remembered& remembered) const;

    // The file the settings are read from and written to; empty when none may be.
    const std::string& Path() const { return path_; }

private:
    std::string asked_;
    std::string path_;
};

// Remembered settings as their file holds them, and read back; what does not fit goes to `told`.
std::string RememberedText(const Remembered& remembered);
Remembered ParseRemembered(std::string_view text, std::vector<Text>& told);

} // namespace tolvane
