#pragma once

// A resistor string's totals, inline where the ranking asks for them: two strings for
// every arrangement.
// resistor_driver.h includes it at its end, after what it defines is declared; nothing else does.
namespace array_design {

inline StringTotals ResistorTotals(const Conditions& conditions, const LedString& string)
{
    StringTotals s;
    s.leds = string.leds;
    s.headroom = string.headroom;
    s.amperes = string.amperes;
    s.amperesLowest = string.amperesLowest;
    s.amperesHighest = string.amperesHighest;
    s.ledVoltsMost = string.ledVoltsHighest;
    s.ledVoltsLeast = string.ledVoltsLowest;
    s.amperesHighestRegulating = string.amperesHighest;
    // The LEDs at their typical voltage and the resistor at its nominal value.
    s.amperesAtHighestSupply =
        (conditions.supplyVoltsHigh - string.leds * conditions.ledVolts) / string.ohms;
    s.wattsHighest = string.wattsHighest;
    // One resistor, or as many of the largest rating as share its load; none where the
    // supply's internal resistance alone holds the current.
    s.parts = string.ohms == 0 ? 0 : string.shared ? string.shared->count : 1;
    s.hot = string.ohms > 0 && !string.rating;
    DrawsItsOwnCurrent(s);
    return s;
}

} // namespace array_design
