#include "acoustics/Air.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr double kPressure = 101325;         // Pa
constexpr double kCarbonDioxide = 400e-6;    // mole fraction
constexpr double kGasConstant = 8.314462618; // J/(mol·K)
constexpr double kDryMolarMass = 0.0289652;  // kg/mol
constexpr double kWaterMolarMass = 0.01801528;
constexpr double kKelvin = 273.15;

// Saturation vapour pressure of water (Pa) at `kelvin`, and the enhancement factor of moist
// air: Giacomo (1982) as given by Cramer (1993).
double SaturationPressure(double kelvin) {
    return std::exp(1.2378847e-5 * kelvin * kelvin - 1.9121316e-2 * kelvin + 33.93711047 -
                    6.3431645e3 / kelvin);
}

double WaterMoleFraction(double celsius, double humidity) {
    const double enhancement = 1.00062 + 3.14e-8 * kPressure + 5.6e-7 * celsius * celsius;
    return humidity / 100 * enhancement * SaturationPressure(celsius + kKelvin) / kPressure;
}

// Cramer, J. Acoust. Soc. Am. 93(5), 2510-2516 (1993), eq. (15) with table III.
double CramerSpeed(double t, double xw) {
    const double p = kPressure;
    const double xc = kCarbonDioxide;
    return 331.5024 + 0.603055 * t - 0.000528 * t * t +
           (51.471935 + 0.1495874 * t - 0.000782 * t * t) * xw +
           (-1.82e-7 + 3.73e-8 * t - 2.93e-10 * t * t) * p +
           (-85.20931 - 0.228525 * t + 5.91e-5 * t * t) * xc - 2.835149 * xw * xw -
           2.15e-13 * p * p + 29.179762 * xc * xc + 0.000486 * xw * p * xc;
}

} // namespace

Air AirAt(double celsius, double humidity) {
    const double kelvin = celsius + kKelvin;
    const double xw = WaterMoleFraction(celsius, humidity);
    const double molarMass = kDryMolarMass * (1 - xw) + kWaterMolarMass * xw;
    Air air;
    air.celsius = celsius;
    air.humidity = humidity;
    air.speed = CramerSpeed(celsius, xw);
    air.density = kPressure * molarMass / (kGasConstant * kelvin);
    // Sutherland's laws for dry air (as in the U.S. Standard Atmosphere, 1976); water vapour
    // changes either by less than 1 % at a flute's temperatures.
    air.viscosity = 1.458e-6 * std::pow(kelvin, 1.5) / (kelvin + 110.4);
    air.heatConduction =
        2.64638e-3 * std::pow(kelvin, 1.5) / (kelvin + 245.4 * std::pow(10.0, -12 / kelvin));
    const double vapourMass = xw * kWaterMolarMass / molarMass;
    air.specificHeat = 1005 * (1 - vapourMass) + 1870 * vapourMass;
    // c² = γ R T / M for an ideal gas: the heat ratio that goes with Cramer's speed.
    air.heatRatio = air.speed * air.speed * molarMass / (kGasConstant * kelvin);
    return air;
}

double DryIdealSpeed(double celsius) {
    return 331.45 * std::sqrt((celsius + kKelvin) / kKelvin);
}

} // namespace tolvane
