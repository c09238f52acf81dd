#pragma once

#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Work spread over the machine's cores, each piece writing only what is its own, so that the
// results never depend on which thread ran which piece, nor when. No Qt.
namespace array_design {

// Below this many string lengths a design's work costs less than starting a thread for it.
inline constexpr int kLengthsWorthAThread = 2048;

// Runs job(0) to job(count - 1) spread over the machine's cores when `worthThreads`, else one
// after the other. A job that throws (out of memory, say) stops the jobs not yet started, and
// the first exception reaches the caller once every thread is done.
template <typename Job> void RunAll(std::size_t count, bool worthThreads, const Job& job)
{
    const std::size_t threads =
        worthThreads
            ? std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()))
            : 1;
    std::atomic<std::size_t> next{0};
    std::mutex failedLock;
    std::exception_ptr failed;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                next = count;
                const std::lock_guard lock(failedLock);
                if (!failed)
                    failed = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
    }
    if (failed)
        std::rethrow_exception(failed);
}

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
