// The worst case with the LEDs' heat: each end of a string solved with its junction at its end
// of the ambient, the resistor chosen for the hot end, the constant-current strings' voltages,
// the current derated by the ambient and the junction's limit, and the bounds taken on a
// supply of internal resistance. Every figure worked by hand in its comment.
#include "array_design/csv.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "array_supplies/presets.h"
#include "led_heat/junction.h"
#include "test_support/preset_requests.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace array_design;

namespace {

// `leds` LEDs of a preset on a preset supply, the LED's thermal figures, in that ambient.
Request Heated(double leds, std::string_view supply, std::string_view led,
               led_heat::AmbientRange ambient)
{
    Request r = LedsOnPreset(leds, supply, led);
    r.ledHeat = HeatOf(*LedPresetNamed(led));
    r.ambient = ambient;
    return r;
}

// The arrangement of strings of n.
Arrangement Of(const Design& design, int n)
{
    for (const Arrangement& a : design.arrangements)
        if (a.ledsPerString == n)
            return a;
    qFatal("no arrangement of strings of %d", n);
}

// Hand figures are written to 5 significant digits: within 1e-4 of their own size.
bool Near(double value, double byHand)
{
    return std::abs(value - byHand) <= 1e-4 * std::abs(byHand);
}

} // namespace

class TemperatureTest : public QObject {
    Q_OBJECT

private slots:
    void carRedStringAtItsEnds();
    void currentsMoveWithTheAmbient_data();
    void currentsMoveWithTheAmbient();
    void withoutThermalFiguresAsTyped();
    void whiteLedDeratedAt70();
    void constantCurrentVoltagesAtTheirEnds();
    void exactSolutionMatchesTheIteration_data();
    void exactSolutionMatchesTheIteration();
    void saggingSupplyBoundsOnTheSafeSide();
    void nominalAtTheRangesMiddle();
    void pwmHeatsByTheAverage();
};

// The car's twelve red LEDs in strings of 3 (4 x 3) at -20 to 70 degC. Red: 2.0 V (1.8 to
// 2.2 V), 20 mA wanted, 30 mA at most, c = -2 mV/degC, RthJA = 500 degC/W. The car: 12 V,
// 11.5 to 14.4 V; E24 at 5 %.
// The resistor:
// - nominal at 25 degC and 20 mA: Vf = 2.0 / (1 + 0.002 x 500 x 0.020) = 1.96078 V, so
//   R >= (12 - 3 x 1.96078) / 0.020 = 305.88 ohm;
// - highest at 70 degC and 30 mA, the lowest LED: Vf = (1.8 - 0.002 x 45) / (1 + 0.002 x 500 x
//   0.030) = 1.71 / 1.03 = 1.66019 V, so R >= (14.4 - 3 x 1.66019) / (0.95 x 0.030) = 330.51 ohm:
//   E24's 360 ohm (330 would pass 30 mA at 70 degC; at 25 degC 330 would do).
// The highest current at 70 degC on 360 x 0.95 = 342 ohm: b = 500 x (-0.002) / 342, A = 1.71,
// L = 1 - 14.4 b = 1.042105; Vf = 2A / (L + sqrt(L^2 + 12 b A)) = 3.42 / (1.042105 + 1.012908)
// = 1.66422 V; I = (14.4 - 3 x 1.66422) / 342 = 27.507 mA. The LEDs run below their 1.8 V.
// The lowest at -20 degC on 378 ohm: A = 2.2 + 0.09 = 2.29, b = -1 / 378, L = 1.030423;
// Vf = 4.58 / (1.030423 + 0.994522) = 2.26180 V, above the 2.2 V typed; I = (11.5 - 3 x 2.26180)
// / 378 = 12.472 mA.
void TemperatureTest::carRedStringAtItsEnds()
{
    const Design design = DesignArrangements(Heated(12, "car", "red", {-20, 70}));
    QCOMPARE(design.status, Status::Ok);
    const Arrangement a = Of(design, 3);
    QCOMPARE(a.full.ohms, 360.0);
    QVERIFY(Near(a.full.ledVoltsHighest, 1.66422));
    QVERIFY(Near(a.full.amperesHighest, 27.507e-3));
    QVERIFY(Near(a.full.ledVoltsLowest, 2.26180));
    QVERIFY(Near(a.full.amperesLowest, 12.472e-3));
    // Red's 30 mA derated from 50 degC to nothing at 110: at 70 degC, 30 x 40 / 60 = 20 mA, which
    // 27.5 mA passes: the LEDs run hot.
    QVERIFY(Near(design.conditions.amperesDerated, 20e-3));
    QVERIFY(a.faults.hotLeds);
    QCOMPARE(a.note, Note::HotLeds);
    // The CSV's last two columns: the hottest junction, the 2.2 V LED at 27.507 mA at 70 degC,
    // Tj = (70 + 500 x 0.027507 x 2.25) / (1 + 500 x 0.027507 x 0.002) = 100.945 / 1.027507
    // = 98.243 degC; and the 20 mA derated.
    QVERIFY(Near(a.ledJunctionCelsius, 98.243));
    const std::string csv =
        Csv(design.arrangements, std::nullopt, design.conditions.amperesDerated);
    QVERIFY(csv.find(",20,,,\n") != std::string::npos);
}

