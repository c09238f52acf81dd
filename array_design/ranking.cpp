#include "array_design/ranking.h"

#include "array_design/detail/rank_key.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

namespace array_design {

namespace {

// A run this short is sorted by comparison.
constexpr std::size_t kFewKeys = 64;

// Sorts by comparison, unless the keys are in order already: keys come by rising length, so
// a run of equal efficiency (every arrangement of one full string and one short one, for a
// constant current) mostly is.
void SortByComparison(std::span<RankKey> keys)
{
    if (!std::is_sorted(keys.begin(), keys.end()))
        std::sort(keys.begin(), keys.end());
}

// The bits of one pass of SortEqualPacked.
constexpr int kDigitBits = 8;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;

// Sorts keys whose packed() words are all equal. On a constant current tens of thousands of
// arrangements share an efficiency (all of two strings, say) and differ only in their parts and
// lengths: a few passes over the few bits in which those differ put them in order, each pass
// keeping the order of the keys equal in its bits. `buffer` holds as many keys as `keys`.
void SortEqualPacked(std::span<RankKey> keys, std::span<RankKey> buffer)
{
    if (keys.size() <= kFewKeys || std::is_sorted(keys.begin(), keys.end()))
        return SortByComparison(keys);
    const auto [fewest, most] =
        std::minmax_element(keys.begin(), keys.end(), [](const RankKey& a, const RankKey& b) {
            return a.parts() < b.parts();
        });
    const auto [shortest, longest] =
        std::minmax_element(keys.begin(), keys.end(), [](const RankKey& a, const RankKey& b) {
            return a.length() < b.length();
        });
    const auto spread = [](std::int64_t low, std::int64_t high) {
        return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    };
    const int partsBits = std::bit_width(spread(fewest->parts(), most->parts()));
    const int lengthBits = std::bit_width(spread(shortest->length(), longest->length()));
    const int bits = partsBits + lengthBits;
    if (bits > 64)
        return SortByComparison(keys);
    const std::int64_t leastParts = fewest->parts();
    const std::int64_t leastLength = shortest->length();
    // The parts, then the short string and the length: the rest of the key.
    const auto restOf = [&](const RankKey& key) {
        return (spread(leastParts, key.parts()) << lengthBits) | spread(leastLength, key.length());
    };
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::array<std::size_t, kDigits + 1> starts{};
        const auto digitOf = [&restOf, shift](const RankKey& key) {
            return static_cast<std::size_t>((restOf(key) >> shift) & (kDigits - 1));
        };
        for (const RankKey& key : keys)
            ++starts[digitOf(key) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (const RankKey& key : keys)
            buffer[starts[digitOf(key)]++] = key;
        std::copy(buffer.begin(), buffer.end(), keys.begin());
    }
}

// A key's packed word and where the key is, what the passes of SortRanked move about: half
// a key's bytes.
struct Packed {
    std::uint64_t word;
    std::uint32_t index;
};

// The bits of one pass of SortRanked: 2^11 counts stay in the fastest cache.
constexpr int kPassBits = 11;
constexpr std::size_t kPassDigits = std::size_t{1} << kPassBits;

// What SortRanked works in, kept from one ranking to the next on the same thread, so that a
// keystroke's ranking fills no fresh memory: the system would hand over and clear every page.
struct Scratch {
    std::vector<Packed> packed;
    std::vector<Packed> spare;
    std::vector<RankKey> keys;
    std::array<std::uint32_t, kPassDigits> starts;
};
Scratch& ThreadScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

} // namespace

void SortRanked(std::span<RankKey> keys)
{
    if (keys.size() <= kFewKeys) {
        SortByComparison(keys);
        return;
    }
    Scratch& scratch = ThreadScratch();
    std::vector<Packed>& packed = scratch.packed;
    std::vector<Packed>& spare = scratch.spare;
    packed.resize(keys.size());
    spare.resize(keys.size());
    // The bits in which the words differ: a pass over a digit in which none does is skipped.
    std::uint64_t any = 0;
    std::uint64_t all = ~std::uint64_t{0};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::uint64_t word = keys[i].packed();
        packed[i] = {word, static_cast<std::uint32_t>(i)};
        any |= word;
        all &= word;
    }
    const std::uint64_t differing = any ^ all;
    // From the lowest digit to the highest, each pass keeping the order of words equal in its
    // digit: the words end in order, and equal words in the order the keys came.
    for (int shift = 0; shift < 64; shift += kPassBits) {
        if (((differing >> shift) & (kPassDigits - 1)) == 0)
            continue;
        std::array<std::uint32_t, kPassDigits>& starts = scratch.starts;
        starts.fill(0);
        for (const Packed& p : packed)
            ++starts[(p.word >> shift) & (kPassDigits - 1)];
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts)
            start += std::exchange(count, start);
        for (const Packed& p : packed)
            spare[starts[(p.word >> shift) & (kPassDigits - 1)]++] = p;
        packed.swap(spare);
    }
    std::vector<RankKey>& sorted = scratch.keys;
    sorted.clear();
    for (const Packed& p : packed)
        sorted.push_back(keys[p.index]);
    std::copy(sorted.begin(), sorted.end(), keys.begin());
    // Equal words, in the order the keys came, by the rest of the key.
    for (std::size_t first = 0; first < keys.size();) {
        std::size_t last = first + 1;
        while (last < keys.size() && keys[last].packed() == keys[first].packed())
            ++last;
        if (last - first > 1)
            SortEqualPacked(keys.subspan(first, last - first),
                            std::span(sorted).subspan(first, last - first));
        first = last;
    }
}

