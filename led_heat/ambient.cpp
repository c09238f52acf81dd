#include "ambient.h"

#include "thermal_figures.h"

#include "numeric/plain_number.h"

#include <cmath>
#include <optional>

namespace led_heat {

AmbientStatus Checked(const AmbientRange& range)
{
    if (!std::isfinite(range.low) || !std::isfinite(range.high))
        return AmbientStatus::NotFinite;
    if (range.high < range.low)
        return AmbientStatus::Reversed;
    if (range.low < kLowestAmbientCelsius || range.high > kHighestAmbientCelsius)
        return AmbientStatus::OutOfRange;
    return AmbientStatus::Ok;
}

ParsedAmbient ParseAmbient(std::string_view text)
{
    const auto colon = text.find(':');
    const std::optional<double> low = numeric::PlainNumber(text.substr(0, colon));
    const std::optional<double> high =
        colon == std::string_view::npos ? low : numeric::PlainNumber(text.substr(colon + 1));
    if (!low || !high)
        return {};
    const AmbientRange range{*low, *high};
    return {Checked(range), range};
}

double NominalCelsius(const AmbientRange& range)
{
    if (range.low <= kReferenceCelsius && kReferenceCelsius <= range.high)
        return kReferenceCelsius;
    return range.low + (range.high - range.low) / 2;
}

} // namespace led_heat