// On the same strings, the highest current rises as the high end warms (the forward voltage
// falls) and the lowest falls as the low end cools: each end of the range moves only its own
// end. The car's 4 x 3 on 360 ohm at each ambient: at 70 degC the resistor must be at least
// 330.5 ohm, at 80 degC (1.8 - 0.11) / 1.03 = 1.64078 V asks for (14.4 - 4.92233) / 0.0285 =
// 332.5 ohm, both E24's 360.
void TemperatureTest::currentsMoveWithTheAmbient_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("otherLow");
    QTest::addColumn<double>("otherHigh");
    QTest::addColumn<bool>("highestRises");
    QTest::addColumn<bool>("lowestFalls");
    QTest::newRow("the low end cooler") << 30.0 << 70.0 << -20.0 << 70.0 << false << true;
    QTest::newRow("the high end warmer") << -20.0 << 70.0 << -20.0 << 80.0 << true << false;
}

void TemperatureTest::currentsMoveWithTheAmbient()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, otherLow);
    QFETCH(double, otherHigh);
    QFETCH(bool, highestRises);
    QFETCH(bool, lowestFalls);
    const Arrangement a = Of(DesignArrangements(Heated(12, "car", "red", {low, high})), 3);
    const Arrangement b =
        Of(DesignArrangements(Heated(12, "car", "red", {otherLow, otherHigh})), 3);
    QCOMPARE(a.full.ohms, b.full.ohms);
    QCOMPARE(b.full.amperesHighest > a.full.amperesHighest, highestRises);
    QCOMPARE(b.full.amperesHighest == a.full.amperesHighest, !highestRises);
    QCOMPARE(b.full.amperesLowest < a.full.amperesLowest, lowestFalls);
    QCOMPARE(b.full.amperesLowest == a.full.amperesLowest, !lowestFalls);
    QCOMPARE(b.full.ledVoltsHighest < a.full.ledVoltsHighest, highestRises);
    QCOMPARE(b.full.ledVoltsLowest > a.full.ledVoltsLowest, lowestFalls);
}

// LEDs without thermal figures keep the voltages typed at every ambient, bit for bit: the
// car's 4 x 3 on E24's smallest at least (14.4 - 3 x 1.8) / (0.95 x 0.030) = 315.8 ohm, 330 ohm,
// at (14.4 - 5.4) / 313.5 and (11.5 - 6.6) / 346.5, whatever the ambient.
void TemperatureTest::withoutThermalFiguresAsTyped()
{
    Request r = LedsOnPreset(12, "car", "red");
    r.ambient = {-20, 70};
    const Arrangement a = Of(DesignArrangements(r), 3);
    QCOMPARE(a.full.ohms, 330.0);
    QCOMPARE(a.full.amperesHighest, (14.4 - 3 * 1.8) / (330 * (1 - 0.05)));
    QCOMPARE(a.full.amperesLowest, (11.5 - 3 * 2.2) / (330 * (1 + 0.05)));
    QCOMPARE(a.full.ledVoltsHighest, 1.8);
    QCOMPARE(a.full.ledVoltsLowest, 2.2);
    QCOMPARE(a.note, Note::Ok);
}

