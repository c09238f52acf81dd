#pragma once

#include "array_drivers/detail/without_headroom.h"

#include <algorithm>

// A CCR string's totals, inline where the ranking asks for them: two strings for every
// arrangement.
// ccr_driver.h includes it at its end, after what it defines is declared; nothing else does.
namespace array_design {

inline StringTotals CcrStrings::Totals(int k) const
{
    Load load;
    return TotalsWith(k, load);
}

inline StringGroup CcrStrings::GroupAt(int k, PartsEnd end, int count) const
{
    StringGroup g = ends_[static_cast<std::size_t>(end)];
    g.count = count;
    g.thresholdVolts = k * g.thresholdVolts;
    return g;
}

inline StringTotals CcrStrings::TotalsWith(int k, Load& load) const
{
    const Conditions& c = conditions_;
    const CcrPart& p = part_;
    StringTotals s;
    s.leds = k;
    s.ledVoltsMost = ledVolts_.hot;
    s.ledVoltsLeast = ledVolts_.cold;
    const double regulationVolts = k * ledVolts_.cold + p.voltsMin;
    s.regulationVolts = regulationVolts;
    s.headroom = AtLeast(c.supplyVoltsLow, regulationVolts);
    s.amperes = c.amperes;
    s.amperesLowest = c.amperes * (1 - p.tolerance);
    s.amperesHighest = c.amperes * (1 + p.tolerance);
    s.amperesAtHighestSupply = c.amperes;
    load.voltsHighest = c.supplyVoltsHigh - k * ledVolts_.hot;
    // Its heat follows the average current, dimmed by PWM.
    load.wattsHighest = c.onFraction * (std::max(0.0, load.voltsHighest) * s.amperesHighest);
    s.wattsHighest = load.wattsHighest;
    s.parts = 1;
    if (!AtMost(s.amperesHighest, c.amperesMax))
        s.leftOut = LeftOut::AboveLedCurrent;
    else if (!AtMost(load.voltsHighest, p.voltsMax))
        s.leftOut = LeftOut::AbovePartVolts;
    else if (!AtMost(load.wattsHighest, p.wattsMax))
        s.leftOut = LeftOut::AbovePartWatts;
    else if (!AllFinite(regulationVolts, s.amperesHighest, ledVolts_.hot))
        s.leftOut = LeftOut::OutOfRange;
    s.amperesHighestRegulating = s.amperesHighest;
    if (!s.headroom)
        FollowSupply(*this, k, c, s);
    DrawsItsOwnCurrent(s);
    return s;
}

} // namespace array_design
