#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Switch-mode LED drivers, one per string of LEDs in series: the parts and the figures of
// their datasheets (presets.cpp cites each). A buck (step-down) driver holds the mean voltage
// across a sense resistor in series with the string; a boost (step-up) driver holds the
// voltage on its feedback pin, the string's sense resistor from the string to ground. No Qt.
// Volts, amperes, ohms, watts, seconds and hertz (SI units); capacitances in microfarads and
// inductances in microhenries, as they are ordered; temperatures in degrees Celsius, thermal
// resistances in degrees Celsius per watt.
namespace switch_mode {

enum class Topology : std::uint8_t { Buck, Boost };

// A figure the datasheet gives as its least, typical and highest value.
struct Spread {
    double low = 0;
    double typical = 0;
    double high = 0;
};

// How the part dims on its control pin: by PWM between offVolts and fullVolts, and by a DC
// level between dcLowVolts and dcHighVolts (both 0 when the pin takes no DC level).
struct Dimming {
    std::string_view pin;   // "CTRL", "DIM", "EN"
    double offVolts = 0;    // at or below this the output is off
    double fullVolts = 0;   // at or above this, full current (a PWM pulse's high level)
    double pinVoltsMax = 0; // the most the pin takes
    // DC dimming: the current rises in proportion to the pin's voltage from dcLowVolts to
    // full at dcHighVolts.
    double dcLowVolts = 0;
    double dcHighVolts = 0;
};

struct Part {
    // For the command line and settings: "al8860-tsot25", "al8860-msop8", "pt4115", "mt3608".
    std::string_view name;
    // For display: "AL8860 (TSOT25)", ...
    std::string_view displayName;
    Topology topology = Topology::Buck;
    // Hysteretic control (the bucks here): the current swings between fixed thresholds and the
    // frequency follows from the inductor. Otherwise a fixed frequency (the boost).
    bool hysteretic = false;
    // The mean voltage across the sense resistor (buck) or on the feedback pin (boost).
    Spread senseVolts;
    // The internal switch's on-resistance: typical (efficiency) and highest (headroom, heat).
    double switchOhms = 0;
    double switchOhmsMax = 0;
    // What the IC itself draws from the supply while it switches.
    double quiescentAmperes = 0;
    double inputVoltsMin = 0;
    double inputVoltsMax = 0;
    // The largest fraction of a cycle the switch may be on, and the least time it must be off
    // (0 when the datasheet gives none).
    double dutyMax = 0;
    double offSecondsMin = 0;
    // The switching frequency: the boost's fixed one; for a hysteretic buck, the frequency the
    // inductor is chosen for at the nominal supply.
    double frequencyHz = 0;
    // The inductor's peak-to-peak ripple as a fraction of its mean current.
    double rippleFraction = 0;
    // Buck: the most LED current the part delivers. Boost: its switch current limit.
    double amperesMax = 0;
    // The highest voltage on the switch: the buck's input limit, the boost's output limit.
    double outputVoltsMax = 0;
    // The switch's rise and fall times (0 when the datasheet gives none: then no switching
    // loss is counted).
    double riseSeconds = 0;
    double fallSeconds = 0;
    double junctionToAir = 0;
    double junctionCelsiusMax = 0;
    // The inductor's saturation current is at least the peak current times (1 + this).
    double saturationMargin = 0;
    // The inductance range the datasheet recommends (both 0 when it gives none).
    double microhenriesMin = 0;
    double microhenriesMax = 0;
    // The input capacitor the datasheet asks for.
    double inputMicrofarads = 0;
    // A boost's output capacitor, from the output node to ground, which holds the string's
    // current while the switch is on; 0 for a buck, whose inductor feeds its string without one.
    double outputMicrofarads = 0;
    Dimming dimming;
};

// The catch (freewheeling) diode every part here takes: a Schottky rectifier.
struct Diode {
    std::string_view name;   // "SS34"
    double forwardVolts = 0; // the forward voltage the loss model takes
    double amperes = 0;      // average forward current rating
    double reverseVolts = 0; // repetitive peak reverse voltage rating
};

// The parts to order for one string on the part: the IC, its inductor, catch diode, input
// capacitor and sense resistor, and its output capacitor where it takes one.
inline int PartsPerString(const Part& part)
{
    return part.outputMicrofarads > 0 ? 6 : 5;
}

// The bucks first, then the boost.
std::span<const Part> Presets();
// The preset of that machine name, exactly as written; nullptr for anything else.
const Part* PresetNamed(std::string_view name);
const Diode& CatchDiode();

} // namespace switch_mode
