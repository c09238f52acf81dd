#pragma once

#include "design.h"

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

struct NpnPart {
    double collectorAmperesMax = 0;
    // The least current gain at collector currents, rising; the datasheets' hFE minimum.
    std::span<const AtCurrent> gainMin;
    // The collector-emitter saturation voltage (maximum) at collector currents, rising, with
    // the base driven at a tenth of the collector current.
    std::span<const AtCurrent> saturationVolts;
};

struct MosfetPart {
    double drainAmperesMax = 0;
    double thresholdVoltsMax = 0; // VGS(th), maximum
    // R_DS(on), maximum, at gate voltages (AtCurrent::amperes holds the gate voltage),
    // rising.
    std::span<const AtCurrent> onOhms;
};

struct SwitchPreset {
    std::string_view name; // "2n3904", "2n2222a", "bc337", "2n7000", "irlz44n", "ao3400a"
    std::variant<NpnPart, MosfetPart> part;
};
// The NPN transistors by rising current, then the MOSFETs.
std::span<const SwitchPreset> SwitchPresets();
const SwitchPreset* SwitchPresetNamed(std::string_view name);
bool IsNpn(const SwitchPreset& preset);

// The base-emitter voltage the base resistor is worked out with.
inline constexpr double kBaseEmitterVolts = 0.7;
// The base is driven at twice the current the least gain asks for, so that the transistor
// saturates with margin.
inline constexpr double kOverdrive = 2;
// The gate resistor (it limits the pin's current into the gate's charge) and the pull-down
// that holds the MOSFET off while the pin floats (at reset).
inline constexpr double kGateOhms = 150;
inline constexpr double kPullDownOhms = 10000;

enum class SwitchStatus {
    Ok,
    NoArrangement,      // the LEDs on the switch's rail have no arrangement
    AboveSwitchCurrent, // the LEDs' highest current passes the part's maximum
    BaseAbovePin,       // the base current at its highest passes the pin's limit
    GateNotSpecified,   // the datasheet gives R_DS(on) at no gate voltage the pin reaches
    ThresholdTooClose,  // VGS(th) max is not comfortably below the pin's high voltage
};

// What drives the switch: the pin's supply (its range, internal resistance and limit).
struct SwitchProposal {
    SwitchStatus status = SwitchStatus::NoArrangement;
    const SwitchPreset* part = nullptr;
    // The rail's own supply, before the switch takes anything off it: its nominal and range.
    double railVolts = 0;
    VoltRange railRange;
    // The LEDs on their rail through the switch: the saturation voltage taken off the rail,
    // or R_DS(on) in series with it.
    Design design;
    double switchAmperes = 0; // the best arrangement's highest supply current, I_C or I_D
    // An NPN's: the least gain at switchAmperes, its saturation voltage, the base resistor
    // (snapped down to a standard value of the series) and the base current at its highest.
    double gainMin = 0;
    double saturationVolts = 0;
    double baseOhms = 0;
    double baseAmperesHighest = 0;
    // A MOSFET's: the gate voltage (the pin's low end), R_DS(on) there.
    double gateVolts = 0;
    double onOhms = 0;
};

// The LEDs of `rail` (its supply the rail's) switched by `part` from the pin of `pin`.
SwitchProposal ProposeSwitch(const Conditions& pin, const SwitchPreset& part, Request rail);
// "npn" or "mosfet": the first part of that kind, in SwitchPresets' order, that works; the
// last one's proposal when none does. Any other name, that part's. Empty for an unknown name.
std::optional<SwitchProposal> ProposeSwitchNamed(const Conditions& pin, std::string_view name,
                                                 const Request& rail);

} // namespace array_design
