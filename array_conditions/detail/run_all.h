#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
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

} // namespace array_design