// One white LED (3.2 V, 2.8 to 3.6 V, 20 mA, 30 mA at most; -2.8 mV/degC, 500 degC/W, 110
// degC, derated from 62 degC to nothing at 110) on a regulated 5 V (4.75 to 5.25 V).
// At 25 degC alone: the resistor holds 20 mA at 5 V with Vf = 3.2 / (1 + 0.0028 x 500 x 0.02)
// = 3.1128 V: R >= 94.36 ohm; 30 mA at 5.25 V with Vf = 2.8 / 1.042 = 2.6871 V: R >= (5.25 -
// 2.6871) / 0.0285 = 89.93 ohm: 100 ohm. Its highest, at 25 degC on 95 ohm, about 27 mA: within
// 30 mA; its hottest junction, 3.6 V x 27 mA x 500 = 49 degC above 25: within 110. Fine.
// At 25 to 70 degC: the resistor is sized alike at the hot end, (5.25 - 3 x ...) : 30 mA
// with Vf = (2.8 - 0.0028 x 45) / 1.042 = 2.5662 V: R >= 94.17 ohm, still 100 ohm. Its highest
// on 95 ohm: A = 2.674, b = -0.0028 x 500 / 95 = -0.014737, L = 1.077368, Vf = 5.348 /
// (1.077368 + sqrt(1.160722 - 0.157626)) = 5.348 / 2.078910 = 2.57250 V, I = (5.25 - 2.57250) /
// 95 = 28.184 mA. The white LED's 30 mA derated at 70 degC: 30 x (110 - 70) / 48 = 25 mA, which
// it passes by 3.18 mA; the hottest junction, the 3.6 V LED at 28.184 mA: Tj = (70 + 500 x
// 0.028184 x (3.6 + 0.0028 x 25)) / (1 + 500 x 0.028184 x 0.0028) = 121.718 / 1.039458 =
// 117.098 degC, past its 110.
void TemperatureTest::whiteLedDeratedAt70()
{
    Request at25 = Heated(1, "regulated", "white", {25, 25});
    ApplySupply(*SupplyPresetNamed("regulated"), 5, at25);
    const Design fine = DesignArrangements(at25);
    QCOMPARE(fine.status, Status::Ok);
    QCOMPARE(fine.arrangements.front().full.ohms, 100.0);
    QCOMPARE(fine.arrangements.front().note, Note::Ok);
    QVERIFY(!fine.arrangements.front().faults.hotLeds);

    Request at70 = at25;
    at70.ambient = {25, 70};
    const Design hot = DesignArrangements(at70);
    const Arrangement a = hot.arrangements.front();
    QCOMPARE(a.full.ohms, 100.0);
    QVERIFY(Near(a.amperesHighest, 28.184e-3));
    QVERIFY(Near(hot.conditions.amperesDerated, 25e-3));
    QVERIFY(Near(a.ledJunctionCelsius, 117.098));
    QVERIFY(a.faults.hotLeds);
    QCOMPARE(a.note, Note::HotLeds);
}

