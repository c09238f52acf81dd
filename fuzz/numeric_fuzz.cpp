// libFuzzer target for the number reader, narrowing and the result formatter. It checks
// properties, not only that nothing crashes:
//  - the reader accepts exactly the texts that a second reader, written here from the
//    documented rules alone, accepts, and yields the same double, bit for bit; that second
//    reader hands the number to the C library's strtod;
//  - narrowing gives the single nearest to the double, ties to even, worked out here from
//    the double's bits with integer arithmetic; flags overflow exactly when a finite double
//    becomes an infinity and raises no other flag; and keeps a NaN a NaN;
//  - the formatter never returns an empty text, and every finite single that it prints reads
//    back to the same single as the programs read a typed number (a double, then narrowed),
//    through their own reader and through strtod, in the notation and with no more digits
//    than the formatter promises.
// A broken property prints what broke and the input, then aborts so that libFuzzer saves it.
#include "numeric/numeric.h"
#include "numeric/run_time_error.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string_view currentInput;

std::string escaped(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

std::string bits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

std::string bits(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g (0x%08x)", double(value),
                  static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "\nnumeric_fuzz: %s\nnumeric_fuzz: input (%zu bytes): \"%s\"\n",
                 what.c_str(), currentInput.size(), escaped(currentInput).c_str());
    std::abort();
}

bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The documented grammar as a table-driven automaton, on purpose unlike the production
// parser:  blanks* [sign] (digits [sep digits*] | sep digits) [mark [sign] digits] blanks*
// A blank is a space or a tab, a sign + or -, a separator . or , and a mark e or E. Digits
// are the ASCII digits only: other scripts' digits, other spaces and grouping are refused.
enum Class { Blank, Sign, Digit, Separator, Mark, Other, kClasses };
enum State {
    Lead,
    Signed,
    Whole,
    BareSeparator,
    Fraction,
    Exponent,
    ExponentSign,
    Power,
    Trail,
    Refused,
    kStates
};

Class classOf(char c)
{
    if (c == ' ' || c == '\t')
        return Blank;
    if (c == '+' || c == '-')
        return Sign;
    if (c >= '0' && c <= '9')
        return Digit;
    if (c == '.' || c == ',')
        return Separator;
    if (c == 'e' || c == 'E')
        return Mark;
    return Other;
}

// clang-format off
constexpr State kNext[kStates][kClasses] = {
    //               Blank    Sign          Digit     Separator      Mark      Other
    /* Lead */          {Lead,    Signed,       Whole,    BareSeparator, Refused,  Refused},
    /* Signed */        {Refused, Refused,      Whole,    BareSeparator, Refused,  Refused},
    /* Whole */         {Trail,   Refused,      Whole,    Fraction,      Exponent, Refused},
    /* BareSeparator */ {Refused, Refused,      Fraction, Refused,       Refused,  Refused},
    /* Fraction */      {Trail,   Refused,      Fraction, Refused,       Exponent, Refused},
    /* Exponent */      {Refused, ExponentSign, Power,    Refused,       Refused,  Refused},
    /* ExponentSign */  {Refused, Refused,      Power,    Refused,       Refused,  Refused},
    /* Power */         {Trail,   Refused,      Power,    Refused,       Refused,  Refused},
    /* Trail */         {Trail,   Refused,      Refused,  Refused,       Refused,  Refused},
    /* Refused */       {Refused, Refused,      Refused,  Refused,       Refused,  Refused},
};
// clang-format on

bool accepted(std::string_view text)
{
    State state = Lead;
    for (const char c : text)
        state = kNext[state][classOf(c)];
    return state == Whole || state == Fraction || state == Power || state == Trail;
}

// An accepted text in the form strtod reads: no blanks, '.' as the separator.
std::string rewritten(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (classOf(c) != Blank)
            out += c == ',' ? '.' : c;
    return out;
}

struct Expected {
    double value;
    bool overflow;
};

std::optional<Expected> oracleRead(std::string_view text)
{
    if (!accepted(text))
        return std::nullopt;
    const std::string plain = rewritten(text);
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size())
        fail("the oracle's strtod stopped early on \"" + escaped(plain) + "\"");
    // No accepted text spells an infinity, so one comes only from the double range.
    return Expected{value, std::isinf(value)};
}

