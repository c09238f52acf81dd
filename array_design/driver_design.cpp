#include "array_design/driver_design.h"

#include "array_conditions/detail/flatten.h"
#include "array_design/detail/parallel.h"
#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

namespace array_design {

namespace {

LeftOut ArrangementOf(const Conditions& c, int fullStrings, const StringTotals& full,
                      const StringTotals* shortString, DriverArrangement& a)
{
    return Evaluate(c, fullStrings, full, shortString, std::nullopt, a);
}

// The strings of an arrangement of `fullStrings` strings like `full` and the short one on a
// supply of internal resistance, at their operating points with every string in place, as
// `strings` (a RegulatorStrings or a CcrStrings) gives their current against the node's
// voltage: the corners of a string as the design takes them, its highest with the others
// drawing their least, its lowest with the others drawing their most. Nothing changes on an
// ideal supply, where each string alone hangs from the supply, nor where every string
// regulates at every corner.
template <typename Strings>
void PlaceAsGroups(const Conditions& c, int fullStrings, const Strings& strings, StringCommon& full,
                   double fullRegulationVolts, StringCommon* shortString,
                   double shortRegulationVolts)
{
    if (c.internalOhms == 0)
        return;
    if (full.headroom && (!shortString || shortString->headroom) &&
        AtLeast(c.supplyVoltsLow, RegulationVoltsOf(c, fullStrings, full, fullRegulationVolts,
                                                    shortString, shortRegulationVolts)))
        return;
    const int n = full.leds;
    const int m = fullStrings;
    const int rest = shortString ? shortString->leds : 0;
    const int shorts = shortString ? 1 : 0;
    const auto group = [&strings](int k, PartsEnd end, int count) {
        return strings.GroupAt(k, end, count);
    };
    const auto solve = [&c](double volts, std::initializer_list<StringGroup> groups) {
        return SolveShared(volts, c.internalOhms, std::span(groups.begin(), groups.size())).amperes;
    };
    constexpr PartsEnd kNominal = PartsEnd::Nominal;
    constexpr PartsEnd kMost = PartsEnd::Most;
    constexpr PartsEnd kLeast = PartsEnd::Least;
    const auto nominal =
        solve(c.supplyVolts, {group(n, kNominal, m), group(rest, kNominal, shorts)});
    full.amperes = nominal[0];
    full.amperesHighest = solve(c.supplyVoltsHigh, {group(n, kMost, 1), group(n, kLeast, m - 1),
                                                    group(rest, kLeast, shorts)})[0];
    full.amperesLowest = solve(c.supplyVoltsLow, {group(n, kLeast, 1), group(n, kMost, m - 1),
                                                  group(rest, kMost, shorts)})[0];
    DrawsItsOwnCurrent(full);
    if (!shortString)
        return;
    shortString->amperes = nominal[1];
    shortString->amperesHighest =
        solve(c.supplyVoltsHigh, {group(rest, kMost, 1), group(n, kLeast, m)})[0];
    shortString->amperesLowest =
        solve(c.supplyVoltsLow, {group(rest, kLeast, 1), group(n, kMost, m)})[0];
    DrawsItsOwnCurrent(*shortString);
}

// Switch-mode strings are a constant-power load, whose node the evaluation solves: they stay
// as they are; every other kind's strings are placed as groups (PlaceAsGroups).
template <typename Strings>
void Place(const Conditions& c, int fullStrings, const Strings& strings, StringCommon& full,
           double fullRegulationVolts, StringCommon* shortString, double shortRegulationVolts)
{
    if constexpr (!Strings::kConstantPower)
        PlaceAsGroups(c, fullStrings, strings, full, fullRegulationVolts, shortString,
                      shortRegulationVolts);
}

// The arrangement of strings of n, from the strings as stringOf(k) gives them: a table's,
// or made on the spot; then placed by place(fullStrings, full, shortString), on a supply of
// internal resistance.
template <typename StringOf, typename PlaceStrings>
LeftOut ArrangementOfLength(const Conditions& c, int n, const StringOf& stringOf,
                            const PlaceStrings& place, DriverArrangement& a)
{
    const int fullStrings = c.leds / n;
    const int rest = c.leds % n;
    StringTotals full = stringOf(n);
    if (rest == 0) {
        place(fullStrings, full, nullptr);
        return ArrangementOf(c, fullStrings, full, nullptr, a);
    }
    StringTotals shortString = stringOf(rest);
    place(fullStrings, full, &shortString);
    return ArrangementOf(c, fullStrings, full, &shortString, a);
}

// How the strings of `strings` are placed, their totals' way.
template <typename Strings> auto PlacedBy(const Conditions& c, const Strings& strings)
{
    return [&c, &strings](int fullStrings, StringTotals& full, StringTotals* shortString) {
        Place(c, fullStrings, strings, full, full.regulationVolts, shortString,
              shortString ? shortString->regulationVolts : 0);
    };
}

// Strings given as they are, already in place.
constexpr auto kAsGiven = [](int, StringTotals&, StringTotals*) {};

// Whether no arrangement whose efficiency is at most `atMost` can rank before `best`: `best`
// has the first note and lights, so only a higher efficiency could. The bound and the
// efficiency each carry a few roundings; a margin of 1e-6 relative, far above them and above
// the 1e-9 within which two efficiencies count as one, never passes over an arrangement that
// could rank first.
bool Unbeatable(const DriverArrangement& best, double atMost)
{
    constexpr double kMargin = 1e-6;
    return best.note == Note::Ok && best.amperesLowest > 0 &&
           atMost * (1 + kMargin) < best.efficiency * (1 - kMargin);
}

// The first arrangement of the ranking, from the strings of every length up to `longest` as
// stringOf(k) gives them: a table's, or made on the spot, which spares a constant-current
// driver the table's memory (its strings cost little more to make than to look up). The
// longest strings first, whose arrangements may turn the most of their power into light:
// efficiencyAtMost(n), the most an arrangement of strings of n can, never grows as n falls, so
// the search stops at the first length where it cannot match the best found (Unbeatable). The
// lengths left out are counted as far as the search goes: all of them when there is no
// arrangement. Flattened, as KeyOfLength below.
template <typename StringOf, typename PlaceStrings, typename EfficiencyAtMost>
ARRAY_DESIGN_FLATTEN BestArrangement BestOver(const Conditions& c, int longest,
                                              const StringOf& stringOf, const PlaceStrings& place,
                                              const EfficiencyAtMost& efficiencyAtMost)
{
    BestArrangement best;
    LeftOutTally tally;
    DriverArrangement a;
    for (int n = longest; n >= 1; --n) {
        if (best.arrangement && Unbeatable(*best.arrangement, efficiencyAtMost(n)))
            break;
        const LeftOut reason = ArrangementOfLength(c, n, stringOf, place, a);
        if (reason != LeftOut::None)
            tally.Count(reason);
        else if (!best.arrangement || RanksBefore(a, *best.arrangement))
            best.arrangement = a;
    }
    best.leftOut = tally.counts;
    return best;
}

} // namespace

LeftOut ArrangementOf(const Conditions& c, const StringFigures& full,
                      const StringFigures* shortString, DriverArrangement& a)
{
    const StringTotals fullTotals = TotalsOf(full);
    if (!shortString)
        return ArrangementOf(c, fullTotals, nullptr, a);
    const StringTotals shortTotals = TotalsOf(*shortString);
    return ArrangementOf(c, fullTotals, &shortTotals, a);
}

LeftOut ArrangementOf(const Conditions& c, const StringTotals& full,
                      const StringTotals* shortString, DriverArrangement& a)
{
    return ArrangementOf(c, c.leds / std::max(1, full.leds), full, shortString, a);
}

bool RanksBefore(const DriverArrangement& a, const DriverArrangement& b)
{
    return KeyOf(a) < KeyOf(b);
}

namespace {

// A driver's arrangements, each worked out again from its strings when read.
class DriverArrangements final : public Ranked<DriverArrangement>::Source {
public:
    DriverArrangements(RankKeys keys, const Conditions& conditions,
                       std::shared_ptr<const StringMaker> strings)
        : Source(std::move(keys))
        , conditions_(conditions)
        , strings_(std::move(strings))
    {
    }
    DriverArrangement Of(int ledsPerString) const override
    {
        DriverArrangement a;
        strings_->Visit([&](const auto& strings) {
            ArrangementOfLength(
                conditions_, ledsPerString, [&strings](int k) { return strings.Totals(k); },
                PlacedBy(conditions_, strings), a);
        });
        return a;
    }

private:
    Conditions conditions_;
    std::shared_ptr<const StringMaker> strings_;
};

// Adds the rank key of the arrangement of strings of n to out, or counts it by reason
// when it is left out. Flattened, every call within inlined, as it runs for every length of
// every driver: the strings' and the arrangement's figures then stay in registers instead of
// passing through the structs the calls return.
template <typename Strings>
ARRAY_DESIGN_FLATTEN void KeyOfLength(const Conditions& c, int n, const Strings& strings,
                                      LeftOutTally& tally, KeysOut& out)
{
    DriverArrangement a;
    const LeftOut reason = ArrangementOfLength(
        c, n, [&strings](int k) { return strings.Totals(k); }, PlacedBy(c, strings), a);
    if (reason != LeftOut::None)
        tally.Count(reason);
    else
        out.Add(KeyOf(a));
}

// The rank keys of every length on the driver's own strings, counting those left out.
template <typename Strings>
RankKeys KeysWith(const Conditions& c, int longest, const Strings& strings, LeftOutTally& tally)
{
    return KeysOfLengths(longest, tally, [&](int n, LeftOutTally& counted, KeysOut& out) {
        KeyOfLength(c, n, strings, counted, out);
    });
}

} // namespace

DriverDesign DesignWith(const Conditions& conditions, const CurrentSource& source,
                        double ambientCelsius)
{
    DriverDesign design;
    design.strings = std::make_shared<const StringMaker>(conditions, source, ambientCelsius);
    design.longest = design.strings->Longest(LongestString(conditions));
    LeftOutTally tally;
    const int longest = design.longest;
    RankKeys keys = design.strings->Visit(Overload{
        [&](const RegulatorStrings& strings) {
            return KeysWith(conditions, longest, strings, tally);
        },
        [&](const CcrStrings& strings) { return KeysWith(conditions, longest, strings, tally); },
        [&](const BuckStrings& strings) { return KeysWith(conditions, longest, strings, tally); },
        [&](const BoostStrings& strings) { return KeysWith(conditions, longest, strings, tally); },
    });
    design.leftOut = tally.counts;
    if (keys.empty())
        return design;
    design.arrangements = Ranked<DriverArrangement>(
        std::make_shared<const DriverArrangements>(std::move(keys), conditions, design.strings));
    design.status = DriverDesignStatus::Ok;
    return design;
}

namespace {

// The strings of an arrangement of the design, each with its own figures, in place.
struct PlacedStrings {
    StringFigures full;
    std::optional<StringFigures> shortString;
};

PlacedStrings PlacedOf(const DriverDesign& design, const DriverArrangement& a)
{
    PlacedStrings placed{(*design.strings)(a.ledsPerString), std::nullopt};
    if (a.shortLeds > 0)
        placed.shortString = (*design.strings)(a.shortLeds);
    const auto volts = [](const StringFigures& s) {
        return s.regulationVolts.value_or(-std::numeric_limits<double>::infinity());
    };
    StringFigures* shortString = placed.shortString ? &*placed.shortString : nullptr;
    design.strings->Visit([&](const auto& strings) {
        Place(strings.Under(), a.fullStrings, strings, placed.full, volts(placed.full), shortString,
              shortString ? volts(*shortString) : 0);
    });
    return placed;
}

} // namespace

StringFigures FullString(const DriverDesign& design, const DriverArrangement& a)
{
    return PlacedOf(design, a).full;
}

std::optional<StringFigures> ShortString(const DriverDesign& design, const DriverArrangement& a)
{
    return PlacedOf(design, a).shortString;
}

BestArrangement BestOf(const Conditions& conditions, std::span<const StringFigures> strings)
{
    // Every length looked at: the reference the search with its bound is tested against.
    return BestOver(
        conditions, static_cast<int>(strings.size()),
        [strings](int k) { return TotalsOf(strings[static_cast<std::size_t>(k - 1)]); }, kAsGiven,
        [](int) { return std::numeric_limits<double>::infinity(); });
}

BestArrangement BestWith(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius)
{
    // Made as read: the search reads few lengths where one arrangement stands out.
    const StringMaker maker(conditions, source, ambientCelsius, Made::WhenAsked);
    const int longest = maker.Longest(LongestString(conditions));
    const auto bestOver = [&](const auto& strings) {
        return BestOver(
            conditions, longest, [&strings](int k) { return strings.Totals(k); },
            PlacedBy(conditions, strings),
            [&strings](int n) { return strings.EfficiencyAtMost(n); });
    };
    return maker.Visit(Overload{
        [&](const RegulatorStrings& strings) { return bestOver(strings); },
        [&](const CcrStrings& strings) { return bestOver(strings); },
        [&](const BuckStrings& strings) { return bestOver(strings); },
        [&](const BoostStrings& strings) { return bestOver(strings); },
    });
}

} // namespace array_design
