#include "array_design/design.h"

#include "array_conditions/detail/flatten.h"
#include "array_conditions/shared_supply.h"
#include "array_design/detail/parallel.h"
#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"
#include "array_drivers/resistor_driver.h"
#include "led_heat/junction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace array_design {

namespace {

constexpr double kMilliampsPerAmpere = 1000;

// The checks in the order the request lists its fields; the first that fails is reported.
Status Check(const Request& r)
{
    const VoltRange supply = SupplyRangeOf(r);
    const VoltRange led = LedRangeOf(r);
    const double maxMilliamps = MaxMilliampsOf(r);
    const std::initializer_list<double> all{r.leds,      r.supplyVolts,     supply.low,
                                            supply.high, r.ledVolts,        led.low,
                                            led.high,    r.wantedMilliamps, maxMilliamps};
    if (!std::all_of(all.begin(), all.end(), [](double v) { return std::isfinite(v); }))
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
    for (const std::optional<double>& limit : {r.supplyLimitMilliamps, r.lowPowerMilliamps}) {
        if (limit && !std::isfinite(*limit))
            return Status::NotFinite;
        if (limit && !(*limit > 0))
            return Status::SupplyLimitNotPositive;
    }
    if (r.capacityMilliampHours && !std::isfinite(*r.capacityMilliampHours))
        return Status::NotFinite;
    if (r.capacityMilliampHours && !(*r.capacityMilliampHours > 0))
        return Status::CapacityNotPositive;
    if (!std::isfinite(r.internalOhms))
        return Status::NotFinite;
    if (r.internalOhms < 0)
        return Status::InternalOhmsNegative;
    if (led_heat::Checked(r.ambient) == led_heat::AmbientStatus::NotFinite)
        return Status::NotFinite;
    if (led_heat::Checked(r.ambient) != led_heat::AmbientStatus::Ok)
        return Status::AmbientWrong;
    if (r.ledHeat) {
        switch (led_heat::Checked(*r.ledHeat)) {
        case led_heat::FiguresStatus::Ok:
            break;
        case led_heat::FiguresStatus::NotFinite:
            return Status::NotFinite;
        case led_heat::FiguresStatus::ResistanceNegative:
        case led_heat::FiguresStatus::KneeNotBelowZero:
            return Status::LedHeatWrong;
        }
    }
    if (!std::isfinite(r.dutyPercent))
        return Status::NotFinite;
    if (!(r.dutyPercent > 0) || r.dutyPercent > 100)
        return Status::DutyWrong;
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
    c.internalOhms = r.internalOhms;
    const auto amperes = [](std::optional<double> milli) -> std::optional<double> {
        if (!milli)
            return std::nullopt;
        return *milli / kMilliampsPerAmpere;
    };
    c.supplyLimitAmperes = amperes(r.supplyLimitMilliamps);
    c.lowPowerAmperes = amperes(r.lowPowerMilliamps);
    c.capacityAmpereHours = amperes(r.capacityMilliampHours);
    c.ambientLow = r.ambient.low;
    c.ambientHigh = r.ambient.high;
    c.ambientNominal = led_heat::NominalCelsius(r.ambient);
    c.onFraction = r.dutyPercent / 100;
    if (r.ledHeat) {
        c.ledHeatName = r.ledHeat->name;
        c.ledMillivoltsPerCelsius = r.ledHeat->millivoltsPerCelsius;
        c.ledCelsiusPerWatt = r.ledHeat->celsiusPerWatt;
        c.ledJunctionCelsiusMax = r.ledHeat->maxJunctionCelsius;
        c.amperesDerated =
            led_heat::DeratedMilliamps(r.ledHeat->derating, MaxMilliampsOf(r), c.ambientHigh) /
            kMilliampsPerAmpere;
    }
    const auto model = [&c](double volts) {
        return led_heat::LedModel{volts, c.ledMillivoltsPerCelsius, c.ledCelsiusPerWatt};
    };
    c.ledVoltsAtWanted = led_heat::ConstantCurrentJunction(c.amperes, model(c.ledVolts),
                                                           c.ambientNominal, c.onFraction)
                             .volts;
    c.ledVoltsLowHot = led_heat::ConstantCurrentJunction(c.amperesMax, model(c.ledVoltsLow),
                                                         c.ambientHigh, c.onFraction)
                           .volts;
    c.ledVoltsHighCold = led_heat::ForwardVolts(model(c.ledVoltsHigh), c.ambientLow);
    return c;
}

// An arrangement's strings as they share the supply: on an ideal supply the strings worked
// out beforehand; on a sagging one, their figures at the operating points with every string
// in place (Sag).
struct Placed {
    const LedString* full = nullptr;
    const LedString* shortString = nullptr; // nullptr when there is none
    double supplyAmperesHighest = 0;        // on a sagging supply: all strings at their highest
    // On a sagging supply: each string's current at the supply's highest voltage, the LEDs and
    // resistors at their nominal values, every string in place.
    double fullAtHighestSupply = 0;
    double shortAtHighestSupply = 0;
    // On a sagging supply, the strings' figures in place, which full and shortString point to.
    // Empty until then: an arrangement on an ideal supply, the most common, makes none.
    std::optional<LedString> saggedFull;
    std::optional<LedString> saggedShort;
};

// The figures of a string on `ohms` whose highest current is amperesHighest, its lowest
// amperesLowest and its nominal amperes, as ResistorStrings gives them on an ideal supply.
void FillSagged(const Conditions& c, double amperes, double amperesLowest, double amperesHighest,
                LedString& s)
{
    const double t = c.tolerance;
    s.amperes = amperes;
    s.amperesLowest = amperesLowest;
    s.amperesHighest = amperesHighest;
    s.headroom = amperesLowest > 0;
    s.ledVolts = c.ledVoltsAtWanted;
    s.ledVoltsLowest = c.ledVoltsHighCold;
    s.ledVoltsHighest = c.ledVoltsLowHot;
    s.rating.reset();
    s.shared.reset();
    if (s.ohms == 0) {
        s.wattsHighest = 0;
        return;
    }
    const standard_values::Load load =
        standard_values::LoadOf(amperesHighest * s.ohms * (1 - t), s.ohms, t, c.onFraction);
    s.wattsHighest = load.wattsHighest;
    if (load.rating.status == standard_values::Rating::Status::Found)
        s.rating = standard_values::RatingStep{load.rating.watts, load.rating.label};
    else
        s.shared = standard_values::ShareLoad(s.ohms, s.wattsHighest, c.series);
}

// The full strings (m of them, k = n, resistor Rf) and the short one (k = rest, Rs) on the
// sagging supply, every figure at its worst case with all strings in place:
// - nominal: the nominal supply, every LED at Vf, every resistor at R;
// - a string's highest: the supply high, its LEDs at Fmin and its resistor at R (1 - t), the
//   other strings at Fmax and R (1 + t), so that they sag the supply the least;
// - a string's lowest: the opposite, the supply low, its LEDs at Fmax and R (1 + t), the others
//   at Fmin and R (1 - t), so that they sag it the most;
// - the supply's highest: the supply high, every string at Fmin and R (1 - t).
// With the LEDs' heat, Vf, Fmin and Fmax are the conditions' ledVoltsAtWanted, ledVoltsLowHot
// and ledVoltsHighCold: each string's junction is not solved in place, which would be per
// arrangement, but bounded on the safe side. A string within the LED's largest current runs
// its junction at most as warm as at that current, so its LEDs' voltage at the highest is at
// least ledVoltsLowHot, and the highest current found is at least the true one, equal to it
// where it meets that limit; at the lowest, no junction is cooler than the low ambient, so
// the lowest current found is at most the true one. Likewise the nominal at the wanted
// current. The error, where a figure is not at its limit, is at most k |c| RthJA Vf D dI per
// string of a current dI below the limit, on the safe side.
// The operating points of an arrangement on a sagging supply, in amperes: each string's
// nominal, highest and lowest current, and the supply's highest.
struct SagPoints {
    double fullNominal = 0;
    double fullHighest = 0;
    double fullLowest = 0;
    double shortNominal = 0;
    double shortHighest = 0;
    double shortLowest = 0;
    double supplyHighest = 0;
};

// The strings' groups on the sagging supply: m full strings of n LEDs on rf, and `shorts` (0
// or 1) short strings of `rest` on rs.
struct SagGroups {
    int m = 0;
    int n = 0;
    double rf = 0;
    int shorts = 0;
    int rest = 0;
    double rs = 0;
};

SagGroups GroupsOf(int n, double rf, const LedString* shortString, const Conditions& c)
{
    return {c.leds / n,
            n,
            rf,
            shortString ? 1 : 0,
            shortString ? shortString->leds : 0,
            shortString ? shortString->ohms : 0};
}

std::array<double, kMostStringGroups> Solve(const Conditions& c, double volts,
                                            std::initializer_list<StringGroup> groups)
{
    return SolveShared(volts, c.internalOhms, std::span(groups.begin(), groups.size())).amperes;
}

// Every string at its typical figures on the nominal supply: each group's current.
std::array<double, kMostStringGroups> NominalOf(const SagGroups& g, const Conditions& c)
{
    return Solve(
        c, c.supplyVolts,
        {{g.m, g.n * c.ledVoltsAtWanted, g.rf}, {g.shorts, g.rest * c.ledVoltsAtWanted, g.rs}});
}

// A full string's highest current: the supply high, its LEDs at Fmin and its resistor at
// R (1 - t), every other string at Fmax and R (1 + t), drawing its least.
double FullHighestOf(const SagGroups& g, const Conditions& c)
{
    const double t = c.tolerance;
    return Solve(c, c.supplyVoltsHigh,
                 {{1, g.n * c.ledVoltsLowHot, g.rf * (1 - t)},
                  {g.m - 1, g.n * c.ledVoltsHighCold, g.rf * (1 + t)},
                  {g.shorts, g.rest * c.ledVoltsHighCold, g.rs * (1 + t)}})[0];
}

// The short string's highest current, likewise.
double ShortHighestOf(const SagGroups& g, const Conditions& c)
{
    const double t = c.tolerance;
    return Solve(c, c.supplyVoltsHigh,
                 {{1, g.rest * c.ledVoltsLowHot, g.rs * (1 - t)},
                  {g.m, g.n * c.ledVoltsHighCold, g.rf * (1 + t)}})[0];
}

SagPoints PointsOf(const SagGroups& g, const Conditions& c)
{
    const double t = c.tolerance;
    const double fmin = c.ledVoltsLowHot;
    const double fmax = c.ledVoltsHighCold;
    const auto nominal = NominalOf(g, c);
    const auto all =
        Solve(c, c.supplyVoltsHigh,
              {{g.m, g.n * fmin, g.rf * (1 - t)}, {g.shorts, g.rest * fmin, g.rs * (1 - t)}});
    SagPoints points;
    points.fullNominal = nominal[0];
    points.shortNominal = nominal[1];
    points.supplyHighest = g.m * all[0] + g.shorts * all[1];
    points.fullHighest = FullHighestOf(g, c);
    points.fullLowest = Solve(c, c.supplyVoltsLow,
                              {{1, g.n * fmax, g.rf * (1 + t)},
                               {g.m - 1, g.n * fmin, g.rf * (1 - t)},
                               {g.shorts, g.rest * fmin, g.rs * (1 - t)}})[0];
    if (g.shorts > 0) {
        points.shortHighest = ShortHighestOf(g, c);
        points.shortLowest =
            Solve(c, c.supplyVoltsLow,
                  {{1, g.rest * fmax, g.rs * (1 + t)}, {g.m, g.n * fmin, g.rf * (1 - t)}})[0];
    }
    return points;
}

// Whether the full strings (or, for `full` false, the short one) stay within the wanted
// current at the nominal point and within the maximum at their highest, every string in place.
bool WithinLimits(const SagGroups& g, bool full, const Conditions& c)
{
    const auto nominal = NominalOf(g, c);
    if (!AtMost(nominal[full ? 0 : 1], c.amperes))
        return false;
    return AtMost(full ? FullHighestOf(g, c) : ShortHighestOf(g, c), c.amperesMax);
}

// The smallest of 0 and the series' values, at or below *ohms, that keeps the full strings (or
// the short one) within their limits, the other group's resistor as it is: lowering a group's
// resistor raises its own currents and sags the supply for the other group, so the values that
// keep it within its limits are all those from some value up, and *ohms is one of them.
void LowestWithin(SagGroups& g, bool full, std::span<const double> values, const Conditions& c)
{
    double& ohms = full ? g.rf : g.rs;
    if (ohms == 0)
        return;
    const double kept = ohms;
    // Candidates by index: -1 for no resistor, then the series' values up to the one in use.
    const auto valueAt = [values](std::ptrdiff_t i) {
        return i < 0 ? 0.0 : values[std::size_t(i)];
    };
    const auto fits = [&](std::ptrdiff_t i) {
        ohms = valueAt(i);
        return WithinLimits(g, full, c);
    };
    std::ptrdiff_t high = std::lower_bound(values.begin(), values.end(), kept) - values.begin();
    // Most strings keep the value sized alone: the next one down is the only one tried.
    if (high == 0 ? !fits(-1) : !fits(high - 1)) {
        ohms = kept;
        return;
    }
    --high;
    std::ptrdiff_t low = -1;
    if (high >= 0 && !fits(low)) {
        while (high - low > 1) {
            const std::ptrdiff_t middle = low + (high - low) / 2;
            if (fits(middle))
                high = middle;
            else
                low = middle;
        }
        ohms = valueAt(high);
        return;
    }
    ohms = 0;
}

// The resistors of the full strings and the short one on a sagging supply: the smallest of the
// series' values (or none) that keep every string within the wanted current at the nominal
// point and the maximum at its highest, solved with every string in place. Each string sized
// alone on the supply (ResistorStrings) is never too small, as the other strings only sag it, so
// each group's value is walked down in turn, the other's as found, until neither moves.
void SizeShared(SagGroups& g, const Conditions& c)
{
    const std::span<const double> values = standard_values::SeriesOhms(c.series);
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds; ++round) {
        const double rf = g.rf;
        const double rs = g.rs;
        LowestWithin(g, true, values, c);
        if (g.shorts > 0)
            LowestWithin(g, false, values, c);
        if (g.rf == rf && g.rs == rs)
            return;
    }
}

