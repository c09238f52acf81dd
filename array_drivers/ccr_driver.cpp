#include "array_drivers/ccr_driver.h"

#include <algorithm>
#include <limits>

namespace array_design {

CcrStrings::CcrStrings(const Conditions& conditions, const CcrPart& part)
    : conditions_(conditions)
    , part_(part)
    , ledVolts_(LedVoltsAtEnds(conditions, conditions.amperes * (1 - part.tolerance),
                               conditions.amperes * (1 + part.tolerance)))
{
    // Its current rises from 0 at its LEDs over max(voltsMin, kLeastCcrRampVolts) to I at that
    // end: I (1 + tolerance) at the most, I (1 - tolerance) at the least.
    const double t = part.tolerance;
    const double rampVolts = std::max(part.voltsMin, kLeastCcrRampVolts);
    const auto end = [&](double ledVolts, double amperes) {
        return StringGroup{1, ledVolts, rampVolts / amperes, 0, 0, amperes};
    };
    ends_[std::size_t(PartsEnd::Nominal)] = end(conditions.ledVolts, conditions.amperes);
    // The LEDs at each end as the string's heat leaves them (ledVolts_).
    ends_[std::size_t(PartsEnd::Most)] = end(ledVolts_.hot, conditions.amperes * (1 + t));
    ends_[std::size_t(PartsEnd::Least)] = end(ledVolts_.cold, conditions.amperes * (1 - t));
}

StringFigures CcrStrings::Figures(int k) const
{
    Load load;
    const StringTotals totals = TotalsWith(k, load);
    StringFigures s;
    static_cast<StringCommon&>(s) = totals;
    if (totals.regulationVolts > -std::numeric_limits<double>::infinity())
        s.regulationVolts = totals.regulationVolts;
    s.part = CcrFigures{conditions_.amperes * (1 - part_.tolerance), load.voltsHighest,
                        load.wattsHighest};
    return s;
}

} // namespace array_design
