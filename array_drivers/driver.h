#pragma once

#include "array_drivers/boost_driver.h"
#include "array_drivers/buck_driver.h"
#include "array_drivers/ccr_driver.h"
#include "array_drivers/driver_contract.h"
#include "array_drivers/regulator_driver.h"
#include "array_drivers/resistor_driver.h"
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

// What drives each string of LEDs: its resistor, or a constant-current driver, an adjustable
// regulator wired as a current source or a two-terminal constant-current regulator (CCR), each
// a type of its own under one contract (driver_contract.h). The presets carry their
// datasheets' figures; one string of k LEDs on each driver is worked out over the same worst
// case: the supply's range, the LEDs' spread and the tolerance of the series' resistors. No
// Qt. Volts, amperes, ohms and watts (SI units); temperatures in degrees Celsius, thermal
// resistances in degrees Celsius per watt.
namespace array_design {

// The part that sets a constant-current string's current.
using CurrentSource = std::variant<RegulatorPart, CcrPart, BuckPart, BoostPart>;
// Every kind of driver. Code that tells them apart visits this variant with a function for
// each kind (Overload), so that a new kind missed anywhere does not build.
using DriverKind = std::variant<SeriesResistor, RegulatorPart, CcrPart, BuckPart, BoostPart>;

// The constant-current part of a kind; empty for the resistor.
constexpr std::optional<CurrentSource> SourceOf(const DriverKind& kind)
{
    return std::visit(Overload{
                          [](const SeriesResistor&) { return std::optional<CurrentSource>(); },
                          [](const RegulatorPart& p) { return std::optional<CurrentSource>(p); },
                          [](const CcrPart& p) { return std::optional<CurrentSource>(p); },
                          [](const BuckPart& p) { return std::optional<CurrentSource>(p); },
                          [](const BoostPart& p) { return std::optional<CurrentSource>(p); },
                      },
                      kind);
}
// Whether the kind holds its strings' current steady: every kind but the resistor.
constexpr bool IsConstantCurrent(const DriverKind& kind)
{
    return std::visit(Overload{
                          [](const SeriesResistor&) { return false; },
                          [](const RegulatorPart&) { return true; },
                          [](const CcrPart&) { return true; },
                          [](const BuckPart&) { return true; },
                          [](const BoostPart&) { return true; },
                      },
                      kind);
}
// Whether the kind is a switch-mode part (buck or boost), whose string takes its power from
// the supply through an inductor.
constexpr bool IsSwitchMode(const DriverKind& kind)
{
    return std::visit(Overload{
                          [](const SeriesResistor&) { return false; },
                          [](const RegulatorPart&) { return false; },
                          [](const CcrPart&) { return false; },
                          [](const BuckPart&) { return true; },
                          [](const BoostPart&) { return true; },
                      },
                      kind);
}
// Whether the kind lights strings above the supply's voltage: the boost alone, so that a
// supply below one LED still leaves it something to design.
constexpr bool StepsUp(const DriverKind& kind)
{
    return std::visit(Overload{
                          [](const SeriesResistor&) { return false; },
                          [](const RegulatorPart&) { return false; },
                          [](const CcrPart&) { return false; },
                          [](const BuckPart&) { return false; },
                          [](const BoostPart&) { return true; },
                      },
                      kind);
}
// How the drawing shows the kind's part.
constexpr DriverSymbol SymbolOf(const DriverKind& kind)
{
    return std::visit(Overload{
                          [](const SeriesResistor&) { return ResistorStrings::kSymbol; },
                          [](const RegulatorPart&) { return RegulatorStrings::kSymbol; },
                          [](const CcrPart&) { return CcrStrings::kSymbol; },
                          [](const BuckPart&) { return BuckStrings::kSymbol; },
                          [](const BoostPart&) { return BoostStrings::kSymbol; },
                      },
                      kind);
}

// use(part, figures) with the kind's part and a string's own figures of the same kind: the
// resistor's SeriesResistor and LedString, the regulator's RegulatorPart and RegulatorFigures,
// the CCR's CcrPart and CcrFigures, the buck's BuckPart and the boost's BoostPart each with
// SwitchModeFigures. The string is one that kind made. use takes each pair as a
// function of its own, and returns the same type for all.
template <typename Use>
decltype(auto) VisitWithFigures(const DriverKind& kind, const StringFigures& string, const Use& use)
{
    return std::visit(Overload{
                          [&](const SeriesResistor& p) -> decltype(auto) {
                              return use(p, std::get<LedString>(string.part));
                          },
                          [&](const RegulatorPart& p) -> decltype(auto) {
                              return use(p, std::get<RegulatorFigures>(string.part));
                          },
                          [&](const CcrPart& p) -> decltype(auto) {
                              return use(p, std::get<CcrFigures>(string.part));
                          },
                          [&](const BuckPart& p) -> decltype(auto) {
                              return use(p, std::get<SwitchModeFigures>(string.part));
                          },
                          [&](const BoostPart& p) -> decltype(auto) {
                              return use(p, std::get<SwitchModeFigures>(string.part));
                          },
                      },
                      kind);
}

struct Driver {
    constexpr Driver() = default;
    constexpr Driver(std::string_view name, const DriverKind& kind, std::string_view spanishName)
        : name(name)
        , kind(kind)
        , spanishName(spanishName)
    {
    }
    // For the command line and settings: "resistor", "lm317l", "lm317", "lm338", "ccr15",
    // "ccr5", "al8860", "al8860-msop", "pt4115", "mt3608"; "ccr" for a CCR of the user's
    // figures.
    std::string_view name;
    DriverKind kind;
    // For display: "resistencia", "LM317 (TO-220)", ...; the windows and the command line
    // translate it in the context "Presets".
    std::string_view spanishName;
};

// The resistor first, then the regulators by rising current, then the CCRs, the bucks and the
// boost.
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

// "none", "no-resistor", "out-of-range", "below-minimum-load", "above-part-current",
// "above-led-current", "above-part-volts", "above-part-watts", "needs-heatsink-to92",
// "heatsink-impractical".
std::string_view LeftOutName(LeftOut reason);
// The reason that left out the most lengths (the first in the order above on a tie); None
// when no length was left out.
LeftOut MostCommon(const LeftOutCounts& counts);

// The string's totals, as its driver's Totals gives them.
StringTotals TotalsOf(const StringFigures& string);

// The strings of every length on one constant-current driver, the regulator at that ambient
// temperature, each made by the driver's own kind (RegulatorStrings, CcrStrings).
class StringMaker {
public:
    StringMaker(const Conditions& conditions, const CurrentSource& source, double ambientCelsius,
                Made made = Made::Tabled);
    // The string of k LEDs, k at least 1.
    StringFigures operator()(int k) const;
    // The same string's totals alone, as TotalsOf gives them, at a fraction of the cost: what
    // ranking every arrangement reads. Inline, in detail/string_totals.h.
    StringTotals Totals(int k) const;
    // The longest string worth designing on the driver, given the longest the supply drives
    // at the LEDs' typical voltage (LongestString): that for every driver but the boost, which
    // drives strings above the supply.
    int Longest(int longestAtSupply) const;
    // use(strings) with the driver's own strings, a RegulatorStrings, CcrStrings, BuckStrings
    // or BoostStrings: what
    // works out every length calls the kind's Totals directly, told apart once.
    template <typename Use> decltype(auto) Visit(const Use& use) const
    {
        return std::visit(use, strings_);
    }

private:
    std::variant<RegulatorStrings, CcrStrings, BuckStrings, BoostStrings> strings_;
};

// The string of k LEDs on a constant-current driver, the regulator at that ambient temperature.
StringFigures StringWith(const Conditions& conditions, int k, const CurrentSource& source,
                         double ambientCelsius);
// The strings of 1 to `longest` LEDs, the string of k at k - 1.
std::vector<StringFigures> StringsWith(const Conditions& conditions, int longest,
                                       const CurrentSource& source, double ambientCelsius);

} // namespace array_design

// The constant-current strings' totals inline, for every caller that ranks arrangements.
#include "array_drivers/detail/string_totals.h"