// The arrangement's strings at their operating points on the sagging supply.
void Sag(const LedString& full, const LedString* shortString, const SagPoints& points,
         const Conditions& c, Placed& placed)
{
    placed.saggedFull = full;
    FillSagged(c, points.fullNominal, points.fullLowest, points.fullHighest, *placed.saggedFull);
    placed.full = &*placed.saggedFull;
    placed.shortString = nullptr;
    placed.supplyAmperesHighest = points.supplyHighest;
    if (shortString) {
        placed.saggedShort = *shortString;
        FillSagged(c, points.shortNominal, points.shortLowest, points.shortHighest,
                   *placed.saggedShort);
        placed.shortString = &*placed.saggedShort;
    }
}

// With `atHighest`, on a sagging supply, each string's current at the supply's highest voltage
// in place too: only the efficiency there reads it, which nothing ranks by.
void Place(int n, const ResistorStrings& strings, const Conditions& c, bool atHighest,
           Placed& placed)
{
    const LedString& full = strings.String(n);
    const int rest = c.leds % n;
    const LedString* shortString = rest > 0 ? &strings.String(rest) : nullptr;
    if (c.internalOhms > 0) {
        SagGroups groups = GroupsOf(n, full.ohms, shortString, c);
        SizeShared(groups, c);
        LedString sizedFull = full;
        sizedFull.ohms = groups.rf;
        std::optional<LedString> sizedShort;
        if (shortString) {
            sizedShort = *shortString;
            sizedShort->ohms = groups.rs;
        }
        Sag(sizedFull, sizedShort ? &*sizedShort : nullptr, PointsOf(groups, c), c, placed);
        if (!atHighest)
            return;
        const auto high = Solve(c, c.supplyVoltsHigh,
                                {{groups.m, groups.n * c.ledVoltsAtWanted, groups.rf},
                                 {groups.shorts, groups.rest * c.ledVoltsAtWanted, groups.rs}});
        placed.fullAtHighestSupply = high[0];
        placed.shortAtHighestSupply = high[1];
        return;
    }
    placed.full = &full;
    placed.shortString = shortString;
}

