#include "array_drivers/detail/switch_mode_strings.h"

#include "array_conditions/detail/run_all.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace array_design {

namespace {

// The part's inputs, the LEDs' least and highest voltage those of the string's ends.
switch_mode::Inputs InputsOf(const Conditions& c, double ambientCelsius,
                             const ConstantCurrentLedVolts& ledVolts)
{
    return {.supplyVoltsLow = c.supplyVoltsLow,
            .supplyVolts = c.supplyVolts,
            .supplyVoltsHigh = c.supplyVoltsHigh,
            .leds = 1,
            .ledVoltsLow = ledVolts.hot,
            .ledVolts = c.ledVolts,
            .ledVoltsHigh = ledVolts.cold,
            .amperes = c.amperes,
            .amperesMax = c.amperesMax,
            .series = c.series,
            .ambientCelsius = ambientCelsius};
}

// The LEDs at the string's ends, warmed by the currents the part's sense resistor sets, which
// their voltages do not move: worked out from a design on the voltages as typed. Widened to
// take in the typical voltage, which the part's design runs at (a rising coefficient, typed by
// the user, may warm the least above it).
ConstantCurrentLedVolts HeatedLedVolts(const Conditions& c, const switch_mode::Part& part,
                                       double ambientCelsius)
{
    const switch_mode::StringDesigner typed(
        part, InputsOf(c, ambientCelsius, {.cold = c.ledVoltsHigh, .hot = c.ledVoltsLow}));
    const switch_mode::Design& d = typed.Common();
    const ConstantCurrentLedVolts ends = LedVoltsAtEnds(c, d.amperesLowest, d.amperesHighest);
    return {.cold = std::max({ends.cold, ends.hot, c.ledVolts}),
            .hot = std::min({ends.cold, ends.hot, c.ledVolts})};
}

} // namespace

SwitchModeStrings::SwitchModeStrings(const Conditions& conditions, const switch_mode::Part& part,
                                     double ambientCelsius, Made made)
    : conditions_(conditions)
    , part_(&part)
    , ledVolts_(HeatedLedVolts(conditions, part, ambientCelsius))
    , designer_(part, InputsOf(conditions, ambientCelsius, ledVolts_))
    , made_(made)
{
    const Conditions& c = conditions;
    // From this length on the LEDs at their least stand above the supply's highest and the
    // part's highest switch voltage: the buck cannot reach them, the boost passes its output
    // limit, whatever the length, after the same reasons that do not depend on it.
    const double above = std::max(c.supplyVoltsHigh, part.outputVoltsMax);
    // LEDs warmed to no voltage at all (a user's coefficient) leave every length malformed.
    const double least = ledVolts_.hot;
    const double first =
        least > 0 ? std::floor(above / least) + 1 : std::numeric_limits<double>::infinity();
    const int longest = std::max(c.leds, 1);
    const int tabled = std::isfinite(first) && first < longest ? static_cast<int>(first) : longest;
    tabled_ = static_cast<std::size_t>(tabled);
    table_ = std::make_shared_for_overwrite<Slot[]>(tabled_);
    beyond_ = Of(tabled, designer_.TotalsOf(tabled));
    if (made == Made::WhenAsked) {
        known_.assign(tabled_, false);
        return;
    }
    // Each length designed once, runs of lengths spread over the cores when there are many:
    // each run writes only its own lengths' places.
    constexpr int kRun = 1024;
    RunAll(static_cast<std::size_t>((tabled + kRun - 1) / kRun), tabled >= kLengthsWorthAThread,
           [&](std::size_t run) {
               const int first = static_cast<int>(run) * kRun + 1;
               const int last = std::min(tabled, first + kRun - 1);
               for (int k = first; k <= last; ++k)
                   new (&table_[static_cast<std::size_t>(k - 1)])
                       switch_mode::Totals(designer_.TotalsOf(k));
           });
}

double SwitchModeStrings::EfficiencyAtMost(int n) const
{
    const double floor = designer_.LossFloorWatts();
    const Conditions& c = conditions_;
    const double strings = (c.leds + n - 1) / n;
    const double light = c.leds * c.ledVolts * designer_.Common().amperes;
    return floor > 0 ? light / (light + strings * floor) : 1;
}

StringFigures SwitchModeStrings::Figures(int k) const
{
    const switch_mode::Design design = designer_.Of(k);
    StringFigures s;
    const StringTotals totals = Of(k, switch_mode::TotalsOf(design));
    static_cast<StringCommon&>(s) = totals;
    if (totals.regulationVolts > -std::numeric_limits<double>::infinity())
        s.regulationVolts = totals.regulationVolts;
    s.part = SwitchModeFigures{part_, design};
    return s;
}

} // namespace array_design
