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
    // A key not written yet, in a table about to be filled (RankKeys): its value is
    // indeterminate until a key is assigned to it.
    RankKey() = default;
    // Inline, so that the functions making a key for every arrangement of every driver take
    // it in whole.
    RankKey(Note note, double efficiency, std::int64_t parts, int ledsPerString)
        : first_(kEfficiencyBits - std::bit_cast<std::uint64_t>(efficiency))
        , parts_(parts)
        , note_(static_cast<std::uint32_t>(note))
        , ledsPerString_(ledsPerString)
    {
    }
    int ledsPerString() const { return ledsPerString_; }
    // What orders keys of equal packed(): the efficiency's lowest bit, then the parts.
    std::uint64_t efficiencyLowestBit() const { return first_ & 1; }
    std::int64_t parts() const { return parts_; }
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
    // The wide fields first, so that a key takes 24 bytes, not 32: every pass over up to
    // 100000 keys reads a quarter less.
    std::uint64_t first_; // the efficiency descending
    std::int64_t parts_;
    std::uint32_t note_;
    int ledsPerString_;
};
static_assert(sizeof(RankKey) == 24);

// What a resize of RankKeys makes is left unwritten, default-initialized, rather than
// zeroed: a design's table of up to 100000 keys is filled by its runs on every core, and
// zeroing it first on one thread would cost as much as copying it.
template <typename T> struct DefaultInitAllocator : std::allocator<T> {
    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>& other) noexcept
        : std::allocator<T>(other)
    {
    }
    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};
// A table of rank keys.
using RankKeys = std::vector<RankKey, DefaultInitAllocator<RankKey>>;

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