// The evaluation of the arrangement of strings of n, its strings placed on the supply. Without
// `atHighest`, for ranking, a sagging supply's strings take their nominal currents for those at
// the supply's highest voltage: the efficiency there is then not the arrangement's, but is
// finite exactly when it is, as every string draws more at the highest supply than at the
// nominal one and less than the supply's highest current, which the evaluation checks.
LeftOut EvaluationOf(int n, const ResistorStrings& strings, const Conditions& c, bool atHighest,
                     Placed& placed, Evaluation& e)
{
    const int rest = c.leds % n;
    for (int k : {n, rest}) {
        if (k > 0 && strings.LeftOutOf(k) != LeftOut::None)
            return strings.LeftOutOf(k);
    }
    Place(n, strings, c, atHighest, placed);
    const bool sagging = c.internalOhms > 0;
    StringTotals full = ResistorTotals(c, *placed.full);
    if (sagging) {
        full.amperesAtHighestSupply = atHighest ? placed.fullAtHighestSupply : full.amperes;
        DrawsItsOwnCurrent(full);
    }
    std::optional<double> supplyHighest;
    if (sagging)
        supplyHighest.emplace(placed.supplyAmperesHighest);
    if (rest == 0)
        return Evaluate(c, c.leds / n, full, nullptr, supplyHighest, e);
    StringTotals shortString = ResistorTotals(c, *placed.shortString);
    if (sagging) {
        shortString.amperesAtHighestSupply =
            atHighest ? placed.shortAtHighestSupply : shortString.amperes;
        DrawsItsOwnCurrent(shortString);
    }
    return Evaluate(c, c.leds / n, full, &shortString, supplyHighest, e);
}

