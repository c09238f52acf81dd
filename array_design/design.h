#pragma once

#include "array_conditions/conditions.h"
#include "array_design/evaluation.h"
#include "array_design/ranking.h"
#include "led_heat/ambient.h"
#include "led_heat/thermal_figures.h"
#include "standard_values/standard_values.h"

#include <cmath>
#include <cstdint>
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
    // What the supply can give. The limit is the most current it may deliver (a port's, a
    // pin's, a cell's continuous rating); empty: no limit. The low-power limit is what it
    // gives before the device asks for more (a USB port's one unit load): passing it is said,
    // not refused. The capacity, of a battery, gives the run time; empty: not a battery.
    std::optional<double> supplyLimitMilliamps;
    std::optional<double> lowPowerMilliamps;
    std::optional<double> capacityMilliampHours;
    // In series with every string, shared by all of them (a cell's, a pin's output
    // resistance): the voltage the strings get sags by it times the total current. 0 for an
    // ideal supply, which gives exactly the figures of a supply without it.
    double internalOhms = 0;
    // The air around the LEDs and their drivers, in degrees Celsius.
    led_heat::AmbientRange ambient;
    // One LED's thermal figures (its name unread); empty: its voltage as typed at every
    // temperature, its current never derated, its junction unchecked.
    std::optional<led_heat::ThermalFigures> ledHeat;
    // Dimmed by PWM, the duty in % (above 0, at most 100): the LEDs' and the drivers' heat
    // follows the average current.
    double dutyPercent = 100;
};
// The request's figures with their defaults: a range left empty is the nominal at both ends,
// a maximum current left empty the wanted one.
VoltRange SupplyRangeOf(const Request& request);
VoltRange LedRangeOf(const Request& request);
double MaxMilliampsOf(const Request& request);

inline constexpr int kMostLeds = 100000;

enum class Status {
    Ok,
    // The request is malformed (the command line exits with 2):
    NotFinite,              // a number is infinite or not a number
    TooSmall,               // a number is not 0 but below IsTooSmall's limit: it would read as 0
    LedCountNotWhole,       // N has a fraction
    LedCountOutOfRange,     // N below 1 or above kMostLeds
    SupplyNotPositive,      // the nominal supply or the low end of its range is not above 0
    SupplyRangeReversed,    // the range's ends are swapped: high < nominal < low
    SupplyRangeWrong,       // the nominal is not within the range (low <= nominal <= high)
    LedVoltsNotPositive,    // the LED's voltage or the low end of its range is not above 0
    LedRangeReversed,       // the LED's range is swapped likewise
    LedRangeWrong,          // the LED's voltage is not within its range
    CurrentNotPositive,     // the wanted current is not above 0
    MaxCurrentBelowWanted,  // the maximum current is below the wanted one
    SupplyLimitNotPositive, // the supply's limit or low-power limit is not above 0
    CapacityNotPositive,    // the battery's capacity is not above 0
    InternalOhmsNegative,   // the supply's internal resistance is below 0
    AmbientWrong,           // the ambient range is reversed or beyond -40 to 125 degC
    LedHeatWrong,           // a thermal resistance below 0, a derating line that does not fall
    DutyWrong,              // the PWM duty not above 0 % or above 100 %
    // Well formed, but no arrangement can be given (the command line exits with 1):
    SupplyTooLow,       // the supply does not exceed one LED's typical voltage
    NoStandardResistor, // every arrangement would need a resistor above the highest standard
    FiguresOutOfRange,  // every arrangement left out, some for figures a double cannot hold
};
// Whether the command line treats the status as a malformed request (exit 2) rather than an
// impossible one (exit 1). False for Ok.
bool IsMalformed(Status status);
// The request's first fault, in the order its fields are listed, as DesignArrangements reports
// it, without designing: Ok, a malformed status or SupplyTooLow.
Status Checked(const Request& request);

// A number too small to work with: not 0, but below the smallest double held at full precision
// (about 2.2e-308). Such a value is written as 0 everywhere it is shown, and an arrangement
// built on it would be worked out from figures it no longer holds.
bool IsTooSmall(double value);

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

// The longest string the supply drives at the LEDs' typical voltage: the largest n up to N
// with n Vf < Vs, 0 when even one LED needs more.
int LongestString(const Conditions& conditions);

// N LEDs as full strings of n and, when n does not divide N, one short string of the rest.
// Its figures are the evaluation's (evaluation.h), every string at its operating point with
// the others in place; on an ideal supply each string at its figures alone.
struct Arrangement : Evaluation {
    LedString full;                       // each of the full strings
    std::optional<LedString> shortString; // N mod n LEDs, when that is not 0
    int resistors = 0; // one per string, none where the internal resistance holds it
};

// The ranking of resistor arrangements, as RankKey orders them.
bool RanksBefore(const Arrangement& a, const Arrangement& b);

// One resistor value to order for an arrangement, with how many of it and the rating.
struct ResistorPart {
    double ohms = 0;
    std::int64_t count = 0;
    // The rating to order; empty when no part can take the load (a string without a rating
    // whose load cannot be shared either).
    std::optional<standard_values::RatingStep> rating;
};
// The resistors to order, the full strings' first: one value on a single part per string;
// a load shared among resistors of the largest rating as that many of each string's shared
// value, for every string that needs them. Equal values with a rating are one part, ordered
// at the larger rating of their places.
std::vector<ResistorPart> ResistorParts(const Arrangement& arrangement);

// A battery gives about this share of its rated capacity before the LEDs dim beyond use:
// ratings are taken at light drains to a low cut-off, LEDs draw more and stop sooner.
inline constexpr double kUsableCapacityShare = 0.7;
// How long a battery of that capacity runs at supplyAmperes: capacity x 0.7 / supplyAmperes,
// in hours; empty without a capacity.
std::optional<double> RunTimeHours(std::optional<double> capacityAmpereHours, double supplyAmperes);

struct Design {
    Status status = Status::NotFinite;
    Conditions conditions; // filled in once the request is well formed
    // Best first, as RanksBefore orders them, each worked out when read. Empty unless the
    // status is Ok.
    Ranked<Arrangement> arrangements;
    // String lengths left out: some string would need a resistor above the highest standard
    // value, or some figure would be beyond what a double holds (absurdly large or small
    // voltages or currents).
    int leftOutNoResistor = 0;
    int leftOutOutOfRange = 0;
};
Design DesignArrangements(const Request& request);
// The request checked and, once well formed, its conditions: the design before any
// arrangement is worked out, as DesignArrangements starts from it.
Design CheckedDesign(const Request& request);

} // namespace array_design
