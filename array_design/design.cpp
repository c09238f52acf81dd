#include "design.h"

#include "ranking.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace array_design {

namespace {

constexpr double kMilliampsPerAmpere = 1000;

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The checks in the order the request lists its fields; the first that fails is reported.
Status Check(const Request& r)
{
    const VoltRange supply = SupplyRangeOf(r);
    const VoltRange led = LedRangeOf(r);
    const double maxMilliamps = MaxMilliampsOf(r);
    const std::initializer_list<double> all{r.leds,      r.supplyVolts,     supply.low,
                                            supply.high, r.ledVolts,        led.low,
                                            led.high,    r.wantedMilliamps, maxMilliamps};
    if (!AllFinite(all))
        return Status::NotFinite;
    if (std::any_of(all.begin(), all.end(), IsTooSmall))
        return Status::TooSmall;
    if (r.leds != std::floor(r.leds))
        return Status::LedCountNotWhole;
    if (r.leds < 1 || r.leds > kMostLeds)
        return Status::LedCountOutOfRange;
    if (!(r.supplyVolts > 0) || !(supply.low > 0))
        return Status::SupplyNotPositive;
    if (supply.high < r.supplyVolts && r.supplyVolts < supply.low)
        return Status::SupplyRangeReversed;
    if (!(supply.low <= r.supplyVolts && r.supplyVolts <= supply.high))
        return Status::SupplyRangeWrong;
    if (!(r.ledVolts > 0) || !(led.low > 0))
        return Status::LedVoltsNotPositive;
    if (led.high < r.ledVolts && r.ledVolts < led.low)
        return Status::LedRangeReversed;
    if (!(led.low <= r.ledVolts && r.ledVolts <= led.high))
        return Status::LedRangeWrong;
    if (!(r.wantedMilliamps > 0))
        return Status::CurrentNotPositive;
    if (maxMilliamps < r.wantedMilliamps)
        return Status::MaxCurrentBelowWanted;
    if (r.supplyVolts <= r.ledVolts)
        return Status::SupplyTooLow;
    return Status::Ok;
}

Conditions ConditionsOf(const Request& r)
{
    const VoltRange supply = SupplyRangeOf(r);
    const VoltRange led = LedRangeOf(r);
    Conditions c;
    c.leds = static_cast<int>(r.leds);
    c.supplyVolts = r.supplyVolts;
    c.supplyVoltsLow = supply.low;
    c.supplyVoltsHigh = supply.high;
    c.ledVolts = r.ledVolts;
    c.ledVoltsLow = led.low;
    c.ledVoltsHigh = led.high;
    c.amperes = r.wantedMilliamps / kMilliampsPerAmpere;
    c.amperesMax = MaxMilliampsOf(r) / kMilliampsPerAmpere;
    c.series = r.series;
    c.tolerance = standard_values::Tolerance(r.series);
    return c;
}

// Below half the wanted current; exactly half is still ok.
bool IsDim(const Conditions& c, double amperesLowest)
{
    return amperesLowest < c.amperes / 2;
}

enum class Outcome : std::uint8_t { Found, NoResistor, OutOfRange };

// The string of k LEDs, and whether it can be used.
Outcome StringOf(int k, const Conditions& c, LedString& s)
{
    const double t = c.tolerance;
    const double nominalVolts = c.supplyVolts - k * c.ledVolts;
    const double highestVolts = c.supplyVoltsHigh - k * c.ledVoltsLow;
    const double lowestVolts = c.supplyVoltsLow - k * c.ledVoltsHigh;
    // At most the wanted current at the nominal voltages, and at most the maximum current
    // at the highest voltage across the resistor with the resistor at its low end. The 0.1
    // ohm floor is the table's first value.
    const double neededOhms =
        std::max(nominalVolts / c.amperes, highestVolts / ((1 - t) * c.amperesMax));
    const std::optional<double> ohms = standard_values::SmallestAtLeast(neededOhms, c.series);
    if (!ohms)
        return Outcome::NoResistor;
    s.leds = k;
    s.headroom = c.supplyVoltsLow > k * c.ledVoltsHigh;
    s.ohms = *ohms;
    s.amperes = nominalVolts / s.ohms;
    s.amperesLowest = std::max(0.0, lowestVolts / (s.ohms * (1 + t)));
    s.amperesHighest = highestVolts / (s.ohms * (1 - t));
    // The rating as the one rating rule finds it, kept with its label.
    const standard_values::Load load = standard_values::LoadOf(highestVolts, s.ohms, t);
    s.wattsHighest = load.wattsHighest;
    if (load.rating.status == standard_values::Rating::Status::Found)
        s.rating = standard_values::RatingStep{load.rating.watts, load.rating.label};
    else
        s.shared = standard_values::ShareLoad(s.ohms, s.wattsHighest, c.series);
    // A current that underflows to 0 would make the efficiency 0 / 0.
    if (!AllFinite({s.amperesHighest, s.wattsHighest}) || !(s.amperes > 0))
        return Outcome::OutOfRange;
    return Outcome::Found;
}

// Every string the arrangements use, by length: the string of k LEDs at k - 1.
struct StringTable {
    std::vector<LedString> byLength;
    std::vector<Outcome> outcomes;
};

StringTable AllStrings(int longest, const Conditions& c)
{
    StringTable all;
    all.byLength.resize(static_cast<std::size_t>(longest));
    all.outcomes.resize(static_cast<std::size_t>(longest));
    for (int k = 1; k <= longest; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        all.outcomes[i] = StringOf(k, c, all.byLength[i]);
    }
    return all;
}

// The figures of the arrangement of strings of n, from the strings worked out beforehand.
struct Totals {
    Outcome outcome = Outcome::Found;
    Note note = Note::Ok;
    bool dim = false;
    bool hot = false;
    int resistors = 0;
    double amperesLowest = 0;
    double amperesHighest = 0;
    double supplyAmperes = 0;
    double supplyAmperesHighest = 0;
    double supplyWatts = 0;
    double ledWatts = 0;
    double efficiency = 0;
};

Totals TotalsOf(int n, const StringTable& strings, const Conditions& c)
{
    Totals t;
    const int fullStrings = c.leds / n;
    const int rest = c.leds % n;
    for (int k : {n, rest}) {
        if (k > 0 && strings.outcomes[static_cast<std::size_t>(k - 1)] != Outcome::Found) {
            t.outcome = strings.outcomes[static_cast<std::size_t>(k - 1)];
            return t;
        }
    }
    const LedString& full = strings.byLength[static_cast<std::size_t>(n - 1)];
    t.amperesLowest = full.amperesLowest;
    t.amperesHighest = full.amperesHighest;
    t.supplyAmperes = fullStrings * full.amperes;
    t.supplyAmperesHighest = fullStrings * full.amperesHighest;
    t.ledWatts = fullStrings * (n * c.ledVolts * full.amperes);
    t.resistors = fullStrings;
    bool headroom = full.headroom;
    t.hot = !full.rating;
    if (rest > 0) {
        const LedString& s = strings.byLength[static_cast<std::size_t>(rest - 1)];
        t.amperesLowest = std::min(t.amperesLowest, s.amperesLowest);
        t.amperesHighest = std::max(t.amperesHighest, s.amperesHighest);
        t.supplyAmperes += s.amperes;
        t.supplyAmperesHighest += s.amperesHighest;
        t.ledWatts += rest * c.ledVolts * s.amperes;
        t.resistors += 1;
        headroom = headroom && s.headroom;
        t.hot = t.hot || !s.rating;
    }
    t.supplyWatts = c.supplyVolts * t.supplyAmperes;
    t.efficiency = t.ledWatts / t.supplyWatts;
    t.dim = IsDim(c, t.amperesLowest);
    t.note = NoteOf(c, headroom, t.hot, t.amperesLowest);
    if (!AllFinite({t.supplyAmperesHighest, t.supplyWatts, t.ledWatts, t.efficiency}))
        t.outcome = Outcome::OutOfRange;
    return t;
}

Arrangement ArrangementOf(int n, const StringTable& strings, const Conditions& c, const Totals& t)
{
    Arrangement a;
    a.ledsPerString = n;
    a.fullStrings = c.leds / n;
    a.full = strings.byLength[static_cast<std::size_t>(n - 1)];
    if (const int rest = c.leds % n; rest > 0)
        a.shortString = strings.byLength[static_cast<std::size_t>(rest - 1)];
    a.amperesLowest = t.amperesLowest;
    a.amperesHighest = t.amperesHighest;
    a.supplyAmperes = t.supplyAmperes;
    a.supplyAmperesHighest = t.supplyAmperesHighest;
    a.supplyWatts = t.supplyWatts;
    a.ledWatts = t.ledWatts;
    a.efficiency = t.efficiency;
    a.resistors = t.resistors;
    a.note = t.note;
    a.dim = t.dim;
    a.hot = t.hot;
    return a;
}

RankKey KeyOf(int ledsPerString, const Totals& t)
{
    return {t.note, t.efficiency, t.resistors, ledsPerString};
}

} // namespace

