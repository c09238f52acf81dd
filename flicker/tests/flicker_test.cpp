// PWM dimming and its flicker: IEEE 1789-2015's boundaries on both sides, the lowest
// frequencies it allows, the duty and frequency as typed, the average current, and the pin
// presets' default PWM.
#include "array_supplies/presets.h"
#include "flicker/flicker.h"
#include "flicker/pin_pwm.h"
#include "flicker/pwm.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace flicker;

Q_DECLARE_METATYPE(flicker::Band)
Q_DECLARE_METATYPE(flicker::PwmStatus)

namespace {

// The frequency just below a boundary: the largest double under it.
double JustBelow(double hz)
{
    return std::nextafter(hz, 0.0);
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.data(), std::size_t(bytes.size())};
}

} // namespace

class FlickerTest : public QObject {
    Q_OBJECT

private slots:
    void bandOnEitherSideOfEachBoundary_data();
    void bandOnEitherSideOfEachBoundary();
    void lowestFrequencies_data();
    void lowestFrequencies();
    void pwmAsTyped_data();
    void pwmAsTyped();
    void averageCurrentIsTheDutysShare();
    void pwmModulatesFully_data();
    void pwmModulatesFully();
    void everyPinPresetHasItsDefaults();
    void unoDefaults();
};

// Each boundary, at it and at the double just below it:
// - 1250 Hz: 100 % modulation is low risk from there (0.08 x 1250 = 100 %), not below.
// - 3000 Hz: 100 % has no observable effect from there; below, only low risk.
// - 90 Hz, where both lines step up, seen at the modulations between their steps: 5 % is low
//   risk at 90 Hz (0.08 x 90 = 7.2 %) but not just below (0.025 x 90 = 2.25 %); 2 % has no
//   observable effect at 90 Hz (0.0333 x 90 = 2.997 %) and is only low risk just below (above
//   0.01 x 90 = 0.9 %, within 2.25 %).
// - A line's own value: 0.08 x 500 = 40 % is within low risk at 500 Hz; a hair more is not.
void FlickerTest::bandOnEitherSideOfEachBoundary_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("modulation");
    QTest::addColumn<Band>("band");
    QTest::newRow("just below 1250 Hz") << JustBelow(1250) << 100.0 << Band::NotLowRisk;
    QTest::newRow("1250 Hz") << 1250.0 << 100.0 << Band::LowRisk;
    QTest::newRow("just below 3000 Hz") << JustBelow(3000) << 100.0 << Band::LowRisk;
    QTest::newRow("3000 Hz") << 3000.0 << 100.0 << Band::NoObservableEffect;
    QTest::newRow("5 %, just below 90 Hz") << JustBelow(90) << 5.0 << Band::NotLowRisk;
    QTest::newRow("5 %, 90 Hz") << 90.0 << 5.0 << Band::LowRisk;
    QTest::newRow("2 %, just below 90 Hz") << JustBelow(90) << 2.0 << Band::LowRisk;
    QTest::newRow("2 %, 90 Hz") << 90.0 << 2.0 << Band::NoObservableEffect;
    QTest::newRow("on the low-risk line") << 500.0 << 40.0 << Band::LowRisk;
    QTest::newRow("just over the low-risk line") << 500.0 << 40.001 << Band::NotLowRisk;
    QTest::newRow("an Uno's 490 Hz") << 490.0 << 100.0 << Band::NotLowRisk;
    QTest::newRow("an Uno's 980 Hz") << 980.0 << 100.0 << Band::NotLowRisk;
    QTest::newRow("no modulation, 1 Hz") << 1.0 << 0.0 << Band::NoObservableEffect;
}

void FlickerTest::bandOnEitherSideOfEachBoundary()
{
    QFETCH(double, hz);
    QFETCH(double, modulation);
    QFETCH(Band, band);
    QCOMPARE(BandOf(hz, modulation), band);
}