void checkReader(std::string_view text)
{
    const std::optional<Expected> want = oracleRead(text);
    const numeric::NumberText got = numeric::ConvertNumber(text);
    if (got.ok != want.has_value())
        fail(std::string("ConvertNumber ") + (got.ok ? "accepts" : "refuses") +
             " a text that the documented grammar " + (got.ok ? "refuses" : "accepts"));
    if (want) {
        if (!same(got.value, want->value))
            fail("ConvertNumber gives " + bits(got.value) + ", strtod " + bits(want->value));
        if (got.overflow != want->overflow)
            fail(std::string("ConvertNumber ") + (got.overflow ? "flags" : "does not flag") +
                 " overflow for " + bits(want->value));
    }

    numeric::Arithmetic arithmetic;
    try {
        const double value = arithmetic.ReadNumber(text);
        if (!want)
            fail("ReadNumber accepts a text that the documented grammar refuses");
        if (!same(value, want->value))
            fail("ReadNumber gives " + bits(value) + ", strtod " + bits(want->value));
        if (arithmetic.flags().isSet(numeric::StatusFlags::Overflow) != want->overflow)
            fail("ReadNumber's overflow flag disagrees for " + bits(want->value));
    } catch (const ArithmeticError&) {
        fail("ReadNumber raised an arithmetic error");
    } catch (const RunTimeError& error) {
        if (want)
            fail(std::string("ReadNumber refuses an accepted text: ") + error.what());
        if (error.kind() != RunTimeError::Kind::UnreadableNumber)
            fail("ReadNumber's error is not an unreadable-number error");
    }
}

// The single nearest to a double, ties to even, from the double's bits with integer
// arithmetic alone: no conversion by the compiler or the library takes part. A NaN gives a
// quiet NaN of its sign, an infinity or a zero itself.
float nearestSingle(double value)
{
    const std::uint64_t raw = std::bit_cast<std::uint64_t>(value);
    const std::uint32_t sign = static_cast<std::uint32_t>(raw >> 63) << 31;
    const int biased = static_cast<int>((raw >> 52) & 0x7ff);
    const std::uint64_t fraction = raw & ((std::uint64_t{1} << 52) - 1);
    constexpr std::uint32_t kInfinityBits = 0x7f800000;
    if (biased == 0x7ff)
        return std::bit_cast<float>(sign | kInfinityBits | (fraction != 0 ? 0x00400000u : 0u));
    // Zeros and subnormal doubles lie far below half the smallest single.
    if (biased == 0)
        return std::bit_cast<float>(sign);
    // value = significand x 2^(e - 52), with 2^e <= value < 2^(e + 1).
    const std::uint64_t significand = fraction | (std::uint64_t{1} << 52);
    const int e = biased - 1023;
    if (e > 127)
        return std::bit_cast<float>(sign | kInfinityBits);
    // A single's last place is 2^(e - 23) for normal singles, 2^-149 for subnormal ones:
    // this many of the significand's bits lie below it, 29 at least.
    const int dropped = (e >= -126 ? e - 23 : -149) - (e - 52);
    // Less than half the smallest subnormal: the significand is below 2^53, half a last
    // place is 2^(dropped - 1).
    if (dropped > 53)
        return std::bit_cast<float>(sign);
    std::uint64_t kept = significand >> dropped;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    // A normal single stores its significand without the leading bit, above the biased
    // exponent; a carry out of the significand (kept == 2^24) moves into the exponent, up
    // to the infinity's bits. A subnormal's bits are its significand, and a carry to 2^23
    // gives the smallest normal single.
    const std::uint64_t magnitude =
        e >= -126 ? (static_cast<std::uint64_t>(e + 127) << 23) + kept - (std::uint64_t{1} << 23)
                  : kept;
    return std::bit_cast<float>(sign | static_cast<std::uint32_t>(magnitude));
}

// Narrowing gives the single that nearestSingle gives, bit for bit, any NaN for a NaN. It
// is checked against the midpoints between the result and its neighbours as well, which a
// double holds exactly (a single has 24 bits, a midpoint 25): the definition of the nearest
// single, ties to even, applied directly, so the two checks vouch for each other.
void checkNarrowing(double value)
{
    numeric::Arithmetic arithmetic;
    const float got = arithmetic.Narrow(value);
    const numeric::StatusFlags& flags = arithmetic.flags();
    if (flags.isSet(numeric::StatusFlags::Invalid) ||
        flags.isSet(numeric::StatusFlags::DivisionByZero))
        fail("Narrow raised a flag other than overflow for " + bits(value));
    const bool overflow = flags.isSet(numeric::StatusFlags::Overflow);
    const float nearest = nearestSingle(value);
    if (std::isnan(value)) {
        if (!std::isnan(got))
            fail("Narrow made " + bits(got) + " of the NaN " + bits(value));
        if (overflow)
            fail("Narrow flagged overflow for the NaN " + bits(value));
        return;
    }
    if (overflow != (std::isfinite(value) && std::isinf(nearest)))
        fail("Narrow's overflow flag is wrong for " + bits(value) + ": it gave " + bits(got));
    if (!same(got, nearest))
        fail("Narrow gave " + bits(got) + " for " + bits(value) + ", the nearest single is " +
             bits(nearest));

    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr double kOverflowTie = 0x1.ffffffp+127; // between the largest single and 2^128
    if (std::signbit(got) != std::signbit(value))
        fail("Narrow changed the sign of " + bits(value) + " to " + bits(got));
    const double magnitude = std::fabs(value);
    if (std::isinf(got)) {
        if (magnitude < kOverflowTie)
            fail("Narrow made an infinity of " + bits(value));
        return;
    }
    const float result = std::fabs(got);
    const float below = std::nextafter(result, 0.0f);
    const double low = result == 0 ? 0.0 : (double(below) + double(result)) / 2;
    const double high =
        result == kMax ? kOverflowTie : (double(result) + double(std::nextafter(result, kMax))) / 2;
    const bool even = (std::bit_cast<std::uint32_t>(result) & 1u) == 0;
    const bool inside =
        even ? low <= magnitude && magnitude <= high : low < magnitude && magnitude < high;
    if (!inside)
        fail("Narrow gave " + bits(got) + " for " + bits(value) + ", not the nearest single");
}