VoltRange SupplyRangeOf(const Request& request)
{
    return request.supplyRange.value_or(VoltRange{request.supplyVolts, request.supplyVolts});
}

VoltRange LedRangeOf(const Request& request)
{
    return request.ledRange.value_or(VoltRange{request.ledVolts, request.ledVolts});
}

double MaxMilliampsOf(const Request& request)
{
    return request.maxMilliamps.value_or(request.wantedMilliamps);
}

bool IsMalformed(Status status)
{
    switch (status) {
    case Status::Ok:
    case Status::SupplyTooLow:
    case Status::NoStandardResistor:
    case Status::FiguresOutOfRange:
        return false;
    case Status::NotFinite:
    case Status::TooSmall:
    case Status::LedCountNotWhole:
    case Status::LedCountOutOfRange:
    case Status::SupplyNotPositive:
    case Status::SupplyRangeReversed:
    case Status::SupplyRangeWrong:
    case Status::LedVoltsNotPositive:
    case Status::LedRangeReversed:
    case Status::LedRangeWrong:
    case Status::CurrentNotPositive:
    case Status::MaxCurrentBelowWanted:
        return true;
    }
    return true;
}

OperatingPoint HighestPoint(const Conditions& conditions, const LedString& string)
{
    return {conditions.supplyVoltsHigh, conditions.ledVoltsLow,
            string.ohms * (1 - conditions.tolerance), string.amperesHighest};
}

