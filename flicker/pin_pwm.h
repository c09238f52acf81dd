#pragma once

#include <span>
#include <string_view>

// The PWM a microcontroller's pin gives by default (analogWrite in its Arduino core), for the
// pin supply presets (array_design's SupplyPreset with pin figures, by machine name), and
// what to change for a frequency without observable flicker. No Qt.
namespace flicker {

// The pins that share one PWM timer, and its frequency.
struct PinGroup {
    // The board's pin numbers; empty for every PWM pin of the chip.
    std::span<const int> pins;
    double defaultHz = 0;
    // What to change, as the sketch writes it: a register's setting or a core's call.
    std::string_view change;
    double changedHz = 0; // the frequency after the change
    // Whether the change also alters the core's timekeeping (millis(), delay()): then better
    // move the LEDs to another group's pins.
    bool changeMovesTimekeeping = false;
};

struct PinPwm {
    std::string_view supplyPreset; // "atmega328p-pin", ...
    std::string_view board;        // the board or core whose defaults these are
    std::span<const PinGroup> groups;
};

std::span<const PinPwm> PinPwmDefaults();
// The defaults of the pin supply preset of that machine name; nullptr for anything else.
const PinPwm* PinPwmNamed(std::string_view supplyPreset);

} // namespace flicker
