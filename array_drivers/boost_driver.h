#pragma once

#include "array_drivers/detail/switch_mode_strings.h"
#include "switch_mode/presets.h"

// The boost (step-up) LED driver, one for each string: a switch-mode part that raises its
// output until the string's sense resistor holds its feedback voltage, its string above the
// supply. No Qt; SI units.
namespace array_design {

// A boost part of switch_mode's presets.
struct BoostPart {
    const switch_mode::Part* part = nullptr;
};

// The strings of every length on one boost part at that ambient temperature.
class BoostStrings : public SwitchModeStrings {
public:
    static constexpr DriverSymbol kSymbol = DriverSymbol::Boost;

    BoostStrings(const Conditions& conditions, const BoostPart& part, double ambientCelsius,
                 Made made);
    // The longest string worth designing: a boost drives strings above the supply, so the
    // longest up to N LEDs whose typical voltage stays below the part's output limit.
    int Longest(int longestAtSupply) const;

private:
    int longest_ = 0;
};

} // namespace array_design
