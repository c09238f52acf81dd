#pragma once

#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "array_supplies/low_side_switch.h"

#include <optional>
#include <string>
#include <string_view>

// An arrangement as a SPICE netlist that ngspice and LTspice read, so that a simulator checks
// its currents: the supply behind its internal resistance, every string written out with its
// resistor at its standard value (or its regulator and sense resistor, or its CCR) and its LEDs,
// and the worst-case corners the designer works its figures out at, as parameter sets that a
// .control block runs in turn, printing each string's current. The circuit is plain SPICE3 with
// {} parameters and behavioural (B) sources, which both simulators take; LTspice, which runs no
// .control block, gets the same corners as commented .step lines. No Qt; SI units.
namespace spice_netlist {

// The corners, as the designer takes them (design.h, driver.h):
// - Nominal: the nominal supply, every LED at its typical voltage, every resistor at its value,
//   every regulator or CCR at its typical current;
// - FullHighest: the supply high; the first full string's LEDs at their lowest voltage, its
//   resistor at R (1 - t), its regulator or CCR at the end that gives the most; every other
//   string the opposite, so that on a supply with an internal resistance it sags the least;
// - FullLowest: the opposite of FullHighest, the supply low;
// - ShortHighest, ShortLowest: the same for the short string, every full string the opposite.
// Full strings are alike, so the first one's corners hold for every one of them.
enum class Corner { Nominal, FullHighest, FullLowest, ShortHighest, ShortLowest };
// "nominal", "full-highest", "full-lowest", "short-highest", "short-lowest": the name the
// netlist echoes before the corner's currents.
std::string_view CornerName(Corner corner);

// The voltage source whose current is a string's: "vl1" to "vlM" for the M full strings (from
// 1), "vls" for the short string. ngspice prints it as i(vl1).
std::string ProbeOfFull(int string);
inline constexpr std::string_view kProbeOfShort = "vls";

// The netlist of a resistor arrangement of the design of those conditions.
std::string Netlist(const array_design::Conditions& conditions,
                    const array_design::Arrangement& arrangement);

// The netlist of the best arrangement of the LEDs on a low-side switch's rail, for a proposal
// whose status is Ok: the switch as the designer takes it, its saturation voltage taken off
// the rail or its on-resistance in series with the supply, which a comment says.
std::string Netlist(const array_design::SwitchProposal& proposal);
// The same for one of the rail's arrangements.
std::string Netlist(const array_design::SwitchProposal& proposal,
                    const array_design::Arrangement& arrangement);

// The netlist of an arrangement on a constant-current driver: its full strings like `full`
// and its short one, when it has one. `source` is the regulator, CCR, buck or boost the strings
// were designed with. A switch-mode arrangement is not simulated: its netlist says so in a
// comment at its head ("NOT SIMULATED"), gives the designer's figures per string, and holds
// the supply alone.
std::string Netlist(const array_design::Conditions& conditions,
                    const array_design::CurrentSource& source,
                    const array_design::DriverArrangement& arrangement,
                    const array_design::StringFigures& full,
                    const std::optional<array_design::StringFigures>& shortString);

} // namespace spice_netlist
