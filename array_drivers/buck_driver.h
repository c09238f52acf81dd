#pragma once

#include "array_drivers/detail/switch_mode_strings.h"
#include "switch_mode/presets.h"

// The buck (step-down) LED driver, one for each string: a switch-mode part that holds the
// mean voltage across its sense resistor, its string below the supply. No Qt; SI units.
namespace array_design {

// A buck part of switch_mode's presets.
struct BuckPart {
    const switch_mode::Part* part = nullptr;
};

// The strings of every length on one buck part at that ambient temperature.
class BuckStrings : public SwitchModeStrings {
public:
    static constexpr DriverSymbol kSymbol = DriverSymbol::Buck;

    BuckStrings(const Conditions& conditions, const BuckPart& part, double ambientCelsius,
                Made made);
    // The longest string worth designing: a buck steps down, so the longest the supply drives
    // at the LEDs' typical voltage, as for a linear driver.
    static int Longest(int longestAtSupply) { return longestAtSupply; }
};

} // namespace array_design
