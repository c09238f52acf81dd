#include "ranking.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace array_design {

RankKey::RankKey(Note note, double efficiency, std::int64_t parts, int ledsPerString)
    : note_(static_cast<std::uint32_t>(note))
    , first_(kEfficiencyBits - std::bit_cast<std::uint64_t>(efficiency))
    , parts_(parts)
    , ledsPerString_(ledsPerString)
{
}

namespace {

// A run this short is sorted by comparison.
constexpr std::size_t kFewKeys = 64;
// At most this many bits of the packed word spread the keys over buckets at one level.
constexpr int kMostBucketBits = 16;

// Sorts by comparison, unless the keys are in order already: keys come by rising length, so
// a run of equal efficiency (every arrangement of one full string and one short one, for a
// constant current) mostly is.
void SortByComparison(std::span<RankKey> keys)
{
    if (!std::is_sorted(keys.begin(), keys.end()))
        std::sort(keys.begin(), keys.end());
}

// Spreads the keys over buckets by the leading bits in which their packed words differ,
// keeping their order within a bucket, then sorts each bucket the same way. `buffer` holds
// as many keys as `keys`.
void SortByBuckets(std::span<RankKey> keys, std::span<RankKey> buffer)
{
    if (keys.size() <= kFewKeys) {
        SortByComparison(keys);
        return;
    }
    const auto [lowest, highest] =
        std::minmax_element(keys.begin(), keys.end(), [](const RankKey& a, const RankKey& b) {
            return a.packed() < b.packed();
        });
    const std::uint64_t low = lowest->packed();
    const std::uint64_t range = highest->packed() - low;
    if (range == 0) {
        SortByComparison(keys);
        return;
    }
    const int bits = std::min(kMostBucketBits, static_cast<int>(std::bit_width(keys.size())));
    const int shift = std::max(0, static_cast<int>(std::bit_width(range)) - bits);
    const auto bucketOf = [low, shift](const RankKey& key) {
        return static_cast<std::size_t>((key.packed() - low) >> shift);
    };
    // starts[b] is where bucket b begins, starts[b + 1] where it ends.
    std::vector<std::size_t> starts((std::size_t{1} << bits) + 1, 0);
    for (const RankKey& key : keys)
        ++starts[bucketOf(key) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const RankKey& key : keys)
        buffer[next[bucketOf(key)]++] = key;
    std::copy(buffer.begin(), buffer.end(), keys.begin());
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const std::size_t size = starts[b + 1] - starts[b];
        if (size > 1)
            SortByBuckets(keys.subspan(starts[b], size), buffer.subspan(starts[b], size));
    }
}

} // namespace

void SortRanked(std::span<RankKey> keys)
{
    if (keys.size() <= kFewKeys) {
        SortByComparison(keys);
        return;
    }
    std::vector<RankKey> buffer(keys.begin(), keys.end());
    SortByBuckets(keys, buffer);
}

} // namespace array_design
