#pragma once

#include "array_supplies/low_side_switch.h"
#include "inputs.h"

#include <QString>

#include <string_view>

// What the window keeps between runs with QSettings (the application's organisation and
// name): every box's text as typed, the supply and LED presets chosen, the series, and the
// driver with its boxes.
namespace array_window {

// The choice of a combo that is no preset: the boxes hold the user's own values.
inline constexpr char kOwnValues[] = "own";
// The switch's choice that lets the window pick the part: array_design::kAutomaticSwitch, the
// first part that does, as the command line's default.
inline constexpr char kAutomaticSwitch[] = "auto";
static_assert(std::string_view(kAutomaticSwitch) == array_design::kAutomaticSwitch);

struct Choices {
    Texts texts;
    QString supplyPreset; // a SupplyPreset's machine name, or kOwnValues
    QString ledPreset;    // a LedPreset's machine name, or kOwnValues
    array_design::Series series = array_design::Series::E24;
    QString driver; // a Driver preset's machine name, or array_design::kCustomCcrName
    DriverTexts driverTexts;
    // The presets that last filled the boxes, kept when typing makes the figures the user's own.
    FilledBy filledBy;
    // The low-side switch a pin drives: kAutomaticSwitch or a SwitchPreset's machine name.
    QString switchPart;
    bool operator==(const Choices&) const = default;
};

// The first start's: 20 red LEDs on a regulated 12 V supply, E24, each string on its
// resistor; a custom CCR of 10 %, 2 V to 40 V and 1 W; 40 degC around the regulators; the
// switch picked automatically.
Choices DefaultChoices();

// The choices last remembered. Each stored value that is damaged or foreign (not text, an
// unknown preset, series or switch, a text too long to have been typed) is ignored and the
// default takes its place; nothing is said about it. Without presets that filled the boxes
// stored (settings of an earlier version), the presets chosen filled them.
Choices RememberedChoices();
void Remember(const Choices& choices);

} // namespace array_window