// A CCR string's current stays; its LEDs' voltages move: the headroom at the cold end with the
// highest LEDs at the lowest current, the CCR's drop at the hot end with the lowest at the
// highest. The car's red LEDs on a CCR of 15 % (1.8 V to 60 V, 1 W): at -20 degC and 17 mA,
// Fmax: Tj = (-20 + 500 x 0.017 x (2.2 + 0.002 x 25)) / (1 + 500 x 0.017 x 0.002) = -0.875 /
// 1.017 = -0.8604 degC, Vf = 2.2 - 0.002 x (-25.8604) = 2.25172 V; a string of 3 regulates from
// 3 x 2.25172 + 1.8 = 8.5552 V. At 70 degC and 23 mA, Fmin: Tj = (70 + 500 x 0.023 x (1.8 +
// 0.05)) / 1.023 = 91.2757 / 1.023 = 89.2236 degC, Vf = 1.8 - 0.002 x 64.2236 = 1.67155 V; the
// CCR drops 14.4 - 3 x 1.67155 = 9.38535 V.
void TemperatureTest::constantCurrentVoltagesAtTheirEnds()
{
    const Design design = DesignArrangements(Heated(12, "car", "red", {-20, 70}));
    const Driver ccr = *DriverPresetNamed("ccr15");
    const StringFigures s =
        StringWith(design.conditions, 3, *SourceOf(ccr.kind), design.conditions.ambientHigh);
    QVERIFY(s.regulationVolts);
    QVERIFY(Near(*s.regulationVolts, 8.5552));
    QVERIFY(Near(std::get<CcrFigures>(s.part).voltsHighest, 9.38535));
    QCOMPARE(s.amperes, 0.020);
}

// The closed form against the fixed-point iteration (led_heat's, to 1e-9 degC): the same
// junction within 1e-8 degC and the same current within 1e-12 A, for strings near their
// limits and far from them.
void TemperatureTest::exactSolutionMatchesTheIteration_data()
{
    QTest::addColumn<double>("supplyVolts");
    QTest::addColumn<int>("leds");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("onFraction");
    QTest::newRow("car's 3 red at 70 degC") << 14.4 << 3 << 342.0 << 70.0 << 1.0;
    QTest::newRow("one red on 5 V, 22 ohm, cold") << 5.0 << 1 << 22.0 << -40.0 << 1.0;
    QTest::newRow("one red on 5 V, 22 ohm, dimmed") << 5.0 << 1 << 22.0 << 85.0 << 0.25;
    QTest::newRow("ten red on 24 V") << 24.0 << 10 << 100.0 << 40.0 << 1.0;
}

void TemperatureTest::exactSolutionMatchesTheIteration()
{
    QFETCH(double, supplyVolts);
    QFETCH(int, leds);
    QFETCH(double, ohms);
    QFETCH(double, ambient);
    QFETCH(double, onFraction);
    const led_heat::LedModel red{1.8, -2, 500};
    const led_heat::ResistorString string{supplyVolts, leds, ohms};
    const led_heat::Junction exact =
        led_heat::ResistorStringSolved(string, red, ambient, onFraction);
    const led_heat::Junction iterated =
        led_heat::ResistorStringJunction(string, red, ambient, onFraction);
    QVERIFY(exact.converged && iterated.converged);
    QVERIFY(std::abs(exact.celsius - iterated.celsius) <= 1e-8);
    QVERIFY(std::abs(exact.amperes - iterated.amperes) <= 1e-12);
}

