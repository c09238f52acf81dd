#pragma once

#include "array_drivers/driver_contract.h"
#include "switch_mode/presets.h"
#include "switch_mode/string_design.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// The strings of every length on one switch-mode part, a driver of its own for each string:
// what the buck (buck_driver.h) and the boost (boost_driver.h) share. No Qt; SI units.
namespace array_design {

// Each length's string designed once (switch_mode::StringDesigner), as far as its totals go:
// made Tabled, every length when the strings are made, and the ranking then reads each
// arrangement's two strings from the table; made WhenAsked, each length the first time it is
// read, for a search that reads a few. The full design is worked out again only for the
// arrangements shown. Lengths whose LEDs at their least stand above both the supply's highest and
// the part's highest switch voltage are left out for the same reason as the first of them (a buck
// cannot reach them, a boost passes its output limit), so the table stops there.
class SwitchModeStrings {
public:
    SwitchModeStrings(const Conditions& conditions, const switch_mode::Part& part,
                      double ambientCelsius, Made made);
    // The string of k LEDs, k at least 1.
    StringTotals Totals(int k) const
    {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i >= tabled_) {
            StringTotals s = beyond_;
            s.leds = k;
            return s;
        }
        if (made_ == Made::WhenAsked && !known_[i]) {
            new (&table_[i]) StringTotals(Designed(k));
            known_[i] = true;
        }
        return *std::launder(reinterpret_cast<const StringTotals*>(&table_[i]));
    }
    StringFigures Figures(int k) const;
    // The most an arrangement of strings of n LEDs turns into light of what it takes from the
    // supply: each string at the current its sense resistor sets, every LED's light N Vf I
    // whatever the arrangement, each of the ceil(N / n) strings losing at least
    // StringDesigner::LossFloorWatts. At most 1; 1 when no length can be driven.
    double EfficiencyAtMost(int n) const;
    const Conditions& Under() const { return conditions_; }
    // It takes a power whatever its input voltage: on a sagging supply the evaluation solves
    // the node for it (evaluate.h), rather than placing it as a group of strings.
    static constexpr bool kConstantPower = true;

private:
    // Room for one length's totals, left as it is until the length is designed into it, so
    // that a table of 100000 lengths costs nothing to take before it is written.
    struct Slot {
        alignas(StringTotals) std::byte bytes[sizeof(StringTotals)];
    };
    static_assert(std::is_trivially_copyable_v<StringTotals> &&
                  std::is_trivially_destructible_v<StringTotals>);

    StringTotals Designed(int k) const;

    Conditions conditions_;
    const switch_mode::Part* part_ = nullptr;
    switch_mode::StringDesigner designer_;
    Made made_ = Made::Tabled;
    // Up to the first length beyond reach, tabled_ of them; made WhenAsked, the lengths read so
    // far, as known_ marks them. Shared by copies, which hold the same strings.
    std::shared_ptr<Slot[]> table_;
    std::size_t tabled_ = 0;
    mutable std::vector<bool> known_;
    StringTotals beyond_;
};

// The part's reason in the drivers' terms.
LeftOut LeftOutOf(switch_mode::Reason reason);

} // namespace array_design
