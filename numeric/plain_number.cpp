#include "plain_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace numeric {

std::optional<double> PlainNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::nullopt;
    return error == std::errc{} ? value : std::nan("");
}

} // namespace numeric
