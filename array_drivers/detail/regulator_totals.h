#pragma once

#include "array_drivers/detail/without_headroom.h"

#include <algorithm>
#include <optional>

// A regulator string's totals and its heat, inline where the ranking asks for them: two
// strings for every arrangement.
// regulator_driver.h includes it at its end, after what it defines is declared; nothing else does.
namespace array_design {

inline Heat HeatOf(double watts, double ambientCelsius, const RegulatorPart& part)
{
    if (AtMost(ambientCelsius + watts * part.junctionToAir, part.junctionCelsiusMax))
        return {};
    if (!part.junctionToCase)
        return {LeftOut::NeedsHeatsinkTo92, std::nullopt};
    const double heatsink = (part.junctionCelsiusMax - ambientCelsius) / watts -
                            *part.junctionToCase - kMountingCelsiusPerWatt;
    return {AtLeast(heatsink, kLeastHeatsinkCelsiusPerWatt) ? LeftOut::None
                                                            : LeftOut::HeatsinkImpractical,
            heatsink};
}

inline StringTotals RegulatorStrings::Totals(int k) const
{
    Load load;
    return TotalsWith(k, load);
}

inline StringGroup RegulatorStrings::GroupAt(int k, PartsEnd end, int count) const
{
    StringGroup g = ends_[static_cast<std::size_t>(end)];
    g.count = count;
    g.thresholdVolts = k * g.thresholdVolts;
    return g;
}

inline StringTotals RegulatorStrings::TotalsWith(int k, Load& load) const
{
    const Conditions& c = conditions_;
    const RegulatorPart& p = part_;
    const Sense& sense = sense_;
    StringTotals s;
    s.leds = k;
    s.ledVoltsMost = ledVolts_.hot;
    s.ledVoltsLeast = ledVolts_.cold;
    s.leftOut = sense.leftOut;
    // No sense resistor: the current cannot be set, and there is nothing more to work out.
    if (sense.figures.senseOhms == 0)
        return s;
    // The regulator drops what the LEDs and the reference leave: it needs its 3 V even at the
    // low supply with the LEDs at their highest, and sees the most at the high supply with the
    // LEDs at their lowest and the reference at its low end.
    const double regulationVolts = k * ledVolts_.cold + p.referenceVoltsHigh + p.headroomVolts;
    s.regulationVolts = regulationVolts;
    s.headroom = AtLeast(c.supplyVoltsLow, regulationVolts);
    s.amperes = sense.amperes;
    s.amperesLowest = sense.amperesLowest;
    s.amperesHighest = sense.amperesHighest;
    s.amperesAtHighestSupply = sense.amperes;
    load.voltsHighest = c.supplyVoltsHigh - k * ledVolts_.hot - p.referenceVoltsLow;
    // Its heat follows the average current, dimmed by PWM.
    load.wattsHighest = c.onFraction * (std::max(0.0, load.voltsHighest) * s.amperesHighest);
    const Heat heat = HeatOf(load.wattsHighest, ambientCelsius_, p);
    load.heatsink = heat.heatsink;
    if (heat.heatsink)
        s.heatsink = *heat.heatsink;
    s.wattsHighest = load.wattsHighest + sense.figures.senseWattsHighest;
    s.parts = heat.heatsink ? 3 : 2;
    if (s.leftOut == LeftOut::None) {
        if (!AtMost(load.voltsHighest, p.voltsMax))
            s.leftOut = LeftOut::AbovePartVolts;
        else if (heat.leftOut != LeftOut::None)
            s.leftOut = heat.leftOut;
        else if (!AllFinite(regulationVolts, s.wattsHighest, ledVolts_.hot))
            s.leftOut = LeftOut::OutOfRange;
    }
    s.amperesHighestRegulating = s.amperesHighest;
    if (!s.headroom)
        FollowSupply(*this, k, c, s);
    DrawsItsOwnCurrent(s);
    return s;
}

} // namespace array_design
