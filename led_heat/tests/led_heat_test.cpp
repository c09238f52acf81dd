// The LEDs' heat: the thermal figures against the presets and their datasheets' lines, the
// junction temperature of a string worked out by hand, the largest current derated by the
// ambient, and the ambient range as typed.
#include "array_supplies/presets.h"
#include "led_heat/ambient.h"
#include "led_heat/junction.h"
#include "led_heat/thermal_figures.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace led_heat;

Q_DECLARE_METATYPE(led_heat::AmbientStatus)
Q_DECLARE_METATYPE(led_heat::LedModel)
Q_DECLARE_METATYPE(led_heat::ResistorString)

namespace {

// One LED of a preset with its thermal figures, its forward voltage the preset's typical.
LedModel ModelOf(std::string_view preset)
{
    const array_design::LedPreset* led = array_design::LedPresetNamed(preset);
    const ThermalFigures* figures = ThermalFiguresNamed(preset);
    Q_ASSERT(led && figures);
    return {led->volts, figures->millivoltsPerCelsius, figures->celsiusPerWatt};
}

// The car's twelve red LEDs as the designer arranges them in strings of 4: on the car's
// 11.5 to 14.4 V, LEDs of 1.8 to 2.2 V, 20 mA wanted and 30 mA at most, the resistor must
// hold the highest current, (14.4 - 4 x 1.8) / (0.95 x 0.030 A) = 252.6 ohm, so E24's 270
// ohm. Here at the car's nominal 12 V with the typical 2.0 V LEDs.
ResistorString CarStringOfFour()
{
    const array_design::SupplyPreset* car = array_design::SupplyPresetNamed("car");
    Q_ASSERT(car && car->fixed);
    return {car->fixed->volts, 4, 270};
}

} // namespace

class LedHeatTest : public QObject {
    Q_OBJECT

private slots:
    void everyLedPresetHasFigures();
    void deratingFollowsTheDatasheetLine_data();
    void deratingFollowsTheDatasheetLine();
    void whiteLedFineAt25IsOverItsLimitsAt70();
    void carStringAtItsAmbient_data();
    void carStringAtItsAmbient();
    void carStringCurrentMovesAgainstTheForwardVoltage();
    void iterationStepsAsByHand();
    void solutionHoldsItsEquations_data();
    void solutionHoldsItsEquations();
    void constantCurrentSolvedExactly();
    void pwmHeatsByTheAverage();
    void runawayIsNotASolution();
    void darkStringStaysAtTheAmbient();
    void ambientAsTyped_data();
    void ambientAsTyped();
    void nominalTemperature_data();
    void nominalTemperature();
};

// One entry per LED preset and none else, in their order, each with a falling forward voltage
// (every LED's falls as it warms), InGaN falling faster than AlGaInP, and a derating line that
// reaches 0 at or before the junction's limit.
void LedHeatTest::everyLedPresetHasFigures()
{
    const auto presets = array_design::LedPresets();
    const auto figures = LedThermalFigures();
    QCOMPARE(figures.size(), presets.size());
    for (std::size_t i = 0; i < presets.size(); ++i) {
        QCOMPARE(QByteArray(figures[i].name.data(), qsizetype(figures[i].name.size())),
                 QByteArray(presets[i].name.data(), qsizetype(presets[i].name.size())));
        QCOMPARE(ThermalFiguresNamed(presets[i].name), &figures[i]);
        QVERIFY(figures[i].millivoltsPerCelsius < 0);
        QVERIFY(figures[i].celsiusPerWatt > 0);
        QVERIFY(figures[i].derating.kneeCelsius > kReferenceCelsius);
        QVERIFY(figures[i].derating.kneeCelsius < figures[i].derating.zeroCelsius);
        QVERIFY(figures[i].derating.zeroCelsius <= figures[i].maxJunctionCelsius);
    }
    QVERIFY(ThermalFiguresNamed("white")->millivoltsPerCelsius <
            ThermalFiguresNamed("red")->millivoltsPerCelsius);
    QCOMPARE(ThermalFiguresNamed("Red"), nullptr);
    QCOMPARE(ThermalFiguresNamed(""), nullptr);
}

