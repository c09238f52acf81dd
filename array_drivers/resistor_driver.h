#pragma once

#include "array_drivers/driver_contract.h"

#include <memory>

// The resistor as a driver: each string on a resistor of the request's series, the smallest
// value that keeps the current within the wanted one at the nominal voltages and the LED's
// maximum over the worst case (LedString, design.h). No Qt. SI units.
namespace array_design {

// The resistor's kind among the drivers: its values come from the request's series, so it
// carries no figures of its own.
struct SeriesResistor {};

// Every resistor string the arrangements use, by length, each sized alone on the supply. The
// memory is taken by the calling thread, whose freed memory the allocator keeps for the next
// keystroke; each string is made in place on the cores side by side.
class ResistorStrings {
public:
    static constexpr DriverSymbol kSymbol = DriverSymbol::Resistor;

    // The strings of 1 to `longest` LEDs.
    ResistorStrings(int longest, const Conditions& conditions);
    ~ResistorStrings();
    ResistorStrings(ResistorStrings&&) noexcept;
    ResistorStrings& operator=(ResistorStrings&&) noexcept;

    // The string of k LEDs, k from 1 to the longest, and why it cannot be used: None,
    // NoResistor or OutOfRange.
    const LedString& String(int k) const;
    LeftOut LeftOutOf(int k) const;
    // The contract's figures of the string of k LEDs alone on the supply.
    StringTotals Totals(int k) const;
    StringFigures Figures(int k) const;

private:
    struct Entry;
    struct Free {
        void operator()(Entry* entries) const;
    };
    void Make(int first, int last);

    Conditions conditions_;
    std::unique_ptr<Entry, Free> entries_;
};

// A resistor string, as it stands in an arrangement, in every driver's terms: its own figures,
// its current at the supply's highest voltage through its nominal resistance alone, its parts.
// Inline, in detail/resistor_totals.h: the ranking asks it of every resistor arrangement.
StringTotals ResistorTotals(const Conditions& conditions, const LedString& string);
StringFigures ResistorString(const Conditions& conditions, const LedString& string);

} // namespace array_design

// The strings' figures inline, for every caller that ranks arrangements.
#include "array_drivers/detail/resistor_totals.h"
