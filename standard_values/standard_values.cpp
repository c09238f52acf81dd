#include "standard_values.h"

#include <algorithm>
#include <cmath>

// Marks the colour names for Qt's translation tools without making this library depend on
// Qt: the windows translate them in the context "Colours".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace standard_values {

namespace {

// The decade tables exactly as IEC 60063 prints them. They are typed in, not computed:
// the rounded geometric formula gives other numbers for eight of the E24 values (2.7, 3.0,
// 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2), five of them in E12 too.
// clang-format off
constexpr std::array<int, 12> kE12{
    100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<int, 24> kE24{
    100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
    330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<int, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// clang-format on

// A standard value is mantissa x 10^exponent ohms, mantissa 100 to 976: 0.1 ohm is
// 100 x 10^-3, 10 Mohm is 100 x 10^5.
constexpr int kLowestExponent = -3;
constexpr int kHighestExponent = 5; // only its first value (10 Mohm) is in range

struct Value {
    int mantissa;
    int exponent;
    double ohms;
};

// The double nearest to mantissa x 10^exponent: both operands are exact doubles and IEEE
// division and multiplication round correctly, so 470 / 100 is the same double as 4.7.
double ToOhms(int mantissa, int exponent)
{
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10;
    return exponent < 0 ? mantissa / power : mantissa * power;
}

std::vector<Value> AllValues(Series series)
{
    std::vector<Value> values;
    for (int exponent = kLowestExponent; exponent < kHighestExponent; ++exponent)
        for (int mantissa : DecadeTable(series))
            values.push_back({mantissa, exponent, ToOhms(mantissa, exponent)});
    values.push_back({100, kHighestExponent, ToOhms(100, kHighestExponent)});
    return values;
}

const std::vector<Value>& Values(Series series)
{
    static const std::array<std::vector<Value>, 4> all{
        AllValues(Series::E12), AllValues(Series::E24), AllValues(Series::E48),
        AllValues(Series::E96)};
    return all[static_cast<std::size_t>(series)];
}

// Every value's ohms alone, in order, for the search of SmallestAtLeast: a designer asks it for
// each of up to 100000 strings a keystroke.
std::vector<double> AllOhms(Series series)
{
    std::vector<double> ohms;
    for (const Value& value : Values(series))
        ohms.push_back(value.ohms);
    return ohms;
}

const std::vector<double>& Ohms(Series series)
{
    static const std::array<std::vector<double>, 4> all{AllOhms(Series::E12), AllOhms(Series::E24),
                                                        AllOhms(Series::E48), AllOhms(Series::E96)};
    return all[static_cast<std::size_t>(series)];
}

// The programs keep their values in single precision, so a value counts as a standard one
// when both round to the same float: float(4.7) widened to double, or a product that came
// out as 180.00000001, is that standard value. Standard values lie more than 1 % apart, far
// more than a float's step, so no value can match two of them.
bool SameAsFloat(double a, double b)
{
    return static_cast<float>(a) == static_cast<float>(b);
}

// Beyond these the float conversion above is not needed (and, for huge values, not defined).
constexpr double kSurelyBelow = kLowestOhms / 2;
constexpr double kSurelyAbove = kHighestOhms * 2;

struct Lookup {
    Neighbours::Status status = Neighbours::Status::NotANumber;
    const Value* lower = nullptr;
    const Value* upper = nullptr;
};

Lookup Find(double ohms, Series series)
{
    if (std::isnan(ohms))
        return {};
    if (ohms < kSurelyBelow)
        return {Neighbours::Status::BelowRange};
    if (ohms > kSurelyAbove)
        return {Neighbours::Status::AboveRange};
    const auto& values = Values(series);
    const auto above = std::lower_bound(values.begin(), values.end(), ohms,
                                        [](const Value& v, double x) { return v.ohms < x; });
    // A standard value equal within a float's precision is next to ohms in the order.
    for (auto it : {above, above - (above != values.begin() ? 1 : 0)})
        if (it != values.end() && SameAsFloat(it->ohms, ohms))
            return {Neighbours::Status::Found, &*it, &*it};
    if (above == values.begin())
        return {Neighbours::Status::BelowRange};
    if (above == values.end())
        return {Neighbours::Status::AboveRange};
    return {Neighbours::Status::Found, &*(above - 1), &*above};
}

} // namespace

std::string_view Name(Series series)
{
    switch (series) {
    case Series::E12:
        return "E12";
    case Series::E24:
        return "E24";
    case Series::E48:
        return "E48";
    case Series::E96:
        return "E96";
    }
    return {};
}

std::optional<Series> SeriesNamed(std::string_view name)
{
    for (Series series : kAllSeries)
        if (Name(series) == name)
            return series;
    return std::nullopt;
}

double Tolerance(Series series)
{
    switch (series) {
    case Series::E12:
        return 0.10;
    case Series::E24:
        return 0.05;
    case Series::E48:
        return 0.02;
    case Series::E96:
        return 0.01;
    }
    return 0;
}

std::span<const int> DecadeTable(Series series)
{
    switch (series) {
    case Series::E12:
        return kE12;
    case Series::E24:
        return kE24;
    case Series::E48:
        return kE48;
    case Series::E96:
        return kE96;
    }
    return {};
}

Neighbours Nearest(double ohms, Series series)
{
    const Lookup found = Find(ohms, series);
    Neighbours result;
    result.status = found.status;
    if (found.status == Neighbours::Status::Found) {
        result.lower = found.lower->ohms;
        result.upper = found.upper->ohms;
    }
    return result;
}

std::optional<Series> SmallestSeriesHolding(double ohms)
{
    for (Series series : kAllSeries)
        if (Nearest(ohms, series).exact())
            return series;
    return std::nullopt;
}

std::span<const double> SeriesOhms(Series series)
{
    return Ohms(series);
}

std::optional<double> SmallestAtLeast(double ohms, Series series)
{
    if (std::isnan(ohms) || ohms > kHighestOhms)
        return std::nullopt;
    // The first value at least `ohms`, by halving the span without a branch to mispredict:
    // ohms <= 10 Mohm, the last value, so there is always one.
    const std::vector<double>& values = Ohms(series);
    const double* first = values.data();
    std::size_t size = values.size();
    while (size > 1) {
        const std::size_t half = size / 2;
        first = first[half - 1] < ohms ? first + half : first;
        size -= half;
    }
    return *first;
}

SmallestAtLeastWalk::SmallestAtLeastWalk(Series series)
    : values_(Ohms(series))
    , at_(values_.size() - 1)
{
}

std::optional<SharedLoad> ShareLoad(double ohms, double dissipationWatts, Series series)
{
    if (!(ohms > 0) || !std::isfinite(ohms) || !(dissipationWatts > 0) ||
        !std::isfinite(dissipationWatts))
        return std::nullopt;
    const double largest = RatingLadder().back().watts;
    const double needed = kRatingMargin * dissipationWatts;
    // From 2^53 on, whole numbers are no longer all doubles; no one wires that many anyway.
    constexpr double kMostResistors = 9007199254740992.0;
    double count = std::max(1.0, std::ceil(needed / largest));
    if (count >= kMostResistors)
        return std::nullopt;
    // The quotient is rounded; should it have rounded down onto a whole number, one more
    // resistor keeps the promise of at most half the rating each.
    if (needed / count > largest)
        ++count;
    const std::optional<double> each = SmallestAtLeast(count * ohms, series);
    if (!each)
        return std::nullopt;
    return SharedLoad{static_cast<std::int64_t>(count), *each};
}

std::string_view SpanishName(Colour colour)
{
    switch (colour) {
    case Colour::Black:
        return QT_TRANSLATE_NOOP("Colours", "negro");
    case Colour::Brown:
        return QT_TRANSLATE_NOOP("Colours", "marrón");
    case Colour::Red:
        return QT_TRANSLATE_NOOP("Colours", "rojo");
    case Colour::Orange:
        return QT_TRANSLATE_NOOP("Colours", "naranja");
    case Colour::Yellow:
        return QT_TRANSLATE_NOOP("Colours", "amarillo");
    case Colour::Green:
        return QT_TRANSLATE_NOOP("Colours", "verde");
    case Colour::Blue:
        return QT_TRANSLATE_NOOP("Colours", "azul");
    case Colour::Violet:
        return QT_TRANSLATE_NOOP("Colours", "violeta");
    case Colour::Grey:
        return QT_TRANSLATE_NOOP("Colours", "gris");
    case Colour::White:
        return QT_TRANSLATE_NOOP("Colours", "blanco");
    case Colour::Gold:
        return QT_TRANSLATE_NOOP("Colours", "dorado");
    case Colour::Silver:
        return QT_TRANSLATE_NOOP("Colours", "plateado");
    }
    return {};
}

std::uint32_t Rgb(Colour colour)
{
    // Flat colours that read as the paint on a resistor body; gold and silver are the
    // usual dull metallic tones, silver lighter and bluer than grey.
    switch (colour) {
    case Colour::Black:
        return 0x141414;
    case Colour::Brown:
        return 0x7B3F12;
    case Colour::Red:
        return 0xD01818;
    case Colour::Orange:
        return 0xF07800;
    case Colour::Yellow:
        return 0xF5D800;
    case Colour::Green:
        return 0x1E9E32;
    case Colour::Blue:
        return 0x1F4FD0;
    case Colour::Violet:
        return 0x8A3CC8;
    case Colour::Grey:
        return 0x808080;
    case Colour::White:
        return 0xF4F4F4;
    case Colour::Gold:
        return 0xC9A43A;
    case Colour::Silver:
        return 0xC4CAD0;
    }
    return 0;
}

std::uint32_t BodyRgb(std::size_t bandCount)
{
    return bandCount >= 5 ? 0x6FA8DC : 0xE3CFA4;
}

std::vector<Colour> Bands(double ohms, Series series)
{
    const Lookup found = Find(ohms, series);
    if (found.status != Neighbours::Status::Found || found.lower != found.upper)
        return {};
    const int m = found.lower->mantissa;
    const bool fourBands = series == Series::E12 || series == Series::E24;
    const auto digit = [](int d) { return static_cast<Colour>(d); };

    std::vector<Colour> bands;
    int multiplierExponent = 0;
    if (fourBands) {
        bands = {digit(m / 100), digit(m / 10 % 10)};
        multiplierExponent = found.lower->exponent + 1;
    } else {
        bands = {digit(m / 100), digit(m / 10 % 10), digit(m % 10)};
        multiplierExponent = found.lower->exponent;
    }
    // Multipliers run from silver (x0.01) and gold (x0.1) to white (x10^9). A three-digit
    // value below 1 ohm would need x0.001, which no colour stands for: no colour code.
    if (multiplierExponent == -2)
        bands.push_back(Colour::Silver);
    else if (multiplierExponent == -1)
        bands.push_back(Colour::Gold);
    else if (multiplierExponent >= 0 && multiplierExponent <= 9)
        bands.push_back(digit(multiplierExponent));
    else
        return {};

    switch (series) {
    case Series::E12:
        bands.push_back(Colour::Silver);
        break;
    case Series::E24:
        bands.push_back(Colour::Gold);
        break;
    case Series::E48:
        bands.push_back(Colour::Red);
        break;
    case Series::E96:
        bands.push_back(Colour::Brown);
        break;
    }
    return bands;
}

Figures Evaluate(const Circuit& circuit, double ohms, double tolerance)
{
    Figures f;
    const bool finite = std::isfinite(circuit.supplyVolts) && std::isfinite(circuit.ledVolts) &&
                        std::isfinite(circuit.ledsInSeries) &&
                        std::isfinite(circuit.ledsInParallel) && std::isfinite(tolerance);
    // The comparisons are written so that they are false for NaN as well.
    if (!finite || !(circuit.supplyVolts >= 0) || !(circuit.ledVolts >= 0) ||
        !(circuit.ledsInSeries >= 1) || !(circuit.ledsInParallel >= 1) || !(tolerance >= 0) ||
        !(tolerance < 1)) {
        f.status = Figures::Status::NotApplicable;
        return f;
    }
    const double ledsVolts = circuit.ledsInSeries * circuit.ledVolts;
    if (circuit.supplyVolts <= ledsVolts) {
        f.status = Figures::Status::NoHeadroom;
        return f;
    }
    if (!(ohms > 0) || !std::isfinite(ohms)) {
        f.status = Figures::Status::InvalidResistance;
        return f;
    }
    const double resistorVolts = circuit.supplyVolts - ledsVolts;
    f.resistorAmperes = resistorVolts / ohms;
    f.ledAmperes = f.resistorAmperes / circuit.ledsInParallel;
    f.resistorWatts = resistorVolts * f.resistorAmperes;
    f.ledWatts = ledsVolts * f.resistorAmperes;
    f.supplyWatts = circuit.supplyVolts * f.resistorAmperes;
    f.efficiency = f.ledWatts / f.supplyWatts;
    f.ledAmperesLowest = resistorVolts / (ohms * (1 + tolerance)) / circuit.ledsInParallel;
    f.ledAmperesHighest = resistorVolts / (ohms * (1 - tolerance)) / circuit.ledsInParallel;
    f.resistorLoad = LoadOf(resistorVolts, ohms, tolerance);
    // A resistance so small (a subnormal, say) that the current overflows gives no figures.
    if (!std::isfinite(f.supplyWatts) || !std::isfinite(f.ledAmperesHighest) ||
        !std::isfinite(f.resistorLoad.wattsHighest)) {
        f = {};
        f.status = Figures::Status::InvalidResistance;
        return f;
    }
    f.status = Figures::Status::Ok;
    return f;
}

} // namespace standard_values
