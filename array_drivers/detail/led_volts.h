#pragma once

#include "array_conditions/conditions.h"
#include "led_heat/junction.h"

#include <limits>

// One LED's forward voltage at a constant-current string's two ends, worked out once for a
// driver: its current does not move with the LEDs' voltage, so neither does their junction.
namespace array_design {

struct ConstantCurrentLedVolts {
    // The highest LEDs at the low ambient, warmed by the string's lowest current: the most the
    // string needs, for the headroom.
    double cold = 0;
    // The lowest LEDs at the high ambient, warmed by its highest current: the least the string
    // takes, so that the driver drops and dissipates the most.
    double hot = 0;
};

// A junction with no steady state (a rising coefficient that heats faster than the air cools)
// gives +infinity, which leaves the string out of range as the resistor's is.
inline ConstantCurrentLedVolts LedVoltsAtEnds(const Conditions& c, double amperesLowest,
                                              double amperesHighest)
{
    const auto volts = [&c](double amperes, double volts25, double ambient) {
        const led_heat::Junction j = led_heat::ConstantCurrentJunction(
            amperes, {volts25, c.ledMillivoltsPerCelsius, c.ledCelsiusPerWatt}, ambient,
            c.onFraction);
        return j.converged ? j.volts : std::numeric_limits<double>::infinity();
    };
    return {volts(amperesLowest, c.ledVoltsHigh, c.ambientLow),
            volts(amperesHighest, c.ledVoltsLow, c.ambientHigh)};
}

} // namespace array_design
