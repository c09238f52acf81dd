#pragma once

#include "array_design/design.h"
#include "led_heat/ambient.h"
#include "led_heat/thermal_figures.h"

#include <optional>
#include <span>
#include <string_view>

// Supplies and LEDs people commonly wire, with the figures a request needs. Each has a stable
// machine name for the command line and settings, and a Spanish name for display, which the
// windows translate in the context "Presets".
namespace array_design {

struct Supply {
    double volts = 0; // nominal
    VoltRange range;  // what the supply may give in use, the nominal within
};

// What a supply can give, as Request takes it (see there); none of it for an ideal supply.
struct SupplyLimits {
    std::optional<double> milliamps;         // the most it gives
    std::optional<double> lowPowerMilliamps; // before the device asks for more (USB)
    std::optional<double> capacityMilliampHours;
    double internalOhms = 0;
};

// A microcontroller's output pin as a supply: its limit is the current the datasheet rates
// the pin's output voltage at, its internal resistance (Vcc - VOH) / that current.
struct PinFigures {
    // Per pin, the absolute maximum rating; where the datasheet gives none, the strongest
    // drive's current.
    double absoluteMilliamps = 0;
    // All the chip's pins together sourcing; one port group's where the chip limits groups.
    double allPinsMilliamps = 0;
    // The board's rail (a supply preset's name) that a switch on the pin takes the LEDs'
    // current from.
    std::string_view boardSupply;
};

struct SupplyPreset {
    std::string_view name;        // "regulated", "usb", "li-ion", "9v", "car", ...
    std::string_view spanishName; // "fuente regulada (±5 %)", ...
    // The figures; empty for the regulated supply, whose nominal is the user's
    // (RegulatedSupply).
    std::optional<Supply> fixed;
    SupplyLimits limits;
    std::optional<PinFigures> pin; // for a microcontroller's pin
};
// In the order a list shows them: regulated first, then by rising voltage, the larger limit
// after the smaller at one voltage.
std::span<const SupplyPreset> SupplyPresets();
// The preset of that machine name, exactly as written; nullptr for anything else.
const SupplyPreset* SupplyPresetNamed(std::string_view name);
// The request's supply from the preset: its voltage, range and limits (the regulated one's
// nominal is nominalVolts).
void ApplySupply(const SupplyPreset& preset, double nominalVolts, Request& request);
// The request's supply limits alone from the preset, its voltages left as they are.
void ApplyLimits(const SupplyPreset& preset, Request& request);

// A regulated supply's voltage stays within this fraction of its nominal.
inline constexpr double kRegulatedTolerance = 0.05;
// nominalVolts with the range nominalVolts x (1 - 0.05) to nominalVolts x (1 + 0.05).
Supply RegulatedSupply(double nominalVolts);
// The supply a preset stands for: its fixed figures, or RegulatedSupply(nominalVolts) for the
// regulated one (nominalVolts is not used otherwise).
Supply SupplyOf(const SupplyPreset& preset, double nominalVolts);

// A typical 5 mm indicator LED of one colour.
struct LedPreset {
    std::string_view name;        // "ir", "red", "orange", "yellow", "green", "blue", "white", "uv"
    std::string_view spanishName; // "infrarrojo (940 nm)", "rojo", ...
    double volts = 0;             // typical working (forward) voltage at the typical current
    VoltRange range;              // from the lowest to the highest among such LEDs
    double milliamps = 0;         // the typical working current
    double maxMilliamps = 0;      // the largest continuous current
};
// From infrared to ultraviolet, then white.
std::span<const LedPreset> LedPresets();
// The preset of that machine name, exactly as written; nullptr for anything else.
const LedPreset* LedPresetNamed(std::string_view name);

// The thermal figures of an LED preset (led_heat's, by its name).
led_heat::ThermalFigures HeatOf(const LedPreset& preset);
// The thermal figures taken for an LED of the user's voltage: the LED preset's nearest to it
// in typical voltage, the first of two as near (an LED's material sets both its voltage and
// how it warms).
const LedPreset& NearestLedPreset(double volts);
// The thermal figures assumed for an LED the user names by its preset (its own) or by its
// typical voltage alone, `preset` nullptr (the nearest preset's): the command line and the
// window take them so, until the user gives figures of their own.
led_heat::ThermalFigures AssumedHeat(const LedPreset* preset, double volts);

// The ambient a supply proposes, in degrees Celsius: a car's -20 to 70 (a winter's morning;
// a cabin parked in the summer sun passes 70), any other's 25 to 40 (indoors, in a box).
led_heat::AmbientRange AmbientProposed(const SupplyPreset* preset);
inline constexpr led_heat::AmbientRange kCarAmbient{-20, 70};
inline constexpr led_heat::AmbientRange kIndoorAmbient{25, 40};

} // namespace array_design
