#pragma once

#include "presets.h"
#include "standard_values/standard_values.h"

#include <array>
#include <cstdint>
#include <string_view>

// One string of LEDs in series on a switch-mode driver of its own: its sense resistor and
// currents, whether the part can drive it over the supply's range and the LEDs' spread, its
// losses and efficiency, the current it takes from the supply, the inductor, diode and input
// capacitor to order, and the IC's heat. No Qt; units as in presets.h.
namespace switch_mode {

// What a string is designed for, in plain figures.
struct Inputs {
    // The supply: its lowest, nominal and highest voltage.
    double supplyVoltsLow = 0;
    double supplyVolts = 0;
    double supplyVoltsHigh = 0;
    int leds = 0; // in series, at least 1
    // One LED's forward voltage at the current: least, typical and highest.
    double ledVoltsLow = 0;
    double ledVolts = 0;
    double ledVoltsHigh = 0;
    double amperes = 0;    // wanted
    double amperesMax = 0; // the LED's maximum, at least the wanted
    standard_values::Series series = standard_values::Series::E24;
    double ambientCelsius = 40;
};

// Why a string cannot be driven by the part, the first that applies in this order; None when
// it can.
enum class Reason : std::uint8_t {
    None,
    Malformed,         // a figure not finite or out of order, no LED, no current
    NoSenseResistor,   // no standard value of 0.01 ohm to 10 Mohm sets the current
    AbovePartCurrent,  // buck: the string's highest current passes the part's
    BelowInputMinimum, // the supply's lowest is below the part's least input voltage
    AboveInputLimit,   // the supply's highest passes the part's input limit
    CannotStepDown,    // boost: the string at its lowest is not above the supply's highest
    AboveOutputLimit,  // boost: the string at its highest passes the part's output limit
    // No standard inductor up to 10 H gives the part's ripple at its frequency: a current of a
    // few microamperes, far below what the part is for.
    NoInductor,
    // The supply's lowest does not cover the string at its highest, the sense voltage and the
    // drops within the part's largest duty cycle or least off time.
    AboveDutyLimit,
    AboveSwitchLimit, // boost: the peak switch current at the supply's lowest passes the limit
    AboveJunction,    // the IC's junction passes its highest temperature at the ambient
};
inline constexpr std::size_t kReasons = static_cast<std::size_t>(Reason::AboveJunction) + 1;
// "none", "malformed", "no-sense-resistor", ... for the command line and tests.
std::string_view ReasonName(Reason reason);

// Where the power goes besides the LEDs, in watts.
struct Losses {
    double conduction = 0; // the switch: IL^2 x RDS(on) x duty
    double diode = 0;      // Vf x IL x (1 - duty)
    double inductor = 0;   // IL^2 x its winding resistance
    double sense = 0;      // threshold x I
    double quiescent = 0;  // the IC's supply current x Vin
    double switching = 0;  // 1/2 x Vswitch x IL x (rise + fall) x f
    double Total() const { return conduction + diode + inductor + sense + quiescent + switching; }
    double Ic() const { return conduction + quiescent + switching; } // dissipated in the IC
};

// The string working at one supply voltage.
struct Operating {
    double inputVolts = 0;
    double duty = 0;            // the switch's on fraction
    double frequencyHz = 0;     // a hysteretic buck's follows from the inductor
    double inductorAmperes = 0; // the inductor's mean current: I (buck) or the input's (boost)
    double rippleAmperes = 0;   // the inductor's peak-to-peak ripple
    double ledWatts = 0;
    Losses losses;
    double inputWatts = 0;    // ledWatts + losses
    double efficiency = 0;    // ledWatts / inputWatts, 0 to 1
    double supplyAmperes = 0; // inputWatts / inputVolts: what the supply gives
    bool reachable = true;    // false when no duty below 1 delivers the current
};

enum class Supply : std::uint8_t { Low, Nominal, High };

// A string's design, each operating point a Point: an Operating in full (Design).
template <typename Point> struct BasicDesign {
    Reason reason = Reason::Malformed;
    double senseOhms = 0;
    double senseWattsHighest = 0; // threshold's highest^2 / (RS (1 - tolerance))
    // The LED current: at the typical threshold and nominal RS, and at the ends of the
    // threshold's limits and the resistor's tolerance.
    double amperes = 0;
    double amperesLowest = 0;
    double amperesHighest = 0;
    // At the supply's lowest, nominal and highest voltage: the LEDs typical, at the current
    // and the part's figures typical.
    std::array<Point, 3> at{};
    const Point& At(Supply supply) const { return at[static_cast<std::size_t>(supply)]; }
    // The inductor: the datasheet's formula at the part's ripple and frequency at the nominal
    // supply, within its recommended range, then the next E12 value up.
    double microhenriesNeeded = 0;
    double microhenries = 0;
    double inductorOhms = 0;        // its winding resistance, as the loss model takes it
    double inductorPeakAmperes = 0; // the highest peak over the supply's range, worst case
    double saturationAmperes = 0;   // the least saturation current to order
    // The catch diode's duty: its highest mean current and reverse voltage, and whether the
    // preset diode's ratings cover them.
    double diodeAmperes = 0;
    double diodeReverseVolts = 0;
    bool diodeFits = false;
    double inputMicrofarads = 0;
    double inputCapacitorVolts = 0; // its rating: at least the supply's highest
    // A boost's output capacitor and its rating, at least the string's highest output; 0 for a
    // buck.
    double outputMicrofarads = 0;
    double outputCapacitorVolts = 0;
    // The IC's own dissipation, worst case over the supply's range (highest current, LEDs at
    // their highest, switch at its highest on-resistance), and its junction at the ambient.
    double icWatts = 0;
    double junctionCelsius = 0;
    // Over the same worst case at the supply's lowest, nominal and highest: the most the string
    // takes from the supply, in amperes and in watts, and the most it loses.
    double supplyAmperesHighest = 0;
    double inputWattsHighest = 0;
    double lossWattsHighest = 0;
    // The least input voltage the string works from in that worst case: the part's least, and
    // for a buck what its largest duty cycle needs.
    double inputVoltsLeast = 0;
};
using Design = BasicDesign<Operating>;

// What an array of strings totals of one string's design beyond the currents its sense
// resistor sets, which every length shares: whether the part drives it, what it takes from the
// supply and loses, and the least input it works from. One cache line, so that a table of
// every length reads fast.
struct alignas(64) Totals {
    Reason reason = Reason::Malformed;
    double supplyAmperes = 0; // at the nominal supply
    double supplyAmperesAtHighestSupply = 0;
    double supplyAmperesHighest = 0;
    double inputWatts = 0; // at the nominal supply
    double inputWattsHighest = 0;
    double lossWattsHighest = 0;
    double inputVoltsLeast = 0;
};
static_assert(sizeof(Totals) == 64);
Totals TotalsOf(const Design& design);

// The designs of strings that differ only in their length: what does not depend on it (the
// sense resistor, its currents, the part's current and input limits) worked out once, then
// each length's from it. inputs.leds is not read.
class StringDesigner {
public:
    StringDesigner(const Part& part, const Inputs& inputs);
    Design Of(int leds) const;
    // TotalsOf(Of(leds)) at a fraction of the cost: no operating point at the supply's lowest
    // with the LEDs typical, no diode or input capacitor, and only what the totals read of the
    // others.
    Totals TotalsOf(int leds) const;
    // What every length shares: the sense resistor and the currents it sets (and the reason,
    // when the string fails before its length counts).
    const Design& Common() const { return common_; }
    // The least a string of any length loses at the nominal supply: the sense resistor's
    // threshold x I and the IC's own current x Vin, which the operating point counts among
    // its losses whatever the length (the others are never below 0). 0 when no length can be
    // driven.
    double LossFloorWatts() const
    {
        if (!lengthCounts_)
            return 0;
        return part_->senseVolts.typical * common_.amperes +
               part_->quiescentAmperes * inputs_.supplyVolts;
    }

private:
    const Part* part_;
    Inputs inputs_;
    // The sense resistor's figures, and a reason when the string fails before its length counts.
    Design common_;
    bool lengthCounts_ = false;
};

Design DesignString(const Part& part, const Inputs& inputs);

// The inductor's winding resistance the loss model takes for an inductor of that many
// microhenries: about 2.5 mohm per microhenry, as shielded SMD power inductors rated for an
// ampere or two run (a 22 uH one about 55 mohm, a 100 uH one about 0.25 ohm).
inline constexpr double kInductorOhmsPerMicrohenry = 2.5e-3;

} // namespace switch_mode
