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
constexpr std::array<SupplyPreset, 5> kSupplies{{
    {"regulated", QT_TRANSLATE_NOOP("Presets", "fuente regulada (±5 %)"), std::nullopt},
    {"li-ion", QT_TRANSLATE_NOOP("Presets", "una celda de litio (3.7 V)"), Supply{3.7, {3.0, 4.2}}},
    {"usb", QT_TRANSLATE_NOOP("Presets", "USB (5 V)"), Supply{5.0, {4.75, 5.25}}},
    {"9v", QT_TRANSLATE_NOOP("Presets", "pila de 9 V"), Supply{9.0, {6.0, 9.5}}},
    {"car", QT_TRANSLATE_NOOP("Presets", "coche (12 V)"), Supply{12.0, {11.5, 14.4}}},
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

std::span<const LedPreset> LedPresets()
{
    return kLeds;
}

const LedPreset* LedPresetNamed(std::string_view name)
{
    return Named(LedPresets(), name);
}

} // namespace array_design
