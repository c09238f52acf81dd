#pragma once

#include "led_heat/junction.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The evaluation of an arrangement, inline where the ranking asks for it: every arrangement of
// every driver. evaluation.h includes it at its end, after what it defines is declared;
// nothing else does.
namespace array_design {

// count x each + more, saturating: a resistor string's shared load can ask for up to 2^53
// resistors.
inline std::int64_t PartsOf(std::int64_t count, std::int64_t each, std::int64_t more)
{
    std::int64_t parts = 0;
    if (__builtin_mul_overflow(count, each, &parts) || __builtin_add_overflow(parts, more, &parts))
        return std::numeric_limits<std::int64_t>::max();
    return parts;
}

// How many string lengths were left out, by reason: every design counts them here, a run of
// lengths at a time (Add).
struct LeftOutTally {
    LeftOutCounts counts{};
    void Count(LeftOut reason) { ++counts[static_cast<std::size_t>(reason)]; }
    void Add(const LeftOutTally& run)
    {
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] += run.counts[i];
    }
};

// The supply voltage, at its terminals, from which every string of an arrangement of
// `fullStrings` strings like `full` and the short one regulates: what the strings need, plus
// on a supply of internal resistance r times every string's highest current while it
// regulates. -infinity for resistor strings.
inline double RegulationVoltsOf(const Conditions& c, int fullStrings, const StringCommon& full,
                                double fullRegulationVolts, const StringCommon* shortString,
                                double shortRegulationVolts)
{
    double volts = fullRegulationVolts;
    double sumHighest = fullStrings * full.amperesHighestRegulating;
    if (shortString) {
        volts = std::max(volts, shortRegulationVolts);
        sumHighest += shortString->amperesHighestRegulating;
    }
    if (volts == -std::numeric_limits<double>::infinity())
        return volts;
    return volts + c.internalOhms * sumHighest;
}

