#include "driver_design.h"

#include "ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace array_design {

namespace {

template <typename... Values> bool AllFinite(Values... values)
{
    return (std::isfinite(values) && ...);
}

constexpr std::int64_t kMostParts = std::numeric_limits<std::int64_t>::max();

// count x each + more, saturating: a resistor string's shared load can ask for up to 2^53
// resistors.
std::int64_t PartsOf(std::int64_t count, std::int64_t each, std::int64_t more)
{
    if (count > 0 && each > (kMostParts - more) / count)
        return kMostParts;
    return count * each + more;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A string's heatsink, +infinity for none, so that the smallest over strings is the most
// demanding; its regulation voltage, -infinity for none, so that the largest is the one from
// which all regulate. Plain numbers: juggling optionals here cost the comparison of drivers a
// fifth of its time.
double HeatsinkOf(const StringFigures& s)
{
    const auto* regulator = std::get_if<RegulatorFigures>(&s.part);
    return regulator && regulator->heatsink ? *regulator->heatsink : kInfinity;
}
double RegulationVoltsOf(const StringFigures& s)
{
    return s.regulationVolts.value_or(-kInfinity);
}

// A resistor string whose load no single rating takes (Note::Hot).
bool IsHot(const StringFigures& s)
{
    const auto* resistor = std::get_if<LedString>(&s.part);
    return resistor && !resistor->rating;
}

std::size_t Index(LeftOut reason)
{
    return static_cast<std::size_t>(reason);
}

RankKey RankOf(const DriverArrangement& a)
{
    return {a.note, a.efficiency, a.parts, a.ledsPerString};
}

// The first arrangement of the ranking, from the strings of every length up to `longest` as
// stringOf(k) gives them: a table's, or made on the spot, which spares a constant-current
// driver the table's memory (its strings cost little more to make than to look up).
template <typename StringOf>
BestArrangement BestOver(const Conditions& c, int longest, const StringOf& stringOf)
{
    BestArrangement best;
    DriverArrangement a;
    for (int n = 1; n <= longest; ++n) {
        const int rest = c.leds % n;
        const StringFigures& full = stringOf(n);
        LeftOut reason = LeftOut::None;
        if (rest > 0) {
            const StringFigures& shortString = stringOf(rest);
            reason = ArrangementOf(c, full, &shortString, a);
        } else {
            reason = ArrangementOf(c, full, nullptr, a);
        }
        if (reason != LeftOut::None)
            ++best.leftOut[Index(reason)];
        else if (!best.arrangement || RanksBefore(a, *best.arrangement))
            best.arrangement = a;
    }
    return best;
}

// The arrangement of strings of n from the table of strings by length.
LeftOut ArrangementOfLength(const Conditions& c, int n, std::span<const StringFigures> strings,
                            DriverArrangement& a)
{
    const int rest = c.leds % n;
    return ArrangementOf(c, strings[static_cast<std::size_t>(n - 1)],
                         rest > 0 ? &strings[static_cast<std::size_t>(rest - 1)] : nullptr, a);
}

} // namespace

LeftOut ArrangementOf(const Conditions& c, const StringFigures& full,
                      const StringFigures* shortString, DriverArrangement& a)
{
    if (full.leftOut != LeftOut::None)
        return full.leftOut;
    if (shortString && shortString->leftOut != LeftOut::None)
        return shortString->leftOut;
    const int n = full.leds;
    a = DriverArrangement{};
    a.ledsPerString = n;
    a.fullStrings = c.leds / n;
    a.shortLeds = shortString ? shortString->leds : 0;
    a.amperesLowest = full.amperesLowest;
    a.amperesHighest = full.amperesHighest;
    a.supplyAmperes = a.fullStrings * full.amperes;
    a.ledWatts = a.fullStrings * (n * c.ledVolts * full.amperes);
    double amperesAtHighest = a.fullStrings * full.amperesAtHighestSupply;
    double ledWattsAtHighest = a.fullStrings * (n * c.ledVolts * full.amperesAtHighestSupply);
    a.wattsPerString = full.wattsHighest;
    a.wattsTotal = a.fullStrings * full.wattsHighest;
    double heatsink = HeatsinkOf(full);
    double regulationVolts = RegulationVoltsOf(full);
    a.partsPerString = full.parts;
    bool headroom = full.headroom;
    bool hot = IsHot(full);
    std::int64_t shortParts = 0;
    if (shortString) {
        const StringFigures& s = *shortString;
        a.amperesLowest = std::min(a.amperesLowest, s.amperesLowest);
        a.amperesHighest = std::max(a.amperesHighest, s.amperesHighest);
        a.supplyAmperes += s.amperes;
        a.ledWatts += s.leds * c.ledVolts * s.amperes;
        amperesAtHighest += s.amperesAtHighestSupply;
        ledWattsAtHighest += s.leds * c.ledVolts * s.amperesAtHighestSupply;
        a.wattsPerString = std::max(a.wattsPerString, s.wattsHighest);
        a.wattsTotal += s.wattsHighest;
        heatsink = std::min(heatsink, HeatsinkOf(s));
        regulationVolts = std::max(regulationVolts, RegulationVoltsOf(s));
        a.partsPerString = std::max(a.partsPerString, s.parts);
        shortParts = s.parts;
        headroom = headroom && s.headroom;
        hot = hot || IsHot(s);
    }
    a.parts = PartsOf(a.fullStrings, full.parts, shortParts);
    if (heatsink < kInfinity)
        a.heatsink = heatsink;
    if (regulationVolts > -kInfinity)
        a.regulationVolts = regulationVolts;
    a.supplyWatts = c.supplyVolts * a.supplyAmperes;
    a.efficiency = a.ledWatts / a.supplyWatts;
    a.efficiencyAtHighest = ledWattsAtHighest / (c.supplyVoltsHigh * amperesAtHighest);
    // The most the strings draw together, each at its highest.
    const double totalHighest =
        a.fullStrings * full.amperesHighest + (shortString ? shortString->amperesHighest : 0);
    // A constant-current string draws its current whatever the supply, so on a supply of
    // internal resistance r the strings regulate from the low end less r times that total;
    // below their regulation voltage they may not light as designed.
    if (c.internalOhms > 0 && a.regulationVolts &&
        c.supplyVoltsLow - c.internalOhms * totalHighest < *a.regulationVolts)
        headroom = false;
    a.note = NoteWithLimit(c, NoteOf(c, headroom, hot, a.amperesLowest), totalHighest);
    if (!AllFinite(a.supplyWatts, a.ledWatts, a.efficiency, a.efficiencyAtHighest, a.wattsTotal))
        return LeftOut::OutOfRange;
    return LeftOut::None;
}

bool RanksBefore(const DriverArrangement& a, const DriverArrangement& b)
{
    return RankOf(a) < RankOf(b);
}

DriverDesign Arrange(const Conditions& conditions, std::vector<StringFigures> strings)
{
    DriverDesign design;
    design.strings = std::move(strings);
    const int longest = static_cast<int>(design.strings.size());
    std::vector<RankKey> keys;
    keys.reserve(design.strings.size());
    DriverArrangement a;
    for (int n = 1; n <= longest; ++n) {
        const LeftOut reason = ArrangementOfLength(conditions, n, design.strings, a);
        if (reason == LeftOut::None)
            keys.push_back(RankOf(a));
        else
            ++design.leftOut[Index(reason)];
    }
    if (keys.empty())
        return design;
    SortRanked(keys);
    design.arrangements.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + kFetchAhead < keys.size())
            FetchStrings<StringFigures>(design.strings, conditions.leds,
                                        keys[i + kFetchAhead].ledsPerString());
        ArrangementOfLength(conditions, keys[i].ledsPerString(), design.strings, a);
        design.arrangements.push_back(a);
    }
    design.status = DriverDesignStatus::Ok;
    return design;
}

DriverDesign DesignWith(const Conditions& conditions, const CurrentSource& source,
                        double ambientCelsius)
{
    return Arrange(conditions,
                   StringsWith(conditions, LongestString(conditions), source, ambientCelsius));
}

const StringFigures& FullString(const DriverDesign& design, const DriverArrangement& a)
{
    return design.strings[static_cast<std::size_t>(a.ledsPerString - 1)];
}

const StringFigures* ShortString(const DriverDesign& design, const DriverArrangement& a)
{
    return a.shortLeds > 0 ? &design.strings[static_cast<std::size_t>(a.shortLeds - 1)] : nullptr;
}

BestArrangement BestOf(const Conditions& conditions, std::span<const StringFigures> strings)
{
    return BestOver(conditions, static_cast<int>(strings.size()),
                    [strings](int k) -> const StringFigures& {
                        return strings[static_cast<std::size_t>(k - 1)];
                    });
}

BestArrangement BestWith(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius)
{
    return BestOver(conditions, LongestString(conditions),
                    StringMaker(conditions, source, ambientCelsius));
}

} // namespace array_design