Arrangement ArrangementOf(const Placed& placed, const Evaluation& e)
{
    Arrangement a;
    static_cast<Evaluation&>(a) = e;
    a.full = *placed.full;
    a.resistors = a.full.ohms > 0 ? a.fullStrings : 0;
    if (placed.shortString) {
        a.shortString = *placed.shortString;
        a.resistors += a.shortString->ohms > 0 ? 1 : 0;
    }
    return a;
}

// A design's arrangements, each worked out again from the strings when read: the same totals
// the ranking worked out, so the same figures.
class ResistorArrangements final : public Ranked<Arrangement>::Source {
public:
    ResistorArrangements(RankKeys keys, const Conditions& conditions, ResistorStrings strings)
        : Source(std::move(keys))
        , conditions_(conditions)
        , strings_(std::move(strings))
    {
    }
    Arrangement Of(int ledsPerString) const override
    {
        Placed placed;
        Evaluation e;
        EvaluationOf(ledsPerString, strings_, conditions_, true, placed, e);
        return ArrangementOf(placed, e);
    }

private:
    Conditions conditions_;
    ResistorStrings strings_;
};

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

Status Checked(const Request& request)
{
    return Check(request);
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
    case Status::SupplyLimitNotPositive:
    case Status::CapacityNotPositive:
    case Status::InternalOhmsNegative:
    case Status::AmbientWrong:
    case Status::LedHeatWrong:
    case Status::DutyWrong:
        return true;
    }
    return true;
}

