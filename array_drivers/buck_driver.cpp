/*
 * Builds a buck driver's strings by handing the conditions, its part, the ambient temperature and
 * the build mode to SwitchModeStrings, adding nothing of its own.
 */
#include "array_drivers/buck_driver.h"

namespace array_design {

// The part is dereferenced here, so part.part must point to a part.
BuckStrings::BuckStrings(const Conditions& conditions, const BuckPart& part, double ambientCelsius,
                         Made made)
    : SwitchModeStrings(conditions, *part.part, ambientCelsius, made)
{
}

} // namespace array_design
