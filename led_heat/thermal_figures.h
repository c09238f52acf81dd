#pragma once

#include <span>
#include <string_view>

// The thermal figures of the LED presets (array_design's LedPreset, by its machine name): how
// the forward voltage follows the junction's temperature, how warm the junction runs above the
// air around it, how warm it may run, and how the largest continuous current falls as the air
// warms. No Qt. Temperatures in degrees Celsius, currents in milliamperes as the presets give
// them.
namespace led_heat {

// Where datasheets give the forward voltage and the largest current.
inline constexpr double kReferenceCelsius = 25;

// The largest continuous current against the ambient, as a datasheet draws it: the full
// current up to the knee, then a straight line down to nothing at zeroCelsius.
struct Derating {
    double kneeCelsius = kReferenceCelsius;
    double zeroCelsius = 100;
};

struct ThermalFigures {
    std::string_view name;           // the LED preset's machine name: "red", "white", ...
    double millivoltsPerCelsius = 0; // the forward voltage's change per degree of the junction
    double celsiusPerWatt = 0;       // junction to ambient, a 5 mm LED on its leads in still air
    double maxJunctionCelsius = 0;   // the highest junction temperature allowed
    Derating derating;               // of the largest continuous current
};

// What is wrong with an LED's own thermal figures, the first fault in the order listed.
enum class FiguresStatus {
    Ok,
    NotFinite,          // a figure is infinite or not a number
    ResistanceNegative, // the thermal resistance below 0 degC/W
    KneeNotBelowZero,   // the derating's knee not below the temperature where it reaches 0
};
FiguresStatus Checked(const ThermalFigures& figures);

struct ParsedFigures {
    // NotFinite also for a text that is not five numbers.
    FiguresStatus status = FiguresStatus::NotFinite;
    bool fiveNumbers = false; // the text is five numbers, whatever they are
    ThermalFigures figures;   // as written, without a name, once the five numbers are read
};
// "MV/C:C/W:TJMAX:KNEE:ZERO" ("-2:500:110:50:110"), each number as the family's reader takes
// it (numeric::ConvertNumber); checked.
ParsedFigures ParseThermalFigures(std::string_view text);

// One for every LED preset, in the presets' order.
std::span<const ThermalFigures> LedThermalFigures();
// The figures of the LED preset of that machine name, exactly as written; nullptr for anything
// else.
const ThermalFigures* ThermalFiguresNamed(std::string_view name);

// The largest continuous current at an ambient: maxMilliamps (the datasheet's, at the
// reference temperature) up to the knee, falling in a straight line to 0 at zeroCelsius, and
// 0 beyond. NaN for a NaN ambient.
double DeratedMilliamps(const Derating& derating, double maxMilliamps, double ambientCelsius);

} // namespace led_heat
