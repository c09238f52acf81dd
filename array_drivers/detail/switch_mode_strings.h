#pragma once

#include "array_drivers/driver_contract.h"
#include "switch_mode/presets.h"
#include "switch_mode/string_design.h"

#include <vector>

// The strings of every length on one switch-mode part, a driver of its own for each string:
// what the buck (buck_driver.h) and the boost (boost_driver.h) share. No Qt; SI units.
namespace array_design {

// Each length's string designed once (switch_mode::StringDesigner), when the strings are made,
// as far as its totals go: the ranking then reads each arrangement's two strings from the
// table, and the full design is worked out again only for the arrangements shown. Lengths whose
// LEDs at their least stand above both the supply's highest and the part's highest switch voltage
// are left out for the same reason as the first of them (a buck cannot reach them, a boost passes
// its output limit), so the table stops there.
class SwitchModeStrings {
public:
    SwitchModeStrings(const Conditions& conditions, const switch_mode::Part& part,
                      double ambientCelsius);
    // The string of k LEDs, k at least 1.
    StringTotals Totals(int k) const
    {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i < table_.size())
            return table_[i];
        StringTotals s = beyond_;
        s.leds = k;
        return s;
    }
    StringFigures Figures(int k) const;
    const Conditions& Under() const { return conditions_; }
    // It takes a power whatever its input voltage: on a sagging supply the evaluation solves
    // the node for it (evaluate.h), rather than placing it as a group of strings.
    static constexpr bool kConstantPower = true;

private:
    Conditions conditions_;
    const switch_mode::Part* part_ = nullptr;
    switch_mode::StringDesigner designer_;
    std::vector<StringTotals> table_;
    StringTotals beyond_;
};

// The part's reason in the drivers' terms.
LeftOut LeftOutOf(switch_mode::Reason reason);

} // namespace array_design