// Red's line, as its datasheet's note gives it: 30 mA DC derated linearly from 50 degC at
// 0.5 mA/degC, so 15 mA at 80 degC, 5 mA at 100 degC and nothing from 110 degC.
void LedHeatTest::deratingFollowsTheDatasheetLine_data()
{
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("milliamps");
    QTest::newRow("cold") << -40.0 << 30.0;
    QTest::newRow("reference") << 25.0 << 30.0;
    QTest::newRow("between the reference and the knee") << 40.0 << 30.0;
    QTest::newRow("at the knee") << 50.0 << 30.0;
    QTest::newRow("a degree past the knee") << 51.0 << 29.5;
    QTest::newRow("80 degC") << 80.0 << 15.0;
    QTest::newRow("100 degC") << 100.0 << 5.0;
    QTest::newRow("at the end") << 110.0 << 0.0;
    QTest::newRow("beyond") << 125.0 << 0.0;
}

void LedHeatTest::deratingFollowsTheDatasheetLine()
{
    QFETCH(double, ambient);
    QFETCH(double, milliamps);
    const array_design::LedPreset* red = array_design::LedPresetNamed("red");
    const double derated =
        DeratedMilliamps(ThermalFiguresNamed("red")->derating, red->maxMilliamps, ambient);
    COMPARE_EXACT(derated, milliamps);
}

// A white LED (30 mA at most at 25 degC, 3.2 V typical) held at 28 mA by a constant-current
// driver passes at 25 degC and fails both limits at 70 degC.
// - Its largest current at 70 degC: the line from 30 mA at 62 degC to 0 at 110 degC gives
//   30 x (110 - 70) / (110 - 62) = 25 mA, below the 28 mA that 25 degC allows.
// - Its junction, Tj = (Ta + RthJA I (Vf25 - 25 c)) / (1 - RthJA I c), with RthJA I =
//   500 x 0.028 = 14 degC/V and c = -0.0028 V/degC: 14 x (3.2 + 0.07) = 45.78 degC and
//   1 + 14 x 0.0028 = 1.0392; at 25 degC (25 + 45.78) / 1.0392 = 68.1101 degC, within its
//   110 degC; at 70 degC (70 + 45.78) / 1.0392 = 111.413 degC, past it.
void LedHeatTest::whiteLedFineAt25IsOverItsLimitsAt70()
{
    const array_design::LedPreset* white = array_design::LedPresetNamed("white");
    const ThermalFigures* figures = ThermalFiguresNamed("white");
    const double milliamps = 28;

    const double at25 = DeratedMilliamps(figures->derating, white->maxMilliamps, 25);
    const double at70 = DeratedMilliamps(figures->derating, white->maxMilliamps, 70);
    COMPARE_EXACT(at25, 30.0);
    COMPARE_HAND(at70, 25.0);
    QVERIFY(milliamps <= at25);
    QVERIFY(milliamps > at70);

    const Junction cool = ConstantCurrentJunction(milliamps / 1000, ModelOf("white"), 25);
    const Junction hot = ConstantCurrentJunction(milliamps / 1000, ModelOf("white"), 70);
    QVERIFY(cool.converged && hot.converged);
    COMPARE_HAND(cool.celsius, 68.1101);
    COMPARE_HAND(hot.celsius, 111.413);
    QVERIFY(cool.celsius <= figures->maxJunctionCelsius);
    QVERIFY(hot.celsius > figures->maxJunctionCelsius);
}

