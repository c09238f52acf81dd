#include "array_drivers/resistor_driver.h"

#include "array_conditions/detail/flatten.h"
#include "array_conditions/detail/run_all.h"
#include "array_conditions/shared_supply.h"
#include "led_heat/junction.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

namespace array_design {

namespace {

// The string of k LEDs on `ohms` with its figures as if alone on the sagging supply; an
// arrangement puts its strings together (design.cpp) before anything is shown of them.
LeftOut SaggedStringOf(int k, double ohms, const Conditions& c, LedString& s)
{
    s = LedString{};
    s.leds = k;
    s.ohms = ohms;
    const StringGroup alone[] = {{1, k * c.ledVoltsAtWanted, ohms}};
    s.amperes = SolveShared(c.supplyVolts, c.internalOhms, alone).amperes[0];
    if (!std::isfinite(s.amperes) || !(s.amperes > 0))
        return LeftOut::OutOfRange;
    return LeftOut::None;
}

// The string of k LEDs, and whether it can be used.
// The resistor is found by a walk along the series, which the strings ask in turn.
LeftOut StringOf(int k, const Conditions& c, standard_values::SmallestAtLeastWalk& smallestAtLeast,
                 LedString& s)
{
    const double t = c.tolerance;
    // The resistor holds the wanted current at the nominal point and the largest one at the
    // highest, the LEDs' junctions as warm as those currents make them: the voltages at the
    // limits, whatever the resistor (ledVoltsAtWanted, ledVoltsLowHot).
    const double nominalVolts = c.supplyVolts - k * c.ledVoltsAtWanted;
    const double highestVolts = c.supplyVoltsHigh - k * c.ledVoltsLowHot;
    // At most the wanted current at the nominal voltages, and at most the maximum current
    // at the highest voltage across the resistor with the resistor at its low end. The 0.1
    // ohm floor is the table's first value.
    const double r = c.internalOhms;
    const double neededOhms =
        r == 0
            ? std::max(nominalVolts / c.amperes, highestVolts / ((1 - t) * c.amperesMax))
            : std::max(nominalVolts / c.amperes - r, (highestVolts / c.amperesMax - r) / (1 - t));
    // Where the internal resistance alone holds the current, the string needs no resistor.
    const std::optional<double> ohms = r > 0 && neededOhms <= 0
                                           ? std::optional<double>(0.0)
                                           : SmallestStandardAtLeast(smallestAtLeast, neededOhms);
    if (!ohms)
        return LeftOut::NoResistor;
    if (r > 0)
        return SaggedStringOf(k, *ohms, c, s);
    s.leds = k;
    // Lighting needs the supply above the LEDs' voltage, by more than rounding: the highest
    // LEDs at the low ambient, cold as a string that barely lights keeps them.
    s.headroom = !AtMost(c.supplyVoltsLow, k * c.ledVoltsHighCold);
    s.ohms = *ohms;
    // Each end solved with its LEDs' junction on this resistor: the nominal at the nominal
    // ambient, the highest at the high one, the lowest at the low one.
    const auto solved = [&](double supplyVolts, double ledVolts, double ohms, double ambient) {
        return led_heat::ResistorStringSolved(
            {supplyVolts, k, ohms}, {ledVolts, c.ledMillivoltsPerCelsius, c.ledCelsiusPerWatt},
            ambient, c.onFraction);
    };
    const led_heat::Junction nominal = solved(c.supplyVolts, c.ledVolts, s.ohms, c.ambientNominal);
    const led_heat::Junction highest =
        solved(c.supplyVoltsHigh, c.ledVoltsLow, s.ohms * (1 - t), c.ambientHigh);
    const led_heat::Junction lowest =
        solved(c.supplyVoltsLow, c.ledVoltsHigh, s.ohms * (1 + t), c.ambientLow);
    if (!nominal.converged || !highest.converged || !lowest.converged)
        return LeftOut::OutOfRange;
    s.amperes = nominal.amperes;
    s.amperesLowest = s.headroom ? lowest.amperes : 0;
    s.amperesHighest = highest.amperes;
    s.ledVolts = nominal.volts;
    s.ledVoltsLowest = lowest.volts;
    s.ledVoltsHighest = highest.volts;
    const double resistorVoltsHighest = c.supplyVoltsHigh - k * highest.volts;
    // The rating as the one rating rule finds it, kept with its label.
    const standard_values::Load load =
        standard_values::LoadOf(resistorVoltsHighest, s.ohms, t, c.onFraction);
    s.wattsHighest = load.wattsHighest;
    if (load.rating.status == standard_values::Rating::Status::Found)
        s.rating = standard_values::RatingStep{load.rating.watts, load.rating.label};
    else
        s.shared = standard_values::ShareLoad(s.ohms, s.wattsHighest, c.series);
    // A current that underflows to 0 would make the efficiency 0 / 0.
    if (!AllFinite(s.amperesHighest, s.wattsHighest) || !(s.amperes > 0))
        return LeftOut::OutOfRange;
    return LeftOut::None;
}

} // namespace

struct ResistorStrings::Entry {
    LedString string;
    LeftOut leftOut = LeftOut::None;
};
void ResistorStrings::Free::operator()(Entry* entries) const
{
    // Nothing to destroy, only the memory to give back.
    static_assert(std::is_trivially_destructible_v<Entry>);
    ::operator delete(entries);
}

ResistorStrings::ResistorStrings(int longest, const Conditions& conditions)
    : conditions_(conditions)
    , entries_(static_cast<Entry*>(
          ::operator new(sizeof(Entry) * static_cast<std::size_t>(std::max(0, longest)))))
{
    constexpr int kRuns = 8;
    RunAll(kRuns, longest >= kLengthsWorthAThread, [&](std::size_t run) {
        const long long per = (longest + kRuns - 1) / kRuns;
        const int first = static_cast<int>(1 + per * static_cast<long long>(run));
        const int last = static_cast<int>(std::min<long long>(longest, first - 1 + per));
        Make(first, last);
    });
}

ResistorStrings::~ResistorStrings() = default;
ResistorStrings::ResistorStrings(ResistorStrings&&) noexcept = default;
ResistorStrings& ResistorStrings::operator=(ResistorStrings&&) noexcept = default;

// Flattened, every call within inlined, as it runs for every length.
ARRAY_DESIGN_FLATTEN void ResistorStrings::Make(int first, int last)
{
    standard_values::SmallestAtLeastWalk smallestAtLeast(conditions_.series);
    for (int k = first; k <= last; ++k) {
        Entry* entry = ::new (static_cast<void*>(&entries_.get()[k - 1])) Entry;
        entry->leftOut = StringOf(k, conditions_, smallestAtLeast, entry->string);
    }
}

const LedString& ResistorStrings::String(int k) const
{
    return entries_.get()[k - 1].string;
}

LeftOut ResistorStrings::LeftOutOf(int k) const
{
    return entries_.get()[k - 1].leftOut;
}

StringTotals ResistorStrings::Totals(int k) const
{
    StringTotals s = ResistorTotals(conditions_, String(k));
    s.leftOut = LeftOutOf(k);
    return s;
}

StringFigures ResistorStrings::Figures(int k) const
{
    StringFigures s = ResistorString(conditions_, String(k));
    s.leftOut = LeftOutOf(k);
    return s;
}

StringFigures ResistorString(const Conditions& conditions, const LedString& string)
{
    StringFigures s;
    static_cast<StringCommon&>(s) = ResistorTotals(conditions, string);
    s.part = string;
    return s;
}

} // namespace array_design
