#pragma once

#include "array_conditions/note.h"
#include "array_design/evaluation.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// How arrangements are ranked, packed for sorting up to 100000 of them within a frame: the
// key's layout and the sort by its digits. For the designs' own sources and tests, not for
// their callers.
namespace array_design {

// Two efficiencies this close, relative to their size, are one: they differ by rounding
// alone (2/3 worked out along two paths), and a ranking that followed such noise would put
// 2 x 5 + 1 x 2 LEDs before 3 x 4 at the same 66.67 %.
inline constexpr int kEfficiencyDroppedBits = 22; // of the double's 52: about 1e-9 relative

// The ranking of every driver's arrangements: by note (Note's order); then one whose lowest
// current is above 0 before one that may not light at all; then higher efficiency first,
// efficiencies within about 1e-9 of each other alike; then fewer parts (a resistor
// string counts its resistor, or as many as share its load); then the arrangement without a short
// string; then the shorter strings. The order never depends on the sort. Packed so that up to
// 100000 arrangements sort quickly: the note, whether it lights and the efficiency, rounded
// and descending, in one word, since the efficiency is finite, at least 0 and below 2 (at
// most 1 but for rounding), where the bits of a double order as its values do.
class RankKey {
public:
    RankKey() = default;
    // Inline, so that the functions making a key for every arrangement of every driver take
    // it in whole.
    RankKey(Note note, bool lights, double efficiency, std::int64_t parts, int ledsPerString,
            bool shortString)
        : first_((std::uint64_t{static_cast<std::uint32_t>(note)} << kNoteShift) |
                 (std::uint64_t{!lights} << kUnlitShift) | (kEfficiencyOnes - Rounded(efficiency)))
        , parts_(parts)
        , length_((std::uint32_t{shortString} << kShortShift) |
                  static_cast<std::uint32_t>(ledsPerString))
    {
    }
    int ledsPerString() const { return static_cast<int>(length_ & (kShortBit - 1)); }
    std::int64_t parts() const { return parts_; }
    // What orders keys of equal packed() after the parts: the short string, then the length.
    std::uint32_t length() const { return length_; }
    // The note, whether it lights and the efficiency as one word that orders as the key does
    // as far as it goes, for SortRanked; keys equal here are told apart by their parts and
    // length.
    std::uint64_t packed() const { return first_; }
    bool operator<(const RankKey& other) const
    {
        if (first_ != other.first_)
            return first_ < other.first_;
        return parts_ != other.parts_ ? parts_ < other.parts_ : length_ < other.length_;
    }
    bool operator==(const RankKey& other) const = default;

private:
    // The efficiency's bits rounded to the nearest of the bits kept.
    static std::uint64_t Rounded(double efficiency)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(efficiency);
        return (bits + (std::uint64_t{1} << (kEfficiencyDroppedBits - 1))) >>
               kEfficiencyDroppedBits;
    }
    // Below 2, a double's bits are below 2^62: rounded, at most 2^40.
    static constexpr std::uint64_t kEfficiencyOnes = std::uint64_t{1}
                                                     << (62 - kEfficiencyDroppedBits);
    static constexpr int kUnlitShift = 62 - kEfficiencyDroppedBits + 1;
    static constexpr int kNoteShift = kUnlitShift + 1;
    static_assert(static_cast<int>(Note::NoHeadroom) < 8 && kNoteShift + 3 <= 64);
    // A string length below 2^17 (at most 100000 LEDs) leaves the bit above it for the short
    // string.
    static constexpr int kShortShift = 17;
    static constexpr std::uint32_t kShortBit = std::uint32_t{1} << kShortShift;

    std::uint64_t first_ = 0;
    std::int64_t parts_ = 0;
    std::uint32_t length_ = 0;
};
static_assert(sizeof(RankKey) == 24);

using RankKeys = std::vector<RankKey>;

// The key of an evaluated arrangement, every driver's alike.
inline RankKey KeyOf(const Evaluation& e)
{
    return {e.note, e.amperesLowest > 0, e.efficiency, e.parts, e.ledsPerString, e.shortLeds > 0};
}

// Sorts the keys, in any order, as RankKey's operator< orders them: by the digits in which
// their packed words differ, lowest first, each pass keeping the order of keys equal in its
// digit; keys whose packed words are equal by their parts and lengths likewise; a few keys by
// comparison.
void SortRanked(std::span<RankKey> keys);

} // namespace array_design