OperatingPoint LowestPoint(const Conditions& conditions, const LedString& string)
{
    return {conditions.supplyVoltsLow, conditions.ledVoltsHigh,
            string.ohms * (1 + conditions.tolerance), string.amperesLowest};
}

bool IsTooSmall(double value)
{
    return value != 0 && std::abs(value) < std::numeric_limits<double>::min();
}

RankKey::RankKey(Note note, double efficiency, std::int64_t parts, int ledsPerString)
    : first_((static_cast<std::uint64_t>(note) << 62) |
             (kEfficiencyBits - std::bit_cast<std::uint64_t>(efficiency)))
    , parts_(parts)
    , ledsPerString_(ledsPerString)
{
}

bool RanksBefore(const Arrangement& a, const Arrangement& b)
{
    return RankKey(a.note, a.efficiency, a.resistors, a.ledsPerString) <
           RankKey(b.note, b.efficiency, b.resistors, b.ledsPerString);
}

std::vector<ResistorPart> ResistorParts(const Arrangement& arrangement)
{
    struct Place {
        const LedString* string;
        int strings; // how many strings of it
    };
    std::vector<Place> places{{&arrangement.full, arrangement.fullStrings}};
    if (arrangement.shortString)
        places.push_back({&*arrangement.shortString, 1});

    std::vector<ResistorPart> parts;
    for (const Place& place : places) {
        const LedString& s = *place.string;
        ResistorPart part{s.ohms, place.strings, s.rating};
        if (s.shared)
            part = {s.shared->eachOhms, s.shared->count * place.strings,
                    standard_values::RatingLadder().back()};
        // One value is one part, ordered at the larger rating of its places.
        const auto same = std::find_if(parts.begin(), parts.end(), [&part](const ResistorPart& p) {
            return p.ohms == part.ohms && p.rating && part.rating;
        });
        if (same == parts.end()) {
            parts.push_back(part);
            continue;
        }
        same->count += part.count;
        if (part.rating->watts > same->rating->watts)
            same->rating = part.rating;
    }
    return parts;
}

Note NoteOf(const Conditions& conditions, bool headroom, bool hot, double amperesLowest)
{
    if (!headroom)
        return Note::NoHeadroom;
    if (hot)
        return Note::Hot;
    if (IsDim(conditions, amperesLowest))
        return Note::Dim;
    return Note::Ok;
}

int LongestString(const Conditions& conditions)
{
    int longest = 0;
    while (longest < conditions.leds &&
           (longest + 1) * conditions.ledVolts < conditions.supplyVolts)
        ++longest;
    return longest;
}

std::string_view NoteName(Note note)
{
    switch (note) {
    case Note::Ok:
        return "ok";
    case Note::Dim:
        return "dim";
    case Note::Hot:
        return "hot";
    case Note::NoHeadroom:
        return "no-headroom";
    }
    return {};
}

Design CheckedDesign(const Request& request)
{
    Design design;
    design.status = Check(request);
    if (!IsMalformed(design.status))
        design.conditions = ConditionsOf(request);
    return design;
}

Design DesignArrangements(const Request& request)
{
    Design design = CheckedDesign(request);
    if (design.status != Status::Ok)
        return design;
    const Conditions& c = design.conditions;

    const int longest = LongestString(c);

    // Each string once; then each arrangement's totals twice, from those strings: once for
    // its rank, then again in rank order straight into the result. That costs less than
    // keeping the arrangements in a second vector and moving them about.
    const StringTable strings = AllStrings(longest, c);
    std::vector<RankKey> keys;
    keys.reserve(static_cast<std::size_t>(longest));
    for (int n = 1; n <= longest; ++n) {
        const Totals t = TotalsOf(n, strings, c);
        switch (t.outcome) {
        case Outcome::NoResistor:
            ++design.leftOutNoResistor;
            break;
        case Outcome::OutOfRange:
            ++design.leftOutOutOfRange;
            break;
        case Outcome::Found:
            keys.push_back(KeyOf(n, t));
            break;
        }
    }
    if (keys.empty()) {
        design.status =
            design.leftOutOutOfRange > 0 ? Status::FiguresOutOfRange : Status::NoStandardResistor;
        return design;
    }
    SortRanked(keys);
    design.arrangements.reserve(keys.size());
    for (const RankKey& key : keys) {
        const int n = key.ledsPerString();
        design.arrangements.push_back(ArrangementOf(n, strings, c, TotalsOf(n, strings, c)));
    }
    return design;
}

} // namespace array_design
