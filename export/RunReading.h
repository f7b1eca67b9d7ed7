#pragma once

#include "export/AcousticFlute.h"
#include "export/ChartRequest.h"
#include "profile/BoreMarks.h"
#include "profile/MeasuredBore.h"
#include "profile/ProfileFormat.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// What a run reads: the profile, the gauge, holes, fingerings and marks files, each checked
// against every length of the request. Errors name the file at fault.
namespace tolvane {

// Everything a run reads before it writes: a bad input leaves nothing behind.
struct RunInputs {
    Bore bore{};
    QString profileName;
    std::string profilePath; // bytes, as named or found
    std::optional<MeasuredBore> measured;
    QString measuredName; // as the sheet names it
    std::optional<std::vector<BoreMark>> marks;
    std::optional<AcousticSetup> acoustics;
    QString tunedLengths; // the lines that tell the lengths --tune-length found
    QString calibrated;   // the lines that tell the calibration from played notes
    QStringList warnings; // what in the gauge file looks wrong, each "FILE: …"
};

// The length in mm of the flute of `sun` sun: the tuned one, the measured one given, or its
// pitch length.
double LengthMmOf(const ChartRequest& request, int sun);
// The length the flute of `sun` sun was given with, before --tune-length.
double GivenLengthMm(const ChartRequest& request, int sun);
// How long a measured bamboo of `sun` sun is, for cutting it to pitch: the flute length given
// (--length-mm), or else where its gauge's last reading lies: read down to the bamboo's bottom
// end, up to a tenth past the pitch length. A gauge that stops short of the pitch length by
// less than a gauge's slack (2 %) is of a bamboo of the pitch length.
double BambooLengthMm(const ChartRequest& request, const MeasuredBore& measured, int sun);
// A file's name without its folder, as a header or caption shows it.
QString FileName(const std::string& path);

// The profile of the request, read (or, the default one, made when missing), and where it is.
Bore LoadProfile(const ChartRequest& request, std::string& profilePath);
// The gauge file at `path`, read and checked against every length it is compared with.
std::optional<MeasuredBore> ReadMeasured(const ChartRequest& request, const std::string& path);
// What the gauge file of the request shows that a maker should look at again, per length.
QStringList MeasuredWarningsOf(const ChartRequest& request, const Bore& bore,
                               const MeasuredBore& measured);
// The marks file of the request, read and checked against every length's bore.
std::optional<std::vector<BoreMark>> ReadMarks(const ChartRequest& request);
// How the request's flutes are played: the air, the holes and fingerings files read; none when
// neither the tuning nor the holes are asked for.
std::optional<AcousticSetup> AcousticsOf(const ChartRequest& request);

} // namespace tolvane
