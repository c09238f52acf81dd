#include "switch_mode/presets.h"
#include "switch_mode/string_design.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace switch_mode;
using standard_values::Series;

Q_DECLARE_METATYPE(switch_mode::Inputs)
Q_DECLARE_METATYPE(switch_mode::Reason)
Q_DECLARE_METATYPE(standard_values::Series)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A step beyond a limit that rounding cannot explain: the design takes a figure within 1e-9 of
// a limit, relatively, as that limit.
double Up(double x)
{
    return x * (1 + 4e-9);
}
double Down(double x)
{
    return x * (1 - 4e-9);
}

const Part& Preset(std::string_view name)
{
    const Part* part = PresetNamed(name);
    Q_ASSERT(part);
    return *part;
}

// White LEDs of 3.2 V (2.8 to 3.6 V over a batch) on a supply of that range.
Inputs White(double low, double nominal, double high, int leds, double amperes, double most)
{
    return Inputs{.supplyVoltsLow = low,
                  .supplyVolts = nominal,
                  .supplyVoltsHigh = high,
                  .leds = leds,
                  .ledVoltsLow = 2.8,
                  .ledVolts = 3.2,
                  .ledVoltsHigh = 3.6,
                  .amperes = amperes,
                  .amperesMax = most};
}

// 24 V +-5 %, white LEDs at 350 mA (500 mA at most).
Inputs On24(int leds)
{
    return White(22.8, 24, 25.2, leds, 0.35, 0.5);
}

// Two AA cells: 2.0 V nearly spent, 3.0 V nominal, 3.2 V fresh; one white LED at 20 mA (30 mA
// at most).
Inputs TwoAa()
{
    return White(2.0, 3.0, 3.2, 1, 0.020, 0.030);
}

QByteArray Name(Reason reason)
{
    return QByteArray(ReasonName(reason).data(), qsizetype(ReasonName(reason).size()));
}

} // namespace

class SwitchModeTest : public QObject {
    Q_OBJECT

private slots:
    void presetsByName()
    {
        for (const Part& part : Presets())
            QCOMPARE(PresetNamed(part.name), &part);
        QCOMPARE(PresetNamed("AL8860-TSOT25"), nullptr);
        QCOMPARE(PresetNamed("al8860"), nullptr);
        QCOMPARE(PresetNamed(""), nullptr);
    }

    // Each preset's figures in the order the datasheets give them, so that a figure typed in
    // the wrong field or unit shows.
    void presetFiguresInOrder()
    {
        for (const Part& p : Presets()) {
            const QByteArray name(p.name.data(), qsizetype(p.name.size()));
            QVERIFY2(0 < p.senseVolts.low && p.senseVolts.low < p.senseVolts.typical &&
                         p.senseVolts.typical < p.senseVolts.high && p.senseVolts.high < 1,
                     name);
            QVERIFY2(0 < p.switchOhms && p.switchOhms <= p.switchOhmsMax && p.switchOhmsMax < 1,
                     name);
            QVERIFY2(0 < p.inputVoltsMin && p.inputVoltsMin < p.inputVoltsMax &&
                         p.inputVoltsMax <= p.outputVoltsMax,
                     name);
            QVERIFY2(0.5 < p.dutyMax && p.dutyMax < 1, name);
            QVERIFY2(1e5 <= p.frequencyHz && p.frequencyHz <= 2e6, name);
            QVERIFY2(p.junctionToAir > 0 && p.junctionCelsiusMax >= 100, name);
            const Dimming& dim = p.dimming;
            QVERIFY2(0 < dim.offVolts && dim.offVolts < dim.fullVolts &&
                         dim.fullVolts <= dim.pinVoltsMax,
                     name);
            QVERIFY2((dim.dcLowVolts == 0 && dim.dcHighVolts == 0) ||
                         (dim.offVolts <= dim.dcLowVolts && dim.dcLowVolts < dim.dcHighVolts &&
                          dim.dcHighVolts <= dim.pinVoltsMax),
                     name);
        }
    }

