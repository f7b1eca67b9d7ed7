#pragma once

#include "tests/CommandRun.h"
#include "tests/Require.h"
#include "tests/RunProgram.h"
#include "tests/TempFolder.h"

#include <QByteArray>
#include <QDir>

#include <cmath>
#include <functional>

// Notes of flutes whose truth the tests know, as played-notes files: one the program's own model
// plays with guesses it hides, and one a model written apart from the program's plays.

// The 18-sun flute of the default holes, 10 mm wide, whose chimneys are 1.5 mm shorter than the
// model's own and whose jet pulls kan 12 c sharp, played with k 3.3: the notes of ro, tsu, re and
// chi in both registers as the program's own model plays them (fingering, register, hz).
inline QByteArray HiddenNotes(const TempFolder& folder) {
    QByteArray holes = "hole,position_mm,diameter_mm,chimney_mm\n";
    QByteArray shorter = holes;
    const char* places[] = {"1,428.73", "2,375.27", "3,325.64", "4,265.09", "5,231.82"};
    const double chimneys[] = {9.65, 9.19, 8.74, 8.28, 8.00};
    for (int i = 0; i < 5; ++i) {
        holes += places[i] + QByteArray(",10.00,") + QByteArray::number(chimneys[i], 'f', 2) + '\n';
        shorter += places[i] + QByteArray(",10.00,") +
                   QByteArray::number(chimneys[i] - 1.5, 'f', 2) + '\n';
    }
    folder.write("holes.csv", holes);
    folder.write("hidden.csv", shorter);
    const CommandResult truth =
        Run({"--length", "18", "--tuning", "--holes", folder.path("hidden.csv"), "--utaguchi",
             "3.3", "--output", folder.path("hidden")},
            folder.folder());
    Require(truth.status == 0, "the hidden flute plays");
    QByteArray notes = "fingering,register,hz\n";
    for (const QByteArrayList& row : ParseCsv(folder.read("hidden/18-tuning.csv")).mid(1))
        if (row[0] != "ri")
            notes += row[0] + ',' + row[1] + ',' +
                     QByteArray::number(
                         row[3].toDouble() * (row[1] == "2" ? std::exp2(12.0 / 1200) : 1), 'f', 3) +
                     '\n';
    return notes;
}

// What the model of tests/reference/independent_flute.py, written apart from the program's,
// plays on the 18-sun target bore with the holes of `holesFile` in `folder`: rows of fingering,
// register and hz, the header left out.
inline QList<QByteArrayList> IndependentFlutePlays(const TempFolder& folder,
                                                   const QString& holesFile) {
    const CommandResult bore =
        Run({"--length", "18", "--table", "--output", folder.path("bore")}, folder.folder());
    Require(bore.status == 0, "the bore is written");
    const CommandResult played =
        RunProgram("/usr/bin/python3",
                   {TOLVANE_REFERENCE_DIR "/independent_flute.py", folder.stdPath("bore/18.csv"),
                    folder.stdPath(holesFile)},
                   folder);
    Require(played.status == 0, qPrintable("the independent flute plays: " + played.err));
    QDir(folder.path("bore")).removeRecursively();
    return ParseCsv(played.out.toUtf8()).mid(1);
}

// The notes of that flute with the holes of `holes.csv` (10 mm at the default places) as a
// played-notes file: ro, tsu, re and chi in both registers, or the fingerings `kept` names.
inline QByteArray IndependentNotes(
    const TempFolder& folder, const std::function<bool(const QByteArray&)>& kept =
                                  [](const QByteArray& name) { return name != "ri"; }) {
    HiddenNotes(folder); // writes holes.csv
    QByteArray notes = "fingering,register,hz\n";
    for (const QByteArrayList& row : IndependentFlutePlays(folder, "holes.csv"))
        if (kept(row[0]))
            notes += row.join(',') + '\n';
    return notes;
}
