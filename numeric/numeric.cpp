#include "numeric.h"

#include "run_time_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace numeric {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Past this magnitude a double rounds to infinity in single precision: the largest single
// plus half its last place, which ties to the even neighbour, infinity.
constexpr double kSingleOverflowEdge = 0x1.ffffffp+127;

// The parts of an accepted number text.
struct Parts {
    bool negative = false;
    std::string_view integer;  // digits before the separator
    std::string_view fraction; // digits after it
    long exponent = 0;         // clamped where only its sign still matters (see splitNumber)
};

bool splitNumber(std::string_view text, Parts& parts)
{
    std::size_t i = 0;
    auto digitsFrom = [&](std::size_t start) {
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };

    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    parts.integer = digitsFrom(i);
    if (i < text.size() && (text[i] == '.' || text[i] == ','))
        parts.fraction = digitsFrom(++i);
    if (parts.integer.empty() && parts.fraction.empty())
        return false;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::string_view digits = digitsFrom(i);
        if (digits.empty())
            return false;
        // The leading digit lies within text.size() places of the separator, so an exponent
        // beyond that plus the double range overflows or underflows whatever the digits are.
        // A fixed clamp would be wrong for texts that long: "0.<a million zeros>1e1000001" is 1.
        const long clamp = static_cast<long>(text.size()) + 400;
        long exponent = 0;
        for (char c : digits)
            exponent = std::min(clamp, exponent * 10 + (c - '0'));
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    return i == text.size();
}

// Decimal exponent of the leading nonzero digit, or nothing for a zero mantissa.
bool leadingExponent(const Parts& parts, long& exponent)
{
    const auto first = parts.integer.find_first_not_of('0');
    if (first != std::string_view::npos) {
        exponent = static_cast<long>(parts.integer.size() - first) - 1 + parts.exponent;
        return true;
    }
    const auto firstFraction = parts.fraction.find_first_not_of('0');
    if (firstFraction != std::string_view::npos) {
        exponent = -static_cast<long>(firstFraction) - 1 + parts.exponent;
        return true;
    }
    return false;
}

// IEEE conversion to single, ties to even; `overflow` is set when a finite value becomes
// an infinity.
Quantity narrowed(double value, bool& overflow)
{
    if (std::isnan(value))
        return std::numeric_limits<Quantity>::quiet_NaN();
    const double magnitude = std::fabs(value);
    if (std::isinf(value) || magnitude >= kSingleOverflowEdge) {
        overflow = !std::isinf(value);
        const Quantity infinity = std::numeric_limits<Quantity>::infinity();
        return value < 0 ? -infinity : infinity;
    }
    // Between the largest single and the overflow edge the value rounds down to it; the
    // conversion itself would be out of range for C++.
    if (magnitude > std::numeric_limits<Quantity>::max())
        return value < 0 ? -std::numeric_limits<Quantity>::max()
                         : std::numeric_limits<Quantity>::max();
    return static_cast<Quantity>(value);
}

// Whether scientific digits such as "7.038531e-26" come back as `value` when the programs
// read them: as a double, then narrowed.
bool readsBackAs(std::string_view scientific, Quantity value)
{
    double read = 0;
    const auto [end, error] =
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), read);
    bool overflow = false;
    return error == std::errc() && end == scientific.data() + scientific.size() &&
           narrowed(read, overflow) == value;
}

// The significant digits and the decimal exponent of the shortest text that the programs
// read back as `value`, a nonzero finite single. They read a typed number as a double and
// then narrow it, and that double rounding can move a text that lies just inside the single's
// share of the number line to its neighbour: 7.038531e-26 is nearest to one single but
// reads back as the next one up. So the candidates, the nearest decimals with one digit,
// two digits and so on, are tried by reading them back that way. Nine digits always do.
void readBackDigits(Quantity value, std::string& digits, int& exponent)
{
    char buffer[64];
    std::string_view text;
    for (int precision = 0; precision <= 8; ++precision) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                           std::chars_format::scientific, precision);
        text = std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer));
        if (readsBackAs(text, value))
            break;
    }

    digits.clear();
    const auto ePos = text.find('e');
    for (char c : text.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string_view exponentText = text.substr(ePos + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
}

// How much of a typed text a message quotes: enough to recognise it; the box keeps the rest.
constexpr std::size_t kQuotedCharacters = 40;

// The text cut after kQuotedCharacters characters (not bytes: the text is UTF-8), with "…"
// to show that it goes on.
std::string excerpt(std::string_view text)
{
    std::size_t characters = 0;
    std::size_t cut = 0;
    for (; cut < text.size(); ++cut) {
        const bool startsCharacter = (static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == kQuotedCharacters)
            break;
    }
    return std::string(text.substr(0, cut)) + (cut < text.size() ? "…" : "");
}

std::string decimal(long number)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, written.ptr);
}

} // namespace

