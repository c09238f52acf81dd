// The shared supply's operating point with constant-current strings, and a regulator string
// without headroom through the engine. Plain C++: a table of hand-worked cases, each figure a
// short binary fraction, so that the exact solution is exact in doubles and compared bit for
// bit.
#include "array_conditions/shared_supply.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "test_support/preset_requests.h"

#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

using namespace array_design;

namespace {

int failures = 0;

void Expect(bool ok, std::string_view what, double got, double wanted)
{
    if (ok)
        return;
    ++failures;
    std::printf("FAIL %.*s: %.17g, wanted %.17g\n", int(what.size()), what.data(), got, wanted);
}

void ExpectExact(double got, double wanted, std::string_view what)
{
    Expect(got == wanted, what, got, wanted);
}

constexpr double kNoCeiling = std::numeric_limits<double>::infinity();

// A regulator's string as a group: LEDs from 3 V, 3 V of headroom, a 64 ohm sense resistor
// holding 1.25 V (a ceiling of 1.25 / 64 = 0.01953125 A) and 2^-10 A out of its ADJ pin.
StringGroup Regulator(int count)
{
    return {count, 3, 64, 0.0009765625, 3, 1.25 / 64};
}

struct Case {
    std::string_view name;
    double supplyVolts;
    double internalOhms;
    std::vector<StringGroup> groups;
    double nodeVolts;
    std::vector<double> amperes;
    double totalAmperes;
};

const std::vector<Case> kCases{
    // 7 V on an ideal supply: above the LEDs' 3 V, below the 6 V the headroom needs to reach
    // full regulation (6 + 1.25): the ADJ current and what 1 V over the headroom passes through
    // 64 ohm, 2^-10 + 1/64 = 0.0166015625 A.
    {"a regulator in dropout on an ideal supply",
     7,
     0,
     {Regulator(1)},
     7,
     {0.0166015625},
     0.0166015625},
    // 5 V: the LEDs conduct, the regulator has no headroom at all: the ADJ current alone.
    {"a regulator below its headroom passes its ADJ current",
     5,
     0,
     {Regulator(1)},
     5,
     {0.0009765625},
     0.0009765625},
    // 2.5 V, below its LEDs: nothing.
    {"a regulator below its LEDs passes nothing", 2.5, 0, {Regulator(1)}, 2.5, {0}, 0},
    // The same behind 64 ohm from 8 V: on its slope, (8 - V) / 64 = 2^-10 + (V - 6) / 64, so
    // 2 V = 14 - 64 x 2^-10, V = 6.96875, and (8 - 6.96875) / 64 = 0.01611328125 A.
    {"a regulator in dropout behind a resistance",
     8,
     64,
     {Regulator(1)},
     6.96875,
     {0.01611328125},
     0.01611328125},
    // The same behind 192 ohm, which may sag the node below its LEDs' 3 V (8 - 192 x 0.0205):
    // every breakpoint walked, past the step at 3 V and the knee at 6 V. On its slope,
    // (8 - V) / 192 = 2^-10 + (V - 6) / 64: 4 V = 26 - 192 x 2^-10, V = 6.453125, and
    // 2^-10 + 0.453125 / 64 = 0.008056640625 A.
    {"a regulator past its knee, every breakpoint walked",
     8,
     192,
     {Regulator(1)},
     6.453125,
     {0.008056640625},
     0.008056640625},
    // 12 V behind 1 ohm: it regulates, the node sags by its 2^-10 + 1.25 / 64 A.
    {"a regulator at its ceiling behind a resistance",
     12,
     1,
     {Regulator(1)},
     12 - (0.0009765625 + 1.25 / 64),
     {0.0009765625 + 1.25 / 64},
     0.0009765625 + 1.25 / 64},
    // Four regulators from 6.5 V behind 1 ohm: just above 6 V each would pass its 0.25 A step
    // (1 A), more than the 0.5 A the resistance passes there, so the node stays at 6 V and
    // they share the 0.5 A alike, 0.125 A each.
    {"the regulators' step holds the node",
     6.5,
     1,
     {{4, 6, 64, 0.25, 3, 1.25 / 64}},
     6,
     {0.125},
     0.5},
    // A CCR of 2^-5 A reaching it over 2 V (64 ohm of slope) after LEDs of 6 V, from 8 V
    // behind 64 ohm: (8 - V) / 64 = (V - 6) / 64, V = 7, 1/64 A: still on its ramp.
    {"a CCR on its ramp", 8, 64, {{1, 6, 64, 0, 0, 0.03125}}, 7, {0.015625}, 0.015625},
    // The same from 7 V on an ideal supply: 1 V of the 2 V ramp, half its current.
    {"a CCR on its ramp on an ideal supply",
     7,
     0,
     {{1, 6, 64, 0, 0, 0.03125}},
     7,
     {0.015625},
     0.015625},
    // Two CCRs of 0.25 A from 2 V over 1 V (4 ohm of slope) and a resistor string from 4 V on
    // 1 ohm, from 8.5 V behind 1 ohm. The CCRs alone: V = (8.5 + 1) / 1.5 = 6.33 > 3, past
    // their ceiling; then V = 8.5 - 0.5 = 8 > 4, the resistor string conducts too:
    // V = (8.5 + 4 - 0.5) / 2 = 6, the resistor string (6 - 4) / 1 = 2 A, 2.5 A in all.
    {"a ceiling reached on one segment, a resistor string on the next",
     8.5,
     1,
     {{2, 2, 4, 0, 0, 0.25}, {1, 4, 1, 0, 0, kNoCeiling}},
     6,
     {0.25, 2},
     2.5},
};

void Solve(const Case& c)
{
    const SharedPoint point = SolveShared(c.supplyVolts, c.internalOhms, c.groups);
    ExpectExact(point.nodeVolts, c.nodeVolts, c.name);
    for (std::size_t i = 0; i < c.amperes.size(); ++i)
        ExpectExact(point.amperes[i], c.amperes[i], c.name);
    ExpectExact(point.totalAmperes, c.totalAmperes, c.name);
}

// One white LED on a USB port's 4.75 to 5.25 V with an LM317: it needs 3.2 + 3 + 1.25 V to
// regulate, so at no corner does it. Its LEDs conduct at the nominal 5 V (above 3.2 V) and at
// the highest corner (above 2.8 V): only the ADJ current flows, 50 uA typical and 100 uA at
// most; at the lowest none is counted.
void UsbRegulator()
{
    const Request r = LedsOnPreset(1, "usb", "white");
    const Design design = DesignArrangements(r);
    const DriverChoice choice = ChoosePreset("lm317", kDefaultAmbientCelsius);
    const DriverDesign drivers =
        DesignWith(design.conditions, *SourceOf(choice.driver.kind), choice.ambientCelsius);
    if (drivers.status != DriverDesignStatus::Ok) {
        ++failures;
        std::printf("FAIL the USB regulator has no arrangement\n");
        return;
    }
    const DriverArrangement& best = drivers.arrangements.front();
    const StringFigures s = FullString(drivers, best);
    ExpectExact(s.amperes, 50e-6, "USB LM317 nominal");
    ExpectExact(s.amperesHighest, 100e-6, "USB LM317 highest");
    ExpectExact(s.amperesLowest, 0, "USB LM317 lowest");
    ExpectExact(best.amperesHighest, 100e-6, "USB LM317 arrangement's highest");
    Expect(best.note == Note::NoHeadroom, "USB LM317 marked without headroom", 0, 0);
}

} // namespace

int main()
{
    for (const Case& c : kCases)
        Solve(c);
    UsbRegulator();
    std::printf("%s, %d failures\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
