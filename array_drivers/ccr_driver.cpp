#include "array_drivers/ccr_driver.h"

#include <limits>

namespace array_design {

CcrStrings::CcrStrings(const Conditions& conditions, const CcrPart& part)
    : conditions_(conditions)
    , part_(part)
    , ledVolts_(LedVoltsAtEnds(conditions, conditions.amperes * (1 - part.tolerance),
                               conditions.amperes * (1 + part.tolerance)))
{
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
