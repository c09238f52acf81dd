#pragma once

#include <variant>

// A constant-current string's totals, inline where the ranking asks for them: two strings
// for every arrangement of every constant-current driver.
// driver.h includes it at its end, after what it defines is declared; nothing else does.
namespace array_design {

inline StringTotals StringMaker::Totals(int k) const
{
    return std::visit(Overload{
                          [k](const RegulatorStrings& strings) { return strings.Totals(k); },
                          [k](const CcrStrings& strings) { return strings.Totals(k); },
                          [k](const BuckStrings& strings) { return strings.Totals(k); },
                          [k](const BoostStrings& strings) { return strings.Totals(k); },
                      },
                      strings_);
}

} // namespace array_design
