#pragma once

#include "array_design/design.h"
#include "array_drivers/driver.h"
#include "array_supplies/presets.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// `leds` LEDs of a preset colour on a preset supply, as the command line's --supply and --led
// ask for them: the supply's figures and limits, the LEDs' voltage, spread and currents.
inline array_design::Request LedsOnPreset(double leds, std::string_view supply,
                                          std::string_view led)
{
    array_design::Request r;
    r.leds = leds;
    array_design::ApplySupply(*array_design::SupplyPresetNamed(supply), 0, r);
    const array_design::LedPreset& l = *array_design::LedPresetNamed(led);
    r.ledVolts = l.volts;
    r.ledRange = l.range;
    r.wantedMilliamps = l.milliamps;
    r.maxMilliamps = l.maxMilliamps;
    return r;
}

// `leds` LEDs of ledVolts on an ideal supply of supplyVolts, wanting `milliamps`, at most
// maxMilliamps (empty: the wanted current); every other figure at its default.
inline array_design::Request PlainRequest(double leds, double supplyVolts, double ledVolts,
                                          double milliamps,
                                          std::optional<double> maxMilliamps = std::nullopt)
{
    array_design::Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = ledVolts;
    r.wantedMilliamps = milliamps;
    r.maxMilliamps = maxMilliamps;
    return r;
}

// Whether the driver is a linear one (resistor, regulator, CCR), not a switch-mode part.
inline bool IsLinear(const array_design::DriverKind& kind)
{
    return !std::holds_alternative<array_design::BuckPart>(kind) &&
           !std::holds_alternative<array_design::BoostPart>(kind);
}

// The linear drivers' presets, in their order: what a comparison weighed before the switch-mode
// parts joined, for the tests that hold what it finds among those.
inline std::vector<array_design::Driver> LinearDriverPresets()
{
    std::vector<array_design::Driver> drivers;
    for (const array_design::Driver& d : array_design::DriverPresets())
        if (IsLinear(d.kind))
            drivers.push_back(d);
    return drivers;
}