// Significant digits of a formatted number: its digits without the exponent, leading zeros
// and the zeros that only place the point.
int significantDigits(std::string_view text)
{
    text = text.substr(0, text.find('E'));
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

void checkFormat(float value)
{
    const std::string text = numeric::FormatSingle(value);
    if (text.empty())
        fail("FormatSingle gives an empty text for " + bits(value));
    if (std::isnan(value)) {
        if (text != "Indefinido")
            fail("FormatSingle of NaN is \"" + escaped(text) + "\"");
        return;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "Infinito" : "-Infinito"))
            fail("FormatSingle of " + bits(value) + " is \"" + escaped(text) + "\"");
        return;
    }
    // Zero of either sign shows as "0", which reads back as +0.
    const float back = value == 0 ? 0.0f : value;
    const auto context = [&] {
        return " for " + bits(value) + " shown as \"" + escaped(text) + "\"";
    };

    numeric::Arithmetic arithmetic;
    try {
        const float read = arithmetic.Narrow(arithmetic.ReadNumber(text));
        if (!same(read, back))
            fail("the programs read back " + bits(read) + context());
    } catch (const RunTimeError& error) {
        fail(std::string("the programs cannot read back the text: ") + error.what() + context());
    }

    // The same reading, done by the oracle: strtod, then narrowing.
    const std::optional<Expected> shown = oracleRead(text);
    if (!shown)
        fail("the documented grammar refuses the text" + context());
    if (!same(nearestSingle(shown->value), back))
        fail("the oracle reads back " + bits(nearestSingle(shown->value)) + context());

    // Plain notation from 0.0001 to below 1e9, exponent notation outside.
    const double magnitude = std::fabs(shown->value);
    const bool plainRange = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e9);
    if (plainRange == (text.find('E') != std::string::npos))
        fail("wrong notation" + context());

    // No fewer digits would do: the nearest decimal with fewer digits, read as the programs
    // read it (a double, then narrowed), gives another single.
    const int digits = significantDigits(text);
    if (digits > 9)
        fail("more than the nine digits any single needs" + context());
    for (int fewer = 1; fewer < digits; ++fewer) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*e", fewer - 1, double(value));
        if (same(nearestSingle(std::strtod(shorter, nullptr)), value))
            fail(std::string("not the shortest digits: ") + shorter + " reads back too" +
                 context());
    }
}

void checkSingleAndNeighbours(float value)
{
    checkFormat(value);
    if (std::isfinite(value)) {
        checkFormat(std::nextafter(value, -std::numeric_limits<float>::infinity()));
        checkFormat(std::nextafter(value, std::numeric_limits<float>::infinity()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The oracle's strtod and printf must use '.' whatever the environment says, and strtod
    // must round correctly, as the reader is compared with it bit for bit. What they do is
    // checked, not what the locale declares: one half is "0.5" both ways, and
    // 2.4703282292062328e-324, a hair above halfway between 0 and the smallest double, reads
    // as the smallest double, not as 0.
    std::setlocale(LC_ALL, "C");
    const char* const half = "0.5";
    char* end = nullptr;
    if (std::strtod(half, &end) != 0.5 || end != half + std::strlen(half))
        fail("strtod does not read \"0.5\" as one half: the oracle cannot read numbers");
    char written[8];
    std::snprintf(written, sizeof written, "%.1f", 0.5);
    if (std::strcmp(written, half) != 0)
        fail(std::string("printf writes one half as \"") + written +
             "\": the oracle cannot write numbers");
    if (!same(std::strtod("2.4703282292062328e-324", nullptr),
              std::numeric_limits<double>::denorm_min()))
        fail("strtod does not round correctly: it cannot stand as the reader's oracle");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    currentInput = text;

    checkReader(text);
    if (const std::optional<Expected> read = oracleRead(text)) {
        checkNarrowing(read->value);
        numeric::Arithmetic arithmetic;
        checkSingleAndNeighbours(arithmetic.Narrow(read->value));
    }
    // The first bytes as the bits of a single and of a double reach every value, NaNs and
    // the edges of both ranges included.
    if (size >= sizeof(float)) {
        float raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkSingleAndNeighbours(raw);
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkNarrowing(raw);
    }
    return 0;
}
