#pragma once

#include "array_conditions/conditions.h"
#include "array_conditions/shared_supply.h"
#include "standard_values/standard_values.h"
#include "switch_mode/string_design.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

// What every driver gives for one string of k LEDs under the conditions: its currents
// (nominal, lowest, highest), the supply voltage it needs to light or to regulate, the
// dissipation of its parts, how many parts it takes, why a length cannot be used, and the
// symbol it is drawn with. The resistor (resistor_driver.h), the regulator as a current source
// (regulator_driver.h) and the CCR (ccr_driver.h) each give these through the same members:
//   Totals(k)   the string's StringTotals, what an arrangement sums up (evaluation.h);
//   Figures(k)  the same with the part's own figures (StringFigures, driver.h);
//   GroupAt(k, end, count)  `count` such strings' current against the voltage they hang
//               from, their LEDs and parts at one end (StringGroup, shared_supply.h);
//   kSymbol     how the drawing shows the part.
// No Qt. SI units.
namespace array_design {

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
    // A switch-mode driver's (switch_mode::Reason, which says more):
    NoSenseResistor,   // no sense resistor of 0.01 ohm or more sets the current
    BelowInputMinimum, // the supply's lowest is below the part's least input voltage
    AboveInputLimit,   // the supply's highest passes the part's input limit
    CannotStepDown,    // a boost's string is not above the supply's highest
    AboveOutputLimit,  // a boost's string passes the part's output limit
    NoInductor,        // no standard inductor gives the part's ripple at its frequency
    AboveDutyLimit,    // the supply's lowest does not cover the string within the largest duty
    AboveSwitchLimit,  // a boost's peak switch current passes its limit
    AboveJunction,     // the IC's junction passes its highest temperature, with no heatsink
};
inline constexpr std::size_t kLeftOutReasons = 19;
// How many string lengths were left out, by reason (the count for None is always 0).
using LeftOutCounts = std::array<int, kLeftOutReasons>;

// How the drawing shows a string's part.
enum class DriverSymbol : std::uint8_t {
    Resistor,  // a resistor with its value and rating
    Regulator, // a three-terminal box with its sense resistor between OUT and ADJ
    Ccr,       // a two-terminal current regulator with its current
    Buck,      // a step-down driver with its inductor, catch diode and sense resistor
    Boost,     // a step-up driver with its inductor, diode and sense resistor
};

// How a driver's strings are worked out: every length once, before any is read, for ranking
// every arrangement; or each length when it is first read, for a search that reads a few
// (BestWith). Strings made WhenAsked belong to one thread.
enum class Made : std::uint8_t { Tabled, WhenAsked };

// Where a corner puts a string's LEDs and parts: their typical values, the end that gives the
// most current (the LEDs at Fmin, the resistor at R (1 - t), the reference and ADJ current at
// their highest, a CCR at I (1 + t)) or the one that gives the least.
enum class PartsEnd : std::uint8_t { Nominal, Most, Least };

// One call of std::visit, a function for each kind: with no generic case among them, a kind
// that gains no function of its own does not build.
template <typename... Cases> struct Overload : Cases... {
    using Cases::operator()...;
};
template <typename... Cases> Overload(Cases...) -> Overload<Cases...>;

