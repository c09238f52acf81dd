#pragma once

#include "array_conditions/note.h"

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

// Putting up to 100000 arrangements in rank order within a frame: the note that ranks every
// driver's arrangements first, their keys (detail/rank_key.h) ranked only as far as they are
// read, and the arrangements in rank order, each worked out when read. No Qt.
namespace array_design {

// The key that ranks an arrangement (detail/rank_key.h): its note, whether it lights, its
// efficiency, parts and lengths, packed for sorting.
class RankKey;
using RankKeys = std::vector<RankKey>;

// Keys put in rank order only as far as they are read: a keystroke ranks up to 100000
// arrangements on every driver, and a window shows a screenful of one of them. The first read
// picks a screenful out of all the keys; reading further ranks more, at least as many again
// each time, and past an eighth of the rest sorts the rest at once. The order is RankKey's,
// however far it was read. Reads may come from several threads.
class LazyRanking {
public:
    // The keys in any order.
    explicit LazyRanking(RankKeys keys);
    ~LazyRanking();
    std::size_t size() const;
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
