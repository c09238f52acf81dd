#pragma once

#include <string>
#include <string_view>

// Figures as a person writes them, for texts that explain a result rather than show it
// exactly: four significant digits, a unit that suits the size (13 A, not 13000 mA; 4.7 kΩ),
// plain notation below a million and an exponent only from there, never "inf" or "nan".
// '.' as the decimal separator, as in the result boxes.
namespace numeric {

enum class Unit {
    Ohm,     // Ω, kΩ, MΩ, GΩ
    Volt,    // V, kV
    Ampere,  // mA, A, kA: below 1 mA still in mA
    Watt,    // W, kW: below 1 W still in W, beside ratings such as 1/8 W
    Percent, // %
};

// A value (in ohms, volts, amperes, watts or percent) rounded to four significant digits and
// split into the number in the unit chosen for it and that unit's symbol. The digits are
// rounded before the unit is chosen, so 999.96 mA is 1 A. Below a millionth of the smallest
// unit the number is 0. Not finite: `text` is "Infinito" or "-Infinito" as in the result
// boxes, or "—" for not-a-number, and `finite` is false.
struct Readable {
    bool finite = true;
    double rounded = 0;     // the value rounded to four significant digits, in the plain unit
    double number = 0;      // in `unit`, exactly the value `text` writes (as near as a double)
    std::string text;       // the number alone: "19.61", "1.235e+06", "Infinito"
    std::string_view unit;  // "mA", "kΩ", ...; empty when not finite
    std::string withUnit() const; // "19.61 mA", or the text alone when not finite
};
Readable ReadableFigure(double value, Unit unit);

// ReadableFigure(value, unit).withUnit().
std::string FormatReadable(double value, Unit unit);

// The same kind of figure with every metric prefix, by the unit's symbol, as tables, captions
// and drawings write them: four significant digits, trailing zeros dropped, '.' as the
// decimal separator.
enum class Prefixes {
    Metric, // p, n, µ, m, k, M, G, T: one to three digits before the point
    None,   // the plain number, as for a percentage
};

// `value` in the unit's base (volts, amperes, ohms, watts), then a space and the unit with
// its prefix: 0.0181818 A reads "18.18 mA", 110 ohm "110 Ω", 1020 ohm "1.02 kΩ", 0.5 W
// "500 mW". Rounded once, to four significant digits, before the prefix is chosen, so
// 999.97 V reads "1 kV". Without prefixes: 83.3333 % reads "83.33 %", 0.25 "0.25",
// 123456 "123500". Zero reads "0 Ω". Beyond the prefixes (below 1 p or from 1000 T), or
// without them below 0.0001 or from 1e9, the exponent form "1.5e-15 A". An empty unit adds
// no space. Infinity reads "Infinito" or "-Infinito" and NaN "Indefinido", with no unit, as
// the result boxes show them.
std::string FormatReadable(double value, std::string_view unit,
                           Prefixes prefixes = Prefixes::Metric);

} // namespace numeric
