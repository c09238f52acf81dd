#pragma once

#include "array_design/design.h"

// Whether two resistor designs' arrangements hold the same figures, bit for bit: for tests
// that reach one request two ways (the window and the command line, or two readings).
namespace test_support {

inline bool SameString(const array_design::LedString& a, const array_design::LedString& b)
{
    return a.leds == b.leds && a.headroom == b.headroom && a.ohms == b.ohms &&
           a.amperes == b.amperes && a.amperesLowest == b.amperesLowest &&
           a.amperesHighest == b.amperesHighest && a.wattsHighest == b.wattsHighest;
}

inline bool SameArrangement(const array_design::Arrangement& a, const array_design::Arrangement& b)
{
    return a.ledsPerString == b.ledsPerString && a.fullStrings == b.fullStrings &&
           SameString(a.full, b.full) && a.shortString.has_value() == b.shortString.has_value() &&
           (!a.shortString || SameString(*a.shortString, *b.shortString)) &&
           a.amperesLowest == b.amperesLowest && a.amperesHighest == b.amperesHighest &&
           a.supplyAmperes == b.supplyAmperes && a.supplyAmperesHighest == b.supplyAmperesHighest &&
           a.supplyWatts == b.supplyWatts && a.efficiency == b.efficiency && a.note == b.note;
}

} // namespace test_support
