#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// Putting up to 100000 arrangements in rank order within a frame: the note and key that rank
// every driver's arrangements, their keys ranked only as far as they are read, sorted by the
// bits of the packed note and efficiency rather than by comparison alone, and the arrangements
// in rank order, each worked out when read. No Qt.
namespace array_design {

// What to watch in an arrangement, in order of severity: the enumerators' order is the
// ranking's. An arrangement that is several of these takes the last, so that its note is the
// fault a bigger supply cannot fix.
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
    // The supply's current at its highest passes the supply's limit: it may trip a port or
    // damage a pin. A bigger supply fixes it.
    OverLimit,
    // Some string may not light, or its driver may not regulate, at the low end of the
    // supply's range: no supply of this voltage fixes it.
    NoHeadroom,
};
// "ok", "dim", "hot", "no-headroom", "over-limit".
std::string_view NoteName(Note note);

// Two efficiencies this close, relative to their size, are one: they differ by rounding
// alone (2/3 worked out along two paths), and a ranking that followed such noise would put
// 2 x 5 + 1 x 2 LEDs before 3 x 4 at the same 66.67 %.
inline constexpr int kEfficiencyDroppedBits = 22; // of the double's 52: about 1e-9 relative

// The ranking of every driver's arrangements: by note (Note's order); then one whose lowest
// current is above 0 before one that may not light at all; then higher efficiency first,
// efficiencies within about 1e-9 of each other alike; then fewer parts (a resistor
// arrangement counts its resistors, one per string); then the arrangement without a short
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
                 (std::uint64_t{!lights} << kUnlitShift) |
                 (kEfficiencyOnes - Rounded(efficiency)))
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

// A table of rank keys.
using RankKeys = std::vector<RankKey>;

// Sorts the keys, in any order, as RankKey's operator< orders them: by the digits in which
// their packed note and efficiency differ, lowest first, each pass keeping the order of keys
// equal in its digit; keys whose packed words are equal by their parts and lengths likewise; a
// few keys by comparison.
void SortRanked(std::span<RankKey> keys);

// Keys put in rank order only as far as they are read: a keystroke ranks up to 100000
// arrangements on every driver, and a window shows a screenful of one of them. The first read
// picks a screenful out of all the keys; reading further ranks more, at least as many again
// each time, and past an eighth of the rest sorts the rest at once. The order is RankKey's,
// however far it was read. Reads may come from several threads.
class LazyRanking {
public:
    // The keys in any order.
    explicit LazyRanking(RankKeys keys);
    std::size_t size() const { return keys_.size(); }
    // The string length of that rank, 0 for the best; rank below size().
    int ledsPerString(std::size_t rank) const;
    // The rank of the arrangement of strings of n, without ranking any further; empty when n
    // has no arrangement.
    std::optional<std::size_t> rankOf(int ledsPerString) const;

private:
    static constexpr std::size_t kFirstRanked = 64;
    static constexpr std::size_t kWholeRestShare = 8;
    void RankUpTo(std::size_t rank) const;

    mutable std::mutex mutex_;
    // Those before ranked_ in rank order, each before every one after it.
    mutable RankKeys keys_;
    mutable std::size_t ranked_ = 0;
};

// A design's arrangements in rank order, each worked out from its strings when it is asked
// for. A design keeps only the order of its string lengths: up to 100000 arrangements a
// keystroke are ranked, and a window shows a screenful of them, so their figures are not
// filled into memory nobody reads. The figures come out the same each time, as the ranking
// worked them out. Copies share what they read, which nothing changes once ranked.
template <typename Value> class Ranked {
public:
    // What works out the arrangement of n LEDs a string, and the keys that rank them.
    class Source {
    public:
        explicit Source(RankKeys keys)
            : ranking_(std::move(keys))
        {
        }
        virtual ~Source() = default;
        virtual Value Of(int ledsPerString) const = 0;

    private:
        friend class Ranked;
        LazyRanking ranking_;
    };

    // Walks the arrangements best first; each is worked out as it is read.
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        // For the standard algorithms of before C++20, which expect a reference from a
        // forward iterator: each step reads a value made on the spot.
        using iterator_category = std::input_iterator_tag;
        using value_type = Value;
        using reference = Value;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Ranked* ranked, std::size_t rank)
            : ranked_(ranked)
            , rank_(rank)
        {
        }
        Value operator*() const { return (*ranked_)[rank_]; }
        // it->field: the value made on the spot, held for the expression.
        struct Arrow {
            Value value;
            const Value* operator->() const { return &value; }
        };
        Arrow operator->() const { return {**this}; }
        Value operator[](difference_type d) const { return *(*this + d); }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int)
        {
            Iterator was = *this;
            --*this;
            return was;
        }
        Iterator& operator+=(difference_type d)
        {
            rank_ = static_cast<std::size_t>(static_cast<difference_type>(rank_) + d);
            return *this;
        }
        Iterator& operator-=(difference_type d) { return *this += -d; }
        friend Iterator operator+(Iterator i, difference_type d) { return i += d; }
        friend Iterator operator+(difference_type d, Iterator i) { return i += d; }
        friend Iterator operator-(Iterator i, difference_type d) { return i -= d; }
        friend difference_type operator-(const Iterator& a, const Iterator& b)
        {
            return static_cast<difference_type>(a.rank_) - static_cast<difference_type>(b.rank_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.rank_ == b.rank_; }
        // Written out rather than with <=>: Qt's code generator cannot read <compare>, which
        // every test that includes this header would make it read.
        friend bool operator<(const Iterator& a, const Iterator& b) { return a.rank_ < b.rank_; }
        friend bool operator>(const Iterator& a, const Iterator& b) { return b < a; }
        friend bool operator<=(const Iterator& a, const Iterator& b) { return !(b < a); }
        friend bool operator>=(const Iterator& a, const Iterator& b) { return !(a < b); }

    private:
        const Ranked* ranked_ = nullptr;
        std::size_t rank_ = 0;
    };

    Ranked() = default;
    explicit Ranked(std::shared_ptr<const Source> source)
        : source_(std::move(source))
    {
    }

    std::size_t size() const { return source_ ? source_->ranking_.size() : 0; }
    bool empty() const { return size() == 0; }
    // The arrangement of that rank, 0 for the best; rank below size().
    Value operator[](std::size_t rank) const { return source_->Of(ledsPerString(rank)); }
    Value front() const { return (*this)[0]; }
    Value back() const { return (*this)[size() - 1]; }
    // Its n, without working it out.
    int ledsPerString(std::size_t rank) const { return source_->ranking_.ledsPerString(rank); }
    // The rank of the arrangement of strings of n; empty when there is none.
    std::optional<std::size_t> rankOf(int ledsPerString) const
    {
        if (!source_)
            return std::nullopt;
        return source_->ranking_.rankOf(ledsPerString);
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    void clear() { source_.reset(); }

private:
    std::shared_ptr<const Source> source_;
};

} // namespace array_design
