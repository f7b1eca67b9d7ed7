#pragma once

#include "export/ChartRequest.h"
#include "export/LengthOutputs.h"
#include "export/RunReading.h"
#include "export/SavedFiles.h"
#include "profile/BoreMarks.h"
#include "profile/MeasuredBore.h"
#include "profile/ProfileFormat.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A run of the chart command, which the workbench window shares: what it reads, what each length
// is made from, and the batch that writes every file.
namespace tolvane {

// What a run tells the user: on standard output the comparison with a measured bore or where a
// made profile went; on standard error, as warnings, what in the gauge file looks wrong.
struct ChartReport {
    QString summary;
    QStringList warnings; // each "FILE: …"
    bool written = true;  // false where the batch's Replace question was answered no
};

// What a window adds to a run that writes into a folder of the user's: files of its own that go
// into the same batch (a flute file, a decision's pages), and the question whether files of the
// batch's names that are there may be replaced, asked once the folder is locked, of the names as
// they are then; false keeps them, and nothing is written. Empty: they are replaced, as the
// command does.
struct BatchExtras {
    std::vector<FileToSave> files;
    std::function<bool(const std::vector<std::string>& present)> replace;
};

// Reads and checks every file of the request (the profile, made when it is the default one and
// missing), finds the tuned lengths into it, and returns what the run is made from. Throws
// AppError naming the file at fault.
RunInputs ReadRunInputs(ChartRequest& request);

// What the files of the length `sun` are made from.
LengthSource SourceOf(const ChartRequest& request, const RunInputs& inputs, int sun);

// The names of the files the request writes for its lengths, in the batch's order (not of a
// family chart or a made profile).
std::vector<std::string> OutputNames(const ChartRequest& request);

// Writes every chart of the request (and its table), and `extras`' files after them, and returns
// what the user is told. Throws AppError, or Stopped when Ctrl-C, SIGTERM or SIGHUP arrived while
// signals were held, or the work on this thread was cancelled (a window's wait for the folder's
// lock among it).
ChartReport RunChartRequest(const ChartRequest& request, const BatchExtras& extras = {});

} // namespace tolvane
