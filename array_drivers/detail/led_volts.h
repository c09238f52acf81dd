#pragma once

#include "array_conditions/conditions.h"
#include "led_heat/junction.h"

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

inline ConstantCurrentLedVolts LedVoltsAtEnds(const Conditions& c, double amperesLowest,
                                              double amperesHighest)
{
    const auto model = [&c](double volts) {
        return led_heat::LedModel{volts, c.ledMillivoltsPerCelsius, c.ledCelsiusPerWatt};
    };
    return {led_heat::ConstantCurrentJunction(amperesLowest, model(c.ledVoltsHigh), c.ambientLow,
                                              c.onFraction)
                .volts,
            led_heat::ConstantCurrentJunction(amperesHighest, model(c.ledVoltsLow), c.ambientHigh,
                                              c.onFraction)
                .volts};
}

} // namespace array_design
