#pragma once

#include "chart/PageCaptions.h"

#include "export/ChartRequest.h"
#include "export/Language.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <set>
#include <string>
#include <vector>

namespace tolvane {

// The command line read: what to do, and the request or what is wrong with it.
struct ParsedCommand {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    ChartRequest request;
    QString problem; // with Action::Usage
    // A flute file to take the settings of the request from (bytes; empty for none), but those
    // the command line gave itself, by their keys in the file.
    std::string flutePath;
    std::set<std::string> given;
    NoteNaming noteNaming = NoteNaming::Scientific; // how the pages name notes
    // With --hear: the recordings to hear (bytes), at request.acoustics.a4; nothing else runs.
    std::vector<std::string> hearPaths;
};

// Reads the command line: the program name first, then each argument as the bytes the program
// was given. Touches no file.
ParsedCommand ParseChartRequest(const QByteArrayList& arguments);

// The language --language asks for (ja or en), or else the locale's.
Language LanguageOf(const QByteArrayList& arguments);

} // namespace tolvane
