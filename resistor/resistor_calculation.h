#pragma once

#include "numeric/click_outcome.h"
#include "numeric/numeric.h"

#include <string_view>

// The three resistor calculations: the series resistor that lets LEDs run from a DC
// supply at a wanted current, and the power it dissipates. Volts, milliamperes, ohms,
// watts. The members belong to the main window: zero at creation, kept between clicks.
namespace resistor {

using numeric::Quantity;

struct OneLedMembers {
    Quantity SupplyVoltage1 = 0; // V, from Text1
    Quantity LedVoltage1 = 0;    // V, from Text2
    Quantity Current1 = 0;       // mA, from Text3
    Quantity Resistance1 = 0;    // ohm, of the last resistor step
};

struct SeriesMembers {
    Quantity LedCount2 = 0;        // from Text6; whole, not negative, or +infinity
    Quantity SupplyVoltage2 = 0;   // V, from Text7
    Quantity TotalLedVoltage2 = 0; // V, Text8 times LedCount2
    Quantity Current2 = 0;         // mA, from Text9
    Quantity Resistance2 = 0;      // ohm, of the last resistor step
};

struct ParallelMembers {
    Quantity LedCount3 = 0;      // from Text12; whole, not negative, or +infinity
    Quantity SupplyVoltage3 = 0; // V, from Text13
    Quantity LedVoltage3 = 0;    // V, from Text14
    Quantity TotalCurrent3 = 0;  // mA, Text15 times LedCount3
    Quantity Resistance3 = 0;    // ohm, of the last resistor step
};

// Each takes the texts of its entry boxes in the order they are read. A number of LEDs
// that cannot be wired (negative, or not whole) opens the count window and ends the click
// before anything is stored.
ClickOutcome CalculateOneLed(OneLedMembers& m, std::string_view Text1, std::string_view Text2,
                             std::string_view Text3);
ClickOutcome CalculateSeries(SeriesMembers& m, std::string_view Text6, std::string_view Text7,
                             std::string_view Text8, std::string_view Text9);
ClickOutcome CalculateParallel(ParallelMembers& m, std::string_view Text12, std::string_view Text13,
                               std::string_view Text14, std::string_view Text15);

} // namespace resistor
