#include "readable.h"

#include "numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

namespace numeric {

namespace {

struct Step {
    double factor; // the unit in the base unit: 1e-3 for mA
    std::string_view symbol;
};

// Each unit's symbols, smallest first.
std::span<const Step> Ladder(Unit unit)
{
    static constexpr std::array<Step, 4> kOhms{{{1, "Ω"}, {1e3, "kΩ"}, {1e6, "MΩ"}, {1e9, "GΩ"}}};
    static constexpr std::array<Step, 2> kVolts{{{1, "V"}, {1e3, "kV"}}};
    static constexpr std::array<Step, 3> kAmperes{{{1e-3, "mA"}, {1, "A"}, {1e3, "kA"}}};
    static constexpr std::array<Step, 2> kWatts{{{1, "W"}, {1e3, "kW"}}};
    static constexpr std::array<Step, 1> kPercent{{{1, "%"}}};
    switch (unit) {
    case Unit::Ohm:
        return kOhms;
    case Unit::Volt:
        return kVolts;
    case Unit::Ampere:
        return kAmperes;
    case Unit::Watt:
        return kWatts;
    case Unit::Percent:
        return kPercent;
    }
    return kPercent;
}

constexpr int kSignificant = 4;
constexpr int kMostDecimals = 6;
constexpr double kExponentFrom = 1e6;

// The value's decimal exponent once rounded to four significant digits, and that rounded
// value: 999.96 gives 3 and 1000.
int RoundedExponent(double value, double& rounded)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                   kSignificant - 1)
                         .ptr;
    std::from_chars(text, end, rounded);
    const char* e = text;
    while (*e != 'e')
        ++e;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return exponent;
}

std::string WithoutTrailingZeros(std::string number)
{
    if (number.find('.') == std::string::npos)
        return number;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
    return number;
}

} // namespace

std::string Readable::withUnit() const
{
    return finite ? text + ' ' + std::string(unit) : text;
}

Readable ReadableFigure(double value, Unit unit)
{
    Readable r;
    if (!std::isfinite(value)) {
        r.finite = false;
        r.text = std::isnan(value) ? "—" : FormatSingle(static_cast<Quantity>(value));
        return r;
    }
    const std::span<const Step> ladder = Ladder(unit);
    double rounded = 0;
    if (value != 0)
        RoundedExponent(value, rounded);
    r.rounded = rounded;
    const Step* step = &ladder.front();
    for (const Step& candidate : ladder)
        if (std::abs(rounded) >= candidate.factor)
            step = &candidate;
    // Beyond the largest prefix's million an exponent is written anyway: then in the plain
    // unit, 1e+30 A rather than 1e+27 kA.
    if (std::abs(rounded) >= ladder.back().factor * kExponentFrom)
        for (const Step& candidate : ladder)
            if (candidate.factor == 1)
                step = &candidate;
    r.unit = step->symbol;

    const double scaled = rounded / step->factor;
    char text[64];
    char* end = text;
    if (scaled == 0) {
        *end++ = '0';
    } else if (std::abs(scaled) >= kExponentFrom) {
        end = std::to_chars(text, text + sizeof text, scaled, std::chars_format::scientific,
                            kSignificant - 1)
                  .ptr;
    } else {
        double again = 0;
        const int exponent = RoundedExponent(scaled, again);
        const int decimals = std::clamp(kSignificant - 1 - exponent, 0, kMostDecimals);
        end = std::to_chars(text, text + sizeof text, scaled, std::chars_format::fixed, decimals)
                  .ptr;
    }
    std::string number(text, end);
    const auto e = number.find('e');
    if (e == std::string::npos) {
        number = WithoutTrailingZeros(number);
    } else {
        number = WithoutTrailingZeros(number.substr(0, e)) + number.substr(e);
    }
    // A value that rounds to nothing has no sign.
    if (number == "-0")
        number = "0";
    r.text = number;
    std::from_chars(number.data(), number.data() + number.size(), r.number);
    return r;
}

std::string FormatReadable(double value, Unit unit)
{
    return ReadableFigure(value, unit).withUnit();
}

namespace {

// The metric prefixes from pico (10^-12) to tera (10^12), by thousands.
constexpr std::array<std::string_view, 9> kPrefixes{"p", "n", "µ", "m", "", "k", "M", "G", "T"};
constexpr int kLowestPrefixPower = -12;
constexpr int kHighestPrefixPower = 12;

// Plain notation without prefixes from 10^-4 to below 10^9, as FormatSingle uses it.
constexpr int kLowestPlainPower = -4;
constexpr int kHighestPlainPower = 8;

struct Rounded {
    std::string digits; // four significant digits, the first not 0
    int exponent = 0;   // of the first digit
};

// The magnitude rounded once to four significant digits, from its exact binary value.
Rounded RoundToFourDigits(double magnitude)
{
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 3)
            .ptr;
    // buffer holds "d.ddde<sign><digits>".
    Rounded rounded;
    rounded.digits = {buffer[0], buffer[2], buffer[3], buffer[4]};
    const char* from = buffer + 6;
    if (*from == '+')
        ++from;
    std::from_chars(from, end, rounded.exponent);
    return rounded;
}

// The digits with the point after `wholeDigits` of them (zeros added on either side as
// needed), without trailing zeros after the point, nor the point itself when nothing
// follows it.
std::string Placed(const std::string& digits, int wholeDigits)
{
    std::string text;
    if (wholeDigits <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        text = digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(wholeDigits)) + '.' +
               digits.substr(static_cast<std::size_t>(wholeDigits));
    }
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string WithUnit(std::string number, std::string_view prefix, std::string_view unit)
{
    if (unit.empty() && prefix.empty())
        return number;
    number += ' ';
    number += prefix;
    number += unit;
    return number;
}

} // namespace

std::string FormatReadable(double value, std::string_view unit, Prefixes prefixes)
{
    if (std::isnan(value))
        return "Indefinido";
    if (std::isinf(value))
        return value > 0 ? "Infinito" : "-Infinito";
    if (value == 0)
        return WithUnit("0", "", unit);

    const Rounded rounded = RoundToFourDigits(std::abs(value));
    const std::string sign = value < 0 ? "-" : "";
    if (prefixes == Prefixes::Metric && rounded.exponent >= kLowestPrefixPower &&
        rounded.exponent < kHighestPrefixPower + 3) {
        // The power of the prefix: the exponent rounded down to a multiple of three.
        const int power = rounded.exponent - ((rounded.exponent % 3) + 3) % 3;
        const std::string_view prefix =
            kPrefixes[static_cast<std::size_t>((power - kLowestPrefixPower) / 3)];
        return WithUnit(sign + Placed(rounded.digits, rounded.exponent - power + 1), prefix, unit);
    }
    if (prefixes == Prefixes::None && rounded.exponent >= kLowestPlainPower &&
        rounded.exponent <= kHighestPlainPower)
        return WithUnit(sign + Placed(rounded.digits, rounded.exponent + 1), "", unit);

    char power[8];
    const char* powerEnd = std::to_chars(power, power + sizeof power, rounded.exponent).ptr;
    const std::string exponent(static_cast<const char*>(power), powerEnd);
    return WithUnit(sign + Placed(rounded.digits, 1) + 'e' + exponent, "", unit);
}

} // namespace numeric
