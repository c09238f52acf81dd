#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

// Strings of LEDs sharing a supply with an internal resistance r (a cell's, a pin's output
// resistance): every string hangs from the node after r, whose voltage sags by r times the
// total current. Each string's current is piecewise linear and never falls as the node V
// rises: nothing up to the voltage its LEDs need, then a step, a slope and a ceiling. So is
// the total, and the operating point is found exactly, segment by segment. No Qt.
namespace array_design {

// Strings alike: how many, and the current of one as the node V gives it. Nothing while V is
// at or below `thresholdVolts` a (its LEDs, k F); above it `stepAmperes` s (a regulator's ADJ
// current, through the LEDs whatever the rest), plus (V - a - kneeVolts) / ohms once V passes
// a + kneeVolts (the regulator's headroom; 0 for a resistor or a CCR), up to `ceilingAmperes`
// (what a regulator or CCR sets; +infinity for a resistor). With ohms 0 (a resistor string
// with no resistor) the string holds the node at its threshold once it conducts.
struct StringGroup {
    int count = 0;
    double thresholdVolts = 0;
    double ohms = 0;
    double stepAmperes = 0;
    double kneeVolts = 0;
    double ceilingAmperes = std::numeric_limits<double>::infinity();
};

// Whether the group is a plain resistor string's: no step, no knee, no ceiling.
inline bool Plain(const StringGroup& g)
{
    return g.stepAmperes == 0 && g.kneeVolts == 0 &&
           g.ceilingAmperes == std::numeric_limits<double>::infinity();
}

// One string's current of the group at the node voltage V; for ohms 0, 0 (the node is held,
// and SolveShared shares what is left).
inline double StringAmperes(const StringGroup& g, double volts)
{
    if (g.ohms == 0 || volts <= g.thresholdVolts)
        return 0;
    const double ramp = (volts - g.thresholdVolts - g.kneeVolts) / g.ohms;
    return g.stepAmperes + std::min(std::max(0.0, ramp), g.ceilingAmperes);
}

inline constexpr std::size_t kMostStringGroups = 3;

struct SharedPoint {
    double nodeVolts = 0;    // after the internal resistance
    double totalAmperes = 0; // out of the supply: (Vs - V) / r, or the strings' sum at r = 0
    // The current of one string of each group, in the groups' order; 0 for one that does not
    // conduct.
    std::array<double, kMostStringGroups> amperes{};
};

namespace detail {

// Plain groups alone (resistor strings, which the designer solves many times for each
// arrangement): their thresholds are the only breakpoints, walked in rising order.
inline SharedPoint SolvePlain(double supplyVolts, double internalOhms,
                              std::span<const StringGroup> groups)
{
    assert(groups.size() <= kMostStringGroups);
    SharedPoint point;
    const double r = internalOhms;
    // The groups by rising threshold, the ones of no strings left out: a few exchanges, as
    // there are at most three.
    std::array<std::size_t, kMostStringGroups> order{};
    std::size_t used = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].count == 0)
            continue;
        std::size_t j = used++;
        for (; j > 0 && groups[order[j - 1]].thresholdVolts > groups[i].thresholdVolts; --j)
            order[j] = order[j - 1];
        order[j] = i;
    }

    double volts = supplyVolts;
    std::optional<std::size_t> holding; // a group without resistance holding the node
    if (r > 0) {
        // Over the conducting groups: G = sum(count / R) and W = sum(count a / R); the node
        // (Vs + r W) / (1 + r G) stays at or below the next threshold a exactly when
        // Vs + r W <= a (1 + r G), which needs no division.
        double conductance = 0;
        double weighted = 0;
        for (std::size_t j = 0; j < used; ++j) {
            const StringGroup& g = groups[order[j]];
            if (supplyVolts + r * weighted <= g.thresholdVolts * (1 + r * conductance))
                break; // the node of the groups so far stays below this one's threshold
            if (g.ohms == 0) {
                holding = order[j];
                break;
            }
            const double perOhm = g.count / g.ohms;
            conductance += perOhm;
            weighted += perOhm * g.thresholdVolts;
        }
        volts = holding ? groups[*holding].thresholdVolts
                        : (supplyVolts + r * weighted) / (1 + r * conductance);
    }
    point.nodeVolts = volts;
    double sum = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const StringGroup& g = groups[i];
        if (g.count == 0 || g.ohms == 0 || volts <= g.thresholdVolts)
            continue;
        point.amperes[i] = (volts - g.thresholdVolts) / g.ohms;
        sum += g.count * point.amperes[i];
    }
    if (holding) {
        // Every string without resistance whose LEDs need just the held voltage conducts, and
        // they share alike what the others leave; one that needs more passes nothing.
        const double total = (supplyVolts - volts) / r;
        int sharing = 0;
        for (const StringGroup& g : groups)
            if (g.count > 0 && g.ohms == 0 && g.thresholdVolts == volts)
                sharing += g.count;
        const double each = std::max(0.0, total - sum) / sharing;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].count > 0 && groups[i].ohms == 0 && groups[i].thresholdVolts == volts)
                point.amperes[i] = each;
        point.totalAmperes = total;
    } else {
        point.totalAmperes = sum;
    }
    return point;
}

