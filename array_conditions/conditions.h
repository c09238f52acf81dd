#pragma once

#include "array_conditions/note.h"
#include "standard_values/standard_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

// What every driver's strings and arrangements are worked out under: the request in SI units,
// a resistor string, how near a figure must come to a limit to be at it, and an arrangement's
// faults and note. No Qt. Volts, amperes, ohms and watts (SI units) in double precision.
namespace array_design {

using standard_values::Series;

// The request in SI units, its defaults filled in.
struct Conditions {
    int leds = 0;
    double supplyVolts = 0;
    double supplyVoltsLow = 0;
    double supplyVoltsHigh = 0;
    double ledVolts = 0;
    double ledVoltsLow = 0;
    double ledVoltsHigh = 0;
    double amperes = 0;    // wanted, per LED: wantedMilliamps / 1000
    double amperesMax = 0; // maxMilliamps / 1000
    Series series = Series::E24;
    double tolerance = 0; // of the series' resistors, as a fraction
    double internalOhms = 0;
    std::optional<double> supplyLimitAmperes;
    std::optional<double> lowPowerAmperes;
    std::optional<double> capacityAmpereHours;
    // The air around the LEDs, their drivers and the switch, in degrees Celsius: the worst
    // case's highest current at its high end, its lowest at its low end, the nominal figures
    // at ambientNominal (25 degC where the range holds it, else its middle). The drivers' and
    // the switch's heat checks take the high end.
    double ambientLow = 25;
    double ambientHigh = 25;
    double ambientNominal = 25;
    // One LED's heat: its forward voltage's change per degree of its junction (negative), its
    // junction to ambient, the highest junction allowed. 0 and 0 for LEDs taken without
    // thermal figures, whose voltage is then as typed at every temperature.
    // The LED preset whose thermal figures these are (its machine name); empty for the user's
    // own figures or none.
    std::string_view ledHeatName;
    double ledMillivoltsPerCelsius = 0;
    double ledCelsiusPerWatt = 0;
    double ledJunctionCelsiusMax = std::numeric_limits<double>::infinity();
    // The LED's largest current derated at ambientHigh: amperesMax up to the datasheet's knee.
    double amperesDerated = std::numeric_limits<double>::infinity();
    // Dimmed by PWM, the share of each period the LEDs are on (0 to 1): the heat follows the
    // average current; every current limit holds for the current while on.
    double onFraction = 1;
    // One LED's forward voltage at the corners, its junction worked out with its heat, where a
    // figure must hold for a string whatever its resistor: at the nominal ambient at the
    // wanted current (ledVolts); the lowest LED at the high ambient at the LED's largest
    // current (ledVoltsLow), the least any string within that current sees, as the junction
    // runs warmest there; the highest LED at the low ambient with no heat of its own
    // (ledVoltsHigh), the most any string sees. Each equals its typed voltage for LEDs without
    // thermal figures.
    double ledVoltsAtWanted = 0;
    double ledVoltsLowHot = 0;
    double ledVoltsHighCold = 0;
};

// One string of LEDs in series with its resistor. Its LEDs all carry the string's current.
struct LedString {
    int leds = 0; // k
    // Vmin > k Fmax: the string lights even at the low supply with the LEDs at their highest
    // voltage.
    bool headroom = false;
    // The smallest standard value of the series at least 0.1 ohm, (Vs - k Vf) / I and
    // (Vmax - k Fmin) / ((1 - t) Imax). On a supply of internal resistance r, the smallest at
    // least (Vs - k Vf) / I - r and ((Vmax - k Fmin) / Imax - r) / (1 - t): the string's
    // current through r alone, so that the current stays within both however little the
    // other strings sag the supply; 0 where r alone holds it (no resistor).
    double ohms = 0;
    double amperes = 0;        // nominal: (Vs - k Vf) / R
    double amperesLowest = 0;  // max(0, (Vmin - k Fmax) / (R (1 + t)))
    double amperesHighest = 0; // (Vmax - k Fmin) / (R (1 - t))
    // One LED's forward voltage at the nominal, lowest and highest currents: Vf, Fmax and
    // Fmin, each at its end of the ambient with the junction the string's current warms
    // (ledVoltsAtWanted, ledVoltsHighCold and ledVoltsLowHot on a supply of internal
    // resistance).
    double ledVolts = 0;
    double ledVoltsLowest = 0;
    double ledVoltsHighest = 0;
    // The resistor's dissipation at the highest current: (Vmax - k Fmin)^2 / (R (1 - t)).
    double wattsHighest = 0;
    // The rating to order, as standard_values::LoadOf rates a resistor for wattsHighest: the
    // smallest step of the ladder at least twice that; empty when more than the ladder's
    // largest step would be needed (see shared).
    std::optional<standard_values::RatingStep> rating;
    // For a string without a rating: how many resistors of the largest rating in parallel,
    // of which standard value, take its load at half their rating each
    // (standard_values::ShareLoad). Empty for a string with a rating, and when even that finds
    // no standard value, so that no part can be ordered.
    std::optional<standard_values::SharedLoad> shared;
};

// Whether every figure is a finite double. Without a branch for each figure, as ranking asks
// it of every arrangement: x - x is 0 for a finite x and NaN for an infinite one or a NaN.
template <typename... Figures> bool AllFinite(Figures... figures)
{
    return std::isfinite((0.0 + ... + (figures - figures)));
}

// People type decimals, which doubles hold only nearly: 3 - 2.8 is a little above 0.2, so
// 0.2 V over 10 mA would ask for a hair more than the 20 ohm that E24 holds. A figure worked
// out within this share of a standard value or of a limit is taken as that value, in every
// comparison the design makes: the resistor chosen, the headroom, the dim half, every limit.
inline constexpr double kDecimalSlack = 1e-9;
// Inline, as ranking asks them of every arrangement of every driver. A NaN is at no limit.
inline bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= kDecimalSlack * std::max(std::abs(a), std::abs(b));
}
// a <= limit, or as good as equal to it.
inline bool AtMost(double a, double limit)
{
    return a <= limit || NearlyEqual(a, limit);
}
// a >= limit, or as good as equal to it.
inline bool AtLeast(double a, double limit)
{
    return a >= limit || NearlyEqual(a, limit);
}
// The smallest standard value at least `ohms`, a value within the slack of it included.
inline std::optional<double>
SmallestStandardAtLeast(standard_values::SmallestAtLeastWalk& smallestAtLeast, double ohms)
{
    return smallestAtLeast(ohms * (1 - kDecimalSlack));
}

