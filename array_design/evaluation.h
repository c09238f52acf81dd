#pragma once

#include "array_conditions/conditions.h"
#include "array_drivers/driver_contract.h"

#include <cstdint>
#include <optional>

// What an arrangement of strings does on its supply, every driver's alike: N LEDs as full
// strings of n and, when n does not divide N, one short string of the rest, each string's
// figures as its driver gives them (StringTotals). The supply's total and its highest, the
// efficiencies, the dissipations, the parts, every fault and the note are worked out here and
// nowhere else. No Qt; SI units.
namespace array_design {

struct Evaluation {
    int ledsPerString = 0;     // n
    int fullStrings = 0;       // floor(N / n)
    int shortLeds = 0;         // N mod n; 0 when there is no short string
    double amperesLowest = 0;  // the lowest over all strings
    double amperesHighest = 0; // the highest over all strings
    // The hottest LED's junction, in degC: the highest LED (Fmax) at the highest current at the
    // high ambient, at least as warm as any LED of any string; the ambient's high end for LEDs
    // without thermal figures.
    double ledJunctionCelsius = 0;
    // What the supply gives at its nominal voltage: the sum of all strings' supply currents (a
    // switch-mode string's input power over its input voltage, solved at the node after the
    // supply's internal resistance).
    double supplyAmperes = 0;
    double supplyWatts = 0; // Vs x supplyAmperes
    double ledWatts = 0;    // the sum over strings of k Vf x the string's nominal current
    double efficiency = 0;  // ledWatts / supplyWatts, 0 to 1; 0 when nothing flows
    // The same at the supply's highest voltage, every string at its amperesAtHighestSupply:
    // where a constant-current string wastes the most.
    double efficiencyAtHighest = 0;
    double wattsPerString = 0; // the most one string's dropping parts dissipate (wattsHighest)
    double wattsTotal = 0;     // all strings' dropping parts, each string at its highest
    // The smallest heatsink any string needs, in degC/W; empty when none needs one.
    std::optional<double> heatsink;
    // The supply voltage from which every string regulates, at the supply's terminals: on a
    // supply of internal resistance, what the strings need plus the sag of every string at its
    // highest current. Empty for resistor strings.
    std::optional<double> regulationVolts;
    std::int64_t partsPerString = 0; // the most one string takes
    std::int64_t parts = 0;          // all strings' (at most INT64_MAX)
    // What the supply must give at its highest: every string at its highest current; for
    // resistor strings on a supply of internal resistance, all of them at their highest
    // together, solved in place; switch-mode strings at their most power at the supply's
    // lowest, where they draw the most.
    double supplyAmperesHighest = 0;
    Note note = Note::Ok;
    Faults faults; // every fault, whatever the note
    // The supply's highest current passes its low-power limit (a USB port before the device
    // asks for more), whatever the note.
    bool overLowPower = false;
};

// The supply voltage at the terminals from which strings that need `volts` at the node after
// the supply's internal resistance r regulate: for constant-current strings drawing `amperes`
// at most, volts + r amperes; for switch-mode strings taking `watts` at most whatever their
// voltage (a constant-power load), volts + r watts / volts, where the node is exactly `volts`.
inline double TerminalVolts(double volts, double internalOhms, double amperes, double watts)
{
    return watts > 0 ? volts + internalOhms * watts / volts : volts + internalOhms * amperes;
}

// Evaluates `fullStrings` strings like `full` and the short one (nullptr when there is none)
// into `e`, every field written, none cleared first: the ranking evaluates every length of
// every driver. supplyAmperesHighestInPlace, when given, is the supply's highest current with
// every string in place (resistor strings on a sagging supply), else the sum of the strings'
// highest. Returns why the arrangement cannot be used: its full string's reason, else its
// short string's, else OutOfRange when a total is beyond what a double holds; None when it
// can. Inline, in detail/evaluate.h.
LeftOut Evaluate(const Conditions& conditions, int fullStrings, const StringTotals& full,
                 const StringTotals* shortString, std::optional<double> supplyAmperesHighestInPlace,
                 Evaluation& e);

} // namespace array_design

// The evaluation inline, for every caller that ranks arrangements.
#include "array_design/detail/evaluate.h"