// Any groups: the breakpoints walked in rising order from the least the node can be, the
// supply less r times the most every string passes (at its ceiling), as the total never
// passes that: the groups' sums start from their segments there, so that on a supply that
// sags little only the breakpoints within its sag are walked. Called rather than inlined: it
// is long, and the resistor's many calls, inlined where they are made, stay short without it.
[[gnu::noinline]] inline SharedPoint SolveCurves(double supplyVolts, double internalOhms,
                                                 std::span<const StringGroup> groups)
{
    assert(groups.size() <= kMostStringGroups);
    SharedPoint point;
    const double r = internalOhms;
    double volts = supplyVolts;
    std::optional<double> held; // the threshold holding the node, when a step spans the line
    if (r > 0) {
        // The breakpoints by rising voltage, each with what it changes: a few exchanges, as
        // there are at most three per group.
        enum class Event : unsigned char { Threshold, Slope, Ceiling };
        struct Breakpoint {
            double volts;
            std::size_t group;
            Event event;
        };
        std::array<Breakpoint, 3 * kMostStringGroups> at;
        std::size_t used = 0;
        const auto add = [&](double v, std::size_t group, Event event) {
            std::size_t j = used++;
            for (; j > 0 && at[j - 1].volts > v; --j)
                at[j] = at[j - 1];
            at[j] = {v, group, event};
        };
        double most = 0;
        for (const StringGroup& g : groups)
            if (g.count > 0)
                most += g.count * (g.stepAmperes + g.ceilingAmperes);
        // Without a ceiling (or a resistance) to every group, -infinity.
        const double least = supplyVolts - r * most;
        // The node of the segment so far, (Vs + r W - r C) / (1 + r G), stays at or below a
        // breakpoint b exactly when Vs + r W - r C <= b (1 + r G), which needs no division.
        double conductance = 0;
        double weighted = 0;
        double constant = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const StringGroup& g = groups[i];
            if (g.count == 0)
                continue;
            const double slopeVolts = g.thresholdVolts + g.kneeVolts;
            const double ceilingVolts = g.ohms == 0 ? std::numeric_limits<double>::infinity()
                                                    : slopeVolts + g.ceilingAmperes * g.ohms;
            if (ceilingVolts < least) {
                constant += g.count * (g.stepAmperes + g.ceilingAmperes);
                continue;
            }
            if (g.ohms > 0 && slopeVolts < least) {
                const double perOhm = g.count / g.ohms;
                conductance += perOhm;
                weighted += perOhm * slopeVolts;
                constant += g.count * g.stepAmperes;
            } else if (g.ohms > 0 && g.thresholdVolts < least) {
                constant += g.count * g.stepAmperes;
                add(slopeVolts, i, Event::Slope);
            } else {
                add(g.thresholdVolts, i, Event::Threshold);
                if (g.ohms == 0)
                    continue;
                if (g.kneeVolts > 0)
                    add(slopeVolts, i, Event::Slope);
            }
            if (ceilingVolts < std::numeric_limits<double>::infinity())
                add(ceilingVolts, i, Event::Ceiling);
        }
        const auto within = [&](double b) {
            return supplyVolts + r * weighted - r * constant <= b * (1 + r * conductance);
        };
        for (std::size_t j = 0; j < used && !held; ++j) {
            const Breakpoint& b = at[j];
            if (within(b.volts))
                break; // the node of the segments so far stays below this breakpoint
            const StringGroup& g = groups[b.group];
            switch (b.event) {
            case Event::Threshold:
                if (g.ohms == 0) {
                    held = b.volts;
                    break;
                }
                constant += g.count * g.stepAmperes;
                if (g.kneeVolts == 0) {
                    const double perOhm = g.count / g.ohms;
                    conductance += perOhm;
                    weighted += perOhm * g.thresholdVolts;
                }
                // A step the supply's line crosses holds the node at its threshold.
                if (g.stepAmperes > 0 && within(b.volts))
                    held = b.volts;
                break;
            case Event::Slope: {
                const double perOhm = g.count / g.ohms;
                conductance += perOhm;
                weighted += perOhm * (g.thresholdVolts + g.kneeVolts);
                break;
            }
            case Event::Ceiling: {
                const double perOhm = g.count / g.ohms;
                conductance -= perOhm;
                weighted -= perOhm * (g.thresholdVolts + g.kneeVolts);
                constant += g.count * g.ceilingAmperes;
                break;
            }
            }
        }
        volts = held ? *held : (supplyVolts + r * weighted - r * constant) / (1 + r * conductance);
    }
    point.nodeVolts = volts;
    double sum = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const StringGroup& g = groups[i];
        if (g.count == 0)
            continue;
        point.amperes[i] = StringAmperes(g, volts);
        sum += g.count * point.amperes[i];
    }
    if (held) {
        // Every string stepping at the held voltage shares alike what the others leave (a
        // string without resistance all of it, one with a step at most its step); one that
        // needs more passes nothing.
        const double total = (supplyVolts - volts) / r;
        int sharing = 0;
        const auto steps = [volts](const StringGroup& g) {
            return g.count > 0 && g.thresholdVolts == volts && (g.ohms == 0 || g.stepAmperes > 0);
        };
        for (const StringGroup& g : groups)
            if (steps(g))
                sharing += g.count;
        const double each = std::max(0.0, total - sum) / sharing;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (steps(groups[i]))
                point.amperes[i] =
                    groups[i].ohms == 0 ? each : std::min(each, groups[i].stepAmperes);
        point.totalAmperes = total;
    } else {
        point.totalAmperes = sum;
    }
    return point;
}

} // namespace detail