inline LeftOut Evaluate(const Conditions& c, int fullStrings, const StringTotals& full,
                        const StringTotals* shortString,
                        std::optional<double> supplyAmperesHighestInPlace, Evaluation& e)
{
    if (full.leftOut != LeftOut::None)
        return full.leftOut;
    if (shortString && shortString->leftOut != LeftOut::None)
        return shortString->leftOut;
    const int n = full.leds;
    e.ledsPerString = n;
    e.fullStrings = fullStrings;
    e.shortLeds = shortString ? shortString->leds : 0;
    e.amperesLowest = full.amperesLowest;
    e.amperesHighest = full.amperesHighest;
    e.supplyAmperes = e.fullStrings * full.supplyAmperes;
    e.ledWatts = e.fullStrings * (n * c.ledVolts * full.amperes);
    double amperesAtHighest = e.fullStrings * full.supplyAmperesAtHighestSupply;
    double ledWattsAtHighest = e.fullStrings * (n * c.ledVolts * full.amperesAtHighestSupply);
    e.wattsPerString = full.wattsHighest;
    e.wattsTotal = e.fullStrings * full.wattsHighest;
    double heatsink = full.heatsink;
    double regulationVolts = full.regulationVolts;
    e.partsPerString = full.parts;
    bool headroom = full.headroom;
    bool hot = full.hot;
    std::int64_t shortParts = 0;
    // The most the strings draw, each at its highest; and a switch-mode string's power, which
    // it takes whatever its input voltage.
    double sumHighest = e.fullStrings * full.supplyAmperesHighest;
    double inputWatts = e.fullStrings * full.inputWatts;
    double inputWattsHighest = e.fullStrings * full.inputWattsHighest;
    if (shortString) {
        const StringTotals& s = *shortString;
        e.amperesLowest = std::min(e.amperesLowest, s.amperesLowest);
        e.amperesHighest = std::max(e.amperesHighest, s.amperesHighest);
        e.supplyAmperes += s.supplyAmperes;
        e.ledWatts += s.leds * c.ledVolts * s.amperes;
        amperesAtHighest += s.supplyAmperesAtHighestSupply;
        ledWattsAtHighest += s.leds * c.ledVolts * s.amperesAtHighestSupply;
        e.wattsPerString = std::max(e.wattsPerString, s.wattsHighest);
        e.wattsTotal += s.wattsHighest;
        heatsink = std::min(heatsink, s.heatsink);
        regulationVolts = std::max(regulationVolts, s.regulationVolts);
        e.partsPerString = std::max(e.partsPerString, s.parts);
        shortParts = s.parts;
        headroom = headroom && s.headroom;
        hot = hot || s.hot;
        sumHighest += s.supplyAmperesHighest;
        inputWatts += s.inputWatts;
        inputWattsHighest += s.inputWattsHighest;
    }
    e.parts = PartsOf(e.fullStrings, full.parts, shortParts);
    e.heatsink.reset();
    if (heatsink < std::numeric_limits<double>::infinity())
        e.heatsink = heatsink;
    e.supplyAmperesHighest = supplyAmperesHighestInPlace.value_or(sumHighest);
    // A constant-current string draws its current whatever the supply while it regulates, so
    // on a supply of internal resistance r the terminals must give what the strings need plus
    // r times their highest total; below it they may not light as designed.
    e.regulationVolts.reset();
    if (inputWattsHighest > 0 && c.internalOhms > 0) {
        // Switch-mode strings take their power P whatever the node's voltage V after the
        // internal resistance r: V (Vs - V) / r = P, V = (Vs + sqrt(Vs^2 - 4 r P)) / 2, the upper
        // root, where the converters run. With none the supply cannot deliver P at all.
        const double r = c.internalOhms;
        const auto node = [r](double volts, double watts) {
            const double disc = volts * volts - 4 * r * watts;
            return disc >= 0 ? (volts + std::sqrt(disc)) / 2 : 0.0;
        };
        const double lowNode = node(c.supplyVoltsLow, inputWattsHighest);
        const double nominalNode = node(c.supplyVolts, inputWatts);
        // The terminals from which the node holds the least the strings need, V + r P / V.
        e.regulationVolts = TerminalVolts(regulationVolts, r, 0, inputWattsHighest);
        headroom = headroom && lowNode > 0 && AtLeast(lowNode, regulationVolts);
        if (lowNode > 0)
            e.supplyAmperesHighest = (c.supplyVoltsLow - lowNode) / r;
        if (nominalNode > 0)
            e.supplyAmperes = (c.supplyVolts - nominalNode) / r;
    } else if (regulationVolts > -std::numeric_limits<double>::infinity()) {
        e.regulationVolts =
            RegulationVoltsOf(c, e.fullStrings, full, full.regulationVolts, shortString,
                              shortString ? shortString->regulationVolts : 0);
        headroom = headroom && AtLeast(c.supplyVoltsLow, *e.regulationVolts);
    }
    if (!headroom)
        e.amperesLowest = 0;
    e.ledJunctionCelsius =
        led_heat::ConstantCurrentJunction(
            e.amperesHighest, {c.ledVoltsHigh, c.ledMillivoltsPerCelsius, c.ledCelsiusPerWatt},
            c.ambientHigh, c.onFraction)
            .celsius;
    e.supplyWatts = c.supplyVolts * e.supplyAmperes;
    // Strings that pass nothing (constant-current ones below their LEDs) waste nothing either.
    const auto share = [](double part, double whole) { return whole > 0 ? part / whole : 0; };
    e.efficiency = share(e.ledWatts, e.supplyWatts);
    e.efficiencyAtHighest = share(ledWattsAtHighest, c.supplyVoltsHigh * amperesAtHighest);
    e.faults = FaultsOf(c, headroom, hot, e.amperesLowest, e.supplyAmperesHighest,
                        IsHotLeds(c, e.amperesHighest, e.ledJunctionCelsius));
    e.note = NoteOf(e.faults);
    e.overLowPower = c.lowPowerAmperes && !AtMost(e.supplyAmperesHighest, *c.lowPowerAmperes);
    if (!AllFinite(e.supplyAmperesHighest, e.supplyWatts, e.ledWatts, e.efficiency,
                   e.efficiencyAtHighest, e.wattsTotal))
        return LeftOut::OutOfRange;
    return LeftOut::None;
}

} // namespace array_design
