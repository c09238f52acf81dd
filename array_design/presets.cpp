#include "presets.h"

#include "translatable.h"

#include <algorithm>
#include <array>

namespace array_design {

namespace {

// Where the figures come from:
// - USB: the USB 2.0 standard allows 4.75 to 5.25 V on VBUS at the port (5 V +-5 %).
// - One lithium-ion cell: 3.7 V nominal (3.6 to 3.7 V on cell labels); 4.2 V at full
//   charge and 3.0 V at the usual discharge cut-off of typical cell datasheets.
// - A 9 V battery, alkaline: six cells in series. A fresh one gives about 9.5 V (about
//   1.58 V per cell); taken here to be at the end of its useful life at 6.0 V (1.0 V per
//   cell), where most circuits stop working, though discharge curves run on to 4.8-5.4 V.
// - A car's 12 V system: 11.5 V from a battery at rest that is somewhat discharged, 14.4 V
//   while the alternator charges. Start-up dips and load-dump surges go far beyond this
//   range and need protection of their own.
// A battery's internal resistance grows as it runs down; the presets take a fresh one's,
// the least, which gives the highest current, the one the limits are about. A pin's is
// (Vcc - VOH) / IOH from its datasheet's guaranteed output voltage at its rated current: the
// most it may have, as the datasheets give no least; a stronger pin sags less and passes
// somewhat more.
// A board's 3.3 V rail is taken as regulated, +-5 %, like the regulated preset.
constexpr double kMilli = 0.001;
constexpr double kUsbLow = 4.75;  // USB 2.0, VBUS at the port
constexpr double kUsbHigh = 5.25; // USB 2.0, VBUS at the port
constexpr VoltRange kRail3V3{3.3 * (1 - kRegulatedTolerance), 3.3 * (1 + kRegulatedTolerance)};

constexpr std::array<SupplyPreset, 16> kSupplies{{
    {"regulated", QT_TRANSLATE_NOOP("Presets", "fuente regulada (±5 %)"), std::nullopt, {}, {}},
    // Energizer CR2032 datasheet: 3.0 V nominal, 235 mAh to 2.0 V, 3.0 mA the largest
    // recommended continuous drain (15 mA in pulses); about 3.2 V fresh on light load.
    // Internal resistance 10 to 40 ohm over its life (10 ohm fresh).
    {"cr2032",
     QT_TRANSLATE_NOOP("Presets", "pila de botón CR2032 (3 V)"),
     Supply{3.0, {2.0, 3.2}},
     SupplyLimits{3.0, std::nullopt, 235, 10},
     {}},
    // Two alkaline AA cells in series (Energizer E91 datasheet): 1.5 V each, about 1.6 V
    // fresh, to 1.0 V a cell at the end as for the 9 V battery; about 2500 mAh at light
    // drains to that end; 150 to 300 mohm a cell fresh (0.3 ohm the pair). At 1 A their
    // capacity has fallen to about half: a sensible continuous drain.
    {"2aa",
     QT_TRANSLATE_NOOP("Presets", "dos pilas AA (3 V)"),
     Supply{3.0, {2.0, 3.2}},
     SupplyLimits{1000, std::nullopt, 2500, 0.3},
     {}},
    // RP2040 datasheet, GPIO electrical characteristics at IOVDD = 3.3 V: at the strongest
    // drive, 12 mA, VOH at least 2.62 V; the total sourced by all GPIO at most 50 mA. The
    // Pico's 3.3 V rail as IOVDD.
    {"rp2040-pin", QT_TRANSLATE_NOOP("Presets", "patilla de RP2040 (3.3 V)"), Supply{3.3, kRail3V3},
     SupplyLimits{12, std::nullopt, std::nullopt, (3.3 - 2.62) / (12 * kMilli)},
     PinFigures{12, 50, "pico-3v3"}},
    // ESP32 datasheet, DC characteristics at VDD = 3.3 V: at the strongest drive a pin
    // sources 40 mA with VOH at least 0.8 VDD (2.64 V); 20 mA, the default drive, is the
    // current to design for; the cumulative I/O output current at most 1100 mA (absolute
    // maximum ratings).
    {"esp32-pin", QT_TRANSLATE_NOOP("Presets", "patilla de ESP32 (3.3 V)"), Supply{3.3, kRail3V3},
     SupplyLimits{20, std::nullopt, std::nullopt, 16.5}, // (3.3 - 2.64 V) / 40 mA
     PinFigures{40, 1100, "esp32-3v3"}},
    // The Pico's 3.3 V rail (Raspberry Pi Pico datasheet): keep the external load under
    // 300 mA.
    {"pico-3v3",
     QT_TRANSLATE_NOOP("Presets", "3.3 V de la Pico"),
     Supply{3.3, kRail3V3},
     SupplyLimits{300, std::nullopt, std::nullopt, 0},
     {}},
    // An ESP32 DevKitC's 3.3 V rail: its AMS1117-3.3 gives 1 A (AMS1117 datasheet), of
    // which the module's radio takes up to 500 mA in bursts (ESP32 datasheet).
    {"esp32-3v3",
     QT_TRANSLATE_NOOP("Presets", "3.3 V de placa ESP32"),
     Supply{3.3, kRail3V3},
     SupplyLimits{500, std::nullopt, std::nullopt, 0},
     {}},
    {"li-ion",
     QT_TRANSLATE_NOOP("Presets", "una celda de litio (3.7 V)"),
     Supply{3.7, {3.0, 4.2}},
     // A typical 18650 cell (Samsung INR18650-25R datasheet: 2500 mAh); 1 C, 2500 mA, a
     // sensible continuous drain for a protected cell in a hobbyist's holder, far inside the
     // cell's rating. Its internal resistance, tens of milliohms, is left out.
     SupplyLimits{2500, std::nullopt, 2500, 0},
     {}},
    // ATmega328P datasheet, DC characteristics at VCC = 5 V: VOH at least 4.2 V at 20 mA,
    // the current the pin is rated at (pins are not guaranteed to source more); 40 mA the
    // absolute maximum per pin; 100 mA for a port group's pins together (PDIP notes), the
    // Arduino Uno's. VCC from USB, as the Uno's 5 V rail.
    {"atmega328p-pin", QT_TRANSLATE_NOOP("Presets", "patilla de ATmega328P (5 V)"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{20, std::nullopt, std::nullopt, 40}, // (5.0 - 4.2 V) / 20 mA
     PinFigures{40, 100, "uno-5v"}},
    // The Arduino Uno's 5 V rail on USB: the port's 500 mA through the board's 500 mA
    // resettable fuse, less about 50 mA the board itself takes.
    {"uno-5v",
     QT_TRANSLATE_NOOP("Presets", "5 V del Arduino Uno"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{450, std::nullopt, std::nullopt, 0},
     {}},
    // USB 2.0: 500 mA (five unit loads) once the device is configured; one unit load,
    // 100 mA, before.
    {"usb",
     QT_TRANSLATE_NOOP("Presets", "USB 2.0 (5 V, 500 mA)"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{500, 100, std::nullopt, 0},
     {}},
    // USB 3.x: 900 mA (six unit loads of 150 mA); VBUS 4.45 to 5.25 V at the port.
    {"usb3",
     QT_TRANSLATE_NOOP("Presets", "USB 3 (5 V, 900 mA)"),
     Supply{5.0, {4.45, kUsbHigh}},
     SupplyLimits{900, std::nullopt, std::nullopt, 0},
     {}},
    // USB Type-C current advertisement: 1.5 A or 3 A at 5 V; VBUS (vSafe5V) 4.75 to 5.5 V.
    {"usb-c-1.5a",
     QT_TRANSLATE_NOOP("Presets", "USB-C (5 V, 1.5 A)"),
     Supply{5.0, {4.75, 5.5}},
     SupplyLimits{1500, std::nullopt, std::nullopt, 0},
     {}},
    {"usb-c-3a",
     QT_TRANSLATE_NOOP("Presets", "USB-C (5 V, 3 A)"),
     Supply{5.0, {4.75, 5.5}},
     SupplyLimits{3000, std::nullopt, std::nullopt, 0},
     {}},
    // Energizer 522: about 600 mAh at 25 mA to 4.8 V, taken as 550 mAh to 6 V; its
    // capacity falls steeply above 100 mA, a sensible continuous drain. Internal resistance
    // 1.7 ohm fresh (Duracell MN1604 datasheet, 1700 mohm at 1 kHz).
    {"9v",
     QT_TRANSLATE_NOOP("Presets", "pila de 9 V"),
     Supply{9.0, {6.0, 9.5}},
     SupplyLimits{100, std::nullopt, 550, 1.7},
     {}},
    {"car", QT_TRANSLATE_NOOP("Presets", "coche (12 V)"), Supply{12.0, {11.5, 14.4}}, {}, {}},
}};

// Typical 5 mm through-hole indicator LEDs, as the usual makers' datasheets give them: the
// forward voltage typical and its range (minimum to maximum) at 20 mA, and the absolute
// maximum continuous forward current. Red, orange and yellow are AlGaInP chips; green
// (525 nm), blue, white and ultraviolet InGaN, which need about 3 V or more; infrared a
// 940 nm GaAs emitter, which takes more current than visible LEDs (50 mA is the common
// figure; some allow 100 mA). The ranges are wide on purpose: they cover the LEDs of one
// bag, and an LED's voltage also falls as it warms.
constexpr std::array<LedPreset, 8> kLeds{{
    {"ir", QT_TRANSLATE_NOOP("Presets", "infrarrojo (940 nm)"), 1.2, {1.1, 1.5}, 20, 50},
    {"red", QT_TRANSLATE_NOOP("Presets", "rojo"), 2.0, {1.8, 2.2}, 20, 30},
    {"orange", QT_TRANSLATE_NOOP("Presets", "naranja"), 2.0, {1.8, 2.4}, 20, 30},
    {"yellow", QT_TRANSLATE_NOOP("Presets", "amarillo"), 2.1, {1.8, 2.4}, 20, 30},
    {"green", QT_TRANSLATE_NOOP("Presets", "verde"), 3.2, {2.8, 3.6}, 20, 30},
    {"blue", QT_TRANSLATE_NOOP("Presets", "azul"), 3.2, {2.8, 3.6}, 20, 30},
    {"uv", QT_TRANSLATE_NOOP("Presets", "ultravioleta (400 nm)"), 3.4, {3.0, 4.0}, 20, 30},
    {"white", QT_TRANSLATE_NOOP("Presets", "blanco"), 3.2, {2.8, 3.6}, 20, 30},
}};

template <typename Preset>
const Preset* Named(std::span<const Preset> presets, std::string_view name)
{
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [name](const Preset& p) { return p.name == name; });
    return found == presets.end() ? nullptr : &*found;
}

} // namespace

std::span<const SupplyPreset> SupplyPresets()
{
    return kSupplies;
}

const SupplyPreset* SupplyPresetNamed(std::string_view name)
{
    return Named(SupplyPresets(), name);
}

Supply RegulatedSupply(double nominalVolts)
{
    return {nominalVolts,
            {nominalVolts * (1 - kRegulatedTolerance), nominalVolts * (1 + kRegulatedTolerance)}};
}

Supply SupplyOf(const SupplyPreset& preset, double nominalVolts)
{
    return preset.fixed ? *preset.fixed : RegulatedSupply(nominalVolts);
}

void ApplySupply(const SupplyPreset& preset, double nominalVolts, Request& request)
{
    const Supply supply = SupplyOf(preset, nominalVolts);
    request.supplyVolts = supply.volts;
    request.supplyRange = supply.range;
    ApplyLimits(preset, request);
}

void ApplyLimits(const SupplyPreset& preset, Request& request)
{
    request.supplyLimitMilliamps = preset.limits.milliamps;
    request.lowPowerMilliamps = preset.limits.lowPowerMilliamps;
    request.capacityMilliampHours = preset.limits.capacityMilliampHours;
    request.internalOhms = preset.limits.internalOhms;
}

std::span<const LedPreset> LedPresets()
{
    return kLeds;
}

const LedPreset* LedPresetNamed(std::string_view name)
{
    return Named(LedPresets(), name);
}

} // namespace array_design