// What one string of k LEDs has on any driver. A string left out keeps its figures, for saying
// by how much, but for a regulator whose current cannot be set at all (wanted at or below the
// ADJ pin's current, or a sense resistor above 10 Mohm), which has none.
struct StringCommon {
    LeftOut leftOut = LeftOut::None;
    int leds = 0; // k
    // Works as designed over the whole supply range: a resistor string lights (Vmin > k Fmax),
    // a constant-current one regulates (Vmin >= regulationVolts).
    bool headroom = false;
    // Nominal, lowest and highest over the supply's range, the LEDs' spread and the
    // tolerances, at the voltage the string hangs from: a constant-current string without
    // headroom passes only what that voltage leaves it (StringGroup).
    double amperes = 0;
    double amperesLowest = 0;
    double amperesHighest = 0;
    // The highest while it regulates, at its parts' most: what every string draws at the
    // supply voltage from which all regulate. amperesHighest wherever it has headroom (and a
    // resistor string's).
    double amperesHighestRegulating = 0;
    // At the supply's highest voltage with the LEDs and the parts at their nominal values, for
    // the efficiency there. A constant-current string with headroom keeps its nominal current;
    // one without passes what that voltage leaves it.
    double amperesAtHighestSupply = 0;
    // What the string draws from the supply: a linear string (resistor, regulator, CCR) its
    // LEDs' current; a switch-mode string its input power over the input voltage, less than
    // its LEDs' current when it steps down and more when it steps up. At the nominal supply,
    // at the highest, and the most over the worst case.
    double supplyAmperes = 0;
    double supplyAmperesAtHighestSupply = 0;
    double supplyAmperesHighest = 0;
    // A switch-mode string takes a power whatever its input voltage (a constant-power load):
    // its input power at the nominal supply, and the most at the supply's lowest over the
    // worst case; 0 for a linear string, whose current is what it takes. On a supply of
    // internal resistance the evaluation solves the node from them.
    double inputWatts = 0;
    double inputWattsHighest = 0;
    // One LED's forward voltage at the string's most and least current, as its driver takes it
    // with the LEDs' heat: the lowest LEDs hot, the highest cold.
    double ledVoltsMost = 0;
    double ledVoltsLeast = 0;
    // Dissipated in the dropping parts (resistor; regulator and sense resistor; CCR) at the
    // highest current; a switch-mode string's losses at worst.
    double wattsHighest = 0;
    // Parts to buy for the string: its resistor, or as many as share its load, none where the
    // supply's internal resistance alone holds its current; regulator and sense resistor, and
    // the heatsink when it needs one; the CCR; a switch-mode IC with its inductor, diode,
    // input capacitor and sense resistor.
    std::int64_t parts = 0;
};

// A linear string (resistor, regulator, CCR) draws from the supply what its LEDs carry: its
// supply currents are its LEDs' currents, set here once they are known.
inline void DrawsItsOwnCurrent(StringCommon& s)
{
    s.supplyAmperes = s.amperes;
    s.supplyAmperesAtHighestSupply = s.amperesAtHighestSupply;
    s.supplyAmperesHighest = s.amperesHighest;
}

// The most any arrangement of strings of at most n LEDs driven linearly (a resistor, a
// regulator, a CCR) turns into light of what it takes from the supply: a string's LEDs drop
// n Vf of the supply's Vs, the rest of which its driver burns, whatever its current.
inline double LinearEfficiencyAtMost(const Conditions& c, int n)
{
    return n * c.ledVolts / c.supplyVolts;
}

// What an arrangement totals of each of its strings, every driver's strings alike:
// StringFigures' own figures, with those of its part that an arrangement sums up as plain
// numbers.
struct StringTotals : StringCommon {
    // A resistor string whose load no single rating takes (Note::Hot); a string without a
    // resistor takes no load.
    bool hot = false;
    // The regulator's heatsink in degC/W, +infinity for none, so that the smallest over
    // strings is the most demanding; the supply voltage from which the string regulates,
    // -infinity for none, so that the largest is the one from which all do.
    double heatsink = std::numeric_limits<double>::infinity();
    double regulationVolts = -std::numeric_limits<double>::infinity();
};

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

// A switch-mode string's own figures: the part's design of it (its sense resistor, currents,
// efficiency at the supply's lowest, nominal and highest, inductor, diode, input capacitor and
// the IC's heat) and the part it was designed on.
struct SwitchModeFigures {
    const switch_mode::Part* part = nullptr;
    switch_mode::Design design;
};
// The sense resistor's rating to order, as for a regulator's: the ladder's step at least twice
// its dissipation at the highest current.
inline standard_values::Rating SenseRatingOf(const switch_mode::Design& design)
{
    return standard_values::RatingAtLeast(2 * design.senseWattsHighest);
}

// One string of k LEDs on its driver, every driver alike, then the driver's own figures.
struct StringFigures : StringCommon {
    // The supply voltage from which a constant-current string regulates, with its LEDs at
    // their highest voltage; empty for a resistor string.
    std::optional<double> regulationVolts;
    std::variant<LedString, RegulatorFigures, CcrFigures, SwitchModeFigures> part;
};

} // namespace array_design