// For 100 %: low risk from 1250 Hz, no observable effect from 3000 Hz. For less: 10 % reaches
// the low-risk line at 10 / 0.08 = 125 Hz and the no-effect line at 10 / 0.0333 = 300.300 Hz;
// 1 % the lower low-risk line at 1 / 0.025 = 40 Hz, and would reach the lower no-effect line
// only at 100 Hz, so from 90 Hz; 0.5 % at 0.5 / 0.01 = 50 Hz.
void FlickerTest::lowestFrequencies_data()
{
    QTest::addColumn<double>("modulation");
    QTest::addColumn<double>("lowRisk");
    QTest::addColumn<double>("noEffect");
    QTest::newRow("on/off") << 100.0 << 1250.0 << 3000.0;
    QTest::newRow("10 %") << 10.0 << 125.0 << 300.300;
    QTest::newRow("1 %") << 1.0 << 40.0 << 90.0;
    QTest::newRow("0.5 %") << 0.5 << 20.0 << 50.0;
    QTest::newRow("none") << 0.0 << 0.0 << 0.0;
}

void FlickerTest::lowestFrequencies()
{
    QFETCH(double, modulation);
    QFETCH(double, lowRisk);
    QFETCH(double, noEffect);
    const double lowest = LowestLowRiskHz(modulation);
    const double none = LowestNoEffectHz(modulation);
    if (lowRisk == 0 || noEffect == 0) {
        COMPARE_EXACT(lowest, lowRisk);
        COMPARE_EXACT(none, noEffect);
        return;
    }
    COMPARE_HAND(lowest, lowRisk);
    COMPARE_HAND(none, noEffect);
    // Each is its band's edge: in the band there, out of it just below.
    QVERIFY(BandOf(lowest, modulation) <= Band::LowRisk);
    QCOMPARE(BandOf(JustBelow(lowest), modulation), Band::NotLowRisk);
    QCOMPARE(BandOf(none, modulation), Band::NoObservableEffect);
    QCOMPARE(BandOf(JustBelow(none), modulation), Band::LowRisk);
}

void FlickerTest::pwmAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PwmStatus>("status");
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("hz");
    QTest::newRow("a quarter at 490 Hz") << "25:490" << PwmStatus::Ok << 25.0 << 490.0;
    QTest::newRow("decimals") << "12.5:3921.5" << PwmStatus::Ok << 12.5 << 3921.5;
    QTest::newRow("always on") << "100:1" << PwmStatus::Ok << 100.0 << 1.0;
    QTest::newRow("off") << "0:490" << PwmStatus::DutyOutOfRange << 0.0 << 490.0;
    QTest::newRow("over full") << "100.5:490" << PwmStatus::DutyOutOfRange << 100.5 << 490.0;
    QTest::newRow("negative duty") << "-5:490" << PwmStatus::DutyOutOfRange << -5.0 << 490.0;
    QTest::newRow("no frequency") << "50:0" << PwmStatus::FrequencyNotPositive << 50.0 << 0.0;
    QTest::newRow("negative frequency")
        << "50:-1000" << PwmStatus::FrequencyNotPositive << 50.0 << -1000.0;
    QTest::newRow("infinite frequency") << "50:inf" << PwmStatus::NotFinite << 50.0 << HUGE_VAL;
    QTest::newRow("duty not a number")
        << "nan:490" << PwmStatus::NotFinite << std::numeric_limits<double>::quiet_NaN() << 490.0;
    QTest::newRow("the duty alone") << "50" << PwmStatus::NotANumber << 100.0 << 0.0;
    QTest::newRow("a percent sign") << "50%:490" << PwmStatus::NotANumber << 100.0 << 0.0;
    QTest::newRow("a unit") << "50:490Hz" << PwmStatus::NotANumber << 100.0 << 0.0;
    QTest::newRow("three parts") << "50:490:2" << PwmStatus::NotANumber << 100.0 << 0.0;
    QTest::newRow("empty") << "" << PwmStatus::NotANumber << 100.0 << 0.0;
}

