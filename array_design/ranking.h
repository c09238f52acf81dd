#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Putting up to 100000 arrangements in rank order within a frame: their keys sorted by the
// bits of the packed note and efficiency rather than by comparison alone; and the note and key
// that rank every driver's arrangements. No Qt.
namespace array_design {

// What to watch in an arrangement, in ranking order: the enumerators' order is the ranking's.
// An arrangement that is several of these takes the last.
enum class Note {
    Ok,
    // The lowest current is below half the wanted one (exactly half is still ok): the LEDs
    // light, only dimly at the low end of the range.
    Dim,
    // Some string's resistor would dissipate more than the largest rating takes at half load:
    // it must be several resistors of the largest rating sharing the load (LedString::shared),
    // or cannot be ordered at all. Such an arrangement lights over the whole range, so it
    // ranks before one that may not, but after a dim one: it turns most of its power into
    // heat on heatsinks full of resistors, where a dim one is built from ordinary parts and
    // lights fully at the nominal supply.
    Hot,
    NoHeadroom, // some string may not light: Vmin <= k Fmax
    // The supply's current at its highest passes the supply's limit: it may trip a port or
    // damage a pin, so it ranks after everything that works.
    OverLimit,
};
// "ok", "dim", "hot", "no-headroom", "over-limit".
std::string_view NoteName(Note note);

// The ranking of every driver's arrangements: by note (Note's order), then higher
// efficiency first, then fewer parts (a resistor arrangement counts its resistors, one per
// string), then shorter strings, so that the order never depends on the sort. Packed so
// that up to 100000 arrangements sort quickly: the note in a word of its own above the
// efficiency descending, which is finite, at least 0 and below 2 (at most 1 but for
// rounding), where the bits of a double order as its values do and use the lower 62 bits.
class RankKey {
public:
    RankKey(Note note, double efficiency, std::int64_t parts, int ledsPerString);
    int ledsPerString() const { return ledsPerString_; }
    // The note and the efficiency as one word that never orders against their rank, for
    // SortRanked: the note in the top three bits, the efficiency's key without its lowest bit
    // below, so that keys equal here are told apart by comparison.
    std::uint64_t packed() const { return (std::uint64_t{note_} << 61) | (first_ >> 1); }
    bool operator<(const RankKey& other) const
    {
        if (note_ != other.note_)
            return note_ < other.note_;
        if (first_ != other.first_)
            return first_ < other.first_;
        return parts_ != other.parts_ ? parts_ < other.parts_
                                      : ledsPerString_ < other.ledsPerString_;
    }

private:
    static constexpr std::uint64_t kEfficiencyBits = (std::uint64_t{1} << 62) - 1;
    static_assert(static_cast<int>(Note::OverLimit) < 8, "the note has three bits of packed()");
    std::uint32_t note_;
    std::uint64_t first_; // the efficiency descending
    std::int64_t parts_;
    int ledsPerString_;
};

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
