#pragma once

#include "design.h"
#include "standard_values/standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// What drives each string of LEDs: its resistor (design.h), or a constant-current driver, an
// adjustable regulator wired as a current source or a two-terminal constant-current regulator
// (CCR). The presets carry their datasheets' figures; one string of k LEDs on each driver is
// worked out over the same worst case as the resistor: the supply's range, the LEDs' spread
// and the tolerance of the series' resistors. No Qt. Volts, amperes, ohms and watts (SI
// units); temperatures in degrees Celsius, thermal resistances in degrees Celsius per watt.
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

// A two-terminal constant-current regulator: it passes its current, within its tolerance,
// once it has voltsMin across it, up to voltsMax and wattsMax.
struct CcrPart {
    double tolerance = 0; // a fraction, 0 to 0.5
    double voltsMin = 0;
    double voltsMax = 0;
    double wattsMax = 0;
};

// The part that sets a constant-current string's current.
using CurrentSource = std::variant<RegulatorPart, CcrPart>;

struct Driver {
    // For the command line and settings: "resistor", "lm317l", "lm317", "lm338", "ccr15",
    // "ccr5"; "ccr" for a CCR of the user's figures.
    std::string_view name;
    std::optional<CurrentSource> source; // empty for the resistor
    // For display: "resistencia", "LM317 (TO-220)", ...; the windows and the command line
    // translate it in the context "Presets".
    std::string_view spanishName;
};

// The resistor first, then the regulators by rising current, then the CCRs.
std::span<const Driver> DriverPresets();
// The machine name of a CCR of the user's figures (ChooseCustomCcr).
inline constexpr std::string_view kCustomCcrName = "ccr";
// The preset of that machine name, exactly as written; nullptr for anything else.
const Driver* DriverPresetNamed(std::string_view name);

// The ambient temperature around the regulators unless the user gives one, and the range the
// user may give.
inline constexpr double kDefaultAmbientCelsius = 40;
inline constexpr double kLowestAmbientCelsius = -40;
inline constexpr double kHighestAmbientCelsius = 125;

// The figures of a CCR as the user types them.
struct CustomCcr {
    double tolerancePercent = 0; // 0 to 50
    double voltsMin = 0;
    double voltsMax = 0;
    double watts = 0;
};

// Every status but Ok is a malformed request (the command line exits with 2).
enum class DriverStatus : std::uint8_t {
    Ok,
    UnknownDriver,     // no preset of that name
    NotFinite,         // a figure is infinite or not a number
    ToleranceWrong,    // a CCR's tolerance below 0 % or above 50 %
    CcrVoltsWrong,     // a CCR's least voltage below 0, or not below its highest
    CcrWattsWrong,     // a CCR's dissipation limit not above 0
    AmbientOutOfRange, // below -40 or above 125 degC
};

struct DriverChoice {
    DriverStatus status = DriverStatus::NotFinite;
    Driver driver;             // when the status is Ok
    double ambientCelsius = 0; // when the status is Ok
};
// The preset of that name at that ambient temperature.
DriverChoice ChoosePreset(std::string_view name, double ambientCelsius);
// A CCR of the user's figures, named "ccr", at that ambient temperature.
DriverChoice ChooseCustomCcr(const CustomCcr& ccr, double ambientCelsius);

// Why a string length cannot be used with a driver.
enum class LeftOut : std::uint8_t {
    None,                // usable
    NoResistor,          // a resistor above 10 Mohm would be needed
    OutOfRange,          // some figure is beyond what a double holds
    BelowMinimumLoad,    // the regulator's lowest current is below its minimum load
    AbovePartCurrent,    // the regulator's highest current is above what it delivers
    AboveLedCurrent,     // the CCR's highest current, I (1 + tolerance), is above the LED's
    AbovePartVolts,      // more voltage across the regulator or CCR than it takes
    AbovePartWatts,      // the CCR dissipates more than its limit
    NeedsHeatsinkTo92,   // the regulator overheats, and its package takes no heatsink
    HeatsinkImpractical, // the regulator would need a heatsink below 2 degC/W
};
inline constexpr std::size_t kLeftOutReasons = 10;
// How many string lengths were left out, by reason (the count for None is always 0).
using LeftOutCounts = std::array<int, kLeftOutReasons>;
// "none", "no-resistor", "out-of-range", "below-minimum-load", "above-part-current",
// "above-led-current", "above-part-volts", "above-part-watts", "needs-heatsink-to92",
// "heatsink-impractical".
std::string_view LeftOutName(LeftOut reason);
// The reason that left out the most lengths (the first in the order above on a tie); None
// when no length was left out.
LeftOut MostCommon(const LeftOutCounts& counts);

// What a regulator's heatsink must allow for: 0.5 degC/W from its tab to the heatsink (the
// mounting), and no heatsink below 2 degC/W, which is not practical to build.
inline constexpr double kMountingCelsiusPerWatt = 0.5;
inline constexpr double kLeastHeatsinkCelsiusPerWatt = 2;

