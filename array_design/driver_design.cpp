#include "array_design/driver_design.h"

#include "array_conditions/detail/flatten.h"
#include "array_design/detail/parallel.h"
#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace array_design {

namespace {

LeftOut ArrangementOf(const Conditions& c, int fullStrings, const StringTotals& full,
                      const StringTotals* shortString, DriverArrangement& a)
{
    return Evaluate(c, fullStrings, full, shortString, std::nullopt, a);
}

// The arrangement of strings of n, from the strings as stringOf(k) gives them: a table's,
// or made on the spot.
template <typename StringOf>
LeftOut ArrangementOfLength(const Conditions& c, int n, const StringOf& stringOf,
                            DriverArrangement& a)
{
    const int fullStrings = c.leds / n;
    const int rest = c.leds % n;
    const StringTotals full = stringOf(n);
    if (rest == 0)
        return ArrangementOf(c, fullStrings, full, nullptr, a);
    const StringTotals shortString = stringOf(rest);
    return ArrangementOf(c, fullStrings, full, &shortString, a);
}

// The totals of the maker's strings, made on the spot.
auto TotalsFrom(const StringMaker& maker)
{
    return [&maker](int k) { return maker.Totals(k); };
}

// The first arrangement of the ranking, from the strings of every length up to `longest` as
// stringOf(k) gives them: a table's, or made on the spot, which spares a constant-current
// driver the table's memory (its strings cost little more to make than to look up).
// Flattened, as KeyOfLength below.
template <typename StringOf>
ARRAY_DESIGN_FLATTEN BestArrangement BestOver(const Conditions& c, int longest,
                                              const StringOf& stringOf)
{
    BestArrangement best;
    LeftOutTally tally;
    DriverArrangement a;
    for (int n = 1; n <= longest; ++n) {
        const LeftOut reason = ArrangementOfLength(c, n, stringOf, a);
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
        ArrangementOfLength(conditions_, ledsPerString, TotalsFrom(*strings_), a);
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
        c, n, [&strings](int k) { return strings.Totals(k); }, a);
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

StringFigures FullString(const DriverDesign& design, const DriverArrangement& a)
{
    return (*design.strings)(a.ledsPerString);
}

std::optional<StringFigures> ShortString(const DriverDesign& design, const DriverArrangement& a)
{
    if (a.shortLeds == 0)
        return std::nullopt;
    return (*design.strings)(a.shortLeds);
}

BestArrangement BestOf(const Conditions& conditions, std::span<const StringFigures> strings)
{
    return BestOver(conditions, static_cast<int>(strings.size()), [strings](int k) {
        return TotalsOf(strings[static_cast<std::size_t>(k - 1)]);
    });
}

BestArrangement BestWith(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius)
{
    const StringMaker maker(conditions, source, ambientCelsius);
    const int longest = maker.Longest(LongestString(conditions));
    const auto bestOver = [&](const auto& strings) {
        return BestOver(conditions, longest, [&strings](int k) { return strings.Totals(k); });
    };
    return maker.Visit(Overload{
        [&](const RegulatorStrings& strings) { return bestOver(strings); },
        [&](const CcrStrings& strings) { return bestOver(strings); },
        [&](const BuckStrings& strings) { return bestOver(strings); },
        [&](const BoostStrings& strings) { return bestOver(strings); },
    });
}

} // namespace array_design
