#include "readable.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace numeric {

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
