#pragma once

#include <array>
#include <cstddef>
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
// internal resistance passes beyond the others' currents. On an ideal supply (r = 0) V is Vs;
// a group without resistance needs r > 0.
SharedPoint SolveShared(double supplyVolts, double internalOhms,
                        std::span<const StringGroup> groups);

} // namespace array_design
