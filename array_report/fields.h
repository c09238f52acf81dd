#pragma once

#include "array_design/design.h"

#include <optional>

// The figures of a request, as the window's boxes and the command line's options hold them,
// and which of them a request the designer refuses is at fault: the one decision that the
// window's words at a box and the command line's message at an option both follow.
namespace array_report {

enum class Field {
    Leds,         // N
    Supply,       // nominal volts
    SupplyLow,    // volts; empty: the nominal
    SupplyHigh,   // volts; empty: the nominal
    SupplyLimit,  // mA, the most the supply gives; empty: no limit
    Capacity,     // mAh, a battery's; empty: not a battery
    InternalOhms, // ohms in series with every string; empty: 0
    LedVolts,     // one LED's typical volts
    LedLow,       // volts; empty: the typical
    LedHigh,      // volts; empty: the typical
    Milliamps,    // wanted per LED
    MaxMilliamps, // mA; empty: the wanted current
};

// The field a status that array_design::IsMalformed calls so is at fault in `request`; none
// for the faults of no one figure (NotFinite, TooSmall) and for a well-formed request. Of two
// fields that share a fault, the one the figures point at: the low end of a range below 0 V
// when its nominal is above 0 V, the end of a range on the wrong side of its nominal; and for
// a current above the maximum, the current when `typedIn` is its field, else the maximum.
std::optional<Field> FieldAtFault(array_design::Status status, const array_design::Request& request,
                                  std::optional<Field> typedIn = std::nullopt);

// The highest tolerance, in per cent, of a CCR of the user's figures that
// array_design::ChooseCustomCcr takes (from 0), as the messages that refuse one say it.
inline constexpr double kMostCcrTolerancePercent = 50;

} // namespace array_report
