#pragma once

#include "array_design/design.h"
#include "array_design/evaluation.h"
#include "array_drivers/driver.h"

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

// N LEDs as full strings of n and, when n does not divide N, one short string of the rest, as
// the evaluation gives it.
using DriverArrangement = Evaluation;

// Totals the arrangement of full strings like `full` and, when N mod n is not 0, the short
// string (nullptr when there is none), as Evaluate does.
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
    // The lengths left out, by reason: every one of them when there is no arrangement; else
    // those among the lengths the search looked at before no other could rank first.
    LeftOutCounts leftOut{};
};
// From the strings of 1 to LongestString(conditions) LEDs, the string of k at k - 1.
BestArrangement BestOf(const Conditions& conditions, std::span<const StringFigures> strings);
BestArrangement BestWith(const Conditions& conditions, const CurrentSource& source,
                         double ambientCelsius);

} // namespace array_design
