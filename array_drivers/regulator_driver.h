#pragma once

#include "array_drivers/detail/led_volts.h"
#include "array_drivers/driver_contract.h"
#include "standard_values/standard_values.h"

#include <array>
#include <optional>
#include <string_view>

// The adjustable regulator as a driver: an LM317-family part wired as a current source, one
// for each string. No Qt. Volts, amperes, ohms and watts; temperatures in degrees Celsius,
// thermal resistances in degrees Celsius per watt.
namespace array_design {

// An adjustable regulator of the LM317 family as a current source: its OUT pin through the
// sense resistor R to its ADJ pin, the string hanging from ADJ. It holds its reference voltage
// across R, so the string carries reference / R plus the current out of the ADJ pin.
struct RegulatorPart {
    std::string_view package; // "TO-92", "TO-220"
    double amperesMax = 0;    // the most it delivers
    double junctionToAir = 0; // with no heatsink
    // From the junction to the tab a heatsink is bolted to; empty for a package that takes
    // no heatsink (TO-92).
    std::optional<double> junctionToCase;

    // The family's figures, as the LM317's datasheets give them (onsemi LM317/D and ST DS0433,
    // electrical characteristics) and the LM317L's (National LM317L) too. The LM338's (TI
    // SNVS771) differ a little, 1.19 to 1.29 V and 45 uA typical; the design takes the family's
    // figures for all three. The reference, over 3 V <= IN - OUT <= 40 V and the whole load:
    double referenceVoltsLow = 1.20;
    double referenceVolts = 1.25;
    double referenceVoltsHigh = 1.30;
    // Out of the ADJ pin, typical and maximum; it flows through the LEDs too.
    double adjustAmperes = 50e-6;
    double adjustAmperesMax = 100e-6;
    // IN - OUT: at least 3 V to regulate (the datasheets' test condition), at most 40 V
    // (absolute maximum input-output differential).
    double headroomVolts = 3;
    double voltsMax = 40;
    // The least output current that keeps it regulating, worst case (onsemi LM317/D, "minimum
    // load current to maintain regulation", 10 mA at IN - OUT = 40 V); the design takes it for
    // all three.
    double minimumLoadAmperes = 0.010;
    // The highest operating junction temperature of the commercial parts (ST DS0433 table 1,
    // LM317 0 to 125 degC; TI SNVS771, LM338 0 to 125 degC; National LM317L -40 to 125 degC).
    double junctionCelsiusMax = 125;
};

// What a regulator's heatsink must allow for: 0.5 degC/W from its tab to the heatsink (the
// mounting), and no heatsink below 2 degC/W, which is not practical to build.
inline constexpr double kMountingCelsiusPerWatt = 0.5;
inline constexpr double kLeastHeatsinkCelsiusPerWatt = 2;

// What a regulator dissipating P = `watts` needs at the ambient temperature Ta: nothing while
// Ta + P x junctionToAir <= 125 degC; otherwise a heatsink of at most
// (125 - Ta) / P - junctionToCase - 0.5 degC/W, which must be at least 2 degC/W; a package
// without junctionToCase takes none.
struct Heat {
    LeftOut leftOut = LeftOut::None; // None, NeedsHeatsinkTo92 or HeatsinkImpractical
    std::optional<double> heatsink;  // degC/W, when one is needed and the package takes one
};
// detail/string_totals.h holds it, inline: every regulator string of every ranking asks.
Heat HeatOf(double watts, double ambientCelsius, const RegulatorPart& part);

// The strings of every length on one regulator at that ambient temperature: the sense
// resistor and the currents it sets worked out once, whatever the length, so that each
// string costs a few operations.
class RegulatorStrings {
public:
    static constexpr DriverSymbol kSymbol = DriverSymbol::Regulator;

    RegulatorStrings(const Conditions& conditions, const RegulatorPart& part,
                     double ambientCelsius);
    // The string of k LEDs, k at least 1. Inline, in detail/string_totals.h.
    StringTotals Totals(int k) const;
    StringFigures Figures(int k) const;
    // `count` strings of k LEDs with their parts at `end`, on the sense resistor (which the
    // length needs not); inline, in detail/regulator_totals.h.
    StringGroup GroupAt(int k, PartsEnd end, int count) const;
    const Conditions& Under() const { return conditions_; }
    // The most an arrangement of strings of n LEDs turns into light of what it takes.
    double EfficiencyAtMost(int n) const { return LinearEfficiencyAtMost(conditions_, n); }
    // Its current, not its power, is what it takes: placed on a sagging supply as a group.
    static constexpr bool kConstantPower = false;

private:
    // What the sense resistor sets, whatever the length.
    struct Sense {
        LeftOut leftOut = LeftOut::None;
        RegulatorFigures figures; // the sense resistor's; senseOhms 0 when there is none
        double amperes = 0;
        double amperesLowest = 0;
        double amperesHighest = 0;
    };
    // The regulator's own figures that depend on the length.
    struct Load {
        double voltsHighest = 0;
        double wattsHighest = 0;
        std::optional<double> heatsink;
    };
    static Sense SenseFor(const Conditions& c, const RegulatorPart& p);
    StringTotals TotalsWith(int k, Load& load) const;
    // One string of one LED at each end, in PartsEnd's order, worked out once.
    static std::array<StringGroup, 3> EndsOf(const Conditions& c, const RegulatorPart& p,
                                             double senseOhms,
                                             const ConstantCurrentLedVolts& ledVolts);

    Conditions conditions_;
    RegulatorPart part_;
    double ambientCelsius_ = 0;
    Sense sense_;
    ConstantCurrentLedVolts ledVolts_;
    std::array<StringGroup, 3> ends_;
};

} // namespace array_design

// The strings' figures inline, for every caller that ranks arrangements.
#include "array_drivers/detail/regulator_totals.h"
