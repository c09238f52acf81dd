#include "array_drivers/boost_driver.h"

#include <algorithm>
#include <cmath>

namespace array_design {

BoostStrings::BoostStrings(const Conditions& conditions, const BoostPart& part,
                           double ambientCelsius, Made made)
    : SwitchModeStrings(conditions, *part.part, ambientCelsius, made)
{
    // The largest n with n Vf < the output limit, at most N.
    const double below = std::ceil(part.part->outputVoltsMax / conditions.ledVolts) - 1;
    longest_ = std::isfinite(below)
                   ? static_cast<int>(std::clamp(below, 0.0, double(conditions.leds)))
                   : conditions.leds;
}

int BoostStrings::Longest(int) const
{
    return longest_;
}

} // namespace array_design
