#include "export/HeardRecordings.h"

#include "acoustics/NoteTargets.h"
#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "base/DisplayPath.h"
#include "chart/PageCaptions.h"
#include "chart/TwoDecimals.h"
#include "export/Language.h"
#include "sound/HeardRecording.h"

#include <cmath>

namespace tolvane {

QString HeardLine(const std::string& path, const HeardNote& heard, double a4) {
    const int nearest = int(std::lround(69 + 12 * std::log2(heard.hz / a4)));
    const double cents = Cents(heard.hz, NoteHz(nearest, a4));
    const QString vibrato = heard.vibratoCents > 0 ? Lines::tr("vibrato ±%1 c at %2 Hz")
                                                         .arg(heard.vibratoCents, 0, 'f', 1)
                                                         .arg(heard.vibratoHz, 0, 'f', 1)
                                                   : Lines::tr("no vibrato");
    return Lines::tr("%1: %2 Hz, %3 %4 c at A4 %5 Hz, heard from %6 to %7 s, %8")
        .arg(QString::fromStdString(DisplayPath(path)))
        .arg(heard.hz, 0, 'f', 2)
        .arg(NoteText(nearest))
        .arg(SignedRounded(cents, 1))
        .arg(a4)
        .arg(heard.fromS, 0, 'f', 2)
        .arg(heard.toS, 0, 'f', 2)
        .arg(vibrato);
}

HeardRecordings HearRecordings(const std::vector<std::string>& paths, double a4) {
    HeardRecordings heard;
    for (const std::string& path : paths) {
        try {
            heard.lines += HeardLine(path, HearRecordingFile(path), a4) + QLatin1Char('\n');
        } catch (const AppError& error) {
            // A recording that holds no note is this recording's answer, not the run's end.
            heard.refusals << QString::fromStdString(DisplayPath(path)) + QStringLiteral(": ") +
                                  ShownAfterPath(error);
        }
    }
    return heard;
}

} // namespace tolvane
