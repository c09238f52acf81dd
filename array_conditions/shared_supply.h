#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>

// Strings of LEDs sharing a supply with an internal resistance r (a cell's, a pin's output
// resistance): every string hangs from the node after r, whose voltage sags by r times the
// total current. A string of resistance R whose LEDs need a voltage a (k F) passes
// (V - a) / R while the node V is above a and nothing below it, so the total current is
// piecewise linear in V and the operating point is found exactly, segment by segment. No Qt.
namespace array_design {

// Strings alike: how many, the voltage their LEDs need before any current flows (k F), and
// the resistance in series with them (0: none, so that the string holds the node at its
// threshold once it conducts).
struct StringGroup {
    int count = 0;
    double thresholdVolts = 0;
    double ohms = 0;
};

inline constexpr std::size_t kMostStringGroups = 3;

struct SharedPoint {
    double nodeVolts = 0;    // after the internal resistance
    double totalAmperes = 0; // out of the supply: (Vs - V) / r, or the strings' sum at r = 0
    // The current of one string of each group, in the groups' order; 0 for one that does not
    // conduct.
    std::array<double, kMostStringGroups> amperes{};
};

// The operating point of up to kMostStringGroups groups on a supply of supplyVolts behind
// internalOhms (>= 0). The node V solves (Vs - V) / r = sum of count (V - a) / R over the
// groups with a < V; with the thresholds in rising order, each segment between two of them
// is a straight line, V = (Vs + r sum(count a / R)) / (1 + r sum(count / R)) over the groups
// conducting, and the first segment that holds its own V is the answer. A group without
// resistance conducts once V reaches its threshold and holds V there, taking what the
// internal resistance passes beyond the others' currents, shared alike with any other such
// group of the same threshold. On an ideal supply (r = 0) V is Vs;
// a group without resistance needs r > 0.
// Inline, so that each caller's few groups are worked out where they are known: the
// designer solves six points for every arrangement.
inline SharedPoint SolveShared(double supplyVolts, double internalOhms,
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

} // namespace array_design
