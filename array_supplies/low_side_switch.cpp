#include "array_supplies/low_side_switch.h"

#include "array_conditions/translatable.h"

#include <algorithm>
#include <array>

namespace array_design {

namespace {

// The datasheets' guaranteed figures at TA = 25 °C: VCE(sat), VBE(sat) and R_DS(on)
// maximum, VGS(th) maximum; the continuous current the absolute maximum rating; the
// junction-to-ambient thermal resistance and the highest junction temperature (maximum
// ratings, thermal characteristics).
// onsemi 2N3904 datasheet (2N3904/D): IC 200 mA continuous (maximum ratings). On
// characteristics, IB = IC / 10: VCE(sat) at most 0.2 V and VBE(sat) at most 0.85 V at
// IC = 10 mA, 0.3 V and 0.95 V at 50 mA; none given above. Thermal characteristics: RθJA
// 200 °C/W; TJ -55 to +150 °C.
constexpr std::array<SaturationPoint, 2> k2n3904Saturation{
    {{0.010, 0.2, 0.85}, {0.050, 0.3, 0.95}}};
// onsemi P2N2222A datasheet (P2N2222A/D): IC 600 mA continuous (maximum ratings). On
// characteristics, IB = IC / 10: VCE(sat) at most 0.3 V and VBE(sat) at most 1.2 V at
// IC = 150 mA, 1.0 V and 2.0 V at 500 mA; none given above. Thermal characteristics: RθJA
// 200 °C/W; TJ -55 to +150 °C.
constexpr std::array<SaturationPoint, 2> k2n2222aSaturation{{{0.150, 0.3, 1.2}, {0.500, 1.0, 2.0}}};
// onsemi BC337 datasheet (BC337/D): IC 800 mA continuous (maximum ratings). On
// characteristics: VCE(sat) at most 0.7 V at IC = 500 mA, IB = 50 mA, its only saturation
// figure; no VBE(sat) is given, and its base-emitter on voltage, at most 1.2 V at IC = 300 mA
// (VCE = 1 V), is taken for it. Thermal characteristics: RθJA 200 °C/W; TJ -55 to +150 °C.
constexpr std::array<SaturationPoint, 1> kBc337Saturation{{{0.500, 0.7, 1.2}}};
// TO-92 transistors without a heatsink: 200 °C/W, 150 °C (the three datasheets above).
constexpr Package kNpnTo92{200, 150};
// onsemi 2N7000 datasheet (2N7000, 2N7002, NDS7002A; NDS7002A/D): ID 200 mA continuous;
// VGS(th) 0.8 to 3.0 V (ID = 1 mA); R_DS(on) maximum 5.3 ohm at VGS = 4.5 V (ID = 75 mA),
// 5 ohm at 10 V (ID = 500 mA). Thermal characteristics, 2N7000 (TO-92): RθJA 312.5 °C/W;
// TJ -55 to +150 °C (maximum ratings).
constexpr std::array<AtCurrent, 2> k2n7000On{{{4.5, 5.3}, {10, 5}}};
// Infineon (International Rectifier) IRLZ44N datasheet: ID 47 A at TC = 25 °C, far more than
// a TO-220 takes without a heatsink; VGS(th) 1.0 to 2.0 V; R_DS(on) maximum 35 mohm at
// VGS = 4 V, 25 mohm at 5 V, 22 mohm at 10 V. Thermal resistance: RθJA 62 °C/W (TO-220AB,
// free air); TJ -55 to +175 °C (absolute maximum ratings).
constexpr std::array<AtCurrent, 3> kIrlz44nOn{{{4.0, 0.035}, {5.0, 0.025}, {10, 0.022}}};
// Alpha & Omega AO3400A datasheet: ID 5.7 A at TA = 25 °C (4.7 A at 70 °C); R_DS(on)
// maximum 48 mohm at VGS = 2.5 V, 32 mohm at 4.5 V; VGS(th) at most 1.45 V in its current
// revision, 1.5 V in earlier ones: 1.5 V, for a part of either. Thermal characteristics:
// RθJA at most 125 °C/W steady-state (SOT-23 on 1 in² of 2 oz copper on FR-4, still air);
// TJ -55 to +150 °C (absolute maximum ratings).
constexpr std::array<AtCurrent, 2> kAo3400aOn{{{2.5, 0.048}, {4.5, 0.032}}};

const std::array<SwitchPreset, 6> kSwitches{{
    {"2n3904", QT_TRANSLATE_NOOP("Presets", "un 2N3904"),
     NpnPart{0.200, k2n3904Saturation, kNpnTo92}},
    {"2n2222a", QT_TRANSLATE_NOOP("Presets", "un 2N2222A"),
     NpnPart{0.600, k2n2222aSaturation, kNpnTo92}},
    {"bc337", QT_TRANSLATE_NOOP("Presets", "un BC337"), NpnPart{0.800, kBc337Saturation, kNpnTo92}},
    {"2n7000", QT_TRANSLATE_NOOP("Presets", "un 2N7000"),
     MosfetPart{0.200, 3.0, k2n7000On, Package{312.5, 150}}},
    {"irlz44n", QT_TRANSLATE_NOOP("Presets", "un IRLZ44N"),
     MosfetPart{47, 2.0, kIrlz44nOn, Package{62, 175}}},
    {"ao3400a", QT_TRANSLATE_NOOP("Presets", "un AO3400A"),
     MosfetPart{5.7, 1.5, kAo3400aOn, Package{125, 150}}},
}};

// The best arrangement's highest supply current, or nothing.
std::optional<double> Drawn(const Design& design)
{
    if (design.status != Status::Ok)
        return std::nullopt;
    return design.arrangements.front().supplyAmperesHighest;
}

// The switch's dissipation in its package, while on: TooHot when the junction passes its
// highest temperature. Dimmed by PWM, it heats by the average, the rail's share on.
void Heat(const Package& package, double watts, SwitchProposal& proposal)
{
    proposal.watts = proposal.design.conditions.onFraction * watts;
    proposal.junctionCelsius = proposal.ambientCelsius + proposal.watts * package.celsiusPerWatt;
    if (proposal.junctionCelsius > package.junctionCelsiusMax)
        proposal.status = SwitchStatus::TooHot;
}

SwitchProposal Npn(const Conditions& pin, const NpnPart& npn, const Request& rail,
                   SwitchProposal proposal)
{
    // VCE(sat) comes off the rail's nominal and low end; at the high end it may be next to
    // nothing, and the current is the highest there. A datasheet point holds for the current
    // drawn when that current is at most the point's: the first one that does.
    const VoltRange range = SupplyRangeOf(rail);
    const SaturationPoint* point = nullptr;
    for (const SaturationPoint& each : npn.saturation) {
        Request lowered = rail;
        lowered.supplyVolts -= each.collectorVolts;
        lowered.supplyRange = VoltRange{range.low - each.collectorVolts, range.high};
        proposal.design = DesignArrangements(lowered);
        const std::optional<double> drawn = Drawn(proposal.design);
        if (!drawn)
            return proposal; // NoArrangement: a larger VCE(sat) only leaves less
        proposal.switchAmperes = *drawn;
        proposal.saturationVolts = each.collectorVolts;
        proposal.baseEmitterVolts = each.baseEmitterVolts;
        if (*drawn <= each.amperes) {
            point = &each;
            break;
        }
    }
    if (!point) {
        proposal.status = SwitchStatus::BeyondDatasheet;
        return proposal;
    }
    if (proposal.switchAmperes > npn.collectorAmperesMax) {
        proposal.status = SwitchStatus::AboveSwitchCurrent;
        return proposal;
    }
    // RB (1 + t) = (Vpin - VBE(sat)) / (IC / 10) - r at the pin's low end, the pin's own sag
    // counted and the resistor at the top of its tolerance; snapped down so that the base
    // current only grows.
    const double baseAmperes = proposal.switchAmperes / kForcedGain;
    const double ohms =
        ((pin.supplyVoltsLow - point->baseEmitterVolts) / baseAmperes - pin.internalOhms) /
        (1 + pin.tolerance);
    const standard_values::Neighbours snapped = standard_values::Nearest(ohms, rail.series);
    using Near = standard_values::Neighbours::Status;
    if (snapped.status != Near::Found && snapped.status != Near::AboveRange) {
        proposal.status = SwitchStatus::BaseAbovePin; // not even 0.1 ohm drives the base
        proposal.baseAmperesHighest = baseAmperes;
        return proposal;
    }
    proposal.baseOhms =
        snapped.status == Near::Found ? snapped.lower : standard_values::kHighestOhms;
    proposal.baseAmperesLowest = (pin.supplyVoltsLow - point->baseEmitterVolts) /
                                 (proposal.baseOhms * (1 + pin.tolerance) + pin.internalOhms);
    proposal.baseAmperesHighest = (pin.supplyVoltsHigh - kBaseEmitterVoltsLeast) /
                                  (proposal.baseOhms * (1 - pin.tolerance) + pin.internalOhms);
    if (pin.supplyLimitAmperes && proposal.baseAmperesHighest > *pin.supplyLimitAmperes) {
        proposal.status = SwitchStatus::BaseAbovePin;
        return proposal;
    }
    proposal.status = SwitchStatus::Ok;
    Heat(npn.package, proposal.switchAmperes * proposal.saturationVolts, proposal);
    return proposal;
}

SwitchProposal Mosfet(const Conditions& pin, const MosfetPart& mosfet, Request rail,
                      SwitchProposal proposal)
{
    // The gate takes no current once charged: it sits at the pin's voltage, at worst its low
    // end. R_DS(on) at the highest gate voltage the datasheet gives at or below it.
    proposal.gateVolts = pin.supplyVoltsLow;
    const AtCurrent* specified = nullptr;
    for (const AtCurrent& point : mosfet.onOhms)
        if (point.amperes <= proposal.gateVolts)
            specified = &point;
    if (!specified) {
        proposal.status = SwitchStatus::GateNotSpecified;
        return proposal;
    }
    // Comfortably below: at most half the gate voltage.
    if (mosfet.thresholdVoltsMax > proposal.gateVolts / 2) {
        proposal.status = SwitchStatus::ThresholdTooClose;
        return proposal;
    }
    proposal.onOhms = specified->value;
    rail.internalOhms += proposal.onOhms;
    proposal.design = DesignArrangements(rail);
    const std::optional<double> drawn = Drawn(proposal.design);
    if (!drawn)
        return proposal;
    proposal.switchAmperes = *drawn;
    if (*drawn > mosfet.drainAmperesMax) {
        proposal.status = SwitchStatus::AboveSwitchCurrent;
        return proposal;
    }
    proposal.status = SwitchStatus::Ok;
    Heat(mosfet.package, *drawn * *drawn * proposal.onOhms, proposal);
    return proposal;
}

} // namespace

std::span<const SwitchPreset> SwitchPresets()
{
    return kSwitches;
}

const SwitchPreset* SwitchPresetNamed(std::string_view name)
{
    const auto found = std::find_if(kSwitches.begin(), kSwitches.end(),
                                    [name](const SwitchPreset& s) { return s.name == name; });
    return found == kSwitches.end() ? nullptr : &*found;
}

bool IsNpn(const SwitchPreset& preset)
{
    return std::holds_alternative<NpnPart>(preset.part);
}

SwitchProposal ProposeSwitch(const Conditions& pin, const SwitchPreset& part, Request rail,
                             double ambientCelsius)
{
    SwitchProposal proposal;
    proposal.part = &part;
    proposal.ambientCelsius = ambientCelsius;
    proposal.railVolts = rail.supplyVolts;
    proposal.railRange = SupplyRangeOf(rail);
    if (const auto* npn = std::get_if<NpnPart>(&part.part))
        return Npn(pin, *npn, rail, std::move(proposal));
    return Mosfet(pin, std::get<MosfetPart>(part.part), std::move(rail), std::move(proposal));
}

std::optional<SwitchProposal> ProposeSwitchNamed(const Conditions& pin, std::string_view name,
                                                 const Request& rail, double ambientCelsius)
{
    if (const SwitchPreset* part = SwitchPresetNamed(name))
        return ProposeSwitch(pin, *part, rail, ambientCelsius);
    const bool automatic = name == kAutomaticSwitch;
    if (!automatic && name != "npn" && name != "mosfet")
        return std::nullopt;
    std::optional<SwitchProposal> last;
    for (const SwitchPreset& part : kSwitches) {
        if (!automatic && IsNpn(part) != (name == "npn"))
            continue;
        last = ProposeSwitch(pin, part, rail, ambientCelsius);
        if (last->status == SwitchStatus::Ok)
            break;
    }
    return last;
}

} // namespace array_design