namespace {

// Puts the best `count` of the keys before all the others, in any order. Most keys are far
// from the best: the count-th best of a sample spread over them is a key that at least
// `count` keys reach, and only the keys that reach it are selected from. Exact: a key after it
// has at least `count` keys before it, the sample's. Whole keys, not their packed words alone:
// a constant current gives tens of thousands of arrangements one efficiency.
void SelectBest(std::span<RankKey> keys, std::size_t count)
{
    constexpr std::size_t kSample = 4096;
    const std::size_t n = keys.size();
    if (count >= n)
        return;
    if (count * 8 > kSample || n < 8 * kSample) {
        std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count),
                         keys.end());
        return;
    }
    std::vector<RankKey> sample;
    sample.reserve(kSample);
    for (std::size_t i = 0; i < kSample; ++i)
        sample.push_back(keys[i * n / kSample]);
    const auto countth = sample.begin() + static_cast<std::ptrdiff_t>(count - 1);
    std::nth_element(sample.begin(), countth, sample.end());
    const RankKey reached = *countth;
    // The packed word decides all but the keys that tie with it.
    const std::uint64_t word = reached.packed();
    const auto near = std::partition(keys.begin(), keys.end(), [&](const RankKey& k) {
        const std::uint64_t packed = k.packed();
        return packed < word || (packed == word && !(reached < k));
    });
    std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count), near);
}

} // namespace

LazyRanking::LazyRanking(RankKeys keys)
    : keys_(std::move(keys))
{
}

LazyRanking::~LazyRanking() = default;

std::size_t LazyRanking::size() const
{
    return keys_.size();
}

int LazyRanking::ledsPerString(std::size_t rank) const
{
    const std::lock_guard lock(mutex_);
    if (rank >= ranked_)
        RankUpTo(rank);
    return keys_[rank].ledsPerString();
}

std::optional<std::size_t> LazyRanking::rankOf(int ledsPerString) const
{
    const std::lock_guard lock(mutex_);
    const auto found = std::find_if(keys_.begin(), keys_.end(), [ledsPerString](const RankKey& k) {
        return k.ledsPerString() == ledsPerString;
    });
    if (found == keys_.end())
        return std::nullopt;
    // Every key orders apart from every other (the lengths differ): its rank is how many order
    // before it.
    const RankKey key = *found;
    return static_cast<std::size_t>(
        std::count_if(keys_.begin(), keys_.end(), [&key](const RankKey& k) { return k < key; }));
}

void LazyRanking::RankUpTo(std::size_t rank) const
{
    const auto begin = keys_.begin() + static_cast<std::ptrdiff_t>(ranked_);
    const std::size_t rest = keys_.size() - ranked_;
    // At least a screenful, and at least as many again as are ranked, so that reading every
    // rank in turn costs a few passes over the rest, not one per rank.
    const std::size_t more = std::max({rank + 1 - ranked_, ranked_, kFirstRanked});
    if (more >= rest / kWholeRestShare) {
        SortRanked(std::span(keys_).subspan(ranked_));
        ranked_ = keys_.size();
        return;
    }
    // The next `more` before all the others, then in order among themselves.
    const auto end = begin + static_cast<std::ptrdiff_t>(more);
    SelectBest(std::span(begin, keys_.end()), more);
    std::sort(begin, end);
    ranked_ += more;
}

} // namespace array_design
