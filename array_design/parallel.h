#pragma once

#include "ranking.h"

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

// The rank keys of the arrangements of strings of 1 to `longest` LEDs, in the order of n, as
// keyOf(n, tally, keys) appends them to keys: a key, or none for a length left out, counted in
// the tally. Appended where they belong rather than returned: a key returned was copied out of
// memory just written, by loads wider than its stores, and the copy waited for them a quarter
// of a constant-current design's time. The lengths are worked out in runs spread over the
// cores, each run with a tally of its own, added into `tally` (Tally::Add) in the order of the
// runs.
template <typename Tally, typename KeyOf>
std::vector<RankKey> KeysOfLengths(int longest, Tally& tally, const KeyOf& keyOf)
{
    // A few runs a core, so that a core that finishes early takes another.
    constexpr int kRunsPerCore = 4;
    const bool worthThreads = longest >= kLengthsWorthAThread;
    const int runs =
        worthThreads
            ? kRunsPerCore * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))
            : 1;
    struct Run {
        std::vector<RankKey> keys;
        Tally tally{};
    };
    std::vector<Run> done(static_cast<std::size_t>(runs));
    RunAll(done.size(), worthThreads, [&](std::size_t r) {
        const int first = 1 + static_cast<int>(static_cast<long long>(longest) *
                                               static_cast<long long>(r) / runs);
        const int last = static_cast<int>(static_cast<long long>(longest) *
                                          static_cast<long long>(r + 1) / runs);
        // Filled here and handed over at the end: runs side by side in `done` share cache
        // lines, which every key written would pass between the cores.
        Run run;
        run.keys.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
        for (int n = first; n <= last; ++n)
            keyOf(n, run.tally, run.keys);
        done[r] = std::move(run);
    });
    std::vector<RankKey> keys;
    if (runs == 1) {
        keys = std::move(done.front().keys);
        tally.Add(done.front().tally);
        return keys;
    }
    std::size_t total = 0;
    for (const Run& run : done)
        total += run.keys.size();
    keys.reserve(total);
    for (const Run& run : done) {
        keys.insert(keys.end(), run.keys.begin(), run.keys.end());
        tally.Add(run.tally);
    }
    return keys;
}

} // namespace array_design
