#include "resistor_calculation.h"

#include "numeric/ohms_law.h"

#include <cmath>

namespace resistor {

using numeric::Arithmetic;

namespace {

// Resistor from the voltage left over, and the power it dissipates:
//   power (W) = (supply - led) x current / 1000
void resistorAndPower(Arithmetic& a, ClickOutcome& out, Quantity supply, Quantity led,
                      Quantity current, Quantity& resistance)
{
    FinishOhmsLaw(a, out, supply, led, current, resistance, [&](Arithmetic& p) {
        return p.Divide(p.Multiply(p.Subtract(supply, led), current), kMilliamperesPerAmpere);
    });
}

// A number of LEDs that can be wired: whole and not negative, judged on the count as it is
// stored (single precision: "2.0000001" is 2 LEDs). Anything else gives a resistor that
// cannot exist (-3 LEDs in parallel: -50 ohm), so it opens the count window and nothing is
// stored or calculated. Zero LEDs still calculate, as before, and so does a count beyond the
// single range (+infinity), which the arithmetic carries like any other entry beyond it.
bool LedCountCanBe(ClickOutcome& out, Quantity count)
{
    const bool canBe = count >= 0 && (std::isinf(count) || count == std::trunc(count));
    out.countWindowOpened = !canBe;
    return canBe;
}

} // namespace

ClickOutcome CalculateOneLed(OneLedMembers& m, std::string_view Text1, std::string_view Text2,
                             std::string_view Text3)
{
    return RunCalculation([&](Arithmetic& a, ClickOutcome& out) {
        m.SupplyVoltage1 = a.Narrow(a.ReadNumber(Text1));
        m.LedVoltage1 = a.Narrow(a.ReadNumber(Text2));
        m.Current1 = a.Narrow(a.ReadNumber(Text3));
        resistorAndPower(a, out, m.SupplyVoltage1, m.LedVoltage1, m.Current1, m.Resistance1);
    });
}

ClickOutcome CalculateSeries(SeriesMembers& m, std::string_view Text6, std::string_view Text7,
                             std::string_view Text8, std::string_view Text9)
{
    return RunCalculation([&](Arithmetic& a, ClickOutcome& out) {
        const Quantity count = a.Narrow(a.ReadNumber(Text6));
        if (!LedCountCanBe(out, count))
            return;
        m.LedCount2 = count;
        m.SupplyVoltage2 = a.Narrow(a.ReadNumber(Text7));
        // The entry is multiplied as read, before any narrowing; only the product is stored.
        m.TotalLedVoltage2 = a.Narrow(a.Multiply(a.ReadNumber(Text8), m.LedCount2));
        a.CheckArithmetic();
        m.Current2 = a.Narrow(a.ReadNumber(Text9));
        resistorAndPower(a, out, m.SupplyVoltage2, m.TotalLedVoltage2, m.Current2, m.Resistance2);
    });
}

ClickOutcome CalculateParallel(ParallelMembers& m, std::string_view Text12, std::string_view Text13,
                               std::string_view Text14, std::string_view Text15)
{
    return RunCalculation([&](Arithmetic& a, ClickOutcome& out) {
        const Quantity count = a.Narrow(a.ReadNumber(Text12));
        if (!LedCountCanBe(out, count))
            return;
        m.LedCount3 = count;
        m.SupplyVoltage3 = a.Narrow(a.ReadNumber(Text13));
        m.LedVoltage3 = a.Narrow(a.ReadNumber(Text14));
        m.TotalCurrent3 = a.Narrow(a.Multiply(a.ReadNumber(Text15), m.LedCount3));
        a.CheckArithmetic();
        resistorAndPower(a, out, m.SupplyVoltage3, m.LedVoltage3, m.TotalCurrent3, m.Resistance3);
    });
}

} // namespace resistor
