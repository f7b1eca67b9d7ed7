#include "workbench/WorkbenchInputs.h"

#include <QFile>
#include <QSettings>

namespace tolvane {
namespace {

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

ChartRequest RequestOf(const WorkbenchInputs& inputs, const std::string& programFolder,
                       const std::string& outputFolder) {
    ChartRequest request;
    request.suns = {inputs.sun};
    request.coefficient = inputs.coefficient;
    request.profilePath = Bytes(inputs.profilePath);
    request.programFolder = programFolder;
    request.outputFolder = outputFolder;
    request.table = true;
    request.measuredPath = Bytes(inputs.measuredPath);
    request.lengthMm = inputs.lengthMm;
    request.sheet = true;
    request.fullSizeTemplate = true;
    request.marksPath = Bytes(inputs.marksPath);
    request.acoustics.tuning = true;
    request.acoustics.sensitivity = true;
    request.acoustics.celsius = inputs.celsius;
    request.acoustics.a4 = inputs.a4;
    request.acoustics.holesPath = Bytes(inputs.holesPath);
    request.acoustics.fingeringsPath = Bytes(inputs.fingeringsPath);
    return request;
}

WorkbenchInputs RememberedInputs(const QSettings& settings) {
    WorkbenchInputs inputs;
    inputs.sun = std::clamp(settings.value("inputs/sun", inputs.sun).toInt(), choices::kMinSun,
                            choices::kMaxSun);
    inputs.coefficient =
        std::clamp(settings.value("inputs/coefficient", inputs.coefficient).toInt(),
                   choices::kMinCoefficient, choices::kMaxCoefficient);
    inputs.profilePath = settings.value("inputs/profile").toString();
    if (const double mm = settings.value("inputs/lengthMm", 0.0).toDouble();
        mm >= 100 && mm <= 2000)
        inputs.lengthMm = mm;
    inputs.measuredPath = settings.value("inputs/measured").toString();
    inputs.holesPath = settings.value("inputs/holes").toString();
    inputs.fingeringsPath = settings.value("inputs/fingerings").toString();
    inputs.marksPath = settings.value("inputs/marks").toString();
    inputs.celsius = std::clamp(settings.value("inputs/celsius", inputs.celsius).toDouble(),
                                kMinCelsius, kMaxCelsius);
    inputs.a4 = std::clamp(settings.value("inputs/a4", inputs.a4).toDouble(), kMinA4, kMaxA4);
    return inputs;
}

void Remember(const WorkbenchInputs& inputs, QSettings& settings) {
    settings.setValue("inputs/sun", inputs.sun);
    settings.setValue("inputs/coefficient", inputs.coefficient);
    settings.setValue("inputs/profile", inputs.profilePath);
    settings.setValue("inputs/lengthMm", inputs.lengthMm.value_or(0.0));
    settings.setValue("inputs/measured", inputs.measuredPath);
    settings.setValue("inputs/holes", inputs.holesPath);
    settings.setValue("inputs/fingerings", inputs.fingeringsPath);
    settings.setValue("inputs/marks", inputs.marksPath);
    settings.setValue("inputs/celsius", inputs.celsius);
    settings.setValue("inputs/a4", inputs.a4);
}

} // namespace tolvane
