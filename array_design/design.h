#pragma once

#include "standard_values/standard_values.h"

#include <optional>
#include <string_view>
#include <vector>

// How to wire N LEDs to one DC supply: strings of LEDs in series, each string on a resistor
// of its own, one arrangement for every string length that the supply can drive, ranked.
// Each resistor keeps the current at or below the wanted one at the nominal voltages, and
// at or below the LED's maximum over the supply's range, the LEDs' spread and the resistor's
// tolerance. No Qt. Volts, amperes, ohms and watts (SI units) in double precision; only the
// request's currents are milliamperes, as people type them.
namespace array_design {

using standard_values::Series;

// A voltage range, low end to high end.
struct VoltRange {
    double low = 0;
    double high = 0;
};

struct Request {
    // N, the number of LEDs: a whole number from 1 to kMostLeds. A double, so that a typed
    // 20.5 reaches the check.
    double leds = 0;
    double supplyVolts = 0;               // nominal
    std::optional<VoltRange> supplyRange; // empty: the nominal at both ends
    double ledVolts = 0;                  // one LED's typical working voltage
    std::optional<VoltRange> ledRange;    // the spread among LEDs; empty: ledVolts at both ends
    double wantedMilliamps = 0;           // per LED, at the nominal voltages
    std::optional<double> maxMilliamps;   // per LED, never to be passed; empty: wantedMilliamps
    Series series = Series::E24;
};

inline constexpr int kMostLeds = 100000;

enum class Status {
    Ok,
    // The request is malformed (the command line exits with 2):
    NotFinite,             // a number is infinite or not a number
    LedCountNotWhole,      // N has a fraction
    LedCountOutOfRange,    // N below 1 or above kMostLeds
    SupplyNotPositive,     // the nominal supply or the low end of its range is not above 0
    SupplyRangeWrong,      // the nominal is not within the range (low <= nominal <= high)
    LedVoltsNotPositive,   // the LED's voltage or the low end of its range is not above 0
    LedRangeWrong,         // the LED's voltage is not within its range
    CurrentNotPositive,    // the wanted current is not above 0
    MaxCurrentBelowWanted, // the maximum current is below the wanted one
    // Well formed, but no arrangement can be given (the command line exits with 1):
    SupplyTooLow,       // the supply does not exceed one LED's typical voltage
    NoStandardResistor, // every arrangement would need a resistor above 10 Mohm
    FiguresOutOfRange,  // every arrangement left out, some for figures a double cannot hold
};
// Whether the command line treats the status as a malformed request (exit 2) rather than an
// impossible one (exit 1). False for Ok.
bool IsMalformed(Status status);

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
};

// One string of LEDs in series with its resistor. Its LEDs all carry the string's current.
struct LedString {
    int leds = 0; // k
    // Vmin > k Fmax: the string lights even at the low supply with the LEDs at their highest
    // voltage.
    bool headroom = false;
    // The smallest standard value of the series at least 0.1 ohm, (Vs - k Vf) / I and
    // (Vmax - k Fmin) / ((1 - t) Imax).
    double ohms = 0;
    double amperes = 0;        // nominal: (Vs - k Vf) / R
    double amperesLowest = 0;  // max(0, (Vmin - k Fmax) / (R (1 + t)))
    double amperesHighest = 0; // (Vmax - k Fmin) / (R (1 - t))
    // The resistor's dissipation at the highest current: (Vmax - k Fmin)^2 / (R (1 - t)).
    double wattsHighest = 0;
    // The rating to order: the smallest step of standard_values::RatingLadder() at least
    // 2 x wattsHighest (exact double comparison); nullptr when more than 100 W would be
    // needed (see Sharing).
    const standard_values::RatingStep* rating = nullptr;
};

// For a string that needs more than 100 W: how many 100 W resistors in parallel, of which
// standard value, take its load at half their rating each (standard_values::ShareLoad).
// Empty for a string with a rating, and when even that finds no standard value.
std::optional<standard_values::SharedLoad> Sharing(const Conditions& conditions,
                                                   const LedString& string);

// Where a string's current is at one of its ends, for saying why the arrangement is safe:
// the supply's voltage, one LED's voltage, the resistance at that end of its tolerance and
// the current that gives.
struct OperatingPoint {
    double supplyVolts = 0;
    double ledVolts = 0;
    double ohms = 0;
    double amperes = 0;
};
// The highest current: the supply at the high end, the LEDs at the low end, the resistor at
// R (1 - t).
OperatingPoint HighestPoint(const Conditions& conditions, const LedString& string);
// The lowest current: the supply at the low end, the LEDs at the high end, the resistor at
// R (1 + t); 0 A where the string does not light.
OperatingPoint LowestPoint(const Conditions& conditions, const LedString& string);

enum class Note {
    Ok,
    Dim,        // the lowest current is below half the wanted one
    NoHeadroom, // some string may not light: Vmin <= k Fmax
};
// "ok", "dim", "no-headroom".
std::string_view NoteName(Note note);

// N LEDs as full strings of n and, when n does not divide N, one short string of the rest.
struct Arrangement {
    int ledsPerString = 0;                // n
    int fullStrings = 0;                  // floor(N / n)
    LedString full;                       // each of the full strings
    std::optional<LedString> shortString; // N mod n LEDs, when that is not 0
    double amperes = 0;                   // the full strings' nominal current
    double amperesLowest = 0;             // the lowest over all strings
    double amperesHighest = 0;            // the highest over all strings
    double supplyAmperes = 0;             // the sum of all strings' nominal currents
    double supplyWatts = 0;               // Vs x supplyAmperes
    double ledWatts = 0;                  // the sum over strings of k Vf x the string's current
    double efficiency = 0;                // ledWatts / supplyWatts, 0 to 1
    int resistors = 0;                    // one per string
    Note note = Note::Ok;
};

// The ranking: ok, then dim, then no-headroom; within each, higher efficiency first, then
// fewer resistors, then shorter strings (so that the order never depends on the sort).
bool RanksBefore(const Arrangement& a, const Arrangement& b);

struct Design {
    Status status = Status::NotFinite;
    Conditions conditions; // filled in once the request is well formed
    // Best first, as RanksBefore orders them. Empty unless the status is Ok.
    std::vector<Arrangement> arrangements;
    // String lengths left out: some string would need a resistor above 10 Mohm, or some
    // figure would be beyond what a double holds (absurdly large or small voltages or
    // currents).
    int leftOutNoResistor = 0;
    int leftOutOutOfRange = 0;
};
Design DesignArrangements(const Request& request);

} // namespace array_design
