#include "ambient.h"

#include "thermal_figures.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace led_heat {

namespace {

// The whole text as one number, or nothing.
std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::nullopt;
    // A number beyond a double's range is a number all the same, but no finite one.
    return error == std::errc{} ? value : std::nan("");
}

} // namespace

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
    const std::optional<double> low = Number(text.substr(0, colon));
    const std::optional<double> high =
        colon == std::string_view::npos ? low : Number(text.substr(colon + 1));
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
