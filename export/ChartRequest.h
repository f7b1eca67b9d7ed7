#pragma once

#include "acoustics/Air.h"
#include "acoustics/HoleDesign.h"
#include "acoustics/NoteTargets.h"
#include "curve/ChartChoices.h"
#include "curve/TemplateTiles.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {

// What the tuning of each length is asked for, and the air and flute it is played with.
struct AcousticRequest {
    bool tuning = false;      // NN-tuning.csv and .pdf
    bool sensitivity = false; // NN-sensitivity.csv and .pdf
    bool impedance = false;   // NN-impedance.csv
    bool tuneLength = false;  // the length at which ro plays its note, for every output
    double celsius = kDefaultCelsius;
    double humidity = kDefaultHumidity;
    double a4 = kDefaultA4;
    std::optional<double> utaguchiK;
    std::optional<double> outerMm;
    double mouthMm = 0; // where the jet is blown, below the top end; 0: the shakuhachi's open top
    std::string holesPath;      // empty: the default holes
    std::string fingeringsPath; // empty: the default fingerings
    std::string playedPath;     // the notes the flute played, to calibrate by; empty: none
    // More notes it played, to check the calibration by, not given to it; empty: none.
    std::string checkPath;
    // False: a recording among the played notes that was not heard before is not heard now but
    // named as being heard (a window hears it off its thread, then asks again).
    bool hearRecordings = true;
    // The holes designed so that the flute plays its scale: NN-holes.csv and NN-design.pdf.
    bool designHoles = false;
    HoleDesignMode designMode = HoleDesignMode::Diameters;
    // The drill's smallest and largest diameters in mm; none: 6 to 13 mm at 18 sun, scaled like
    // the bore.
    std::optional<std::pair<double, double>> holeMm;
    DrillSizes drills;
    std::vector<int> lockedHoles;  // kept as they are by the design
    double kanWeight = kKanWeight; // of a kan's cents against an otsu's, in a design or a plan
    // How much to ream the measured bore, and where: NN-ream.csv, NN-ream-tuning.csv and
    // NN-ream.pdf.
    bool reamPlan = false;
    double reamBandMm = kReamBandMm;
    double maxReamMm = kMostReamMm;
    bool allowFill = false;

    bool Any() const {
        return tuning || sensitivity || impedance || tuneLength || designHoles || reamPlan;
    }
};

// What tolvane-chart is asked to write. Paths are bytes as the file system names them.
struct ChartRequest {
    QList<int> suns;
    std::int32_t coefficient = choices::kStartCoefficient;
    // A profile the user named, which must exist; when empty, the default profile of the
    // program in `programFolder` (beside it, or in the user's data folder), created when missing.
    std::string profilePath;
    std::string programFolder; // not from the command line; empty when unknown
    // Not from the command line: the lengths --tune-length found, each as if given with
    // --length-mm.
    std::map<int, double> tunedLengthsMm;
    std::string outputFolder; // empty: the current folder
    QByteArray format = "bmp";
    bool table = false;
    // A measured bore to draw over each chart and compare in its table; empty for none.
    std::string measuredPath;
    // One family chart of all `suns` instead of a chart per length, in `format` svg, pdf or
    // png (at `dpi`).
    bool family = false;
    int dpi = 150;
    // The bamboo's measured length in mm, for one length; otherwise each flute's pitch length.
    std::optional<double> lengthMm;
    // A bench sheet per length (NN-sheet.csv and .pdf) with a row every `stepMm`.
    bool sheet = false;
    double stepMm = 10;
    // A full-size template per length (NN-template.pdf) on `paper`.
    bool fullSizeTemplate = false;
    Paper paper = *PaperNamed("a4");
    // A marks file to draw on the sheets and templates; empty for none.
    std::string marksPath;
    // A gauge file to make a reference profile (18sun.txt) from, instead of any chart.
    std::string makeProfilePath;
    AcousticRequest acoustics;
    // Whether the made profile may replace an 18sun.txt already in the output folder.
    bool replaceProfile = false;
};

} // namespace tolvane
