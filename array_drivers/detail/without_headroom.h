#pragma once

#include "array_drivers/driver_contract.h"

// What a constant-current string without headroom passes, for the regulator's and the CCR's
// totals alike. Included by their detail/*_totals.h; nothing else does.
namespace array_design {

// Out of regulation, the string passes what the supply leaves it at each corner, on the curve
// strings.GroupAt(k, end, 1) gives its current against the supply's voltage.
template <typename Strings>
inline void FollowSupply(const Strings& strings, int k, const Conditions& c, StringTotals& s)
{
    s.amperes = StringAmperes(strings.GroupAt(k, PartsEnd::Nominal, 1), c.supplyVolts);
    s.amperesLowest = StringAmperes(strings.GroupAt(k, PartsEnd::Least, 1), c.supplyVoltsLow);
    s.amperesHighest = StringAmperes(strings.GroupAt(k, PartsEnd::Most, 1), c.supplyVoltsHigh);
    s.amperesAtHighestSupply =
        StringAmperes(strings.GroupAt(k, PartsEnd::Nominal, 1), c.supplyVoltsHigh);
}

} // namespace array_design