// The car's string of four red LEDs on 270 ohm at 12 V, worked by hand (RthJA 500 degC/W,
// -2 mV/degC, 2.0 V at 25 degC): Vf = 2.0 - 0.002 (Tj - 25), I = (12 - 4 Vf) / 270,
// Tj = Ta + 500 Vf I, from Tj = Ta.
// - At -20 degC: Vf 2.09 V, I = 3.64 / 270 = 13.4815 mA, 28.1763 mW, Tj -5.91185 degC; then
//   Vf 2.06182 V, 13.8989 mA, 28.6571 mW, Tj -5.67145; then 2.06134 V, 13.9060 mA,
//   Tj -5.66745; settling at Tj -5.66738 degC, Vf 2.06134 V, 13.9062 mA.
// - At 25 degC: 2.0 V, 14.8148 mA, 29.6296 mW, Tj 39.8148; then 1.97037 V, 15.2538 mA,
//   Tj 40.0278; settling at Tj 40.0308 degC, Vf 1.96994 V, 15.2602 mA.
// - At 70 degC: 1.91 V, 16.1481 mA, 30.8430 mW, Tj 85.4215; then 1.87916 V, 16.6051 mA,
//   Tj 85.6018; settling at Tj 85.6038 degC, Vf 1.87879 V, 16.6105 mA.
void LedHeatTest::carStringAtItsAmbient_data()
{
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("junction");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("milliamps");
    QTest::newRow("winter, -20 degC") << -20.0 << -5.66738 << 2.06134 << 13.9062;
    QTest::newRow("reference, 25 degC") << 25.0 << 40.0308 << 1.96994 << 15.2602;
    QTest::newRow("summer cabin, 70 degC") << 70.0 << 85.6038 << 1.87879 << 16.6105;
}

void LedHeatTest::carStringAtItsAmbient()
{
    QFETCH(double, ambient);
    QFETCH(double, junction);
    QFETCH(double, volts);
    QFETCH(double, milliamps);
    const Junction j = ResistorStringJunction(CarStringOfFour(), ModelOf("red"), ambient);
    QVERIFY(j.converged);
    COMPARE_HAND(j.celsius, junction);
    COMPARE_HAND(j.volts, volts);
    COMPARE_HAND(j.amperes * 1000, milliamps);
}

// The forward voltage falls as the car warms, so the string's current rises: the lowest at
// -20 degC, the highest at 70 degC (the figures above).
void LedHeatTest::carStringCurrentMovesAgainstTheForwardVoltage()
{
    const Junction winter = ResistorStringJunction(CarStringOfFour(), ModelOf("red"), -20);
    const Junction mild = ResistorStringJunction(CarStringOfFour(), ModelOf("red"), 25);
    const Junction summer = ResistorStringJunction(CarStringOfFour(), ModelOf("red"), 70);
    QVERIFY(winter.volts > mild.volts && mild.volts > summer.volts);
    QVERIFY(winter.amperes < mild.amperes && mild.amperes < summer.amperes);
    QVERIFY(winter.celsius < mild.celsius && mild.celsius < summer.celsius);
}

// The steps of the iteration at 70 degC as worked above: 70, 85.4215, 85.6018, 85.6038, and
// the solution where a step no longer moves it, within the tolerance.
void LedHeatTest::iterationStepsAsByHand()
{
    const ResistorString string = CarStringOfFour();
    const LedModel red = ModelOf("red");
    const double first = NextJunctionCelsius(string, red, 70, 70);
    const double second = NextJunctionCelsius(string, red, 70, first);
    const double third = NextJunctionCelsius(string, red, 70, second);
    COMPARE_HAND(first, 85.4215);
    COMPARE_HAND(second, 85.6018);
    COMPARE_HAND(third, 85.6038);

    const Junction j = ResistorStringJunction(string, red, 70);
    QVERIFY(j.converged);
    QVERIFY(j.iterations > 3 && j.iterations < 20);
    const double again = NextJunctionCelsius(string, red, 70, j.celsius);
    QVERIFY2(std::abs(again - j.celsius) <= kJunctionToleranceCelsius,
             exactBytes(again - j.celsius));
}

// Whatever the string, the figures returned are one solution: Vf = Vf(Tj), I from Vf, and
// Tj = Ta + Vf I RthJA, to within the tolerance.
void LedHeatTest::solutionHoldsItsEquations_data()
{
    QTest::addColumn<ResistorString>("string");
    QTest::addColumn<LedModel>("led");
    QTest::addColumn<double>("ambient");
    QTest::newRow("car, red, 70 degC") << CarStringOfFour() << ModelOf("red") << 70.0;
    QTest::newRow("USB, one white, -40 degC")
        << ResistorString{5, 1, 68} << ModelOf("white") << -40.0;
    QTest::newRow("9 V, two blue, 125 degC")
        << ResistorString{9, 2, 100} << ModelOf("blue") << 125.0;
    QTest::newRow("car, three infrared, 40 degC")
        << ResistorString{12, 3, 150} << ModelOf("ir") << 40.0;
}

