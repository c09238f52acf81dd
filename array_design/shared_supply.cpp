#include "shared_supply.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace array_design {

SharedPoint SolveShared(double supplyVolts, double internalOhms,
                        std::span<const StringGroup> groups)
{
    assert(groups.size() <= kMostStringGroups);
    SharedPoint point;
    const double r = internalOhms;
    // The groups by rising threshold; the ones of no strings left out.
    std::array<std::size_t, kMostStringGroups> order{};
    std::size_t used = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].count > 0)
            order[used++] = i;
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(used),
              [&](std::size_t a, std::size_t b) {
                  return groups[a].thresholdVolts < groups[b].thresholdVolts;
              });

    double volts = supplyVolts;
    std::optional<std::size_t> holding; // a group without resistance holding the node
    if (r > 0) {
        // Over the conducting groups: sum(count / R) and sum(count a / R).
        double conductance = 0;
        double weighted = 0;
        for (std::size_t j = 0; j < used; ++j) {
            const StringGroup& g = groups[order[j]];
            if (volts <= g.thresholdVolts)
                break; // the node of the groups so far stays below this one's threshold
            if (g.ohms == 0) {
                volts = g.thresholdVolts;
                holding = order[j];
                break;
            }
            conductance += g.count / g.ohms;
            weighted += g.count * g.thresholdVolts / g.ohms;
            volts = (supplyVolts + r * weighted) / (1 + r * conductance);
        }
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
        const double total = (supplyVolts - volts) / r;
        point.amperes[*holding] = std::max(0.0, total - sum) / groups[*holding].count;
        point.totalAmperes = total;
    } else {
        point.totalAmperes = sum;
    }
    return point;
}

} // namespace array_design
