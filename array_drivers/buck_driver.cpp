#include "array_drivers/buck_driver.h"

namespace array_design {

BuckStrings::BuckStrings(const Conditions& conditions, const BuckPart& part, double ambientCelsius)
    : SwitchModeStrings(conditions, *part.part, ambientCelsius)
{
}

} // namespace array_design