// On a supply of internal resistance the junctions are bounded, not solved in place. At the
// highest, the string's LEDs take ledVoltsLowHot, the lowest LED's voltage at 70 degC at the
// largest current, 30 mA: the string's terminals are then at V = 3 x 1.66019 + I R (1 - t).
// Solved exactly on those terminals with its own junction, cooler at its lower current, the
// string draws at most the I found: the bound errs on the safe side. At the lowest, the LEDs
// take 2.29 V (2.2 V at -20 degC, no heat of their own), and the exact current on the
// terminals found is at least the I found. The car's 4 x 3 red with 2 ohm inside.
void TemperatureTest::saggingSupplyBoundsOnTheSafeSide()
{
    Request r = Heated(12, "car", "red", {-20, 70});
    r.internalOhms = 2;
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const Conditions& c = design.conditions;
    const Arrangement a = Of(design, 3);
    const LedString& s = a.full;
    QVERIFY(Near(c.ledVoltsLowHot, 1.66019));
    QVERIFY(Near(c.ledVoltsHighCold, 2.29));
    QCOMPARE(s.ledVoltsHighest, c.ledVoltsLowHot);
    QCOMPARE(s.ledVoltsLowest, c.ledVoltsHighCold);
    const double highOhms = s.ohms * (1 - c.tolerance);
    const double lowOhms = s.ohms * (1 + c.tolerance);
    const led_heat::Junction hot = led_heat::ResistorStringSolved(
        {3 * c.ledVoltsLowHot + s.amperesHighest * highOhms, 3, highOhms}, {1.8, -2, 500}, 70);
    QVERIFY(hot.amperes <= s.amperesHighest);
    const led_heat::Junction cold = led_heat::ResistorStringSolved(
        {3 * c.ledVoltsHighCold + s.amperesLowest * lowOhms, 3, lowOhms}, {2.2, -2, 500}, -20);
    QVERIFY(cold.amperes >= s.amperesLowest);
    // Within the LED's largest current at the hot end, as the resistor was chosen for.
    QVERIFY(s.amperesHighest <= 0.030 * (1 + 1e-9));
}

// The nominal is at 25 degC where the range holds it, else at its middle: at 40 to 60 degC the
// car's 4 x 3 runs its nominal at 50 degC. At 50 degC and 20 mA, Vf = (2.0 - 0.05) / 1.02 =
// 1.91176 V: the nominal sized on it, where at 25 degC it was 1.96078 V.
void TemperatureTest::nominalAtTheRangesMiddle()
{
    const Design design = DesignArrangements(Heated(12, "car", "red", {40, 60}));
    QCOMPARE(design.conditions.ambientNominal, 50.0);
    QVERIFY(Near(design.conditions.ledVoltsAtWanted, 1.91176));
    const Design at25 = DesignArrangements(Heated(12, "car", "red", {20, 60}));
    QCOMPARE(at25.conditions.ambientNominal, 25.0);
    QVERIFY(Near(at25.conditions.ledVoltsAtWanted, 1.96078));
}

// Dimmed at 25 %, every part's heat is a quarter of what it is always on, exactly (a quarter
// is a power of two), while every current, the peak, is the same: twenty 2 V LEDs on 12 V
// without thermal figures, on resistors (4 x 5 on 110 ohm: 2.2^2 / 104.5 = 0.04632 W on, 0.01158
// W dimmed) and on CCRs. The resistor is rated for the average: 1/8 W either way here.
void TemperatureTest::pwmHeatsByTheAverage()
{
    Request on = PlainRequest(20, 12, 2, 20);
    Request dimmed = on;
    dimmed.dutyPercent = 25;
    const Design a = DesignArrangements(on);
    const Design b = DesignArrangements(dimmed);
    QCOMPARE(b.conditions.onFraction, 0.25);
    const Arrangement& full = a.arrangements.front();
    const Arrangement& quarter = b.arrangements.front();
    QCOMPARE(quarter.full.ohms, full.full.ohms);
    QCOMPARE(quarter.amperesHighest, full.amperesHighest);
    QCOMPARE(quarter.amperesLowest, full.amperesLowest);
    QCOMPARE(quarter.wattsTotal, full.wattsTotal / 4);
    QCOMPARE(quarter.full.wattsHighest, full.full.wattsHighest / 4);
    const CurrentSource ccr = *SourceOf(DriverPresetNamed("ccr15")->kind);
    const StringFigures ccrOn = StringWith(a.conditions, 4, ccr, 40);
    const StringFigures ccrDimmed = StringWith(b.conditions, 4, ccr, 40);
    QCOMPARE(ccrDimmed.amperesHighest, ccrOn.amperesHighest);
    QCOMPARE(ccrDimmed.wattsHighest, ccrOn.wattsHighest / 4);
}

QTEST_APPLESS_MAIN(TemperatureTest)
#include "temperature_test.moc"