void LedHeatTest::solutionHoldsItsEquations()
{
    QFETCH(ResistorString, string);
    QFETCH(LedModel, led);
    QFETCH(double, ambient);
    const Junction j = ResistorStringJunction(string, led, ambient);
    QVERIFY(j.converged);
    COMPARE_EXACT(j.volts, ForwardVolts(led, j.celsius));
    COMPARE_EXACT(j.amperes, (string.supplyVolts - string.leds * j.volts) / string.ohms);
    const double heated = ambient + j.volts * j.amperes * led.celsiusPerWatt;
    QVERIFY2(std::abs(heated - j.celsius) <= kJunctionToleranceCelsius,
             exactBytes(heated - j.celsius));
    QVERIFY(j.celsius > ambient);
}

// A white LED at 20 mA in 70 degC air: RthJA I = 10 degC/V; 10 x (3.2 + 25 x 0.0028) = 32.7,
// 1 + 10 x 0.0028 = 1.028: Tj = 102.7 / 1.028 = 99.9027 degC, Vf = 3.2 - 0.0028 x 74.9027 =
// 2.99027 V, and indeed 70 + 10 x 2.99027 = 99.9027.
void LedHeatTest::constantCurrentSolvedExactly()
{
    const Junction j = ConstantCurrentJunction(0.020, ModelOf("white"), 70);
    QVERIFY(j.converged);
    QCOMPARE(j.iterations, 0);
    COMPARE_HAND(j.celsius, 99.9027);
    COMPARE_HAND(j.volts, 2.99027);
    COMPARE_EXACT(j.amperes, 0.020);
}

// Dimmed by PWM, the junction follows the average dissipation, the duty's share of it.
// - The car's string at 70 degC on for half of each period: from Tj = 70, Vf 1.91 V and
//   16.1481 mA while on, 0.5 x 30.8430 = 15.4215 mW on average, Tj 77.7107 degC; then
//   1.89458 V, 16.3766 mA, 15.5134 mW, Tj 77.7567; settling at Tj 77.7570 degC with
//   1.89449 V and 16.3780 mA while on: cooler than always on (85.6038 degC), so a little
//   less current while on (16.6105 mA always on).
// - A white LED at 20 mA on a quarter of the time in 70 degC air: h = 0.25 x 500 x 0.020 =
//   2.5 degC/V; Tj = (70 + 2.5 x 3.27) / (1 + 2.5 x 0.0028) = 78.175 / 1.007 = 77.6316 degC,
//   Vf = 3.2 - 0.0028 x 52.6316 = 3.05263 V.
void LedHeatTest::pwmHeatsByTheAverage()
{
    const Junction half = ResistorStringJunction(CarStringOfFour(), ModelOf("red"), 70, 0.5);
    QVERIFY(half.converged);
    COMPARE_HAND(half.celsius, 77.7570);
    COMPARE_HAND(half.volts, 1.89449);
    COMPARE_HAND(half.amperes * 1000, 16.3780);

    const Junction quarter = ConstantCurrentJunction(0.020, ModelOf("white"), 70, 0.25);
    QVERIFY(quarter.converged);
    COMPARE_HAND(quarter.celsius, 77.6316);
    COMPARE_HAND(quarter.volts, 3.05263);
    COMPARE_EXACT(quarter.amperes, 0.020);
}

// Where the heat feeds itself faster than the air takes it, there is no junction temperature
// to give, and none is claimed.
// - On a resistor: one LED of 2.0 V on 2.5 V through 1 ohm, 0.5 A; each degree lowers Vf by
//   2 mV and raises the current by 2 mA, so the dissipation's slope is
//   c (I - k Vf / R) = -0.002 x (0.5 - 2) = 3 mW/degC, times 500 degC/W: 1.5 degC a degree.
// - At a fixed current with a rising forward voltage: 1 - RthJA I c = 1 - 500 x 0.1 x 0.05
//   = -1.5, not above 0.
void LedHeatTest::runawayIsNotASolution()
{
    const Junction onResistor =
        ResistorStringJunction(ResistorString{2.5, 1, 1}, LedModel{2.0, -2, 500}, 25);
    QVERIFY(!onResistor.converged);
    QVERIFY(onResistor.iterations == kMostIterations || !std::isfinite(onResistor.celsius));

    const Junction fixed = ConstantCurrentJunction(0.1, LedModel{2.0, 50, 500}, 25);
    QVERIFY(!fixed.converged);
}

