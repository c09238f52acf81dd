// How long the LED array designer takes to work out every arrangement, as the window does on
// each keystroke: printed per case, with the ratio to one frame at 60 Hz (16 ms). Figures to
// read, not a test. bench/recompute builds and runs it.
#include "array_design/csv.h"
#include "array_design/design.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 16;

struct Case {
    const char* name;
    array_design::Request request;
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 21;
    if (argc > 1)
        runs = std::max(1, std::atoi(argv[1]));
    using array_design::Request;
    using array_design::VoltRange;
    using standard_values::Series;
    // The worst case is every string length from 1 to N: LEDs of almost no voltage on a
    // supply that drives them all in one string.
    const Case cases[] = {
        {"100000 LEDs, every string length (0.1 mV LEDs, 12 V), E96 with ranges",
         Request{100000, 12, VoltRange{11.4, 12.6}, 0.0001, VoltRange{0.00009, 0.00011}, 20, 30,
                 Series::E96}},
        {"100000 LEDs, every string length, E24 without ranges",
         Request{100000, 12, std::nullopt, 0.0001, std::nullopt, 20, std::nullopt, Series::E24}},
        {"100000 red LEDs on a car's 12 V (11.5-14.4 V)",
         Request{100000, 12, VoltRange{11.5, 14.4}, 2, VoltRange{1.8, 2.2}, 20, 30, Series::E24}},
        {"20 LEDs of 2 V on 12 V, E24",
         Request{20, 12, std::nullopt, 2, std::nullopt, 20, std::nullopt, Series::E24}},
    };
    std::printf("Recomputing the arrangements: %d runs per case, the first (cold) apart\n", runs);
    std::printf("%-72s %12s %9s %9s %9s %9s\n", "case", "arrangements", "first ms", "median ms",
                "best ms", "x frame");
    for (const Case& c : cases) {
        std::vector<double> times;
        std::size_t arrangements = 0;
        double first = 0;
        for (int run = 0; run <= runs; ++run) {
            const auto start = Clock::now();
            const array_design::Design design = array_design::DesignArrangements(c.request);
            const double ms = Milliseconds(Clock::now() - start);
            arrangements = design.arrangements.size();
            if (run == 0)
                first = ms;
            else
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        std::printf("%-72s %12zu %9.2f %9.2f %9.2f %9.2f\n", c.name, arrangements, first, median,
                    times.front(), median / kFrameMs);
    }
    // The command line's --csv writes every arrangement as well.
    const array_design::Design design = array_design::DesignArrangements(cases[0].request);
    const auto start = Clock::now();
    const std::string csv = array_design::Csv(design.arrangements);
    std::printf("CSV of the first case: %zu bytes in %.2f ms\n", csv.size(),
                Milliseconds(Clock::now() - start));
    return 0;
}