    void reasonsNamedOnce()
    {
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < kReasons; ++i) {
            const std::string_view name = ReasonName(static_cast<Reason>(i));
            QVERIFY(!name.empty());
            QVERIFY2(names.insert(name).second, name.data());
        }
    }

    void malformed_data()
    {
        QTest::addColumn<Inputs>("inputs");
        Inputs in = On24(5);
        in.supplyVolts = kNaN;
        QTest::newRow("supply not a number") << in;
        in = On24(5);
        in.leds = 0;
        QTest::newRow("no LED") << in;
        in = On24(5);
        in.supplyVoltsLow = 24.5;
        QTest::newRow("supply's lowest above its nominal") << in;
        in = On24(5);
        in.ledVoltsHigh = 3.1;
        QTest::newRow("LED's highest below its typical") << in;
        in = On24(5);
        in.amperes = 0.6;
        QTest::newRow("wanted above the maximum") << in;
        in = On24(5);
        in.amperes = 0;
        QTest::newRow("no current") << in;
        in = On24(5);
        in.ambientCelsius = std::numeric_limits<double>::infinity();
        QTest::newRow("ambient infinite") << in;
    }
    void malformed()
    {
        QFETCH(Inputs, inputs);
        for (const Part& part : Presets())
            QCOMPARE(Name(DesignString(part, inputs).reason), Name(Reason::Malformed));
    }

    // RS is the smallest standard value keeping the current at or below the wanted one at the
    // typical threshold and at or below the maximum at the highest threshold with RS at
    // -tolerance; the next smaller value of the series breaks one of the two.
    void senseResistor_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("most");
        QTest::addColumn<Series>("series");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("smaller"); // the series' value just below

        // 0.1 / 0.35 = 0.2857 binds (0.105 / (0.95 x 0.5) = 0.2211): 0.3 ohm.
        QTest::newRow("wanted binds")
            << "al8860-tsot25" << 0.35 << 0.5 << Series::E24 << 0.3 << 0.27;
        // 0.105 / (0.95 x 0.36) = 0.3070 binds over 0.2857: 0.33 ohm.
        QTest::newRow("maximum binds")
            << "al8860-tsot25" << 0.35 << 0.36 << Series::E24 << 0.33 << 0.3;
        // E12 resistors of +-10 %: 0.105 / (0.9 x 0.32) = 0.3646 binds: 0.39 ohm.
        QTest::newRow("E12 tolerance")
            << "al8860-tsot25" << 0.3 << 0.32 << Series::E12 << 0.39 << 0.33;
        // 0.1 / 1 = 0.1 exactly, a standard value itself.
        QTest::newRow("exactly standard")
            << "al8860-msop8" << 1.0 << 1.2 << Series::E24 << 0.1 << 0.091;
        // 0.1 / 1.2 = 0.0833: the decade below 0.1 ohm, 0.091 ohm.
        QTest::newRow("below 0.1 ohm")
            << "al8860-msop8" << 1.2 << 1.5 << Series::E24 << 0.091 << 0.082;
        // 0.1 / 0.7 = 0.1429 binds over the PT4115's highest threshold, 0.106 / (0.95 x 1) =
        // 0.1116: 0.15 ohm.
        QTest::newRow("pt4115") << "pt4115" << 0.7 << 1.0 << Series::E24 << 0.15 << 0.13;
        // The boost's 0.6 V feedback: 0.6 / 0.02 = 30 ohm.
        QTest::newRow("mt3608") << "mt3608" << 0.02 << 0.03 << Series::E24 << 30.0 << 27.0;
    }
    void senseResistor()
    {
        QFETCH(QString, part);
        QFETCH(double, wanted);
        QFETCH(double, most);
        QFETCH(Series, series);
        QFETCH(double, ohms);
        QFETCH(double, smaller);
        const Part& p = Preset(part.toStdString());
        Inputs in = White(3, 3, 3, 1, wanted, most);
        in.series = series;
        const Design d = DesignString(p, in);
        COMPARE_EXACT(d.senseOhms, ohms);
        const double t = standard_values::Tolerance(series);
        COMPARE_EXACT(d.amperes, p.senseVolts.typical / ohms);
        COMPARE_EXACT(d.amperesLowest, p.senseVolts.low / (ohms * (1 + t)));
        COMPARE_EXACT(d.amperesHighest, p.senseVolts.high / (ohms * (1 - t)));
        QVERIFY(d.amperes <= wanted * (1 + 1e-9));
        QVERIFY(d.amperesHighest <= most * (1 + 1e-9));
        QVERIFY(p.senseVolts.typical / smaller > wanted * (1 + 1e-9) ||
                p.senseVolts.high / (smaller * (1 - t)) > most * (1 + 1e-9));
    }

    void noSenseResistor()
    {
        // 12 A would take 0.1 / 12 = 8.3 mohm, below the 10 mohm sense resistors go down to.
        const Design d = DesignString(Preset("al8860-msop8"), White(24, 24, 24, 1, 12, 15));
        QCOMPARE(Name(d.reason), Name(Reason::NoSenseResistor));
    }

    // A few microamperes on a buck would take an inductor of henries: five LEDs on 24 V, D =
    // 16.6 / 24.5 = 0.678 and 7.9 V across the inductor, at 250 kHz and 30 % ripple: at 5 uA
    // 7.9 x 0.678 / (250 kHz x 1.5 uA) = 14.3 H, beyond the E12 values up to 10 H; at 10 uA
    // 7.1 H, which the 8.2 H value covers.
    void noInductor()
    {
        const Part& p = Preset("al8860-tsot25");
        QCOMPARE(Name(DesignString(p, White(22.8, 24, 25.2, 5, 5e-6, 6e-6)).reason),
                 Name(Reason::NoInductor));
        const Design d = DesignString(p, White(22.8, 24, 25.2, 5, 10e-6, 12e-6));
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_EXACT(d.microhenries, 8.2e6);
    }

    // Each limit on both sides of its boundary, every other figure within its limits.
    void limits_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Reason>("reason");

        // The AL8860's 40 V input limit, five LEDs at 350 mA.
        QTest::newRow("input limit, at")
            << "al8860-tsot25" << White(36, 38, 40, 5, 0.35, 0.5) << Reason::None;
        QTest::newRow("input limit, above")
            << "al8860-tsot25" << White(36, 38, Up(40), 5, 0.35, 0.5) << Reason::AboveInputLimit;
        // The PT4115's least input, 6 V, one LED.
        QTest::newRow("input minimum, at")
            << "pt4115" << White(6, 12, 12, 1, 0.35, 0.5) << Reason::None;
        QTest::newRow("input minimum, below")
            << "pt4115" << White(Down(6), 12, 12, 1, 0.35, 0.5) << Reason::BelowInputMinimum;
        // The MT3608's least input, 2 V.
        QTest::newRow("boost input minimum, at") << "mt3608" << TwoAa() << Reason::None;
        Inputs spent = TwoAa();
        spent.supplyVoltsLow = Down(2);
        QTest::newRow("boost input minimum, below")
            << "mt3608" << spent << Reason::BelowInputMinimum;
        // A boost cannot step down: one LED at its least, 2.8 V, and 0.588 V on FB make
        // 3.388 V, which the supply's highest must stay below.
        Inputs fresh = TwoAa();
        fresh.supplyVoltsHigh = Down(2.8 + 0.588);
        QTest::newRow("step down, just below") << "mt3608" << fresh << Reason::None;
        fresh.supplyVoltsHigh = 2.8 + 0.588;
        QTest::newRow("step down, equal") << "mt3608" << fresh << Reason::CannotStepDown;
        fresh.supplyVoltsHigh = 4.2;
        fresh.supplyVolts = 3.7;
        QTest::newRow("step down, lithium cell") << "mt3608" << fresh << Reason::CannotStepDown;
        // The MT3608's 28 V output: seven LEDs of at most (28 - 0.612) / 7 V each.
        Inputs seven = White(11.4, 12, 12.6, 7, 0.1, 0.15);
        seven.ledVoltsHigh = (28 - 0.612) / 7;
        QTest::newRow("output limit, at") << "mt3608" << seven << Reason::None;
        seven.ledVoltsHigh = Up(seven.ledVoltsHigh);
        QTest::newRow("output limit, above") << "mt3608" << seven << Reason::AboveOutputLimit;
        // The buck's own current: RS = 0.12 ohm sets at most 0.105 / (0.12 x 0.95) = 0.921 A in
        // the 1 A TSOT25; RS = 0.1 ohm, 1.105 A, passes it.
        QTest::newRow("part current, within") << "al8860-tsot25" << On24(1) << Reason::None;
        Inputs amp = White(22.8, 24, 25.2, 1, 0.9, 1.0);
        QTest::newRow("part current, 0.921 A") << "al8860-tsot25" << amp << Reason::None;
        amp.amperes = 1.0;
        amp.amperesMax = 1.2;
        QTest::newRow("part current, 1.105 A")
            << "al8860-tsot25" << amp << Reason::AbovePartCurrent;
        QTest::newRow("part current, 1.105 A in MSOP-8EP") << "al8860-msop8" << amp << Reason::None;
        // Heat: five LEDs at 0.92 A at most on 24 V leave about 0.36 W in the IC, 90 degC over
        // the ambient at the TSOT25's 250 degC/W but 25 degC at the MSOP-8EP's 69 degC/W.
        QTest::newRow("junction, TSOT25 at 0.9 A")
            << "al8860-tsot25" << White(22.8, 24, 25.2, 5, 0.9, 1) << Reason::AboveJunction;
        QTest::newRow("junction, MSOP-8EP at 0.9 A")
            << "al8860-msop8" << White(22.8, 24, 25.2, 5, 0.9, 1) << Reason::None;
        // The boost's 4 A switch: three LEDs at 0.8 A (RS 0.75 ohm, at most 0.859 A) from one
        // lithium cell, at its least, 3 V, run at D = 0.783 and take 0.859 A / (1 - 0.783) =
        // 3.96 A, peaking at 4.17 A with a 4.7 uH inductor's ripple of 0.42 A. RS 0.82 ohm
        // (0.786 A at most) peaks at 3.77 A, within the switch but not its heat: 1.2 W in a
        // SOT23-6.
        QTest::newRow("switch limit, above")
            << "mt3608" << White(3, 3.7, 4.2, 3, 0.8, 0.96) << Reason::AboveSwitchLimit;
        QTest::newRow("switch limit, within but hot")
            << "mt3608" << White(3, 3.7, 4.2, 3, 0.75, 0.9) << Reason::AboveJunction;
        QTest::newRow("switch limit, within")
            << "mt3608" << White(3, 3.7, 4.2, 3, 0.35, 0.5) << Reason::None;
    }
    void limits()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        QFETCH(Reason, reason);
        const Design d = DesignString(Preset(part.toStdString()), inputs);
        QCOMPARE(Name(d.reason), Name(reason));
    }

    // The largest duty at the supply's lowest, worst case: (Vout + Vf) / (Vin - I RDS + Vf) =
    // Dmax, where Vout is the string at its highest, the threshold at its highest and the
    // winding's drop, and I the highest current, RDS the highest. So the least supply is
    // Vin = (Vout + Vf) / Dmax + I RDS - Vf.
    void dutyLimit_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        QTest::newRow("al8860, five LEDs on 24 V") << "al8860-tsot25" << On24(5);
        QTest::newRow("pt4115, two LEDs at 700 mA") << "pt4115" << White(11.4, 12, 12.6, 2, 0.7, 1);
    }
    void dutyLimit()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        const Part& p = Preset(part.toStdString());
        const Design base = DesignString(p, inputs);
        QCOMPARE(Name(base.reason), Name(Reason::None));
        const double ih = base.amperesHighest;
        const double vout =
            inputs.leds * inputs.ledVoltsHigh + p.senseVolts.high + ih * base.inductorOhms;
        const double vf = CatchDiode().forwardVolts;
        const double least = (vout + vf) / p.dutyMax + ih * p.switchOhmsMax - vf;
        QVERIFY(least < inputs.supplyVolts);
        inputs.supplyVoltsLow = Up(least);
        QCOMPARE(Name(DesignString(p, inputs).reason), Name(Reason::None));
        inputs.supplyVoltsLow = Down(least);
        QCOMPARE(Name(DesignString(p, inputs).reason), Name(Reason::AboveDutyLimit));
    }

    // The least off time, for a part that gives one: at the supply's lowest, worst case, the
    // switch is off for (1 - D) / f.
    void offTimeLimit()
    {
        Part p = Preset("al8860-tsot25");
        const Design base = DesignString(p, On24(5));
        QCOMPARE(Name(base.reason), Name(Reason::None));
        // The worst case's off time, from the worst case's duty and frequency: a hysteretic
        // buck's off time is L x ripple / (Vout + Vf).
        const double ih = base.amperesHighest;
        const double vout = 5 * 3.6 + p.senseVolts.high + ih * base.inductorOhms;
        const double off =
            base.microhenries * 1e-6 * p.rippleFraction * ih / (vout + CatchDiode().forwardVolts);
        p.offSecondsMin = Down(off);
        QCOMPARE(Name(DesignString(p, On24(5)).reason), Name(Reason::None));
        p.offSecondsMin = Up(off);
        QCOMPARE(Name(DesignString(p, On24(5)).reason), Name(Reason::AboveDutyLimit));
    }

    // The switch limit at its boundary: the boost's peak switch current at the supply's lowest.
    void switchLimitBoundary()
    {
        Part p = Preset("mt3608");
        const Inputs in = White(3, 3.7, 4.2, 3, 0.35, 0.5);
        const Design base = DesignString(p, in);
        QCOMPARE(Name(base.reason), Name(Reason::None));
        p.amperesMax = base.inductorPeakAmperes;
        QCOMPARE(Name(DesignString(p, in).reason), Name(Reason::None));
        p.amperesMax = Down(Down(base.inductorPeakAmperes));
        QCOMPARE(Name(DesignString(p, in).reason), Name(Reason::AboveSwitchLimit));
    }

    // The junction limit by the ambient: Tj = Ta + P x theta reaches the highest exactly.
    void junctionLimit_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        QTest::newRow("al8860 in TSOT25") << "al8860-tsot25" << On24(5);
        QTest::newRow("al8860 in MSOP-8EP") << "al8860-msop8" << White(22.8, 24, 25.2, 5, 0.9, 1);
        QTest::newRow("pt4115") << "pt4115" << White(11.4, 12, 12.6, 2, 0.7, 1);
        QTest::newRow("mt3608") << "mt3608" << White(3, 3.7, 4.2, 3, 0.35, 0.5);
    }
    void junctionLimit()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        const Part& p = Preset(part.toStdString());
        const Design base = DesignString(p, inputs);
        QCOMPARE(Name(base.reason), Name(Reason::None));
        QVERIFY(base.icWatts > 0);
        COMPARE_EXACT(base.junctionCelsius, inputs.ambientCelsius + base.icWatts * p.junctionToAir);
        const double hottest = p.junctionCelsiusMax - base.icWatts * p.junctionToAir;
        inputs.ambientCelsius = hottest - 1e-6;
        QCOMPARE(Name(DesignString(p, inputs).reason), Name(Reason::None));
        inputs.ambientCelsius = hottest + 1e-6;
        QCOMPARE(Name(DesignString(p, inputs).reason), Name(Reason::AboveJunction));
    }

    // 24 V (22.8 to 25.2 V), 30 white LEDs at 350 mA on AL8860s in TSOT25, by hand:
    // - RS: 0.1 / 0.35 = 0.2857 and 0.105 / (0.95 x 0.5) = 0.2211; E24 0.3 ohm, 333.3 mA.
    // - Six LEDs: at 22.8 V the worst string is 6 x 3.6 + 0.105 V, 368.4 mA through 0.375 ohm
    //   of a 150 uH inductor and 0.4 ohm of switch: D = (21.705 + 0.138 + 0.5) / (22.8 - 0.147
    //   + 0.5) = 0.965, above 0.95: left out. Five LEDs: D = 0.812 there. So 6 strings of 5.
    // - Five LEDs at 24 V, typical: sized at 16 + 0.1 V, D = 16.6 / (24 - 0.0833 + 0.5) =
    //   0.679863, across the inductor 7.81667 V: L = 7.81667 x 0.679863 / (250 kHz x 0.1 A) =
    //   212.571 uH, E12 220 uH, 0.55 ohm. With it Vout = 16.1 + 0.1833 = 16.2833 V, D =
    //   16.7833 / 24.4167 = 0.687372; f = 1 / (L dI / 7.63333 + L dI / 16.7833) = 238.497 kHz.
    // - Losses: switch 0.3333^2 x 0.25 x 0.687372 = 19.094 mW; diode 0.5 x 0.3333 x 0.312628
    //   = 52.105 mW; inductor 0.3333^2 x 0.55 = 61.111 mW; sense 33.333 mW; IC 1.8 mA x 24 V
    //   = 43.2 mW; switching 0.5 x 24 x 0.3333 x 32 ns x 238.497 kHz = 30.528 mW. LEDs 5.33333
    //   W; in 5.57270 W: 95.7046 %, 232.196 mA from the supply, against 333 mA in the LEDs.
    // - At 22.8 V 95.9097 %, at 25.2 V 95.5082 %.
    void workedBuck24()
    {
        const Part& p = Preset("al8860-tsot25");
        QCOMPARE(Name(DesignString(p, On24(6)).reason), Name(Reason::AboveDutyLimit));
        const Design d = DesignString(p, On24(5));
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_EXACT(d.senseOhms, 0.3);
        COMPARE_HAND(d.microhenriesNeeded, 212.571);
        COMPARE_EXACT(d.microhenries, 220.0);
        const Operating& o = d.At(Supply::Nominal);
        COMPARE_HAND(o.duty, 0.687372);
        COMPARE_HAND(o.frequencyHz, 238497);
        COMPARE_HAND(o.losses.conduction, 0.0190937);
        COMPARE_HAND(o.losses.diode, 0.0521047);
        COMPARE_HAND(o.losses.inductor, 0.0611111);
        COMPARE_HAND(o.losses.sense, 0.0333333);
        COMPARE_HAND(o.losses.quiescent, 0.0432);
        COMPARE_HAND(o.losses.switching, 0.0305276);
        COMPARE_HAND(o.efficiency, 0.957046);
        COMPARE_HAND(o.supplyAmperes, 0.232196);
        COMPARE_HAND(d.At(Supply::Low).efficiency, 0.959097);
        COMPARE_HAND(d.At(Supply::High).efficiency, 0.955082);
        // The catch diode sees the supply's highest; the input capacitor too.
        COMPARE_EXACT(d.diodeReverseVolts, 25.2);
        QVERIFY(d.diodeFits);
        COMPARE_EXACT(d.inputCapacitorVolts, 25.2);
        COMPARE_EXACT(d.inputMicrofarads, 4.7);
    }

    // 12 V (11.4 to 12.6 V), white LEDs at 700 mA (1 A at most) on PT4115s, by hand:
    // - RS: 0.1 / 0.7 = 0.1429 binds over 0.106 / 0.95 = 0.1116; E24 0.15 ohm, 666.7 mA, at
    //   most 0.106 / (0.15 x 0.95) = 743.9 mA.
    // - Three LEDs: at 11.4 V the worst string is 10.8 + 0.106 V plus the winding's drop, and
    //   the switch drops 0.744 x 0.9 = 0.67 V: 10.7 V is left for 10.9 V. Left out.
    // - Two LEDs at 12 V: sized at 6.5 V, D = 7 / (12 - 0.4 + 0.5) = 0.578512, across 5.1 V:
    //   L = 5.1 x 0.578512 / (250 kHz x 0.2 A) = 59.0083 uH, E12 68 uH, 0.17 ohm. Then Vout =
    //   6.5 + 0.1133 = 6.61333 V, D = 7.11333 / 12.1 = 0.587879; f = 215.556 kHz.
    // - Losses: switch 0.6667^2 x 0.6 x 0.587879 = 156.768 mW; diode 0.5 x 0.6667 x 0.412121
    //   = 137.374 mW; inductor 0.6667^2 x 0.17 = 75.556 mW; sense 66.667 mW; IC 0.5 mA x 12 V
    //   = 6 mW; no switching times given. LEDs 4.26667 W, in 4.70903 W: 90.6061 %, 392.419 mA
    //   from the supply.
    // - The IC's worst: at 11.4 V, 0.744 A through 0.9 ohm for D = 0.706330, and 5.7 mW: 357.448
    //   mW, 16.085 degC over the ambient at 45 degC/W.
    void workedBuck12()
    {
        const Part& p = Preset("pt4115");
        QCOMPARE(Name(DesignString(p, White(11.4, 12, 12.6, 3, 0.7, 1)).reason),
                 Name(Reason::AboveDutyLimit));
        const Design d = DesignString(p, White(11.4, 12, 12.6, 2, 0.7, 1));
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_EXACT(d.senseOhms, 0.15);
        COMPARE_HAND(d.microhenriesNeeded, 59.0083);
        COMPARE_EXACT(d.microhenries, 68.0);
        const Operating& o = d.At(Supply::Nominal);
        COMPARE_HAND(o.duty, 0.587879);
        COMPARE_HAND(o.frequencyHz, 215556);
        COMPARE_HAND(o.efficiency, 0.906061);
        COMPARE_HAND(o.supplyAmperes, 0.392419);
        COMPARE_HAND(d.icWatts, 0.357448);
        COMPARE_HAND(d.junctionCelsius, 40 + 0.357448 * 45);
        // The hysteresis sets the peak: the highest current and half of its 30 % ripple; the
        // inductor to order saturates 20 % above that.
        const double ih = d.amperesHighest;
        COMPARE_EXACT(d.inductorPeakAmperes, ih + 0.3 * ih / 2);
        COMPARE_EXACT(d.saturationAmperes, d.inductorPeakAmperes * 1.2);
    }

    // Two AA cells, one white LED at 20 mA on the MT3608, by hand:
    // - RS: 0.6 / 0.02 = 30 ohm (0.612 / (0.95 x 0.03) = 21.5 ohm does not bind).
    // - The output, 3.2 + 0.6 = 3.8 V and 0.5 V of diode: A = 4.3 V. At 3 V the duty solves
    //   4.3 x^2 - (3 + 0.02 x 0.08) x + 0.02 (0.055 + 0.08) = 0, x = 0.697146, D = 0.302854;
    //   the inductor carries 0.02 / x = 28.6884 mA. L: 3 x D / (1.2 MHz x 0.3 x 28.7 mA) =
    //   88 uH, above the 22 uH the datasheet recommends at most: 22 uH, 0.055 ohm.
    // - Losses: diode 0.5 x 28.6884 mA x 0.697146 = 10 mW; sense 0.6 x 0.02 = 12 mW; IC
    //   0.2 mA x 3 V = 0.6 mW; the switch and winding a few microwatts. LED 64 mW; in
    //   86.6652 mW: 73.8474 %, and 28.8884 mA from the cells: more than the LED's 20 mA.
    // - At 2.0 V, 73.9186 % and 43.2909 mA; at 3.2 V, 73.8224 %.
    void workedBoostTwoAa()
    {
        const Design d = DesignString(Preset("mt3608"), TwoAa());
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_EXACT(d.senseOhms, 30.0);
        COMPARE_EXACT(d.microhenries, 22.0);
        const Operating& o = d.At(Supply::Nominal);
        COMPARE_HAND(o.duty, 0.302854);
        COMPARE_HAND(o.inductorAmperes, 0.0286884);
        COMPARE_HAND(o.efficiency, 0.738474);
        COMPARE_HAND(o.supplyAmperes, 0.0288884);
        COMPARE_HAND(d.At(Supply::Low).efficiency, 0.739186);
        COMPARE_HAND(d.At(Supply::Low).supplyAmperes, 0.0432909);
        COMPARE_HAND(d.At(Supply::High).efficiency, 0.738224);
        // The diode carries the LED's current and stands off the output at its highest.
        COMPARE_EXACT(d.diodeAmperes, d.amperesHighest);
        COMPARE_EXACT(d.diodeReverseVolts, 3.6 + 0.612);
    }

    // The SS34's ratings, 3.0 A and 40 V, cover the catch diode's hardest duty on every part: the
    // bucks' 40 V input limit and the most current a buck passes through it, the boost's 28 V
    // output limit. By hand:
    // - AL8860 in TSOT25, five LEDs on 36 to 40 V at 350 mA: RS 0.3 ohm, at most 0.105 / (0.3 x
    //   0.95) = 368.421 mA. Sized at 38 V: D = 16.6 / (38 - 0.0833 + 0.5) = 0.432104 with
    //   21.8167 V across the inductor, 377.08 uH, E12 390 uH (0.975 ohm). At 40 V with the
    //   LEDs at their least: Vout = 14 + 0.105 + 0.359211 = 14.464211 V, D = 14.964211 /
    //   (40.5 - 0.368421 x 0.25) = 0.370329, and the diode carries 0.368421 x 0.629671 =
    //   231.984 mA while standing off 40 V.
    // - AL8860 in MSOP-8EP, one LED at 1 A (1.2 A at most) on 36 to 40 V: RS 0.1 ohm, at most
    //   1.105263 A. Sized at 38 V: D = 3.8 / (38 - 0.18 + 0.5) = 0.099165, 34.52 V across,
    //   45.64 uH, E12 47 uH (0.1175 ohm). At 40 V: Vout = 2.8 + 0.105 + 0.129868 = 3.034868 V,
    //   D = 3.534868 / (40.5 - 0.198947) = 0.087712, and the diode carries 1.105263 x 0.912288
    //   = 1.008319 A.
    // - MT3608, seven LEDs of up to (28 - 0.612) / 7 V at 100 mA: RS 6.2 ohm, at most 0.612 /
    //   (6.2 x 0.95) = 103.905 mA, all of it through the diode, which stands off 28 V.
    void catchDiodeRatings_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<double>("amperes");
        QTest::addColumn<double>("volts");
        QTest::newRow("buck at its 40 V input limit")
            << "al8860-tsot25" << White(36, 38, 40, 5, 0.35, 0.5) << 0.231984 << 40.0;
        QTest::newRow("buck passing most of its current through the diode")
            << "al8860-msop8" << White(36, 38, 40, 1, 1.0, 1.2) << 1.008319 << 40.0;
        Inputs seven = White(11.4, 12, 12.6, 7, 0.1, 0.15);
        seven.ledVoltsHigh = (28 - 0.612) / 7;
        QTest::newRow("boost at its 28 V output limit") << "mt3608" << seven << 0.103905 << 28.0;
    }
    void catchDiodeRatings()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        QFETCH(double, amperes);
        QFETCH(double, volts);
        const Design d = DesignString(Preset(part.toStdString()), inputs);
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_HAND(d.diodeAmperes, amperes);
        COMPARE_HAND(d.diodeReverseVolts, volts);
        QVERIFY(d.diodeFits);
    }

    // The inductance the datasheet's formula asks for, rounded up to the next E12 value in
    // microhenries, within the part's recommended range.
    void inductorRounding_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<double>("microhenries");
        // 212.571 uH -> 220 uH (workedBuck24).
        QTest::newRow("up to 220") << "al8860-tsot25" << On24(5) << 220.0;
        // Four LEDs: sized at 12.9 V, D = 13.4 / 24.4167 = 0.548805, across 11.0167 V:
        // 11.0167 x 0.548805 / 25000 = 241.836 uH -> 270 uH.
        QTest::newRow("up to 270") << "al8860-tsot25" << On24(4) << 270.0;
        // Two AA cells: 88 uH, held at the 22 uH the MT3608 recommends at most.
        QTest::newRow("boost, at most 22") << "mt3608" << TwoAa() << 22.0;
        // Three LEDs at 350 mA from a lithium cell: 6.929 uH -> 8.2 uH.
        QTest::newRow("boost, up to 8.2") << "mt3608" << White(3, 3.7, 4.2, 3, 0.35, 0.5) << 8.2;
    }
    void inductorRounding()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        QFETCH(double, microhenries);
        const Design d = DesignString(Preset(part.toStdString()), inputs);
        QCOMPARE(Name(d.reason), Name(Reason::None));
        COMPARE_EXACT(d.microhenries, microhenries);
        QVERIFY(d.microhenries >= d.microhenriesNeeded);
        COMPARE_EXACT(d.inductorOhms, kInductorOhmsPerMicrohenry * microhenries);
    }

    // The model's best efficiency against the best each datasheet states ("high efficiency
    // (up to 97 %)": AL8860 and PT4115 features; "up to 97 % efficiency": MT3608 features),
    // within 3 points: white LEDs of 3.2 V at 85 % of a buck's rated current or 350 mA on the
    // boost, on 5, 12, 24 or 36 V, strings of 1 to 11 LEDs. The curves themselves (efficiency
    // against input voltage or LED count) could not be read in any copy at hand, so this is
    // the one published point per part the model is held to.
    void efficiencyAgainstDatasheet_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("published");
        QTest::newRow("al8860-tsot25") << "al8860-tsot25" << 0.97;
        QTest::newRow("al8860-msop8") << "al8860-msop8" << 0.97;
        QTest::newRow("pt4115") << "pt4115" << 0.97;
        QTest::newRow("mt3608") << "mt3608" << 0.97;
    }
    void efficiencyAgainstDatasheet()
    {
        QFETCH(QString, part);
        QFETCH(double, published);
        const Part& p = Preset(part.toStdString());
        const bool buck = p.topology == Topology::Buck;
        double best = 0;
        for (double volts : {5.0, 12.0, 24.0, 36.0})
            for (int leds = 1; leds <= 11; ++leds) {
                Inputs in{volts,
                          volts,
                          volts,
                          leds,
                          3.2,
                          3.2,
                          3.2,
                          buck ? 0.85 * p.amperesMax : 0.35,
                          buck ? 0.9 * p.amperesMax : 0.5};
                const Design d = DesignString(p, in);
                if (d.reason == Reason::None)
                    best = std::max(best, d.At(Supply::Nominal).efficiency);
            }
        QVERIFY2(std::abs(best - published) <= 0.03, "the model's best is " + exactBytes(best) +
                                                         ", the datasheet's " +
                                                         exactBytes(published));
    }

    // What an array reads of each length, worked out on its own short path, is what the full
    // design of that length gives, bit for bit: for every part, every length from 1 to past
    // the part's reach, lengths it drives and lengths it cannot.
    void totalsAsTheFullDesign_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Inputs>("inputs");
        for (const Part& p : Presets()) {
            const QString name = QString::fromUtf8(p.name.data(), qsizetype(p.name.size()));
            QTest::newRow(qPrintable(name + ", 12 V at 20 mA"))
                << name << White(11.4, 12, 12.6, 1, 0.02, 0.03);
            if (p.topology == Topology::Buck)
                QTest::newRow(qPrintable(name + ", 24 V at 350 mA")) << name << On24(1);
            else
                QTest::newRow(qPrintable(name + ", 2 x AA at 350 mA"))
                    << name << White(2.0, 3, 3.2, 1, 0.35, 0.5);
        }
    }
    void totalsAsTheFullDesign()
    {
        QFETCH(QString, part);
        QFETCH(Inputs, inputs);
        const StringDesigner designer(Preset(part.toStdString()), inputs);
        std::set<Reason> reasons;
        for (int k = 1; k <= 12; ++k) {
            const Totals quick = designer.TotalsOf(k);
            const Totals full = TotalsOf(designer.Of(k));
            reasons.insert(full.reason);
            QCOMPARE(Name(quick.reason), Name(full.reason));
            for (double Totals::*figure :
                 {&Totals::supplyAmperes, &Totals::supplyAmperesAtHighestSupply,
                  &Totals::supplyAmperesHighest, &Totals::inputWatts, &Totals::inputWattsHighest,
                  &Totals::lossWattsHighest, &Totals::inputVoltsLeast})
                COMPARE_EXACT(quick.*figure, full.*figure);
        }
        // Lengths it drives and lengths it cannot.
        QVERIFY(reasons.size() >= 2);
    }
};

QTEST_APPLESS_MAIN(SwitchModeTest)

#include "switch_mode_test.moc"