// The operating point of up to kMostStringGroups groups on a supply of supplyVolts behind
// internalOhms (>= 0). The node V solves (Vs - V) / r = I(V), the strings' total. Between two
// of the groups' breakpoints (a threshold, the end of a knee, a ceiling reached), in rising
// order, I(V) = G V - W + C: G = sum(count / R) and W = sum(count (a + knee) / R) over the
// groups on their slope, C the steps and ceilings of the others conducting; there
// V = (Vs + r W - r C) / (1 + r G), and the first segment that holds its own V is the answer.
// Where a threshold's step (or a group without resistance, whose step has no end) spans the
// supply's line, the node stays at that threshold, and the groups stepping there share alike
// what the internal resistance passes beyond the others' currents. On an ideal supply
// (r = 0) V is Vs; a group without resistance needs r > 0.
// Inline, so that each caller's few groups are worked out where they are known: the
// designer solves six points for every arrangement.
inline SharedPoint SolveShared(double supplyVolts, double internalOhms,
                               std::span<const StringGroup> groups)
{
    for (const StringGroup& g : groups)
        if (!Plain(g))
            return detail::SolveCurves(supplyVolts, internalOhms, groups);
    return detail::SolvePlain(supplyVolts, internalOhms, groups);
}

} // namespace array_design
