#pragma once

#include "array_design/design.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

// When the LEDs would draw more than a microcontroller's pin may give, the pin drives a
// low-side switch and the LEDs take their current from a rail of their own (the board's, or
// one the user names): an NPN transistor with its base resistor, or a logic-level MOSFET with
// its gate resistor and pull-down. The presets carry their datasheets' figures. No Qt. SI
// units.
namespace array_design {

// A figure the datasheet gives at a collector (drain) current, or at a gate voltage.
struct AtCurrent {
    double amperes = 0;
    double value = 0;
};

// What the package takes: its junction-to-ambient thermal resistance (no heatsink, as the
// datasheet mounts it) and its highest junction temperature.
struct Package {
    double celsiusPerWatt = 0;
    double junctionCelsiusMax = 0;
};

// A bipolar transistor saturated as its datasheet characterises it: base current a tenth of
// the collector current (a forced gain of 10).
struct SaturationPoint {
    double amperes = 0;          // I_C
    double collectorVolts = 0;   // VCE(sat), maximum
    double baseEmitterVolts = 0; // VBE(sat), maximum
};

struct NpnPart {
    double collectorAmperesMax = 0; // continuous, the absolute maximum rating
    // VCE(sat) and VBE(sat) at the collector currents the datasheet gives them at, rising.
    // Both rise with the current, so a point holds for any current up to its own; above the
    // last one the part is not characterised, and not used.
    std::span<const SaturationPoint> saturation;
    Package package;
};

struct MosfetPart {
    double drainAmperesMax = 0;
    double thresholdVoltsMax = 0; // VGS(th), maximum
    // R_DS(on), maximum, at gate voltages (AtCurrent::amperes holds the gate voltage),
    // rising.
    std::span<const AtCurrent> onOhms;
    Package package;
};

struct SwitchPreset {
    std::string_view name; // "2n3904", "2n2222a", "bc337", "2n7000", "irlz44n", "ao3400a"
    // The part with its indefinite article, "un IRLZ44N", which the windows translate in the
    // context "Presets": the article a language takes goes by how the name is read.
    std::string_view spanishWithArticle;
    std::variant<NpnPart, MosfetPart> part;
};
// The NPN transistors by rising current, then the MOSFETs: the order the automatic choice
// tries them in.
std::span<const SwitchPreset> SwitchPresets();
const SwitchPreset* SwitchPresetNamed(std::string_view name);
bool IsNpn(const SwitchPreset& preset);

// The choice of the first part of any kind that does (ProposeSwitchNamed), the window's and
// the command line's default.
inline constexpr std::string_view kAutomaticSwitch = "auto";

// The base is driven at a tenth of the collector current, the condition the datasheets give
// VCE(sat) at.
inline constexpr double kForcedGain = 10;
// The least base-emitter voltage, for the most the base may draw: the lowest VBE(sat) minimum
// of the presets' datasheets (onsemi P2N2222A/D, on characteristics: 0.6 V at IC = 150 mA,
// IB = 15 mA).
inline constexpr double kBaseEmitterVoltsLeast = 0.6;
// The gate resistor (it limits the pin's current into the gate's charge) and the pull-down
// that holds the MOSFET off while the pin floats (at reset).
inline constexpr double kGateOhms = 150;
inline constexpr double kPullDownOhms = 10000;

enum class SwitchStatus {
    Ok,
    NoArrangement,      // the LEDs on the switch's rail have no arrangement
    AboveSwitchCurrent, // the LEDs' highest current passes the part's continuous maximum
    BeyondDatasheet,    // past the highest collector current the datasheet gives VCE(sat) at
    BaseAbovePin,       // the base current at its highest passes the pin's limit
    GateNotSpecified,   // the datasheet gives R_DS(on) at no gate voltage the pin reaches
    ThresholdTooClose,  // VGS(th) max is not comfortably below the pin's high voltage
    TooHot,             // its own dissipation takes the junction past its highest temperature
};

// What drives the switch: the pin's supply (its range, internal resistance and limit).
struct SwitchProposal {
    SwitchStatus status = SwitchStatus::NoArrangement;
    const SwitchPreset* part = nullptr;
    // The rail's own supply, before the switch takes anything off it: its nominal and range.
    double railVolts = 0;
    VoltRange railRange;
    // The LEDs on their rail through the switch: the saturation voltage taken off the rail's
    // nominal and low end (at the high end it may be next to nothing), or R_DS(on) in series
    // with it.
    Design design;
    double switchAmperes = 0; // the best arrangement's highest supply current, I_C or I_D
    // An NPN's: its saturation voltage and base-emitter voltage at the datasheet's point at
    // or above switchAmperes, the base resistor (snapped down to a standard value of the
    // series), the base current with the pin at its low end (at least switchAmperes / 10) and
    // at its highest.
    double saturationVolts = 0;
    double baseEmitterVolts = 0;
    double baseOhms = 0;
    double baseAmperesLowest = 0;
    double baseAmperesHighest = 0;
    // A MOSFET's: the gate voltage (the pin's low end), R_DS(on) there.
    double gateVolts = 0;
    double onOhms = 0;
    // What the switch dissipates at switchAmperes (IC x VCE(sat), or ID^2 x R_DS(on)), the
    // air around it and its junction's temperature then.
    double watts = 0;
    double ambientCelsius = 0;
    double junctionCelsius = 0;
};

// The LEDs of `rail` (its supply the rail's) switched by `part` from the pin of `pin`, the
// part in air of ambientCelsius.
SwitchProposal ProposeSwitch(const Conditions& pin, const SwitchPreset& part, Request rail,
                             double ambientCelsius);
// kAutomaticSwitch: the first part in SwitchPresets' order that does; "npn" or "mosfet": the
// first part of that kind that does. The last one tried's proposal when none does. Any other
// name, that part's. Empty for an unknown name.
std::optional<SwitchProposal> ProposeSwitchNamed(const Conditions& pin, std::string_view name,
                                                 const Request& rail, double ambientCelsius);

} // namespace array_design