// A regulator string's own figures.
struct RegulatorFigures {
    double senseOhms = 0; // R
    // The rating to order: the ladder's step at least 2 x senseWattsHighest.
    standard_values::Rating senseRating;
    double senseWattsNominal = 0; // 1.25^2 / R
    double senseWattsHighest = 0; // 1.30^2 / (R (1 - t))
    // The least it sets while it regulates, 1.20 / (R (1 + t)): the string's lowest unless the
    // supply may fall below what it needs to regulate, where nothing is sure to flow.
    double amperesRegulating = 0;
    double voltsHighest = 0; // IN - OUT at worst: Vmax - k Fmin - 1.20
    double wattsHighest = 0; // max(0, voltsHighest) x the highest current
    // The heatsink to bolt it to: at most this many degC/W; empty when it needs none (or, left
    // out, when its package takes none).
    std::optional<double> heatsink;
};

// A CCR string's own figures.
struct CcrFigures {
    // The least it passes with its least voltage across it, I (1 - tolerance); see
    // RegulatorFigures::amperesRegulating.
    double amperesRegulating = 0;
    double voltsHighest = 0; // across it at worst: Vmax - k Fmin
    double wattsHighest = 0; // max(0, voltsHighest) x the highest current
};

// What one string of k LEDs has on any driver. A string left out keeps its figures, for saying
// by how much, but for a regulator whose current cannot be set at all (wanted at or below the
// ADJ pin's current, or a sense resistor above 10 Mohm), which has none.
struct StringCommon {
    LeftOut leftOut = LeftOut::None;
    int leds = 0; // k
    // Works as designed over the whole supply range: a resistor string lights (Vmin > k Fmax),
    // a constant-current one regulates (Vmin >= regulationVolts).
    bool headroom = false;
    double amperes = 0;       // nominal
    double amperesLowest = 0; // over the supply's range, the LEDs' spread and the tolerances
    double amperesHighest = 0;
    // At the supply's highest voltage with the LEDs and the parts at their nominal values, for
    // the efficiency there. A constant-current string keeps its nominal current (where it does
    // not regulate there, it has no headroom anyway).
    double amperesAtHighestSupply = 0;
    // Dissipated in the dropping parts (resistor; regulator and sense resistor; CCR) at the
    // highest current.
    double wattsHighest = 0;
    // Parts to buy for the string: its resistor, or as many as share its load; regulator and
    // sense resistor, and the heatsink when it needs one; the CCR.
    std::int64_t parts = 0;
};

// One string of k LEDs on its driver, every driver alike, then the driver's own figures.
struct StringFigures : StringCommon {
    // The supply voltage from which a constant-current string regulates, with its LEDs at
    // their highest voltage; empty for a resistor string.
    std::optional<double> regulationVolts;
    std::variant<LedString, RegulatorFigures, CcrFigures> part;
};

// What an arrangement totals of each of its strings (ArrangementOf), every driver's strings
// alike: StringFigures' own figures, with those of its part that an arrangement sums up as
// plain numbers.
struct StringTotals : StringCommon {
    bool hot = false; // a resistor string whose load no single rating takes (Note::Hot)
    // The regulator's heatsink in degC/W, +infinity for none, so that the smallest over
    // strings is the most demanding; the supply voltage from which the string regulates,
    // -infinity for none, so that the largest is the one from which all do.
    double heatsink = std::numeric_limits<double>::infinity();
    double regulationVolts = -std::numeric_limits<double>::infinity();
};
StringTotals TotalsOf(const StringFigures& string);

// The strings of every length on one constant-current driver, the regulator at that ambient
// temperature: what does not depend on the length (the sense resistor and the currents it
// sets) worked out once, so that each string costs a few operations.
class StringMaker {
public:
    StringMaker(const Conditions& conditions, const CurrentSource& source, double ambientCelsius);
    // The string of k LEDs, k at least 1.
    StringFigures operator()(int k) const;
    // The same string's totals alone, as TotalsOf gives them, at a fraction of the cost: what
    // ranking every arrangement reads. Inline, in detail/string_totals.h.
    StringTotals Totals(int k) const;

private:
    // The part's figures that depend on the length: its voltage and dissipation at worst, a
    // regulator's heatsink.
    struct Load {
        double voltsHighest = 0;
        double wattsHighest = 0;
        std::optional<double> heatsink;
    };
    // What a regulator's sense resistor sets, whatever the length.
    struct Sense {
        LeftOut leftOut = LeftOut::None;
        RegulatorFigures figures; // the sense resistor's; senseOhms 0 when there is none
        double amperes = 0;
        double amperesLowest = 0;
        double amperesHighest = 0;
    };
    static Sense SenseFor(const Conditions& c, const RegulatorPart& p);
    StringTotals RegulatorTotals(int k, const RegulatorPart& p, Load& load) const;
    StringTotals CcrTotals(int k, const CcrPart& p, Load& load) const;

    Conditions conditions_;
    CurrentSource source_;
    double ambientCelsius_ = 0;
    Sense sense_;
};

// The string of k LEDs on a constant-current driver, the regulator at that ambient temperature.
StringFigures StringWith(const Conditions& conditions, int k, const CurrentSource& source,
                         double ambientCelsius);
// The strings of 1 to `longest` LEDs, the string of k at k - 1.
std::vector<StringFigures> StringsWith(const Conditions& conditions, int longest,
                                       const CurrentSource& source, double ambientCelsius);
// A resistor string from design.h, usable, as every driver's strings are given.
StringFigures ResistorString(const Conditions& conditions, const LedString& string);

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

} // namespace array_design
