#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The resistor a person can buy for a calculated value: the IEC 60063 preferred-number
// series, the power rating to order, the colour code, and what a standard resistor does in
// a given LED circuit. No widgets; volts, amperes, ohms and watts throughout (SI units),
// evaluated in double precision.
namespace standard_values {

enum class Series { E12, E24, E48, E96 };

inline constexpr std::array kAllSeries{Series::E12, Series::E24, Series::E48, Series::E96};

// "E12", "E24", "E48", "E96".
std::string_view Name(Series series);
// The inverse of Name; nullopt for anything else (a foreign or damaged setting).
std::optional<Series> SeriesNamed(std::string_view name);
// The tolerance of the series' resistors as a fraction: 0.10, 0.05, 0.02, 0.01.
double Tolerance(Series series);
// The series' values in one decade as three significant digits, 100 to 976, rising,
// exactly as the standard's table gives them (E12/E24 values end in 0: 100, 120, ...).
std::span<const int> DecadeTable(Series series);

// The range the series are given over here: 0.1 ohm to 10 Mohm, both ends included.
inline constexpr double kLowestOhms = 0.1;
inline constexpr double kHighestOhms = 10e6;

// The standard values next to a resistance in one series. The programs store their values
// as floats, so ohms equals a standard value when both round to the same float:
// double(float(4.7)) and a calculated 180.00000001 are standard. The same rule decides the
// range ends: double(float(0.1)) is in range, 0.0999 is not.
struct Neighbours {
    enum class Status {
        // lower < ohms < upper, the neighbours; or, when ohms is standard by the float rule,
        // lower == upper == that standard value, which may lie a float's step either side of
        // ohms (a calculated 180.00000001 gives 180 as both).
        Found,
        BelowRange, // ohms < 0.1 (zero and negative included)
        AboveRange, // ohms > 10 Mohm (+infinity included)
        NotANumber,
    };
    Status status = Status::NotANumber;
    double lower = 0; // the largest standard value below ohms, or the one it equals
    double upper = 0; // the smallest standard value above ohms, or the one it equals
    bool exact() const { return status == Status::Found && lower == upper; }
};
Neighbours Nearest(double ohms, Series series);

// The smallest standard value of the series that is at least ohms, compared exactly in
// double precision (not by the float rule of Nearest: 180.00000001 gives 220 in E12). Anything
// at or below 0.1 ohm (zero, negative, -infinity) gives 0.1 ohm; empty above 10 Mohm and
// for NaN.
std::optional<double> SmallestAtLeast(double ohms, Series series);
// Every value of the series from 0.1 ohm to 10 Mohm, in rising order.
std::span<const double> SeriesOhms(Series series);

// SmallestAtLeast for values asked one after another, each near the last (a designer's strings,
// whose resistors fall as the strings lengthen): each search starts where the last one ended,
// a step or two away, instead of halving the whole series again.
class SmallestAtLeastWalk {
public:
    explicit SmallestAtLeastWalk(Series series);
    // The same as SmallestAtLeast(ohms, series). Inline, as a designer asks it of each of up
    // to 100000 strings.
    std::optional<double> operator()(double ohms)
    {
        if (std::isnan(ohms) || ohms > kHighestOhms)
            return std::nullopt;
        // The first value at least `ohms`, which exists as the last is 10 Mohm.
        while (at_ > 0 && values_[at_ - 1] >= ohms)
            --at_;
        while (values_[at_] < ohms)
            ++at_;
        return values_[at_];
    }

private:
    std::span<const double> values_; // the series' values in order, the last 10 Mohm
    std::size_t at_;                 // where the last search ended
};

// The first of E12, E24, E48, E96 that holds ohms exactly as one of its values, if any.
std::optional<Series> SmallestSeriesHolding(double ohms);

// The power ratings people order, rising: 1/8, 1/4, 1/2, 1, 2, 3, 5 and 10 W (leaded
// film, metal-oxide and wirewound resistors), then 25, 50 and 100 W (aluminium-housed
// wirewound resistors, bolted to a heatsink). Labels "1/8 W", "1/4 W", ..., "100 W".
struct RatingStep {
    double watts = 0;
    std::string_view label;
};
// These three are inline, as a designer rates each of up to 100000 strings.
inline std::span<const RatingStep> RatingLadder()
{
    static constexpr std::array<RatingStep, 11> kLadder{{{0.125, "1/8 W"},
                                                         {0.25, "1/4 W"},
                                                         {0.5, "1/2 W"},
                                                         {1, "1 W"},
                                                         {2, "2 W"},
                                                         {3, "3 W"},
                                                         {5, "5 W"},
                                                         {10, "10 W"},
                                                         {25, "25 W"},
                                                         {50, "50 W"},
                                                         {100, "100 W"}}};
    return kLadder;
}

// A step of the ladder, or why there is none.
struct Rating {
    enum class Status {
        Found,
        AboveLargest, // more than 100 W would be needed: share the load (ShareLoad)
        Invalid,      // negative, or not a number
    };
    Status status = Status::Invalid;
    double watts = 0;       // the rating, when found
    std::string_view label; // "1/8 W", "1/4 W", ..., "100 W", when found
};

// The smallest step of the ladder whose watts are at least neededWatts, compared exactly in
// double precision. Zero takes 1/8 W; beyond 100 W (+infinity included) AboveLargest;
// negative or NaN Invalid.
inline Rating RatingAtLeast(double neededWatts)
{
    if (std::isnan(neededWatts) || neededWatts < 0)
        return {};
    for (const RatingStep& step : RatingLadder())
        if (neededWatts <= step.watts)
            return {Rating::Status::Found, step.watts, step.label};
    return {Rating::Status::AboveLargest, 0, {}};
}

// What a resistor of `ohms` (> 0, of tolerance 0 <= tolerance < 1) with `volts` across it
// asks of its power rating; every window and the array designer rate resistors by this. It
// dissipates the most at the low end of its tolerance, where the most current flows:
// volts² / (ohms (1 - tolerance)). It is ordered for at least twice that (RatingAtLeast), so
// that even there it runs at no more than half its rating, which keeps it cool enough to last.
// Switched on for a share of the time (onFraction, 0 to 1, as PWM dimming does), it heats by
// its average, onFraction times that: far slower than any period fit for dimming.
struct Load {
    double wattsHighest = 0;
    Rating rating;
};
// A resistor is ordered for at least this many times the most it dissipates.
inline constexpr double kRatingMargin = 2;
inline Load LoadOf(double volts, double ohms, double tolerance, double onFraction = 1)
{
    Load load;
    load.wattsHighest = onFraction * (volts * volts / (ohms * (1 - tolerance)));
    load.rating = RatingAtLeast(kRatingMargin * load.wattsHighest);
    return load;
}

// How to spread a dissipation beyond the largest rating (Load::wattsHighest, say) over
// several resistors of that rating (100 W), wired in parallel in place of one resistor of
// `ohms`: `count` resistors, each `eachOhms`, the smallest standard value of the series at or
// above count x ohms. The group then has at least `ohms` (the current does not rise) and each
// resistor dissipates at most dissipationWatts / count, at most half its rating, as LoadOf
// asks.
struct SharedLoad {
    std::int64_t count = 0; // the fewest m with 2 x dissipationWatts / m <= 100 W
    double eachOhms = 0;
};
// Empty when ohms or dissipationWatts is not positive and finite, when count x ohms is above
// 10 Mohm (no standard value), or when the count would be 2^53 or more (no longer exact in
// a double). A dissipation of 50 W or less gives count 1: one resistor, a standard value
// at or above ohms.
std::optional<SharedLoad> ShareLoad(double ohms, double dissipationWatts, Series series);

enum class Colour {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
};
// The Spanish name: negro, marrón, rojo, naranja, amarillo, verde, azul, violeta, gris,
// blanco, dorado, plateado.
std::string_view SpanishName(Colour colour);
// A colour to draw the band with, 0xRRGGBB.
std::uint32_t Rgb(Colour colour);
// The colours a drawn resistor is made of, 0xRRGGBB, so that every picture of one looks the
// same: its body, beige for four bands and blue for five, as carbon-film and metal-film
// resistors usually come; and its grey leads.
std::uint32_t BodyRgb(std::size_t bandCount);
inline constexpr std::uint32_t kLeadRgb = 0xB0B0B0;

// The colour bands of a value of the series, left to right: four for E12/E24 (two digits,
// multiplier, tolerance), five for E48/E96 (three digits, multiplier, tolerance). Empty
// when ohms is not a value of that series within 0.1 ohm to 10 Mohm, and for E48/E96
// values below 1 ohm: three digits there would need a x0.001 multiplier, which has no colour.
std::vector<Colour> Bands(double ohms, Series series);

// An LED circuit on one resistor: `ledsInSeries` LEDs in series (1 for one LED), or
// `ledsInParallel` LEDs in parallel sharing the resistor (1 when not parallel).
struct Circuit {
    double supplyVolts = 0;
    double ledVolts = 0; // the working voltage of one LED
    double ledsInSeries = 1;
    double ledsInParallel = 1;
};

// What a resistor does in a circuit. The circuit is judged first (NotApplicable, then
// NoHeadroom), the resistance after; a tolerance outside 0 <= tolerance < 1 is
// NotApplicable. All figures are 0 unless the status is Ok.
struct Figures {
    enum class Status {
        Ok,
        NotApplicable,     // negative supply or LED voltage, a count below 1, or not a number
        NoHeadroom,        // the supply does not exceed the LEDs' voltage: no current flows
        InvalidResistance, // zero, negative, infinite or not a number
    };
    Status status = Status::NotApplicable;
    double resistorAmperes = 0; // through the resistor: the whole string's or group's current
    double ledAmperes = 0;      // through each LED
    double resistorWatts = 0;   // dissipated in the resistor
    double ledWatts = 0;        // taken by all the LEDs together
    double supplyWatts = 0;     // drawn from the supply
    double efficiency = 0;      // ledWatts / supplyWatts, 0 to 1
    // The current through each LED when the resistor is at the ends of its tolerance:
    // highest at ohms x (1 - tolerance), lowest at ohms x (1 + tolerance).
    double ledAmperesLowest = 0;
    double ledAmperesHighest = 0;
    // The most the resistor dissipates over its tolerance, and the rating to order for it.
    Load resistorLoad;
};
Figures Evaluate(const Circuit& circuit, double ohms, double tolerance);

} // namespace standard_values