NumberText ConvertNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    Parts parts;
    if (text.empty() || !splitNumber(text, parts))
        return {};

    // Rebuilt in the form that std::from_chars reads: '-' only, '.' as separator.
    std::string normal;
    if (parts.negative)
        normal += '-';
    normal += parts.integer.empty() ? std::string_view("0") : parts.integer;
    if (!parts.fraction.empty()) {
        normal += '.';
        normal += parts.fraction;
    }
    normal += 'e';
    normal += decimal(parts.exponent);

    NumberText result;
    const auto [end, error] =
        std::from_chars(normal.data(), normal.data() + normal.size(), result.value);
    if (error == std::errc::result_out_of_range) {
        long exponent = 0;
        const bool huge = leadingExponent(parts, exponent) && exponent > 0;
        result.overflow = huge;
        result.value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (parts.negative)
            result.value = -result.value;
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        return {};
    }
    result.ok = true;
    return result;
}

std::string FormatSingle(Quantity value)
{
    if (std::isnan(value))
        return "Indefinido";
    if (std::isinf(value))
        return value > 0 ? "Infinito" : "-Infinito";
    if (value == 0)
        return "0";

    std::string digits;
    int exponent = 0;
    readBackDigits(value, digits, exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 9) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += '.';
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        text += '0';
    text += decimal(magnitude);
    return text;
}

double Arithmetic::ReadNumber(std::string_view boxText)
{
    PropertyAccess();
    const NumberText number = ConvertNumber(boxText);
    if (!number.ok) {
        const bool blank = boxText.find_first_not_of(" \t") == std::string_view::npos;
        if (blank)
            throw RunTimeError(
                RunTimeError::Kind::UnreadableNumber,
                QT_TRANSLATE_NOOP("RunTimeError",
                                  "Hay un casillero vacío: escriba un número en él."));
        throw RunTimeError(
            RunTimeError::Kind::UnreadableNumber,
            QT_TRANSLATE_NOOP("RunTimeError", "No se puede leer «%1» como un número."),
            excerpt(boxText));
    }
    if (number.overflow)
        flags_.raise(StatusFlags::Overflow);
    return number.value;
}

Quantity Arithmetic::Narrow(double value)
{
    bool overflow = false;
    const Quantity quantity = narrowed(value, overflow);
    if (overflow)
        flags_.raise(StatusFlags::Overflow);
    return quantity;
}

double Arithmetic::flagged(double result, double a, double b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        flags_.raise(StatusFlags::Invalid);
    else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        flags_.raise(StatusFlags::Overflow);
    return result;
}

double Arithmetic::Subtract(double a, double b)
{
    return flagged(a - b, a, b);
}

double Arithmetic::Multiply(double a, double b)
{
    return flagged(a * b, a, b);
}

double Arithmetic::Divide(double a, double b)
{
    if (b == 0 && std::isfinite(a) && a != 0) {
        flags_.raise(StatusFlags::DivisionByZero);
        return a / b;
    }
    return flagged(a / b, a, b);
}

void Arithmetic::CheckArithmetic() const
{
    if (flags_.isSet(StatusFlags::Invalid))
        throw ArithmeticError(QT_TRANSLATE_NOOP("RunTimeError",
                                                "Una operación no tiene un resultado definido "
                                                "(por ejemplo, infinito menos infinito)."));
    if (flags_.isSet(StatusFlags::DivisionByZero))
        throw ArithmeticError(QT_TRANSLATE_NOOP("RunTimeError", "Se intentó dividir por cero."));
    if (flags_.isSet(StatusFlags::Overflow))
        throw ArithmeticError(QT_TRANSLATE_NOOP(
            "RunTimeError", "Un valor o un resultado es demasiado grande para calcularlo."));
}

} // namespace numeric
