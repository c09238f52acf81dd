#pragma once

#include "design.h"

#include <span>
#include <string>
#include <string_view>

// The ranked arrangements as comma-separated values, for scripts and spreadsheets.
namespace array_design {

// The first line, without its line end.
inline constexpr std::string_view kCsvHeader =
    "rank,leds_per_string,strings,short_string_leds,ohms,short_string_ohms,rating_w,"
    "short_string_rating_w,current_ma,current_min_ma,current_max_ma,supply_ma,supply_w,"
    "efficiency_pct,resistors,note";

// The header, then one row per arrangement in the order given (rank 1 first), every line
// ending in "\n". Numbers use '.' whatever the locale and no units: the shortest digits that
// read back as the same double, in plain notation from 1e-6 to below 1e15 and in exponent
// notation ("1.5e-07") outside. `strings` counts the full strings, `resistors` all of them;
// currents are in mA (the full strings' nominal one, then the lowest and highest over all
// strings), the efficiency in per cent. The short string's cells are empty when there is
// none, a rating's when more than 100 W would be needed.
std::string Csv(std::span<const Arrangement> arrangements);

} // namespace array_design
