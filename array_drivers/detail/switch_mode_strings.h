#pragma once

#include "array_drivers/detail/led_volts.h"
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
// The part's reason in the drivers' terms.
inline LeftOut LeftOutOf(switch_mode::Reason reason)
{
    using switch_mode::Reason;
    switch (reason) {
    case Reason::None:
        return LeftOut::None;
    case Reason::Malformed:
        return LeftOut::OutOfRange;
    case Reason::NoSenseResistor:
        return LeftOut::NoSenseResistor;
    case Reason::AbovePartCurrent:
        return LeftOut::AbovePartCurrent;
    case Reason::BelowInputMinimum:
        return LeftOut::BelowInputMinimum;
    case Reason::AboveInputLimit:
        return LeftOut::AboveInputLimit;
    case Reason::CannotStepDown:
        return LeftOut::CannotStepDown;
    case Reason::AboveOutputLimit:
        return LeftOut::AboveOutputLimit;
    case Reason::NoInductor:
        return LeftOut::NoInductor;
    case Reason::AboveDutyLimit:
        return LeftOut::AboveDutyLimit;
    case Reason::AboveSwitchLimit:
        return LeftOut::AboveSwitchLimit;
    case Reason::AboveJunction:
        return LeftOut::AboveJunction;
    }
    return LeftOut::OutOfRange;
}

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
            new (&table_[i]) switch_mode::Totals(designer_.TotalsOf(k));
            known_[i] = true;
        }
        return Of(k, *std::launder(reinterpret_cast<const switch_mode::Totals*>(&table_[i])));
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
        alignas(switch_mode::Totals) std::byte bytes[sizeof(switch_mode::Totals)];
    };
    static_assert(std::is_trivially_copyable_v<switch_mode::Totals> &&
                  std::is_trivially_destructible_v<switch_mode::Totals>);

    // The string of k LEDs from its totals, with the currents and the LEDs' voltages every
    // length shares.
    StringTotals Of(int k, const switch_mode::Totals& totals) const;

    Conditions conditions_;
    const switch_mode::Part* part_ = nullptr;
    // The LEDs at the string's ends as their heat leaves them, which the part's design takes
    // for their least and highest voltage: its current, set by the sense resistor, does not
    // move with them.
    ConstantCurrentLedVolts ledVolts_;
    switch_mode::StringDesigner designer_;
    Made made_ = Made::Tabled;
    // Up to the first length beyond reach, tabled_ of them; made WhenAsked, the lengths read so
    // far, as known_ marks them. Shared by copies, which hold the same strings.
    std::shared_ptr<Slot[]> table_;
    std::size_t tabled_ = 0;
    mutable std::vector<bool> known_;
    StringTotals beyond_;
};

// The string's totals inline, for every ranking that reads them.
inline StringTotals SwitchModeStrings::Of(int k, const switch_mode::Totals& d) const
{
    const switch_mode::Design& common = designer_.Common();
    StringTotals s;
    s.leds = k;
    s.leftOut = LeftOutOf(d.reason);
    // A string the part cannot drive keeps what it has for saying by how much; the current is
    // set by its sense resistor whatever the length.
    s.amperes = common.amperes;
    s.amperesHighest = common.amperesHighest;
    s.amperesHighestRegulating = common.amperesHighest;
    s.amperesAtHighestSupply = common.amperes;
    s.ledVoltsMost = ledVolts_.hot;
    s.ledVoltsLeast = ledVolts_.cold;
    if (d.reason != switch_mode::Reason::None)
        return s;
    // The part's design holds the duty limit at the supply's lowest: it regulates over the
    // whole range unless the supply's internal resistance sags it further (evaluate.h).
    s.headroom = true;
    s.amperesLowest = common.amperesLowest;
    s.regulationVolts = d.inputVoltsLeast;
    s.supplyAmperes = d.supplyAmperes;
    s.supplyAmperesAtHighestSupply = d.supplyAmperesAtHighestSupply;
    s.supplyAmperesHighest = d.supplyAmperesHighest;
    s.inputWatts = d.inputWatts;
    s.inputWattsHighest = d.inputWattsHighest;
    s.wattsHighest = d.lossWattsHighest;
    s.parts = switch_mode::PartsPerString(*part_);
    return s;
}

} // namespace array_design
