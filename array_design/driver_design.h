#pragma once

#include "design.h"
#include "driver.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// N LEDs as strings in series on one kind of driver, each string on a driver of its own: the
// arrangement of every string length, its totals and note, the ranking, and the lengths left
// out with their reasons. The same for every driver, from its strings' figures (driver.h).
// No Qt; SI units.
namespace array_design {

// N LEDs as full strings of n and, when n does not divide N, one short string of the rest.
struct DriverArrangement {
    int ledsPerString = 0;     // n
    int fullStrings = 0;       // floor(N / n)
    int shortLeds = 0;         // N mod n; 0 when there is no short string
    double amperesLowest = 0;  // the lowest over all strings
    double amperesHighest = 0; // the highest over all strings
    double supplyAmperes = 0;  // the sum of all strings' nominal currents
    double supplyWatts = 0;    // Vs x supplyAmperes
    double ledWatts = 0;       // the sum over strings of k Vf x the string's nominal current
    double efficiency = 0;     // ledWatts / supplyWatts, 0 to 1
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
    // What the supply must give at its highest voltage: every string at its highest current.
    double supplyAmperesHighest = 0;
    Note note = Note::Ok;
    Faults faults; // every fault, whatever the note
    // The supply's highest current passes its low-power limit (a USB port before the device
    // asks for more), whatever the note.
    bool overLowPower = false;
};

// Totals the arrangement of full strings like `full` and, when N mod n is not 0, the short
// string (nullptr when there is none). Returns why it cannot be used: its full string's
// reason, else its short string's, else OutOfRange when a total is beyond what a double
// holds; None when it can, and then `arrangement` holds it.
LeftOut ArrangementOf(const Conditions& conditions, const StringFigures& full,
                      const StringFigures* shortString, DriverArrangement& arrangement);
// The same from the strings' totals alone.
LeftOut ArrangementOf(const Conditions& conditions, const StringTotals& full,
                      const StringTotals* shortString, DriverArrangement& arrangement);

// The ranking, as RankKey orders every driver's arrangements.
bool RanksBefore(const DriverArrangement& a, const DriverArrangement& b);

enum class DriverDesignStatus : std::uint8_t {
    Ok,
    // No arrangement: every string length was left out (leftOut says why), or the supply
    // does not drive even one LED.
    NoArrangement,
};

struct DriverDesign {
    DriverDesignStatus status = DriverDesignStatus::NoArrangement;
    // Best first, as RanksBefore orders them, each worked out when read.
    Ranked<DriverArrangement> arrangements;
    LeftOutCounts leftOut{}; // string lengths n left out, by reason
    // The strings the arrangements are made of, of 1 to `longest` LEDs, each made when asked
    // for (FullString, ShortString); none before a design is made.
    int longest = 0;
    std::shared_ptr<const StringMaker> strings;
};

// Every arrangement on a constant-current driver, the regulators at that ambient temperature.
DriverDesign DesignWith(const Conditions& conditions, const CurrentSource& source,
                        double ambientCelsius);

// The strings of an arrangement of the design: its full strings, and its short one (empty
// when there is none).
StringFigures FullString(const DriverDesign& design, const DriverArrangement& a);
std::optional<StringFigures> ShortString(const DriverDesign& design, const DriverArrangement& a);

// The first arrangement of the ranking alone, and the lengths left out: what a comparison of
// drivers needs, without ranking every arrangement.
struct BestArrangement {
    std::optional<DriverArrangement> arrangement; // empty when there is none
    LeftOutCounts leftOut{};
};
// From the strings of 1 to LongestString(conditions) LEDs, the string of k at k - 1.
BestArrangement BestOf(const Conditions& conditions, std::span<const StringFigures> strings);
BestArrangement BestWith(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius);

} // namespace array_design
