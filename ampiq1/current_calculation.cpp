#include "current_calculation.h"

#include "numeric/ohms_law.h"

namespace ampiq1 {

ClickOutcome CalculateCurrent(CurrentMembers& m, std::string_view Text1, std::string_view Text2,
                              std::string_view Text3)
{
    return RunCalculation([&](numeric::Arithmetic& a, ClickOutcome& out) {
        m.SupplyVoltage = a.Narrow(a.ReadNumber(Text1));
        m.LedVoltage = a.Narrow(a.ReadNumber(Text2));
        m.Resistance = a.Narrow(a.ReadNumber(Text3));
        // The power drawn from the supply, from the current as stored:
        //   power (W) = current x supply / 1000
        FinishOhmsLaw(a, out, m.SupplyVoltage, m.LedVoltage, m.Resistance, m.Current,
                      [&](numeric::Arithmetic& p) {
                          return p.Divide(p.Multiply(m.Current, m.SupplyVoltage),
                                          kMilliamperesPerAmpere);
                      });
    });
}

} // namespace ampiq1