// Below half the wanted current; exactly half is still ok.
inline bool IsDim(const Conditions& conditions, double amperesLowest)
{
    return !AtLeast(amperesLowest, conditions.amperes / 2);
}
// Whether the supply's highest current passes its limit.
inline bool IsOverLimit(const Conditions& conditions, double supplyAmperesHighest)
{
    return conditions.supplyLimitAmperes &&
           !AtMost(supplyAmperesHighest, *conditions.supplyLimitAmperes);
}

// Every fault of an arrangement, whatever its note: the words name each one.
struct Faults {
    bool noHeadroom = false; // some string may not light, or may not regulate
    bool overLimit = false;  // the supply's highest current passes its limit
    bool hot = false;        // some resistor string's load no single rating takes
    bool dim = false;        // the lowest current is below half the wanted one
    // The LEDs run hot: the highest current passes amperesDerated, or a junction passes its
    // limit, at the high end of the ambient.
    bool hotLeds = false;
};
// Whether LEDs at amperesHighest with their hottest junction at junctionCelsius run hot.
inline bool IsHotLeds(const Conditions& conditions, double amperesHighest, double junctionCelsius)
{
    return !AtMost(amperesHighest, conditions.amperesDerated) ||
           !AtMost(junctionCelsius, conditions.ledJunctionCelsiusMax);
}
// The faults of an arrangement whose strings all have headroom or not, some of whose resistor
// strings are hot or not, whose lowest current over all strings is amperesLowest and whose
// supply current at its highest is supplyAmperesHighest, whose LEDs run hot or not.
inline Faults FaultsOf(const Conditions& conditions, bool headroom, bool hot, double amperesLowest,
                       double supplyAmperesHighest, bool hotLeds)
{
    return {!headroom, IsOverLimit(conditions, supplyAmperesHighest), hot,
            IsDim(conditions, amperesLowest), hotLeds};
}
// The worst fault, in Note's order: the one a bigger supply cannot fix first.
inline Note NoteOf(const Faults& faults)
{
    if (faults.noHeadroom)
        return Note::NoHeadroom;
    if (faults.overLimit)
        return Note::OverLimit;
    if (faults.hotLeds)
        return Note::HotLeds;
    if (faults.hot)
        return Note::Hot;
    if (faults.dim)
        return Note::Dim;
    return Note::Ok;
}

} // namespace array_design
