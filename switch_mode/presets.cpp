#include "presets.h"

#include <algorithm>
#include <array>

namespace switch_mode {

namespace {

// Where a figure below was not read in a copy of the part's own datasheet, its comment says
// so and where it comes from instead. The design's own choices (frequency, ripple, margins)
// are marked as such.

// The AL8860 (Diodes Inc., "AL8860 40V 1.5A buck LED driver", Description and Features, read
// in a copy): 4.5 to 40 V input; up to 1 A in TSOT25 and 1.5 A in MSOP-8EP; an internal 40 V
// NDMOS switch; typical 5 % output current accuracy; CTRL at 0.2 V or lower turns the output
// off; recommended analog dimming range 5 % to 100 %; up to 1 MHz.
// Its electrical characteristics and typical performance characteristics were not read in a
// copy: the copies at hand hold its first page only. In their place, the figures of its
// siblings of the same maker and construction, read in their tables:
// - sense threshold 95 / 100 / 105 mV: AL8805 (DS35030 Rev. 4, electrical characteristics,
//   VTH, VIN = 12 V, TA = 25 degC) and AL8807A (DS35990 Rev. 2, VTH, CTRL floating);
// - switch on-resistance 0.25 typ / 0.40 max ohm in SOT25 and 0.18 / 0.35 ohm in MSOP-8EP;
//   rise 12 ns and fall 20 ns; 1.8 mA input supply current while switching at 250 kHz
//   (AL8807A DS35990 Rev. 2, electrical characteristics: RDS(on) at ISW = 0.3 A; tR, tF at
//   VSW 0.1 V to 12 V, CL = 15 pF; IS at f = 250 kHz);
// - thermal resistance junction to ambient 250 degC/W for the five-lead SOT25 (AL8805, FR-4
//   25 mm x 25 mm 1 oz copper, minimum pad) and 69 degC/W for MSOP-8EP (AL8807A, FR-4 51 mm x
//   51 mm 2 oz copper);
// - junction temperature range -40 to +125 degC (AL8806 DS35144 Rev. 5 and AL8807B DS36191,
//   recommended operating conditions);
// - DC dimming from 0.5 V to full at 2.5 V, PWM high up to 5.5 V (AL8806, recommended
//   operating conditions, VCTRLDC and VCTRLH).
// Not read anywhere: the AL8860's largest duty cycle. The design takes 0.95, as hysteretic
// bucks of this kind are run (the current's accuracy falls off as the duty nears 1); and
// 4.7 uF for the input capacitor, a ceramic X7R at the part's VIN pin.
constexpr Spread kAl88xxSense{0.095, 0.100, 0.105};
constexpr Dimming kAl8860Ctrl{.pin = "CTRL",
                              .offVolts = 0.2,
                              .fullVolts = 2.5,
                              .pinVoltsMax = 5.5,
                              .dcLowVolts = 0.5,
                              .dcHighVolts = 2.5};

// The PT4115 (China Resources Powtech, "PT4115 30V, 1.2A step-down high brightness LED driver
// with 5000:1 dimming", PT4115E Rev. 2.9, read in a copy): 6 to 30 V input (the general
// description and features; an earlier revision says 8 V); up to 1.2 A; I = 0.1 / RS
// (application notes, "setting nominal average output current"); SW, CSN and VIN at most 45 V
// (absolute maximum ratings); 45 degC/W junction to ambient for SOT89-5 and junction -40 to
// 150 degC (absolute maximum ratings; the design stops at 125 degC, the operating limit of the
// others, as 150 is a damage limit); DIM at 0.3 V or lower turns the output off, a DC level
// from 0.5 V to 2.5 V dims in proportion, 2.5 V to 5 V (6 V at most) gives full current, and
// a PWM pulse of 2.5 V to 5 V dims by its duty (application notes, DIM pin).
// The sense threshold's highest, 106 mV, was read in a copy of the electrical characteristics of
// the PT4115-89E datasheet (the revision giving 8 to 30 V input), partly illegible: its columns
// run together, and beside the threshold only 106 mV can be told apart. Its least is taken as
// 94 mV, as far below the 100 mV typical.
// Not read in a copy: the switch on-resistance, taken as 0.6 ohm typical, and the highest as
// half as much again over temperature; the supply current while switching, taken as 0.5 mA;
// no rise and fall times are given, so no switching loss is counted; the largest duty, taken
// as 0.95 as for the AL8860; 4.7 uF at the VIN pin.
constexpr Dimming kPt4115Dim{.pin = "DIM",
                             .offVolts = 0.3,
                             .fullVolts = 2.5,
                             .pinVoltsMax = 6,
                             .dcLowVolts = 0.5,
                             .dcHighVolts = 2.5};

// The MT3608 (Aerosemi, "MT3608 high efficiency 1.2MHz 2A step up converter") as a current
// source: the string's sense resistor to ground on FB, so that the output rises until the
// string carries 0.6 V / RS. Read in copies quoting its features and application
// information: 2 to 24 V input; up to 28 V output; 1.2 MHz fixed frequency; 4 A internal
// switch current limit; an 80 mohm internal switch; 0.6 V reference on FB; a 4.7 uH to 22 uH
// inductor and 22 uF input capacitor recommended; up to 97 % efficiency.
// Not read in a copy (those at hand hold its features, description and typical application
// only): the reference's limits, taken as +-2 % (0.588 to 0.612 V); the switch's
// highest on-resistance, taken as half as much again; the supply current while switching,
// taken as 0.2 mA; the largest duty, taken as 0.90; no rise and fall times; the SOT23-6
// thermal resistance, taken as 220 degC/W, and the highest junction temperature as 125 degC;
// the EN pin's levels for PWM dimming, taken as 0.4 V off and 1.5 V on, 6 V at most. It takes
// no DC level. Its output capacitor, taken as 22 uF ceramic as its input's: the value its
// typical application shows there was not read in a copy.
constexpr Dimming kMt3608En{.pin = "EN", .offVolts = 0.4, .fullVolts = 1.5, .pinVoltsMax = 6};

// The design's own choices: the hysteretic bucks' inductor is chosen for 250 kHz at the
// nominal supply, well within their 1 MHz, where the switching loss stays small; their ripple
// is the one their hysteresis sets, about +-15 % of the mean (0.3 peak to peak); the boost's
// ripple is 30 % of its input current, the middle of the usual 20 to 40 %. Every inductor
// saturates at no less than 1.2 x its peak current, where the datasheets read give no margin.
constexpr double kBuckHertz = 250e3;
constexpr double kBuckRipple = 0.3;
constexpr double kBoostRipple = 0.3;
constexpr double kSaturationMargin = 0.2;

constexpr std::array<Part, 4> kParts{{
    {.name = "al8860-tsot25",
     .displayName = "AL8860 (TSOT25)",
     .topology = Topology::Buck,
     .hysteretic = true,
     .senseVolts = kAl88xxSense,
     .switchOhms = 0.25,
     .switchOhmsMax = 0.40,
     .quiescentAmperes = 1.8e-3,
     .inputVoltsMin = 4.5,
     .inputVoltsMax = 40,
     .dutyMax = 0.95,
     .offSecondsMin = 0,
     .frequencyHz = kBuckHertz,
     .rippleFraction = kBuckRipple,
     .amperesMax = 1.0,
     .outputVoltsMax = 40,
     .riseSeconds = 12e-9,
     .fallSeconds = 20e-9,
     .junctionToAir = 250,
     .junctionCelsiusMax = 125,
     .saturationMargin = kSaturationMargin,
     .inputMicrofarads = 4.7,
     .dimming = kAl8860Ctrl},
    {.name = "al8860-msop8",
     .displayName = "AL8860 (MSOP-8EP)",
     .topology = Topology::Buck,
     .hysteretic = true,
     .senseVolts = kAl88xxSense,
     .switchOhms = 0.18,
     .switchOhmsMax = 0.35,
     .quiescentAmperes = 1.8e-3,
     .inputVoltsMin = 4.5,
     .inputVoltsMax = 40,
     .dutyMax = 0.95,
     .offSecondsMin = 0,
     .frequencyHz = kBuckHertz,
     .rippleFraction = kBuckRipple,
     .amperesMax = 1.5,
     .outputVoltsMax = 40,
     .riseSeconds = 12e-9,
     .fallSeconds = 20e-9,
     .junctionToAir = 69,
     .junctionCelsiusMax = 125,
     .saturationMargin = kSaturationMargin,
     .inputMicrofarads = 4.7,
     .dimming = kAl8860Ctrl},
    {.name = "pt4115",
     .displayName = "PT4115 (SOT89-5)",
     .topology = Topology::Buck,
     .hysteretic = true,
     .senseVolts = {0.094, 0.100, 0.106},
     .switchOhms = 0.6,
     .switchOhmsMax = 0.9,
     .quiescentAmperes = 0.5e-3,
     .inputVoltsMin = 6,
     .inputVoltsMax = 30,
     .dutyMax = 0.95,
     .offSecondsMin = 0,
     .frequencyHz = kBuckHertz,
     .rippleFraction = kBuckRipple,
     .amperesMax = 1.2,
     .outputVoltsMax = 45,
     .junctionToAir = 45,
     .junctionCelsiusMax = 125,
     .saturationMargin = kSaturationMargin,
     .inputMicrofarads = 4.7,
     .dimming = kPt4115Dim},
    {.name = "mt3608",
     .displayName = "MT3608 (SOT23-6)",
     .topology = Topology::Boost,
     .hysteretic = false,
     .senseVolts = {0.588, 0.600, 0.612},
     .switchOhms = 0.080,
     .switchOhmsMax = 0.120,
     .quiescentAmperes = 0.2e-3,
     .inputVoltsMin = 2,
     .inputVoltsMax = 24,
     .dutyMax = 0.90,
     .offSecondsMin = 0,
     .frequencyHz = 1.2e6,
     .rippleFraction = kBoostRipple,
     .amperesMax = 4,
     .outputVoltsMax = 28,
     .junctionToAir = 220,
     .junctionCelsiusMax = 125,
     .saturationMargin = kSaturationMargin,
     .microhenriesMin = 4.7,
     .microhenriesMax = 22,
     .inputMicrofarads = 22,
     .outputMicrofarads = 22,
     .dimming = kMt3608En},
}};

// SS34, 3 A 40 V Schottky rectifier (SMC): 3.0 A and 40 V (Vishay General Semiconductor, "SS32
// thru SS36 surface mount Schottky barrier rectifier", document 88751, revision 22-Mar-12,
// maximum ratings: IF(AV) and VRRM of the SS34), VF 0.5 V. The copies read hold that first
// page only: its primary characteristics give VF as "0.5 V, 0.75 V" without saying there which
// parts take which or at what current, and its electrical characteristics are cut off. The 0.5
// V of a 40 V part at 3.0 A is what onsemi's MBRS340, a 3 A 40 V surface-mount Schottky of
// the same kind, gives in its electrical characteristics: VF 0.50 V at most at iF = 3.0 A,
// TJ = 25 degC (read). The loss model takes it at every current: below 3 A the true drop is
// less (0.35 V typical at IF = 1 A and 0.48 V at most at 3 A, TJ = 25 degC, for Panjit's
// SBA340AL, datasheet of March 20, 2018, Rev. 04, electrical characteristics, read), so the
// model errs by a fraction of a point towards less efficiency.
constexpr Diode kSs34{"SS34", 0.50, 3, 40};

} // namespace

std::span<const Part> Presets()
{
    return kParts;
}

const Part* PresetNamed(std::string_view name)
{
    const auto found = std::find_if(kParts.begin(), kParts.end(),
                                    [name](const Part& p) { return p.name == name; });
    return found == kParts.end() ? nullptr : &*found;
}

const Diode& CatchDiode()
{
    return kSs34;
}

} // namespace switch_mode
