#pragma once

#include <string>
#include <string_view>

// Figures as a person writes them in a table, a caption or a drawing, not for reading back:
// at most four significant digits, trailing zeros dropped, '.' as the decimal separator
// whatever the locale. Independent of Qt.
namespace numeric {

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
