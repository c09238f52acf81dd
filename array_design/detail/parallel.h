#pragma once

#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"

#include "array_conditions/detail/run_all.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// The rank keys of a design worked out over the machine's cores (run_all.h), each run writing
// its own part of one table. No Qt.
namespace array_design {

// Where a run of lengths writes its keys: one after the other from where the run's first
// length would be.
class KeysOut {
public:
    explicit KeysOut(RankKey* first)
        : next_(first)
        , first_(first)
    {
    }
    void Add(const RankKey& key) { *next_++ = key; }
    std::size_t count() const { return static_cast<std::size_t>(next_ - first_); }

private:
    RankKey* next_;
    RankKey* first_;
};

// The rank keys of the arrangements of strings of 1 to `longest` LEDs, in the order of n, as
// keyOf(n, tally, out) adds them to out: a key, or none for a length left out, counted in the
// tally. Added where they belong rather than returned, so that no key is copied out of memory
// just written, whose loads would wait on the key's own stores. The lengths are worked out in runs
// spread over the cores, each run writing its keys into its own part of one table and keeping a
// tally of its own, added into `tally` (Tally::Add) in the order of the runs; the gaps that lengths
// left out leave are closed at the end.
template <typename Tally, typename KeyOf>
RankKeys KeysOfLengths(int longest, Tally& tally, const KeyOf& keyOf)
{
    // A few runs a core, so that a core that finishes early takes another.
    constexpr int kRunsPerCore = 4;
    const bool worthThreads = longest >= kLengthsWorthAThread;
    const int runs =
        worthThreads
            ? kRunsPerCore * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))
            : 1;
    const auto firstOf = [longest, runs](std::size_t r) {
        return 1 +
               static_cast<int>(static_cast<long long>(longest) * static_cast<long long>(r) / runs);
    };
    // Taken here, by the calling thread, every key its default (all fields 0) until a run
    // writes it.
    RankKeys keys(static_cast<std::size_t>(std::max(0, longest)));
    struct Run {
        std::size_t count = 0;
        Tally tally{};
    };
    std::vector<Run> done(static_cast<std::size_t>(runs));
    RunAll(done.size(), worthThreads, [&](std::size_t r) {
        const int first = firstOf(r);
        const int last = firstOf(r + 1) - 1;
        KeysOut out(keys.data() + (first - 1));
        // Counted here and handed over at the end: runs side by side in `done` share cache
        // lines, which every length counted would pass between the cores.
        Tally counted{};
        for (int n = first; n <= last; ++n)
            keyOf(n, counted, out);
        done[r] = {out.count(), counted};
    });
    std::size_t total = 0;
    for (std::size_t r = 0; r < done.size(); ++r) {
        const auto from = keys.begin() + (firstOf(r) - 1);
        const auto count = static_cast<std::ptrdiff_t>(done[r].count);
        if (keys.begin() + static_cast<std::ptrdiff_t>(total) != from)
            std::copy(from, from + count, keys.begin() + static_cast<std::ptrdiff_t>(total));
        total += done[r].count;
        tally.Add(done[r].tally);
    }
    keys.resize(total);
    return keys;
}

} // namespace array_design
