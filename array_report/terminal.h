#pragma once

#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "words.h"

#include <QString>

#include <optional>
#include <vector>

// A design as a terminal shows it, in lines of at most about 80 columns: a heading of what was
// designed, the ranked arrangements in aligned columns (the first kTerminalRows of them), and
// what the supply's limits and a pin's switch mean for the best. The command line prints these.
namespace array_report {

// The rows of a table shown before the rest is left to the CSV.
inline constexpr int kTerminalRows = 20;

// The heading's first line: the LEDs, their current, the supply and the series.
QString ConditionsLine(const array_design::Conditions& conditions);
// What the supply can give, as a line of the heading with its line end; empty for an ideal
// supply.
QString SupplyLimitsLine(const array_design::Conditions& conditions);
// The ambient and the LEDs' heat (HeatSentence) after a blank line, with its line end: the
// last line of a table's answer.
QString HeatLine(const array_design::Conditions& conditions);

// A resistor design with arrangements: its heading, its table, and below it SupplyText.
QString DesignText(const array_design::Design& design,
                   const std::optional<SwitchShown>& proposed = std::nullopt);
// Below a resistor design's table: whether the best arrangement passes the supply's limits,
// the battery's run time, and the switch proposed for a pin with its rail's table; empty for an
// ideal supply and no switch.
QString SupplyText(const array_design::Design& design,
                   const std::optional<SwitchShown>& proposed = std::nullopt);

// A driver's design with arrangements (`design` the request's): its heading with the driver,
// the ambient temperature and the lengths left out, its table, and the supply's sentences.
QString DriverDesignText(const array_design::Design& design, const array_design::Driver& driver,
                         double ambientCelsius, const array_design::DriverDesign& driverDesign);

// Every driver's best arrangement side by side, in aligned columns, the ambient temperature
// and the recommendation; empty when no driver has an arrangement.
QString ComparisonText(const array_design::Design& design,
                       const std::vector<array_design::Driver>& drivers, double ambientCelsius);

} // namespace array_report