OperatingPoint HighestPoint(const Conditions& conditions, const LedString& string)
{
    return {conditions.supplyVoltsHigh, string.ledVoltsHighest,
            string.ohms * (1 - conditions.tolerance), string.amperesHighest};
}

OperatingPoint LowestPoint(const Conditions& conditions, const LedString& string)
{
    return {conditions.supplyVoltsLow, string.ledVoltsLowest,
            string.ohms * (1 + conditions.tolerance), string.amperesLowest};
}

bool IsTooSmall(double value)
{
    return value != 0 && std::abs(value) < std::numeric_limits<double>::min();
}

bool RanksBefore(const Arrangement& a, const Arrangement& b)
{
    return KeyOf(a) < KeyOf(b);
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
        if (s.ohms == 0)
            continue; // the supply's internal resistance alone holds the current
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

std::optional<double> RunTimeHours(std::optional<double> capacityAmpereHours, double supplyAmperes)
{
    if (!capacityAmpereHours)
        return std::nullopt;
    return *capacityAmpereHours * kUsableCapacityShare / supplyAmperes;
}

int LongestString(const Conditions& conditions)
{
    // n Vf grows with n, so the lengths that fit are 1 to some n: found by halving, since N may
    // be 100000 and every design asks.
    int fits = 0;
    int tooLong = conditions.leds + 1;
    while (tooLong - fits > 1) {
        const int n = fits + (tooLong - fits) / 2;
        if (n * conditions.ledVolts < conditions.supplyVolts)
            fits = n;
        else
            tooLong = n;
    }
    return fits;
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
    case Note::HotLeds:
        return "hot-leds";
    case Note::NoHeadroom:
        return "no-headroom";
    case Note::OverLimit:
        return "over-limit";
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

namespace {

// Adds the rank key of the arrangement of strings of n to out, or counts it when it is
// left out. Flattened, every call within inlined, as it runs for every length: the figures
// then stay in registers instead of passing through the structs the calls return.
ARRAY_DESIGN_FLATTEN void KeyOfLength(int n, const ResistorStrings& strings, const Conditions& c,
                                      LeftOutTally& counted, KeysOut& out)
{
    Placed placed;
    Evaluation e;
    const LeftOut reason = EvaluationOf(n, strings, c, false, placed, e);
    if (reason != LeftOut::None)
        counted.Count(reason);
    else
        out.Add(KeyOf(e));
}

} // namespace

Design DesignArrangements(const Request& request)
{
    Design design = CheckedDesign(request);
    if (design.status != Status::Ok)
        return design;
    const Conditions& c = design.conditions;

    const int longest = LongestString(c);

    // Each string once; then each arrangement's totals from those strings for its rank. The
    // arrangements are worked out again when read.
    ResistorStrings strings(longest, c);
    LeftOutTally tally;
    RankKeys keys = KeysOfLengths(longest, tally, [&](int n, LeftOutTally& counted, KeysOut& out) {
        KeyOfLength(n, strings, c, counted, out);
    });
    // A resistor string is left out for want of a standard value, or for its figures.
    design.leftOutNoResistor = tally.counts[static_cast<std::size_t>(LeftOut::NoResistor)];
    design.leftOutOutOfRange = tally.counts[static_cast<std::size_t>(LeftOut::OutOfRange)];
    if (keys.empty()) {
        design.status =
            design.leftOutOutOfRange > 0 ? Status::FiguresOutOfRange : Status::NoStandardResistor;
        return design;
    }
    design.arrangements = Ranked<Arrangement>(
        std::make_shared<const ResistorArrangements>(std::move(keys), c, std::move(strings)));
    return design;
}

} // namespace array_design
