#pragma once

#include "numeric/click_outcome.h"
#include "numeric/numeric.h"

#include <string_view>

// The current calculation: the current through one LED run from a DC supply through a
// known series resistor, and the power drawn from the supply. Volts, ohms, milliamperes,
// watts. The members belong to the main window: zero at creation, kept between clicks.
namespace ampiq1 {

using numeric::Quantity;

struct CurrentMembers {
    Quantity SupplyVoltage = 0; // V, from Text1
    Quantity LedVoltage = 0;    // V, from Text2
    Quantity Resistance = 0;    // ohm, from Text3
    Quantity Current = 0;       // mA, of the last current step
};

// Takes the texts of Text1, Text2 and Text3, in the order they are read.
ClickOutcome CalculateCurrent(CurrentMembers& m, std::string_view Text1, std::string_view Text2,
                              std::string_view Text3);

} // namespace ampiq1
