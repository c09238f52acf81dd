#pragma once

#include "array_drivers/detail/led_volts.h"
#include "array_drivers/driver_contract.h"

// The two-terminal constant-current regulator (CCR) as a driver, one for each string. No Qt.
// Volts, amperes and watts.
namespace array_design {

// A two-terminal constant-current regulator: it passes its current, within its tolerance,
// once it has voltsMin across it, up to voltsMax and wattsMax.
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
};

} // namespace array_design

// The strings' figures inline, for every caller that ranks arrangements.
#include "array_drivers/detail/ccr_totals.h"
