#include "export/FluteRequest.h"

namespace tolvane {

void ApplyFluteSettings(const FluteSettings& s, const std::set<std::string>& given,
                        ChartRequest& request) {
    const auto unless = [&](const char* key) {
        return !given.contains(key);
    };
    if (unless("length")) {
        request.suns = {s.sun};
        if (unless("flute_length_mm"))
            request.lengthMm = s.lengthMm;
    }
    if (unless("coefficient"))
        request.coefficient = s.coefficient;
    if (unless("profile"))
        request.profilePath = s.profilePath;
    if (unless("gauge"))
        request.measuredPath = s.measuredPath;
    // The files only where the request draws or plays them, as the options go.
    const bool pages = request.sheet || request.fullSizeTemplate;
    const bool played = request.acoustics.Any();
    if (unless("marks") && pages)
        request.marksPath = s.marksPath;
    if (unless("sheet_step_mm"))
        request.stepMm = s.stepMm;
    if (unless("paper"))
        if (const std::optional<Paper> paper = PaperNamed(s.paper))
            request.paper = *paper;
    AcousticRequest& acoustics = request.acoustics;
    if (unless("holes") && (pages || played))
        acoustics.holesPath = s.holesPath;
    if (unless("fingerings") && played)
        acoustics.fingeringsPath = s.fingeringsPath;
    // The notes one flute played calibrate its model only.
    if (unless("played") && played && request.suns.size() == 1)
        acoustics.playedPath = s.playedPath;
    if (unless("check") && !acoustics.playedPath.empty())
        acoustics.checkPath = s.checkPath;
    if (unless("temperature_c"))
        acoustics.celsius = s.celsius;
    if (unless("humidity_pct"))
        acoustics.humidity = s.humidity;
    if (unless("a4_hz"))
        acoustics.a4 = s.a4;
    if (unless("utaguchi_k"))
        acoustics.utaguchiK = s.utaguchiK;
    if (unless("outer_mm"))
        acoustics.outerMm = s.outerMm;
    if (unless("mouth_mm"))
        acoustics.mouthMm = s.mouthMm;
}

ChartRequest RequestOf(const FluteSettings& settings, const std::string& programFolder,
                       const std::string& outputFolder) {
    ChartRequest request;
    request.programFolder = programFolder;
    request.outputFolder = outputFolder;
    request.table = true;
    request.sheet = true;
    request.fullSizeTemplate = true;
    request.acoustics.tuning = true;
    request.acoustics.sensitivity = true;
    ApplyFluteSettings(settings, {}, request);
    return request;
}

} // namespace tolvane
