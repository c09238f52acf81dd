#pragma once

#include "array_design/design.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The ranked arrangements as comma-separated values, for scripts and spreadsheets.
namespace array_design {

struct DriverDesign; // driver_design.h

// The significant digits of the CSV's figures: far beyond what any part or meter gives, and
// short of the double's 17, whose last ones are the calculation's rounding.
inline constexpr int kCsvDigits = 12;

// The first line, without its line end.
inline constexpr std::string_view kCsvHeader =
    "rank,leds_per_string,strings,short_string_leds,ohms,short_string_ohms,rating_w,"
    "short_string_rating_w,current_ma,current_min_ma,current_max_ma,supply_ma,supply_w,"
    "efficiency_pct,resistors,note,dissipation_w,short_string_dissipation_w,driver,driver_w,"
    "heatsink_c_per_w,regulation_v,run_time_h,led_junction_c,derated_max_ma,inductance_uh,"
    "inductor_peak_a,efficiency_low_pct";

// The header, then one row per arrangement in the order given (rank 1 first), every line
// ending in "\n". Numbers use '.' whatever the locale and no units: the figure rounded to 12
// significant digits (kCsvDigits), written with the fewest digits that read back as that
// rounded value, so that the last bits of a calculation (19.999999999999986 for 20) do not
// show; in plain notation from 1e-6 to below 1e15 and in exponent notation ("1.5e-07")
// outside. `strings` counts the full strings, `resistors` all of them; currents are in mA (the
// full strings' nominal one, then the lowest and highest over all strings), the efficiency in
// per cent, the dissipations (each string's resistor at its highest current, what its rating
// was chosen for) in watts. The columns added later come last, so that a script reading the
// earlier ones by place still reads them. The short string's cells are empty when there is
// none, a rating's when more than the largest rating would be needed. Then the driver's
// name ("resistor" here), the most one string's dropping parts dissipate, in watts, the
// heatsink in degC/W and the supply voltage from which the strings regulate, both empty
// for resistors. Then a battery's run time at the nominal supply current, in hours
// (RunTimeHours), empty without a capacity. Then the LEDs' hottest junction in degC at the
// ambient's high end (Evaluation::ledJunctionCelsius), and the LED's largest current derated
// there in mA, empty for an LED without a derating (amperesDerated infinite). Last, a
// switch-mode string's inductor in microhenries, its highest peak current in amperes and its
// efficiency at the supply's lowest voltage in per cent, all three empty for other drivers.
std::string Csv(const Ranked<Arrangement>& arrangements,
                std::optional<double> capacityAmpereHours = std::nullopt,
                double amperesDerated = std::numeric_limits<double>::infinity());
// The same columns for a constant-current driver's arrangements: the resistors are the
// regulators' or switch-mode parts' sense resistors (empty for a CCR, and `resistors` 0), the
// dissipations each string's regulator and sense resistor, CCR, or switch-mode losses; the
// heatsink empty where none is needed.
std::string Csv(const DriverDesign& design, std::string_view driverName,
                std::optional<double> capacityAmpereHours = std::nullopt,
                double amperesDerated = std::numeric_limits<double>::infinity());

} // namespace array_design
