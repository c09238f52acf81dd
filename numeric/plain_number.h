#pragma once

#include <optional>
#include <string_view>

// A number as a command line or a setting holds it: the C locale's form that std::from_chars
// reads ('.' as separator, '-' for negatives, an exponent), in double precision. No Qt.
namespace numeric {

// The whole text as one number, or nothing when any of it is not; a number beyond a double's
// range is a number all the same, but no finite one: NaN, which every check refuses.
std::optional<double> PlainNumber(std::string_view text);

} // namespace numeric
