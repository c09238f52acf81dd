#include "array_supplies/presets.h"

#include "array_conditions/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace array_design {

namespace {

// Where the figures come from:
// - USB 2.0: the standard's DC electrical characteristics give 4.75 to 5.25 V on VBUS at a
//   high-power port (a host's, or a self-powered hub's), 5 V +-5 %; a low-power port, on a
//   bus-powered hub, may fall to 4.40 V, and gives one unit load only. The presets are the
//   host's port.
// - One lithium-ion cell: 3.7 V nominal (3.6 to 3.7 V on cell labels); 4.2 V at full
//   charge. Cell datasheets end the discharge at 2.5 to 3.0 V (Samsung INR18650-25R: 2.5 V);
//   3.0 V is taken, where a cell under load is all but empty and protection circuits cut
//   off.
// - A 9 V battery, alkaline (IEC 6LR61): six cells in series. A fresh one gives about 9.5 V
//   (about 1.58 V per cell); taken here to be at the end of its useful life at 6.0 V (1.0 V
//   per cell), where most circuits stop working, though discharge curves run on to 4.8-5.4 V.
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
constexpr double kUsbLow = 4.75;  // USB 2.0, VBUS at a high-power port
constexpr double kUsbHigh = 5.25; // USB 2.0, VBUS at any port
constexpr VoltRange kRail3V3{3.3 * (1 - kRegulatedTolerance), 3.3 * (1 + kRegulatedTolerance)};

constexpr std::array<SupplyPreset, 16> kSupplies{{
    {"regulated", QT_TRANSLATE_NOOP("Presets", "fuente regulada (±5 %)"), std::nullopt, {}, {}},
    // A CR2032 (Energizer CR2032 datasheet): 3.0 V nominal, 235 mAh typical to 2.0 V on
    // 15 kohm (about 0.19 mA), about 3.2 V fresh on light load; internal resistance 10 to
    // 40 ohm over its life (10 ohm fresh). Energizer rates it at that 0.19 mA only, with
    // 2-second pulses of 6.8 mA; 3 mA is the largest continuous drain CR2032 summaries give
    // (15 mA in pulses), the usual published figure, and well above it the capacity falls
    // steeply.
    {"cr2032",
     QT_TRANSLATE_NOOP("Presets", "pila de botón CR2032 (3 V)"),
     Supply{3.0, {2.0, 3.2}},
     SupplyLimits{3.0, std::nullopt, 235, 10},
     {}},
    // Two alkaline AA cells in series (Energizer E91 datasheet): 1.5 V each, 1.6 V fresh
    // open-circuit, to 1.0 V a cell at the end as for the 9 V battery. Typical capacity
    // about 2850 to 3000 mAh at 25 mA to 0.8 V, 2600 mAh at 100 mA, about 1000 mAh at 1 A
    // (its constant-current curves); 2500 mAh is taken to 1.0 V at light drains. 1000 mA,
    // the largest drain its curves show, is the limit. 150 to 300 mohm a cell fresh, the
    // usual published figure of alkaline makers' handbooks (0.3 ohm the pair, its least).
    {"2aa",
     QT_TRANSLATE_NOOP("Presets", "dos pilas AA (3 V)"),
     Supply{3.0, {2.0, 3.2}},
     SupplyLimits{1000, std::nullopt, 2500, 0.3},
     {}},
    // RP2040 datasheet, GPIO electrical characteristics (section 5.2.3), IOVDD = 3.3 V: VOH
    // at least 2.62 V at IOH = the drive strength's current, 12 mA at the strongest; the
    // total sourced by all GPIO and QSPI pins, I_IOVDD_MAX, 50 mA. The datasheet gives no
    // per-pin absolute maximum: the strongest drive's 12 mA stands for it. The Pico's 3.3 V
    // rail as IOVDD.
    {"rp2040-pin", QT_TRANSLATE_NOOP("Presets", "patilla de RP2040 (3.3 V)"), Supply{3.3, kRail3V3},
     SupplyLimits{12, std::nullopt, std::nullopt, (3.3 - 2.62) / (12 * kMilli)},
     PinFigures{12, 50, "pico-3v3"}},
    // ESP32 datasheet, DC characteristics (3.3 V, 25 °C): VOH at least 0.8 VDD (2.64 V); IOH
    // 40 mA typical with VOH >= 2.64 V at the strongest drive, falling to about 29 mA a pin
    // as more pins of the power domain source. 20 mA, the default drive (ESP-IDF's
    // GPIO_DRIVE_CAP_DEFAULT, "medium"), is the current to design for; the internal
    // resistance is the strongest drive's. No per-pin absolute maximum is given: the typical
    // 40 mA stands for it. The cumulative IO output current at most 1100 mA (absolute
    // maximum ratings).
    {"esp32-pin", QT_TRANSLATE_NOOP("Presets", "patilla de ESP32 (3.3 V)"), Supply{3.3, kRail3V3},
     SupplyLimits{20, std::nullopt, std::nullopt, 16.5}, // (3.3 - 2.64 V) / 40 mA
     PinFigures{40, 1100, "esp32-3v3"}},
    // The Pico's 3.3 V rail (Raspberry Pi Pico datasheet, the 3V3 pin): keep the external
    // load under 300 mA.
    {"pico-3v3",
     QT_TRANSLATE_NOOP("Presets", "3.3 V de la Pico"),
     Supply{3.3, kRail3V3},
     SupplyLimits{300, std::nullopt, std::nullopt, 0},
     {}},
    // An ESP32 DevKitC's 3.3 V rail: its AMS1117-3.3 gives 1 A (AMS1117 datasheet), of
    // which the module's supply must be able to give 0.5 A (ESP32-WROOM-32 datasheet,
    // recommended operating conditions: the radio's bursts). On a USB 2.0 port the whole
    // board shares the port's 500 mA, and the LEDs get less.
    {"esp32-3v3",
     QT_TRANSLATE_NOOP("Presets", "3.3 V de placa ESP32"),
     Supply{3.3, kRail3V3},
     SupplyLimits{500, std::nullopt, std::nullopt, 0},
     {}},
    {"li-ion",
     QT_TRANSLATE_NOOP("Presets", "una celda de litio (3.7 V)"),
     Supply{3.7, {3.0, 4.2}},
     // A typical 18650 cell (Samsung INR18650-25R datasheet: nominal discharge capacity at
     // least 2500 mAh at 0.2 C to 2.5 V, 2450 mAh at 10 A; 20 A the largest continuous
     // discharge; initial impedance at most 18 mohm at 1 kHz). 1 C, 2500 mA, a sensible
     // continuous drain for a protected cell in a hobbyist's holder, far inside the cell's
     // rating and below the usual protection board's trip near 3 A. Its internal resistance,
     // tens of milliohms with holder and protection, is left out.
     SupplyLimits{2500, std::nullopt, 2500, 0},
     {}},
    // ATmega328P datasheet, DC characteristics (TA = -40 to 85 °C): VOH at least 4.2 V at
    // IOH = -20 mA, VCC = 5 V, the test condition (pins are not guaranteed to source more);
    // 40 mA DC current per I/O pin, the absolute maximum; the sum of IOH over each of its two
    // port groups (C0-C5, D0-D4, ADC7, RESET; B0-B5, D5-D7, ADC6, XTAL1, XTAL2) at most
    // 150 mA (note 3; the 100 mA of note 4 is the sum of IOL, sinking). VCC from USB, as the
    // Arduino Uno's 5 V rail.
    {"atmega328p-pin", QT_TRANSLATE_NOOP("Presets", "patilla de ATmega328P (5 V)"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{20, std::nullopt, std::nullopt, 40}, // (5.0 - 4.2 V) / 20 mA
     PinFigures{40, 150, "uno-5v"}},
    // The Arduino Uno's 5 V rail on USB: the port's 500 mA through the board's 500 mA
    // resettable fuse (Arduino Uno Rev3 schematic, F1 on USBVCC), whose hold current falls
    // as it warms, less what the board itself takes; about 400 mA, the usual published
    // figure for the 5 V pin on USB (makers' forums and Q&A answers).
    {"uno-5v",
     QT_TRANSLATE_NOOP("Presets", "5 V del Arduino Uno"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{400, std::nullopt, std::nullopt, 0},
     {}},
    // USB 2.0: 500 mA (five unit loads) once the device is configured; one unit load,
    // 100 mA, before.
    {"usb",
     QT_TRANSLATE_NOOP("Presets", "USB 2.0 (5 V, 500 mA)"),
     Supply{5.0, {kUsbLow, kUsbHigh}},
     SupplyLimits{500, 100, std::nullopt, 0},
     {}},
    // USB 3.x: 900 mA (six unit loads of 150 mA) for a configured SuperSpeed device; VBUS
    // 4.45 to 5.25 V at the port (the USB 3.0 standard's DC electrical characteristics, as
    // summarised in Wikipedia's USB power section; a low-power device must work from
    // 4.0 V).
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
    // An alkaline 9 V battery: 565 mAh typical for the IEC 6LR61 (Wikipedia's nine-volt
    // battery table, after the IEC 60086 and ANSI C18 designations), taken as 550 mAh to
    // 6 V. 100 mA continuous and about 600 mAh at 25 mA to 4.8 V are the usual published
    // figures of makers' 9 V datasheets (Energizer 522), above which the capacity falls
    // steeply. Internal resistance 1.7 ohm fresh (Duracell MN1604 datasheet, nominal
    // internal impedance 1700 mohm at 1 kHz).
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

led_heat::ThermalFigures HeatOf(const LedPreset& preset)
{
    return *led_heat::ThermalFiguresNamed(preset.name);
}

const LedPreset& NearestLedPreset(double volts)
{
    const auto presets = LedPresets();
    return *std::min_element(presets.begin(), presets.end(),
                             [volts](const LedPreset& a, const LedPreset& b) {
                                 return std::abs(a.volts - volts) < std::abs(b.volts - volts);
                             });
}

led_heat::ThermalFigures AssumedHeat(const LedPreset* preset, double volts)
{
    return HeatOf(preset ? *preset : NearestLedPreset(volts));
}

led_heat::AmbientRange AmbientProposed(const SupplyPreset* preset)
{
    return preset && preset->name == "car" ? kCarAmbient : kIndoorAmbient;
}

} // namespace array_design
