#include "driver_design.h"

#include "array_design/detail/flatten.h"
#include "array_design/detail/parallel.h"
#include "array_design/detail/rank_key.h"
#include "ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace array_design {

namespace {

constexpr std::int64_t kMostParts = std::numeric_limits<std::int64_t>::max();

// count x each + more, saturating: a resistor string's shared load can ask for up to 2^53
// resistors.
std::int64_t PartsOf(std::int64_t count, std::int64_t each, std::int64_t more)
{
    std::int64_t parts = 0;
    if (__builtin_mul_overflow(count, each, &parts) || __builtin_add_overflow(parts, more, &parts))
        return kMostParts;
    return parts;
}

std::size_t Index(LeftOut reason)
{
    return static_cast<std::size_t>(reason);
}

RankKey RankOf(const DriverArrangement& a)
{
    return {a.note, a.amperesLowest > 0, a.efficiency, a.parts, a.ledsPerString, a.shortLeds > 0};
}

// The arrangement of `fullStrings` strings like `full` and the short one. Every field is
// written, none cleared first: the ranking makes one for every length of every driver.
LeftOut ArrangementOf(const Conditions& c, int fullStrings, const StringTotals& full,
                      const StringTotals* shortString, DriverArrangement& a)
{
    if (full.leftOut != LeftOut::None)
        return full.leftOut;
    if (shortString && shortString->leftOut != LeftOut::None)
        return shortString->leftOut;
    const int n = full.leds;
    a.ledsPerString = n;
    a.fullStrings = fullStrings;
    a.shortLeds = shortString ? shortString->leds : 0;
    a.amperesLowest = full.amperesLowest;
    a.amperesHighest = full.amperesHighest;
    a.supplyAmperes = a.fullStrings * full.amperes;
    a.ledWatts = a.fullStrings * (n * c.ledVolts * full.amperes);
    double amperesAtHighest = a.fullStrings * full.amperesAtHighestSupply;
    double ledWattsAtHighest = a.fullStrings * (n * c.ledVolts * full.amperesAtHighestSupply);
    a.wattsPerString = full.wattsHighest;
    a.wattsTotal = a.fullStrings * full.wattsHighest;
    double heatsink = full.heatsink;
    double regulationVolts = full.regulationVolts;
    a.partsPerString = full.parts;
    bool headroom = full.headroom;
    bool hot = full.hot;
    std::int64_t shortParts = 0;
    if (shortString) {
        const StringTotals& s = *shortString;
        a.amperesLowest = std::min(a.amperesLowest, s.amperesLowest);
        a.amperesHighest = std::max(a.amperesHighest, s.amperesHighest);
        a.supplyAmperes += s.amperes;
        a.ledWatts += s.leds * c.ledVolts * s.amperes;
        amperesAtHighest += s.amperesAtHighestSupply;
        ledWattsAtHighest += s.leds * c.ledVolts * s.amperesAtHighestSupply;
        a.wattsPerString = std::max(a.wattsPerString, s.wattsHighest);
        a.wattsTotal += s.wattsHighest;
        heatsink = std::min(heatsink, s.heatsink);
        regulationVolts = std::max(regulationVolts, s.regulationVolts);
        a.partsPerString = std::max(a.partsPerString, s.parts);
        shortParts = s.parts;
        headroom = headroom && s.headroom;
        hot = hot || s.hot;
    }
    a.parts = PartsOf(a.fullStrings, full.parts, shortParts);
    a.heatsink.reset();
    if (heatsink < std::numeric_limits<double>::infinity())
        a.heatsink = heatsink;
    // The most the strings draw together, each at its highest.
    const double totalHighest =
        a.fullStrings * full.amperesHighest + (shortString ? shortString->amperesHighest : 0);
    a.supplyAmperesHighest = totalHighest;
    // A constant-current string draws its current whatever the supply, so on a supply of
    // internal resistance r the terminals must give what the strings need plus r times that
    // total; below it they may not light as designed.
    a.regulationVolts.reset();
    if (regulationVolts > -std::numeric_limits<double>::infinity()) {
        a.regulationVolts = regulationVolts + c.internalOhms * totalHighest;
        headroom = headroom && AtLeast(c.supplyVoltsLow, *a.regulationVolts);
    }
    if (!headroom)
        a.amperesLowest = 0;
    a.supplyWatts = c.supplyVolts * a.supplyAmperes;
    a.efficiency = a.ledWatts / a.supplyWatts;
    a.efficiencyAtHighest = ledWattsAtHighest / (c.supplyVoltsHigh * amperesAtHighest);
    a.faults = FaultsOf(c, headroom, hot, a.amperesLowest, totalHighest);
    a.note = NoteOf(a.faults);
    a.overLowPower = c.lowPowerAmperes && !AtMost(totalHighest, *c.lowPowerAmperes);
    if (!AllFinite(a.supplyWatts, a.ledWatts, a.efficiency, a.efficiencyAtHighest, a.wattsTotal))
        return LeftOut::OutOfRange;
    return LeftOut::None;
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
    DriverArrangement a;
    for (int n = 1; n <= longest; ++n) {
        const LeftOut reason = ArrangementOfLength(c, n, stringOf, a);
        if (reason != LeftOut::None)
            ++best.leftOut[Index(reason)];
        else if (!best.arrangement || RanksBefore(a, *best.arrangement))
            best.arrangement = a;
    }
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
    return RankOf(a) < RankOf(b);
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

// How many string lengths were left out, by reason.
struct LeftOutTally {
    LeftOutCounts leftOut{};
    void Add(const LeftOutTally& run)
    {
        for (std::size_t i = 0; i < leftOut.size(); ++i)
            leftOut[i] += run.leftOut[i];
    }
};

// Adds the rank key of the arrangement of strings of n to out, or counts it by reason
// when it is left out. Flattened, every call within inlined, as it runs for every length of
// every driver: the strings' and the arrangement's figures then stay in registers instead of
// passing through the structs the calls return.
ARRAY_DESIGN_FLATTEN void KeyOfLength(const Conditions& c, int n, const StringMaker& strings,
                                      LeftOutCounts& leftOut, KeysOut& out)
{
    DriverArrangement a;
    const LeftOut reason = ArrangementOfLength(c, n, TotalsFrom(strings), a);
    if (reason != LeftOut::None)
        ++leftOut[Index(reason)];
    else
        out.Add(RankOf(a));
}

} // namespace

DriverDesign DesignWith(const Conditions& conditions, const CurrentSource& source,
                        double ambientCelsius)
{
    DriverDesign design;
    design.longest = LongestString(conditions);
    design.strings = std::make_shared<const StringMaker>(conditions, source, ambientCelsius);
    LeftOutTally tally;
    RankKeys keys =
        KeysOfLengths(design.longest, tally, [&](int n, LeftOutTally& counted, KeysOut& out) {
            KeyOfLength(conditions, n, *design.strings, counted.leftOut, out);
        });
    design.leftOut = tally.leftOut;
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
    return BestOver(conditions, LongestString(conditions), TotalsFrom(maker));
}

} // namespace array_design