// Four red LEDs of 2.0 V need 8 V, and a 7 V supply lights none: no current, no heat.
void LedHeatTest::darkStringStaysAtTheAmbient()
{
    const Junction j = ResistorStringJunction(ResistorString{7, 4, 100}, ModelOf("red"), 30);
    QVERIFY(j.converged);
    COMPARE_EXACT(j.celsius, 30.0);
    COMPARE_EXACT(j.amperes, 0.0);
}

void LedHeatTest::ambientAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AmbientStatus>("status");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("a car's range") << "-20:70" << AmbientStatus::Ok << -20.0 << 70.0;
    QTest::newRow("one value, both ends") << "40" << AmbientStatus::Ok << 40.0 << 40.0;
    QTest::newRow("decimals") << "-0.5:37.5" << AmbientStatus::Ok << -0.5 << 37.5;
    QTest::newRow("the widest") << "-40:125" << AmbientStatus::Ok << -40.0 << 125.0;
    QTest::newRow("ends swapped") << "70:-20" << AmbientStatus::Reversed << 70.0 << -20.0;
    QTest::newRow("too cold") << "-41:25" << AmbientStatus::OutOfRange << -41.0 << 25.0;
    QTest::newRow("too hot") << "125.5" << AmbientStatus::OutOfRange << 125.5 << 125.5;
    QTest::newRow("infinite") << "inf" << AmbientStatus::NotFinite << HUGE_VAL << HUGE_VAL;
    QTest::newRow("not a number") << "0:nan" << AmbientStatus::NotFinite << 0.0 << nan;
    QTest::newRow("beyond a double") << "1e999" << AmbientStatus::NotFinite << nan << nan;
    QTest::newRow("empty") << "" << AmbientStatus::NotANumber << 25.0 << 25.0;
    QTest::newRow("an end missing") << "-20:" << AmbientStatus::NotANumber << 25.0 << 25.0;
    QTest::newRow("three ends") << "-20:30:70" << AmbientStatus::NotANumber << 25.0 << 25.0;
    QTest::newRow("a unit") << "70C" << AmbientStatus::NotANumber << 25.0 << 25.0;
    QTest::newRow("a decimal comma") << "20,5" << AmbientStatus::NotANumber << 25.0 << 25.0;
}

void LedHeatTest::ambientAsTyped()
{
    QFETCH(QString, text);
    QFETCH(AmbientStatus, status);
    QFETCH(double, low);
    QFETCH(double, high);
    const QByteArray bytes = text.toUtf8();
    const ParsedAmbient parsed = ParseAmbient(std::string_view(bytes.data(), bytes.size()));
    QCOMPARE(parsed.status, status);
    COMPARE_EXACT(parsed.range.low, low);
    COMPARE_EXACT(parsed.range.high, high);
}

// 25 degC wherever the range holds it, its ends included; the middle of a range that does not.
void LedHeatTest::nominalTemperature_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("nominal");
    QTest::newRow("a car's") << -20.0 << 70.0 << 25.0;
    QTest::newRow("25 exactly") << 25.0 << 25.0 << 25.0;
    QTest::newRow("from 25") << 25.0 << 40.0 << 25.0;
    QTest::newRow("up to 25") << 0.0 << 25.0 << 25.0;
    QTest::newRow("warmer") << 30.0 << 40.0 << 35.0;
    QTest::newRow("colder") << -40.0 << -10.0 << -25.0;
    QTest::newRow("one warm value") << 60.0 << 60.0 << 60.0;
}

void LedHeatTest::nominalTemperature()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, nominal);
    COMPARE_EXACT(NominalCelsius(AmbientRange{low, high}), nominal);
}

QTEST_APPLESS_MAIN(LedHeatTest)
#include "led_heat_test.moc"
