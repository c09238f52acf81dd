#pragma once

#include "array_drivers/detail/led_volts.h"
#include "array_drivers/driver_contract.h"

#include <array>

// The two-terminal constant-current regulator (CCR) as a driver, one for each string. No Qt.
// Volts, amperes and watts.
namespace array_design {

// A two-terminal constant-current regulator: it passes its current, within its tolerance,
// once it has voltsMin across it, up to voltsMax and wattsMax. Below voltsMin its current
// rises in proportion to its voltage from 0.
// A CCR whose current needs no voltage (a least voltage of 0) still reaches it over this
// much, so that its current follows its voltage continuously from 0.
inline constexpr double kLeastCcrRampVolts = 1e-3;
struct CcrPart {
    double tolerance = 0; // a fraction, 0 to 0.5
    double voltsMin = 0;
    double voltsMax = 0;
    double wattsMax = 0;
};

// The strings of every length on one kind of CCR, each passing the wanted current.
class CcrStrings {
public:
    static constexpr DriverSymbol kSymbol = DriverSymbol::Ccr;

    CcrStrings(const Conditions& conditions, const CcrPart& part);
    // The string of k LEDs, k at least 1. Inline, in detail/string_totals.h.
    StringTotals Totals(int k) const;
    StringFigures Figures(int k) const;
    // `count` strings of k LEDs with the LEDs and the CCR at `end`; inline, in
    // detail/ccr_totals.h.
    StringGroup GroupAt(int k, PartsEnd end, int count) const;
    const Conditions& Under() const { return conditions_; }
    // The most an arrangement of strings of n LEDs turns into light of what it takes.
    double EfficiencyAtMost(int n) const { return LinearEfficiencyAtMost(conditions_, n); }
    // Its current, not its power, is what it takes: placed on a sagging supply as a group.
    static constexpr bool kConstantPower = false;

private:
    // The CCR's voltage and dissipation at worst.
    struct Load {
        double voltsHighest = 0;
        double wattsHighest = 0;
    };
    StringTotals TotalsWith(int k, Load& load) const;

    Conditions conditions_;
    CcrPart part_;
    ConstantCurrentLedVolts ledVolts_;
    // One string of one LED at each end, in PartsEnd's order, worked out once.
    std::array<StringGroup, 3> ends_;
};

} // namespace array_design

// The strings' figures inline, for every caller that ranks arrangements.
#include "array_drivers/detail/ccr_totals.h"
