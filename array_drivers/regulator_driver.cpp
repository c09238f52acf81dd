#include "array_drivers/regulator_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace array_design {

RegulatorStrings::Sense RegulatorStrings::SenseFor(const Conditions& c, const RegulatorPart& p)
{
    Sense s;
    const double t = c.tolerance;
    // A current at or below the ADJ pin's cannot be set at all (the formula below would give
    // no resistance or a negative one); it is far below any minimum load.
    if (!(c.amperes > p.adjustAmperes) || !(c.amperesMax > p.adjustAmperesMax)) {
        s.leftOut = LeftOut::BelowMinimumLoad;
        return s;
    }
    // At most the wanted current at the typical reference and ADJ current, and at most the
    // LED's maximum at the highest reference and ADJ current with R at its low end.
    const double neededOhms =
        std::max(p.referenceVolts / (c.amperes - p.adjustAmperes),
                 p.referenceVoltsHigh / ((1 - t) * (c.amperesMax - p.adjustAmperesMax)));
    const std::optional<double> ohms =
        standard_values::SmallestAtLeast(neededOhms * (1 - kDecimalSlack), c.series);
    // Above 10 Mohm the reference drives a fraction of a microampere.
    if (!ohms) {
        s.leftOut = LeftOut::BelowMinimumLoad;
        return s;
    }
    const double r = *ohms;
    s.figures.senseOhms = r;
    // The sense resistor's heat follows the average current, dimmed by PWM.
    s.figures.senseWattsNominal = c.onFraction * (p.referenceVolts * p.referenceVolts / r);
    s.figures.senseWattsHighest =
        c.onFraction * (p.referenceVoltsHigh * p.referenceVoltsHigh / (r * (1 - t)));
    s.figures.senseRating = standard_values::RatingAtLeast(2 * s.figures.senseWattsHighest);
    s.amperes = p.referenceVolts / r + p.adjustAmperes;
    s.amperesLowest = p.referenceVoltsLow / (r * (1 + t));
    s.figures.amperesRegulating = s.amperesLowest;
    s.amperesHighest = p.referenceVoltsHigh / (r * (1 - t)) + p.adjustAmperesMax;
    if (!AtLeast(s.amperesLowest, p.minimumLoadAmperes))
        s.leftOut = LeftOut::BelowMinimumLoad;
    else if (!AtMost(s.amperesHighest, p.amperesMax))
        s.leftOut = LeftOut::AbovePartCurrent;
    return s;
}

RegulatorStrings::RegulatorStrings(const Conditions& conditions, const RegulatorPart& part,
                                   double ambientCelsius)
    : conditions_(conditions)
    , part_(part)
    , ambientCelsius_(ambientCelsius)
    , sense_(SenseFor(conditions, part))
    , ledVolts_(LedVoltsAtEnds(conditions, sense_.amperesLowest, sense_.amperesHighest))
    , ends_(EndsOf(conditions, part, sense_.figures.senseOhms, ledVolts_))
{
}

// Its current: nothing up to its LEDs; above them the ADJ current, and the sense resistor's once
// the regulator has its headroom, up to the reference across it. At the least, the reference at
// its low end and no ADJ current counted, as the lowest the design gives. The LEDs at each end
// as the string's heat leaves them.
std::array<StringGroup, 3> RegulatorStrings::EndsOf(const Conditions& c, const RegulatorPart& p,
                                                    double senseOhms,
                                                    const ConstantCurrentLedVolts& ledVolts)
{
    const double t = c.tolerance;
    std::array<StringGroup, 3> ends;
    StringGroup& nominal = ends[std::size_t(PartsEnd::Nominal)];
    nominal = {1, c.ledVolts, senseOhms, p.adjustAmperes, p.headroomVolts, 0};
    nominal.ceilingAmperes = p.referenceVolts / nominal.ohms;
    StringGroup& most = ends[std::size_t(PartsEnd::Most)];
    most = {1, ledVolts.hot, senseOhms * (1 - t), p.adjustAmperesMax, p.headroomVolts, 0};
    most.ceilingAmperes = p.referenceVoltsHigh / most.ohms;
    StringGroup& least = ends[std::size_t(PartsEnd::Least)];
    least = {1, ledVolts.cold, senseOhms * (1 + t), 0, p.headroomVolts, 0};
    least.ceilingAmperes = p.referenceVoltsLow / least.ohms;
    return ends;
}

StringFigures RegulatorStrings::Figures(int k) const
{
    Load load;
    const StringTotals totals = TotalsWith(k, load);
    StringFigures s;
    static_cast<StringCommon&>(s) = totals;
    if (totals.regulationVolts > -std::numeric_limits<double>::infinity())
        s.regulationVolts = totals.regulationVolts;
    RegulatorFigures& f = s.part.emplace<RegulatorFigures>(sense_.figures);
    if (f.senseOhms == 0)
        return s;
    f.voltsHighest = load.voltsHighest;
    f.wattsHighest = load.wattsHighest;
    f.heatsink = load.heatsink;
    return s;
}

} // namespace array_design
