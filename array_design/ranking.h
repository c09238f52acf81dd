#pragma once

#include "design.h"

#include <cstddef>
#include <span>

// Putting up to 100000 arrangements in rank order within a frame: their keys sorted by the
// bits of the packed note and efficiency rather than by comparison alone. No Qt.
namespace array_design {

// The bytes the processor fetches at once.
inline constexpr std::size_t kCacheLine = 64;

// Sorts the keys as RankKey's operator< orders them: spread over buckets by the leading bits
// in which their packed note and efficiency differ, each bucket likewise, and a few keys, or
// keys equal there, by comparison.
void SortRanked(std::span<RankKey> keys);

// How many places ahead of rank order the strings of an arrangement are asked for.
inline constexpr std::size_t kFetchAhead = 8;

// Asks the cache for the strings the arrangement of n LEDs a string totals, of the table by
// length (the string of k at k - 1): its full string's and, when `leds` mod n is not 0, its
// short string's. In rank order they lie all over the table, each a miss of the cache that
// would stall the totals; asked for a few arrangements ahead, the misses overlap.
template <typename String> void FetchStrings(std::span<const String> table, int leds, int n)
{
    const auto fetch = [](const String& string) {
        const char* bytes = reinterpret_cast<const char*>(&string);
        for (std::size_t line = 0; line < sizeof(String); line += kCacheLine)
            __builtin_prefetch(bytes + line);
    };
    fetch(table[static_cast<std::size_t>(n - 1)]);
    if (const int rest = leds % n; rest > 0)
        fetch(table[static_cast<std::size_t>(rest - 1)]);
}

} // namespace array_design
