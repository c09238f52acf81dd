#include "array_drivers/driver.h"

#include "array_conditions/translatable.h"

#include <algorithm>
#include <cmath>

namespace array_design {

namespace {

// The presets' figures, each from its part's datasheet:
// - LM317L, TO-92: 100 mA (National LM317L, "3-terminal adjustable regulator", 100 mA output
//   current); 180 degC/W junction to air, the Z (TO-92) package with 0.4 in leads (its
//   electrical characteristics, thermal resistance junction to ambient; 160 degC/W with
//   0.125 in leads). No heatsink fits a TO-92.
// - LM317, TO-220: 1.5 A; 50 degC/W junction to air and 5 degC/W junction to case (ST LM217,
//   LM317 DS0433, table 2 "Thermal data", TO-220).
// - LM338, TO-220: 5 A (TI SNVS771, recommended operating conditions, output current); 4
//   degC/W junction to case for the T (TO-220) package of National's LM138/LM338 datasheet,
//   and 50 degC/W junction to air, the figure commonly published for that package (not read
//   in a copy of the datasheet itself). TI's later revision gives 22.9 and 0.7 degC/W measured
//   on a JEDEC test board with copper planes, which a hobbyist's TO-220 in free air does not
//   have.
// - CCR +-15 %: onsemi NSI45020JZ (SOT-223), 17 to 23 mA at Vak = 7.5 V for 20 mA; 1.8 V
//   voltage overhead (typical, where it passes 80 % of its current); 45 V Vak max; 1.008 W
//   total device dissipation at TA = 25 degC (its thermal characteristics, note 5, the table's
//   smallest copper).
// - CCR +-5 %: Diodes AL5809 (PowerDI-123), +-5 % over temperature; 2.5 V to 60 V between its
//   terminals; 0.68 W (its package thermal data, PowerDI-123 at TA = 25 degC on the standard
//   board).
// - the bucks and the boost: switch_mode's presets (switch_mode/presets.cpp cites each figure),
//   named here by their part numbers.
const switch_mode::Part& SwitchModePart(std::string_view name)
{
    return *switch_mode::PresetNamed(name);
}

const std::array<Driver, 10>& Drivers()
{
    static const std::array<Driver, 10> drivers{{
        {"resistor", SeriesResistor{}, QT_TRANSLATE_NOOP("Presets", "resistencia")},
        {"lm317l",
         RegulatorPart{.package = "TO-92",
                       .amperesMax = 0.1,
                       .junctionToAir = 180,
                       .junctionToCase = std::nullopt},
         QT_TRANSLATE_NOOP("Presets", "LM317L (TO-92)")},
        {"lm317",
         RegulatorPart{
             .package = "TO-220", .amperesMax = 1.5, .junctionToAir = 50, .junctionToCase = 5},
         QT_TRANSLATE_NOOP("Presets", "LM317 (TO-220)")},
        {"lm338",
         RegulatorPart{
             .package = "TO-220", .amperesMax = 5, .junctionToAir = 50, .junctionToCase = 4},
         QT_TRANSLATE_NOOP("Presets", "LM338 (TO-220)")},
        {"ccr15", CcrPart{.tolerance = 0.15, .voltsMin = 1.8, .voltsMax = 45, .wattsMax = 1.008},
         QT_TRANSLATE_NOOP("Presets", "regulador de corriente ±15 %")},
        {"ccr5", CcrPart{.tolerance = 0.05, .voltsMin = 2.5, .voltsMax = 60, .wattsMax = 0.68},
         QT_TRANSLATE_NOOP("Presets", "regulador de corriente ±5 %")},
        {"al8860", BuckPart{&SwitchModePart("al8860-tsot25")},
         QT_TRANSLATE_NOOP("Presets", "AL8860 (TSOT25), reductor")},
        {"al8860-msop", BuckPart{&SwitchModePart("al8860-msop8")},
         QT_TRANSLATE_NOOP("Presets", "AL8860 (MSOP-8EP), reductor")},
        {"pt4115", BuckPart{&SwitchModePart("pt4115")},
         QT_TRANSLATE_NOOP("Presets", "PT4115 (SOT89-5), reductor")},
        {"mt3608", BoostPart{&SwitchModePart("mt3608")},
         QT_TRANSLATE_NOOP("Presets", "MT3608 (SOT23-6), elevador")},
    }};
    return drivers;
}

static_assert(kLeftOutReasons == static_cast<std::size_t>(LeftOut::AboveJunction) + 1);

constexpr double kMostTolerancePercent = 50;
constexpr double kPercent = 100;

DriverChoice Chosen(const Driver& driver, double ambientCelsius)
{
    if (!std::isfinite(ambientCelsius))
        return {DriverStatus::NotFinite, {}, 0};
    if (ambientCelsius < kLowestAmbientCelsius || ambientCelsius > kHighestAmbientCelsius)
        return {DriverStatus::AmbientOutOfRange, {}, 0};
    return {DriverStatus::Ok, driver, ambientCelsius};
}

// A string's totals from what every driver's string has.
StringTotals CommonTotalsOf(const StringFigures& string)
{
    StringTotals s;
    static_cast<StringCommon&>(s) = string;
    if (string.regulationVolts)
        s.regulationVolts = *string.regulationVolts;
    return s;
}

// A resistor string's, its totals as ResistorTotals gives them but for what the string was
// given with (its parts, its current at the highest supply).
StringTotals ResistorTotalsOf(const StringFigures& string, const LedString& resistor)
{
    StringTotals s = CommonTotalsOf(string);
    s.hot = resistor.ohms > 0 && !resistor.rating;
    return s;
}

} // namespace

std::span<const Driver> DriverPresets()
{
    return Drivers();
}

const Driver* DriverPresetNamed(std::string_view name)
{
    const std::array<Driver, 10>& drivers = Drivers();
    const auto found = std::find_if(drivers.begin(), drivers.end(),
                                    [name](const Driver& d) { return d.name == name; });
    return found == drivers.end() ? nullptr : &*found;
}

DriverChoice ChoosePreset(std::string_view name, double ambientCelsius)
{
    const Driver* preset = DriverPresetNamed(name);
    if (!preset)
        return {DriverStatus::UnknownDriver, {}, 0};
    return Chosen(*preset, ambientCelsius);
}

DriverChoice ChooseCustomCcr(const CustomCcr& ccr, double ambientCelsius)
{
    if (!AllFinite(ccr.tolerancePercent, ccr.voltsMin, ccr.voltsMax, ccr.watts))
        return {DriverStatus::NotFinite, {}, 0};
    if (ccr.tolerancePercent < 0 || ccr.tolerancePercent > kMostTolerancePercent)
        return {DriverStatus::ToleranceWrong, {}, 0};
    if (ccr.voltsMin < 0 || ccr.voltsMin >= ccr.voltsMax)
        return {DriverStatus::CcrVoltsWrong, {}, 0};
    if (!(ccr.watts > 0))
        return {DriverStatus::CcrWattsWrong, {}, 0};
    const CcrPart part{ccr.tolerancePercent / kPercent, ccr.voltsMin, ccr.voltsMax, ccr.watts};
    return Chosen(
        Driver{kCustomCcrName, part, QT_TRANSLATE_NOOP("Presets", "regulador de corriente propio")},
        ambientCelsius);
}

std::string_view LeftOutName(LeftOut reason)
{
    switch (reason) {
    case LeftOut::None:
        return "none";
    case LeftOut::NoResistor:
        return "no-resistor";
    case LeftOut::OutOfRange:
        return "out-of-range";
    case LeftOut::BelowMinimumLoad:
        return "below-minimum-load";
    case LeftOut::AbovePartCurrent:
        return "above-part-current";
    case LeftOut::AboveLedCurrent:
        return "above-led-current";
    case LeftOut::AbovePartVolts:
        return "above-part-volts";
    case LeftOut::AbovePartWatts:
        return "above-part-watts";
    case LeftOut::NeedsHeatsinkTo92:
        return "needs-heatsink-to92";
    case LeftOut::HeatsinkImpractical:
        return "heatsink-impractical";
    case LeftOut::NoSenseResistor:
        return "no-sense-resistor";
    case LeftOut::BelowInputMinimum:
        return "below-input-minimum";
    case LeftOut::AboveInputLimit:
        return "above-input-limit";
    case LeftOut::CannotStepDown:
        return "cannot-step-down";
    case LeftOut::AboveOutputLimit:
        return "above-output-limit";
    case LeftOut::NoInductor:
        return "no-inductor";
    case LeftOut::AboveDutyLimit:
        return "above-duty-limit";
    case LeftOut::AboveSwitchLimit:
        return "above-switch-limit";
    case LeftOut::AboveJunction:
        return "above-junction";
    }
    return {};
}

LeftOut MostCommon(const LeftOutCounts& counts)
{
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most > 0 ? static_cast<LeftOut>(most - counts.begin()) : LeftOut::None;
}

StringTotals TotalsOf(const StringFigures& string)
{
    return std::visit(
        Overload{
            [&string](const LedString& resistor) { return ResistorTotalsOf(string, resistor); },
            [&string](const RegulatorFigures& regulator) {
                StringTotals s = CommonTotalsOf(string);
                if (regulator.heatsink)
                    s.heatsink = *regulator.heatsink;
                return s;
            },
            [&string](const CcrFigures&) { return CommonTotalsOf(string); },
            [&string](const SwitchModeFigures&) { return CommonTotalsOf(string); },
        },
        string.part);
}

namespace {

std::variant<RegulatorStrings, CcrStrings, BuckStrings, BoostStrings>
StringsOf(const Conditions& conditions, const CurrentSource& source, double ambientCelsius,
          Made made)
{
    using Strings = std::variant<RegulatorStrings, CcrStrings, BuckStrings, BoostStrings>;
    return std::visit(
        Overload{
            [&](const RegulatorPart& part) {
                return Strings(RegulatorStrings(conditions, part, ambientCelsius));
            },
            [&](const CcrPart& part) { return Strings(CcrStrings(conditions, part)); },
            [&](const BuckPart& part) {
                return Strings(BuckStrings(conditions, part, ambientCelsius, made));
            },
            [&](const BoostPart& part) {
                return Strings(BoostStrings(conditions, part, ambientCelsius, made));
            },
        },
        source);
}

} // namespace

StringMaker::StringMaker(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius, Made made)
    : strings_(StringsOf(conditions, source, ambientCelsius, made))
{
}

StringFigures StringMaker::operator()(int k) const
{
    return std::visit(Overload{
                          [k](const RegulatorStrings& strings) { return strings.Figures(k); },
                          [k](const CcrStrings& strings) { return strings.Figures(k); },
                          [k](const BuckStrings& strings) { return strings.Figures(k); },
                          [k](const BoostStrings& strings) { return strings.Figures(k); },
                      },
                      strings_);
}

int StringMaker::Longest(int longestAtSupply) const
{
    return std::visit(Overload{
                          [&](const RegulatorStrings&) { return longestAtSupply; },
                          [&](const CcrStrings&) { return longestAtSupply; },
                          [&](const BuckStrings&) { return BuckStrings::Longest(longestAtSupply); },
                          [&](const BoostStrings& s) { return s.Longest(longestAtSupply); },
                      },
                      strings_);
}

StringFigures StringWith(const Conditions& conditions, int k, const CurrentSource& source,
                         double ambientCelsius)
{
    return StringMaker(conditions, source, ambientCelsius, Made::WhenAsked)(k);
}

std::vector<StringFigures> StringsWith(const Conditions& conditions, int longest,
                                       const CurrentSource& source, double ambientCelsius)
{
    const StringMaker stringOf(conditions, source, ambientCelsius, Made::WhenAsked);
    std::vector<StringFigures> strings;
    strings.reserve(static_cast<std::size_t>(std::max(0, longest)));
    for (int k = 1; k <= longest; ++k)
        strings.push_back(stringOf(k));
    return strings;
}

} // namespace array_design
