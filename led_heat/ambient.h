#pragma once

#include <string_view>

// The air around the LEDs as a range of temperatures, in degrees Celsius: the worst case takes
// its highest end for the highest current (the forward voltage at its lowest) and the hottest
// junction, its lowest end for the lowest current. No Qt.
namespace led_heat {

struct AmbientRange {
    double low = 25;
    double high = 25;
};

// The range an ambient may take: the automotive and industrial components' -40 to 125 degC.
inline constexpr double kLowestAmbientCelsius = -40;
inline constexpr double kHighestAmbientCelsius = 125;

enum class AmbientStatus {
    Ok,
    NotANumber, // the text is not "T" nor "LOW:HIGH" of numbers
    NotFinite,  // an end is infinite or not a number
    Reversed,   // high < low
    OutOfRange, // an end below -40 or above 125 degC
};

// The range's first fault, in the order listed.
AmbientStatus Checked(const AmbientRange& range);

struct ParsedAmbient {
    AmbientStatus status = AmbientStatus::NotANumber;
    AmbientRange range; // as written, whatever the status, once both numbers are read
};
// "LOW:HIGH" ("-20:70"), or one value for both ends ("40"), in degrees Celsius with a decimal
// point, as the command line takes it; checked.
ParsedAmbient ParseAmbient(std::string_view text);

// The temperature of the nominal figures: the reference 25 degC where the range holds it, its
// middle where it does not.
double NominalCelsius(const AmbientRange& range);

} // namespace led_heat
