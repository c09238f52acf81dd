#pragma once

#include "click_outcome.h"
#include "numeric.h"

// The entries and results give currents in milliamperes, voltages in volts, resistances
// in ohms and powers in watts: every step that mixes a current with the others scales by
// this factor.
inline constexpr numeric::Quantity kMilliamperesPerAmpere = 1000;

// The steps that the resistor and the current calculations share once their entries are
// stored: Ohm's law on the voltage left for the resistor, the divisor test, the range
// test and the two result boxes.
//
//   quotient := (supply - led) x 1000 / divisor    resistor in ohm from mA, or mA from ohm
//
// `quotient` is the member that keeps the last quotient between clicks. `power` forms the
// power in watts from the stored values; it is tested before it is narrowed, so a power
// beyond the single range shows as infinity.
//
// A divisor of exactly 0 opens the zero-divisor window (Dialog1, which asks the user to
// check the values entered) and computes no quotient; the range test still runs, but no
// result box is written in that click: the member still holds an earlier click's
// quotient, and showing it would present a wrong answer.
template <class PowerFormula>
void FinishOhmsLaw(numeric::Arithmetic& a, ClickOutcome& out, numeric::Quantity supply,
                   numeric::Quantity led, numeric::Quantity divisor, numeric::Quantity& quotient,
                   PowerFormula power)
{
    const bool zeroDivisor = divisor == 0; // -0 and entries that narrowed to 0 count too
    if (zeroDivisor) {
        out.zeroDivisorWindowOpened = true;
        a.PropertyAccess(); // showing the window changes three window properties
    } else {
        quotient = a.Narrow(
            a.Divide(a.Multiply(a.Subtract(supply, led), kMilliamperesPerAmpere), divisor));
        a.CheckArithmetic(); // stored first: a failed test leaves the narrowed result
    }

    const double difference = a.Subtract(supply, led);
    a.CheckArithmetic();
    if (a.Narrow(difference) < 0) {
        out.rangeWindowOpened = true;
        return;
    }
    if (zeroDivisor)
        return;

    out.resultText = numeric::FormatSingle(quotient);
    a.PropertyAccess(); // writing the box
    const double watts = power(a);
    a.CheckArithmetic();
    out.powerText = numeric::FormatSingle(a.Narrow(watts));
}

// Runs a calculation body, turning the run-time error that ends it into the outcome.
template <class Body> ClickOutcome RunCalculation(Body body)
{
    ClickOutcome out;
    numeric::Arithmetic arithmetic;
    try {
        body(arithmetic, out);
    } catch (const RunTimeError& error) {
        out.failure = error;
    }
    return out;
}
