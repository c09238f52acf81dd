#pragma once

#include "inputs.h"

#include <QString>

// What the window keeps between runs with QSettings (the application's organisation and
// name): every box's text as typed, the supply and LED presets chosen, and the series.
namespace array_window {

// The choice of a combo that is no preset: the boxes hold the user's own values.
inline constexpr char kOwnValues[] = "own";

struct Choices {
    Texts texts;
    QString supplyPreset; // a SupplyPreset's machine name, or kOwnValues
    QString ledPreset;    // a LedPreset's machine name, or kOwnValues
    array_design::Series series = array_design::Series::E24;
    bool operator==(const Choices&) const = default;
};

// The first start's: 20 red LEDs on a regulated 12 V supply, E24.
Choices DefaultChoices();

// The choices last remembered. Each stored value that is damaged or foreign (not text, an
// unknown preset or series, a text too long to have been typed) is ignored and the
// default takes its place; nothing is said about it.
Choices RememberedChoices();
void Remember(const Choices& choices);

} // namespace array_window
