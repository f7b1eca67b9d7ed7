#pragma once

// The air in a played flute: what sound travels through and loses itself in.
namespace tolvane {

struct Air {
    double celsius = 25;
    double humidity = 60;      // relative, in %
    double speed = 0;          // of sound, m/s
    double density = 0;        // kg/m³
    double viscosity = 0;      // dynamic, Pa·s
    double heatConduction = 0; // W/(m·K)
    double specificHeat = 0;   // at constant pressure, J/(kg·K)
    double heatRatio = 0;      // cp / cv
};

inline constexpr double kMinCelsius = -10;
inline constexpr double kMaxCelsius = 45;
inline constexpr double kDefaultCelsius = 25;
inline constexpr double kDefaultHumidity = 60;

// Moist air at sea-level pressure (101.325 kPa, 400 ppm CO2) at `celsius` and `humidity` %:
// the speed of sound by Cramer's fit, the density of the ideal mixture of dry air and water
// vapour, the viscosity and heat conduction of dry air by Sutherland's laws.
Air AirAt(double celsius, double humidity);

// The speed of sound of dry air as an ideal gas, 331.45 m/s × √(T / 273.15 K): the simpler form,
// to compare with.
double DryIdealSpeed(double celsius);

} // namespace tolvane
