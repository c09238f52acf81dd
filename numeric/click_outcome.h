#pragma once

#include "run_time_error.h"

#include <optional>
#include <string>

// What one click of a calculate button did. The window shows it in this order, which is
// the order in which the calculation did it: the count window (which ends the click before
// anything else), the zero-divisor window, the range window, the first result box, the power
// box, and last the run-time error that ended the handler.
struct ClickOutcome {
    bool countWindowOpened = false;        // Dialog2, for a number of LEDs that cannot be
    bool zeroDivisorWindowOpened = false;  // Dialog1, opened at the divisor test
    bool rangeWindowOpened = false;        // Dialog, opened after the range step
    std::optional<std::string> resultText; // the resistor (ohm) or current (mA) box
    std::optional<std::string> powerText;  // the power box (W)
    std::optional<RunTimeError> failure;   // set when the handler stopped early
};