void FlickerTest::pwmAsTyped()
{
    QFETCH(QString, text);
    QFETCH(PwmStatus, status);
    QFETCH(double, duty);
    QFETCH(double, hz);
    const QByteArray bytes = text.toUtf8();
    const ParsedPwm parsed = ParsePwm(View(bytes));
    QCOMPARE(parsed.status, status);
    COMPARE_EXACT(parsed.pwm.dutyPercent, duty);
    COMPARE_EXACT(parsed.pwm.hz, hz);
}

// The average current is the duty's share of the current while on, never the current itself:
// 30 % of 20 mA is 6 mA, 100 % is the whole 20 mA.
void FlickerTest::averageCurrentIsTheDutysShare()
{
    COMPARE_HAND(AverageAmperes(Pwm{30, 490}, 0.020), 0.006);
    COMPARE_HAND(AverageAmperes(Pwm{2.5, 3000}, 0.020), 0.0005);
    COMPARE_EXACT(AverageAmperes(Pwm{100, 490}, 0.020), 0.020);
}

// On/off PWM modulates the light fully whatever its duty, so its band is 100 %'s; always on
// does not modulate at all.
void FlickerTest::pwmModulatesFully_data()
{
    QTest::addColumn<double>("duty");
    QTest::addColumn<double>("hz");
    QTest::addColumn<Band>("band");
    QTest::newRow("1 % at 490 Hz") << 1.0 << 490.0 << Band::NotLowRisk;
    QTest::newRow("99.9 % at 1000 Hz") << 99.9 << 1000.0 << Band::NotLowRisk;
    QTest::newRow("50 % at 2000 Hz") << 50.0 << 2000.0 << Band::LowRisk;
    QTest::newRow("50 % at 3921.6 Hz") << 50.0 << 3921.6 << Band::NoObservableEffect;
    QTest::newRow("always on at 10 Hz") << 100.0 << 10.0 << Band::NoObservableEffect;
}

void FlickerTest::pwmModulatesFully()
{
    QFETCH(double, duty);
    QFETCH(double, hz);
    QFETCH(Band, band);
    QCOMPARE(BandOf(Pwm{duty, hz}), band);
}

// Every pin supply preset, and nothing else, names its default PWM. A pin's default is
// never low risk (which is why it is named), and each change reaches no observable effect.
void FlickerTest::everyPinPresetHasItsDefaults()
{
    std::vector<std::string_view> pins;
    for (const array_design::SupplyPreset& preset : array_design::SupplyPresets())
        if (preset.pin)
            pins.push_back(preset.name);
    QCOMPARE(PinPwmDefaults().size(), pins.size());
    for (std::string_view name : pins) {
        const PinPwm* pwm = PinPwmNamed(name);
        QVERIFY2(pwm, name.data());
        QVERIFY(!pwm->groups.empty());
        for (const PinGroup& group : pwm->groups) {
            QCOMPARE(BandOf(group.defaultHz), Band::NotLowRisk);
            QCOMPARE(BandOf(group.changedHz), Band::NoObservableEffect);
            QVERIFY(!group.change.empty());
        }
    }
    QCOMPARE(PinPwmNamed("uno-5v"), nullptr);
}

// The Uno: 490 Hz on pins 3, 9, 10 and 11, 980 Hz on 5 and 6, whose timer also keeps time.
void FlickerTest::unoDefaults()
{
    const PinPwm* uno = PinPwmNamed("atmega328p-pin");
    QVERIFY(uno);
    std::vector<int> at490;
    std::vector<int> at980;
    for (const PinGroup& group : uno->groups) {
        QVERIFY(group.defaultHz == 490 || group.defaultHz == 980);
        QCOMPARE(group.changeMovesTimekeeping, group.defaultHz == 980);
        for (int pin : group.pins)
            (group.defaultHz == 490 ? at490 : at980).push_back(pin);
    }
    std::sort(at490.begin(), at490.end());
    std::sort(at980.begin(), at980.end());
    QCOMPARE(at490, (std::vector{3, 9, 10, 11}));
    QCOMPARE(at980, (std::vector{5, 6}));
}

QTEST_APPLESS_MAIN(FlickerTest)
#include "flicker_test.moc"
