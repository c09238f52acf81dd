// Supplies with limits: the operating point of strings sharing a sagging supply, the designs
// on microcontroller pins, USB ports and coin cells, the over-limit note, the run time and
// the low-side switch. The figures are the presets' datasheet figures, worked by hand.
#include "array_design/design.h"
#include "array_design/detail/rank_key.h"
#include "array_design/driver_design.h"
#include "array_design/low_side_switch.h"
#include "array_design/presets.h"
#include "array_design/shared_supply.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace array_design;

Q_DECLARE_METATYPE(array_design::Request)
Q_DECLARE_METATYPE(array_design::Status)
Q_DECLARE_METATYPE(array_design::Note)
Q_DECLARE_METATYPE(array_design::SwitchStatus)
Q_DECLARE_METATYPE(std::vector<array_design::StringGroup>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// `leds` LEDs of a preset colour on a preset supply, as the command line asks for them.
Request OnPreset(double leds, std::string_view supply, std::string_view led)
{
    Request r;
    r.leds = leds;
    ApplySupply(*SupplyPresetNamed(supply), 0, r);
    const LedPreset& l = *LedPresetNamed(led);
    r.ledVolts = l.volts;
    r.ledRange = l.range;
    r.wantedMilliamps = l.milliamps;
    r.maxMilliamps = l.maxMilliamps;
    return r;
}

Request WithCurrent(Request r, double milliamps)
{
    r.wantedMilliamps = milliamps;
    return r;
}

// A white LED at a coin cell's current: 2.8 V (2.6 to 3.0 V) at 3 mA, 20 mA at most.
Request WhiteOnCoinCell()
{
    Request r = OnPreset(1, "cr2032", "white");
    r.ledVolts = 2.8;
    r.ledRange = VoltRange{2.6, 3.0};
    r.wantedMilliamps = 3;
    r.maxMilliamps = 20;
    return r;
}

// The car's 20 red LEDs (12 V, 11.5 to 14.4 V; 2.0 V, 1.8 to 2.2 V; 20 mA, 30 mA at most).
Request Car(double leds)
{
    Request r = OnPreset(leds, "car", "red");
    return r;
}

} // namespace

class SupplyTest : public QObject {
    Q_OBJECT

private slots:
    void operatingPoint_data();
    void operatingPoint();
    void designs_data();
    void designs();
    void overLimitRanksLast();
    void limitsLeaveFiguresAlone();
    void refusals_data();
    void refusals();
    void runTime();
    void noResistor();
    void switches_data();
    void switches();
    void gateAtTwiceTheThreshold_data();
    void gateAtTwiceTheThreshold();
    void driverSag_data();
    void driverSag();
};

void SupplyTest::operatingPoint_data()
{
    QTest::addColumn<double>("supplyVolts");
    QTest::addColumn<double>("internalOhms");
    QTest::addColumn<std::vector<StringGroup>>("groups");
    QTest::addColumn<double>("nodeVolts");
    QTest::addColumn<std::vector<double>>("amperes");
    QTest::addColumn<double>("totalAmperes");

    // 8 V behind 1 ohm; two strings from 2 V on 4 ohm, one from 4 V on 2 ohm, one from 7 V
    // on 1 ohm. With the first group alone, V = (8 + 2 x 2 / 4) / (1 + 2 / 4) = 6 > 4: the
    // second conducts too, V = (8 + 1 + 4 / 2) / (1 + 0.5 + 0.5) = 5.5 < 7: the third does
    // not. (5.5 - 2) / 4 = 0.875 A, (5.5 - 4) / 2 = 0.75 A; 2 x 0.875 + 0.75 = 2.5 A =
    // (8 - 5.5) / 1.
    QTest::newRow("two groups conduct, the third does not")
        << 8.0 << 1.0 << std::vector<StringGroup>{{2, 2, 4}, {1, 4, 2}, {1, 7, 1}} << 5.5
        << std::vector<double>{0.875, 0.75, 0} << 2.5;
    // The same strings listed from the highest threshold: the order does not matter.
    QTest::newRow("groups in any order")
        << 8.0 << 1.0 << std::vector<StringGroup>{{1, 7, 1}, {1, 4, 2}, {2, 2, 4}} << 5.5
        << std::vector<double>{0, 0.75, 0.875} << 2.5;
    // 1.5 V below the only threshold, 2 V: nothing flows and the node stays at 1.5 V.
    QTest::newRow("nothing conducts") << 1.5 << 1.0 << std::vector<StringGroup>{{1, 2, 4}} << 1.5
                                      << std::vector<double>{0} << 0.0;
    // 6 V behind 2 ohm; a string from 2 V on 4 ohm: V = (6 + 2 x 2 / 4) / (1 + 2 / 4) = 4.67
    // passes 3 V, where a string without resistor conducts and holds the node: (6 - 3) / 2 =
    // 1.5 A out of the supply, (3 - 2) / 4 = 0.25 A in the first, 1.25 A in the second.
    QTest::newRow("a string without resistor holds the node")
        << 6.0 << 2.0 << std::vector<StringGroup>{{1, 3, 0}, {1, 2, 4}} << 3.0
        << std::vector<double>{1.25, 0.25} << 1.5;
    // No internal resistance: the node is the supply, (8 - 2) / 4 = 1.5 A twice, (8 - 7) / 1.
    QTest::newRow("an ideal supply") << 8.0 << 0.0 << std::vector<StringGroup>{{2, 2, 4}, {1, 7, 1}}
                                     << 8.0 << std::vector<double>{1.5, 1} << 4.0;
    // A group of no strings carries nothing and sags nothing.
    QTest::newRow("an empty group")
        << 8.0 << 1.0 << std::vector<StringGroup>{{2, 2, 4}, {0, 1, 1}, {1, 4, 2}} << 5.5
        << std::vector<double>{0.875, 0, 0.75} << 2.5;
}

// Every figure here is a short binary fraction, so the exact solution is exact in doubles.
void SupplyTest::operatingPoint()
{
    QFETCH(double, supplyVolts);
    QFETCH(double, internalOhms);
    QFETCH(std::vector<StringGroup>, groups);
    QFETCH(double, nodeVolts);
    QFETCH(std::vector<double>, amperes);
    QFETCH(double, totalAmperes);
    const SharedPoint point = SolveShared(supplyVolts, internalOhms, groups);
    COMPARE_EXACT(point.nodeVolts, nodeVolts);
    for (std::size_t i = 0; i < amperes.size(); ++i)
        COMPARE_EXACT(point.amperes[i], amperes[i]);
    COMPARE_EXACT(point.totalAmperes, totalAmperes);
}

void SupplyTest::designs_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<double>("ohms");
    // mA, worked to six digits
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("supplyHighest");
    QTest::addColumn<Note>("note");
    QTest::addColumn<bool>("overLowPower");

    // A red LED (2.0 V, 1.8 to 2.2 V, 20 mA, 30 mA at most) on an ATmega328P's pin: 5 V
    // (4.75 to 5.25 V) behind 40 ohm, (5.0 - 4.2 V) / 20 mA, 20 mA its limit. R at least
    // (5 - 2) / 20 mA - 40 = 110 and ((5.25 - 1.8) / 30 mA - 40) / 0.95 = 78.9: 110 ohm.
    // Nominal 3 / (110 + 40) = 20 mA; highest 3.45 / (104.5 + 40) = 23.8754 mA, beyond the
    // pin's 20 mA; lowest 2.55 / (115.5 + 40) = 16.3987 mA.
    QTest::newRow("red LED on an ATmega328P pin")
        << OnPreset(1, "atmega328p-pin", "red") << 1 << 110.0 << 20.0 << 16.3987 << 23.8754
        << 23.8754 << Note::OverLimit << false;
    // The same at 15 mA: R at least 3 / 15 mA - 40 = 160; highest 3.45 / (152 + 40) =
    // 17.9688 mA, within 20 mA; lowest 2.55 / (168 + 40) = 12.2596 mA.
    QTest::newRow("red LED at 15 mA on an ATmega328P pin")
        << WithCurrent(OnPreset(1, "atmega328p-pin", "red"), 15) << 1 << 160.0 << 15.0 << 12.2596
        << 17.9688 << 17.9688 << Note::Ok << false;
    // Ten of them: strings of 2 at most. R at least (5 - 4) / 20 mA - 40 = 10 and
    // ((5.25 - 3.6) / 30 mA - 40) / 0.95 = 15.79: 16 ohm. All five at their highest (3.6 V,
    // 15.2 ohm): V = (5.25 + 40 x 5 x 3.6 / 15.2) / (1 + 40 x 5 / 15.2) = 3.71654 V, 7.66759
    // mA each, 38.3364 mA from the pin: 18.3 mA beyond its limit. One string's highest, the
    // other four at 2.2 V each and 16.8 ohm (not conducting, their 4.4 V above the node): V =
    // (5.25 + 40 x 3.6 / 15.2) / (1 + 40 / 15.2) = 4.05435, (4.05435 - 3.6) / 15.2 =
    // 29.8913 mA. Nominal V = (5 + 40 x 5 x 4 / 16) / (1 + 40 x 5 / 16) = 4.07407 V,
    // 4.62963 mA each; lowest, the others at 3.6 V and 15.2 ohm hold the node at 3.70 V, below
    // the string's 4.4 V: 0 mA. It may not light, which no bigger supply of 5 V mends: that is
    // the note, and the pin's limit is passed as well.
    QTest::newRow("ten red LEDs on an ATmega328P pin")
        << OnPreset(10, "atmega328p-pin", "red") << 2 << 16.0 << 4.62963 << 0.0 << 29.8913
        << 38.3364 << Note::NoHeadroom << false;
    // Six white LEDs (3.2 V, 2.8 to 3.6 V) on a USB 2.0 port: one to a string, R at least
    // (5 - 3.2) / 20 mA = 90 and (5.25 - 2.8) / (0.95 x 30 mA) = 85.96: 91 ohm. Nominal
    // 1.8 / 91 = 19.7802 mA; lowest 1.15 / 95.55 = 12.0356 mA; highest 2.45 / 86.45 =
    // 28.3401 mA, six of them 170.040 mA: beyond the 100 mA before the device
    // asks for more, within the 500 mA after.
    QTest::newRow("six white LEDs on an unconfigured USB port")
        << OnPreset(6, "usb", "white") << 1 << 91.0 << 19.7802 << 12.0356 << 28.3401 << 170.040
        << Note::Ok << true;
    // A white LED at 3 mA on a CR2032: 3 V (2.0 to 3.2 V) behind 10 ohm, 3 mA its limit. R at
    // least 0.2 / 3 mA - 10 = 56.67 and (0.6 / 20 mA - 10) / 0.95 = 21.05: 62 ohm. Nominal
    // 0.2 / 72 = 2.77778 mA; highest 0.6 / (58.9 + 10) = 8.70827 mA, beyond 3 mA; at 2.0 V
    // the LED does not light: no headroom, the note, over the cell's limit as well.
    QTest::newRow("white LED on a CR2032") << WhiteOnCoinCell() << 1 << 62.0 << 2.77778 << 0.0
                                           << 8.70827 << 8.70827 << Note::NoHeadroom << false;
}

void SupplyTest::designs()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(double, ohms);
    QFETCH(double, nominal);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, supplyHighest);
    QFETCH(Note, note);
    QFETCH(bool, overLowPower);
    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    const Arrangement& best = design.arrangements.front();
    QCOMPARE(best.ledsPerString, ledsPerString);
    COMPARE_EXACT(best.full.ohms, ohms);
    COMPARE_HAND(best.full.amperes * 1000, nominal);
    if (lowest == 0)
        COMPARE_EXACT(best.amperesLowest, 0.0);
    else
        COMPARE_HAND(best.amperesLowest * 1000, lowest);
    COMPARE_HAND(best.amperesHighest * 1000, highest);
    COMPARE_HAND(best.supplyAmperesHighest * 1000, supplyHighest);
    QCOMPARE(best.note, note);
    // The limit is said whatever the note.
    QCOMPARE(best.faults.overLimit, supplyHighest > *design.conditions.supplyLimitAmperes * 1000);
    QCOMPARE(best.overLowPower, overLowPower);
}

// The car's 20 red LEDs from a supply of 150 mA: the arrangements of strings of 3, 2 and 1
// draw 198.7, 264.4 and 520.2 mA at their highest, beyond it, and rank after the dim strings
// of 5 and 4 (140.4 mA), which ranked after them without the limit. An arrangement
// that may not light ranks after it still: a bigger supply fixes the limit, not the headroom.
void SupplyTest::overLimitRanksLast()
{
    Request r = Car(20);
    r.supplyLimitMilliamps = 150;
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    std::vector<int> order;
    for (const Arrangement& a : design.arrangements)
        order.push_back(a.ledsPerString);
    QCOMPARE(order, (std::vector<int>{5, 4, 3, 2, 1}));
    QCOMPARE(design.arrangements[2].note, Note::OverLimit);
    QCOMPARE(design.arrangements[1].note, Note::Dim);
    QVERIFY(RankKey(Note::OverLimit, true, 0.1, 9, 9, true) <
            RankKey(Note::NoHeadroom, true, 0.9, 1, 1, false));
    QVERIFY(!(RankKey(Note::NoHeadroom, true, 0.9, 1, 1, false) <
              RankKey(Note::OverLimit, true, 0.1, 9, 9, true)));
}

// A limit that is not passed, a capacity and a low-power limit change nothing of the figures.
void SupplyTest::limitsLeaveFiguresAlone()
{
    Request limited = Car(13);
    limited.supplyLimitMilliamps = 1e6;
    limited.lowPowerMilliamps = 1e6;
    limited.capacityMilliampHours = 1000;
    const Design plain = DesignArrangements(Car(13));
    const Design design = DesignArrangements(limited);
    QCOMPARE(design.arrangements.size(), plain.arrangements.size());
    for (std::size_t i = 0; i < plain.arrangements.size(); ++i) {
        const Arrangement& a = design.arrangements[i];
        const Arrangement& b = plain.arrangements[i];
        QCOMPARE(a.ledsPerString, b.ledsPerString);
        QCOMPARE(a.note, b.note);
        for (const auto& [x, y] :
             {std::pair{a.full.ohms, b.full.ohms}, std::pair{a.amperesLowest, b.amperesLowest},
              std::pair{a.amperesHighest, b.amperesHighest},
              std::pair{a.supplyAmperesHighest, b.supplyAmperesHighest},
              std::pair{a.efficiency, b.efficiency}})
            COMPARE_EXACT(x, y);
    }
}

void SupplyTest::refusals_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<Status>("status");
    const auto with = [](auto field, auto value) {
        Request r = Car(3);
        r.*field = value;
        return r;
    };
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("negative limit")
        << with(&Request::supplyLimitMilliamps, std::optional<double>(-5))
        << Status::SupplyLimitNotPositive;
    QTest::newRow("zero limit") << with(&Request::supplyLimitMilliamps, std::optional<double>(0))
                                << Status::SupplyLimitNotPositive;
    QTest::newRow("negative low-power limit")
        << with(&Request::lowPowerMilliamps, std::optional<double>(-1))
        << Status::SupplyLimitNotPositive;
    QTest::newRow("infinite limit")
        << with(&Request::supplyLimitMilliamps, std::optional<double>(inf)) << Status::NotFinite;
    QTest::newRow("zero capacity")
        << with(&Request::capacityMilliampHours, std::optional<double>(0))
        << Status::CapacityNotPositive;
    QTest::newRow("negative internal resistance")
        << with(&Request::internalOhms, -1.0) << Status::InternalOhmsNegative;
    QTest::newRow("infinite internal resistance")
        << with(&Request::internalOhms, inf) << Status::NotFinite;
    QTest::newRow("zero internal resistance") << with(&Request::internalOhms, 0.0) << Status::Ok;
}

void SupplyTest::refusals()
{
    QFETCH(Request, request);
    QFETCH(Status, status);
    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, status);
    QCOMPARE(IsMalformed(status), status != Status::Ok);
}

// The CR2032's 235 mAh, 70 % of it usable, at the white LED's 2.77778 mA: 59.22 h.
void SupplyTest::runTime()
{
    const Design design = DesignArrangements(WhiteOnCoinCell());
    const std::optional<double> hours = RunTimeHours(design.conditions.capacityAmpereHours,
                                                     design.arrangements.front().supplyAmperes);
    QVERIFY(hours);
    COMPARE_HAND(*hours, 59.22);
    QVERIFY(!RunTimeHours(std::nullopt, 0.02));
}

// An LED of 2.95 V (2.95 to 3.1 V) at 20 mA, 30 mA at most, on a CR2032: (3 - 2.95) / 20 mA
// - 10 < 0 and (3.2 - 2.95) / 30 mA - 10 < 0, so the cell's 10 ohm alone holds it: no
// resistor. Nominal 0.05 / 10 = 5 mA, highest 0.25 / 10 = 25 mA.
void SupplyTest::noResistor()
{
    Request r = OnPreset(1, "cr2032", "white");
    r.ledVolts = 2.95;
    r.ledRange = VoltRange{2.95, 3.1};
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const Arrangement& a = design.arrangements.front();
    COMPARE_EXACT(a.full.ohms, 0.0);
    QCOMPARE(a.resistors, 0);
    QVERIFY(!a.faults.hot);
    QVERIFY(ResistorParts(a).empty());
    COMPARE_HAND(a.full.amperes * 1000, 5.0);
    COMPARE_HAND(a.amperesHighest * 1000, 25.0);
}

void SupplyTest::switches_data()
{
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("part");
    QTest::addColumn<SwitchStatus>("status");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<double>("baseOhms");
    QTest::addColumn<double>("onOhms");
    QTest::addColumn<int>("ledsPerString");

    // Ten red LEDs on the ATmega328P's pin are over its limit: the pin drives a switch and
    // the LEDs take their current from the Uno's 5 V (4.75 to 5.25 V, 400 mA). Without a
    // switch their best is ten strings of one on 150 ohm, 10 x 3.45 / 142.5 = 242.1 mA. The
    // 2N3904's saturation there (0.3 V, its last figure) leaves 4.7 V: 150 ohm again, 10 x
    // 3.15 / 142.5 = 221 mA, beyond its 200 mA. The 2N2222A's at 242 mA is its 500 mA figure,
    // 1.0 V: 4.0 V (3.75 to 4.25 V), R at least 2 / 20 mA = 100 ohm, 10 x 2.45 / 95 =
    // 257.9 mA. hFE at least 40 there; the base at 2 x 257.9 / 40 = 12.89 mA:
    // (4.75 - 0.7) / 12.89 mA - 40 = 274.1 ohm, down to 270 ohm.
    QTest::newRow("npn on the ATmega328P")
        << "atmega328p-pin"
        << "npn" << SwitchStatus::Ok << "2n2222a" << 270.0 << 0.0 << 1;
    QTest::newRow("2N3904 alone: too much current")
        << "atmega328p-pin"
        << "2n3904" << SwitchStatus::AboveSwitchCurrent << "2n3904" << 0.0 << 0.0 << 1;
    // The IRLZ44N on 4.75 V: R_DS(on) given at 4 V, 35 mohm; VGS(th) at most 2.0 V, below
    // half of 4.75 V.
    QTest::newRow("irlz44n on the ATmega328P")
        << "atmega328p-pin"
        << "irlz44n" << SwitchStatus::Ok << "irlz44n" << 0.0 << 0.035 << 1;
    // The 2N7000's VGS(th) reaches 3.0 V, more than half of 4.75 V.
    QTest::newRow("2n7000 on the ATmega328P")
        << "atmega328p-pin"
        << "2n7000" << SwitchStatus::ThresholdTooClose << "2n7000" << 0.0 << 0.0 << 0;
    // The RP2040's pin gives 3.135 V at its low end: the IRLZ44N's R_DS(on) is given from 4 V.
    QTest::newRow("irlz44n on the RP2040")
        << "rp2040-pin"
        << "irlz44n" << SwitchStatus::GateNotSpecified << "irlz44n" << 0.0 << 0.0 << 0;
    // "mosfet" passes over it to the AO3400A: 48 mohm at 2.5 V, VGS(th) at most 1.5 V.
    QTest::newRow("mosfet on the RP2040")
        << "rp2040-pin"
        << "mosfet" << SwitchStatus::Ok << "ao3400a" << 0.0 << 0.048 << 1;
}

void SupplyTest::switches()
{
    QFETCH(QString, supply);
    QFETCH(QString, part);
    QFETCH(SwitchStatus, status);
    QFETCH(QString, chosen);
    QFETCH(double, baseOhms);
    QFETCH(double, onOhms);
    QFETCH(int, ledsPerString);
    const Request onPin = OnPreset(10, supply.toStdString(), "red");
    const Design pinDesign = DesignArrangements(onPin);
    QVERIFY(pinDesign.arrangements.front().faults.overLimit);
    const SupplyPreset& pin = *SupplyPresetNamed(supply.toStdString());
    const Request rail = OnPreset(10, pin.pin->boardSupply, "red");
    const std::optional<SwitchProposal> p =
        ProposeSwitchNamed(pinDesign.conditions, part.toStdString(), rail);
    QVERIFY(p);
    QCOMPARE(p->status, status);
    QCOMPARE(QString::fromUtf8(p->part->name.data(), qsizetype(p->part->name.size())), chosen);
    COMPARE_EXACT(p->baseOhms, baseOhms);
    COMPARE_EXACT(p->onOhms, onOhms);
    if (ledsPerString > 0)
        QCOMPARE(p->design.arrangements.front().ledsPerString, ledsPerString);
    if (status == SwitchStatus::Ok && baseOhms > 0) {
        // (5.25 - 0.7) / (270 x 0.95 + 40) = 15.35 mA, within the pin's 20 mA.
        COMPARE_HAND(p->baseAmperesHighest * 1000, 15.3457);
        COMPARE_HAND(p->switchAmperes * 1000, 257.895);
        COMPARE_EXACT(p->saturationVolts, 1.0);
    }
    QVERIFY(!ProposeSwitchNamed(pinDesign.conditions, "bc547", rail));
}

void SupplyTest::gateAtTwiceTheThreshold_data()
{
    QTest::addColumn<double>("gateLow");
    QTest::addColumn<SwitchStatus>("status");
    // The AO3400A's VGS(th) reaches 1.5 V (1.45 V in its current revision, 1.5 V in earlier
    // ones). A gate that may sit at 2.95 V is less than twice that; one at 3.0 V exactly
    // twice, which is enough. Both are above 2.5 V, where its R_DS(on) is given.
    QTest::newRow("2.95 V: threshold too close") << 2.95 << SwitchStatus::ThresholdTooClose;
    QTest::newRow("3.0 V: twice the threshold") << 3.0 << SwitchStatus::Ok;
}

// The RP2040's pin with its low end moved: ten red LEDs on the Pico's rail through the
// AO3400A.
void SupplyTest::gateAtTwiceTheThreshold()
{
    QFETCH(double, gateLow);
    QFETCH(SwitchStatus, status);
    Conditions pin = DesignArrangements(OnPreset(10, "rp2040-pin", "red")).conditions;
    pin.supplyVoltsLow = gateLow;
    const SwitchProposal p =
        ProposeSwitch(pin, *SwitchPresetNamed("ao3400a"), OnPreset(10, "pico-3v3", "red"));
    QCOMPARE(p.status, status);
    COMPARE_EXACT(p.gateVolts, gateLow);
}

void SupplyTest::driverSag_data()
{
    QTest::addColumn<double>("internalOhms");
    QTest::addColumn<std::optional<double>>("limit");
    QTest::addColumn<Note>("note");
    // The car's 12 red LEDs as three strings of four on +-15 % CCRs: they regulate from
    // 4 x 2.2 + 1.8 = 10.6 V and draw at most 3 x 23 = 69 mA, whatever the supply. From the
    // low end, 11.5 V, a resistance up to 0.9 V / 69 mA = 13.04 ohm leaves them regulating.
    QTest::newRow("13 ohm: still regulating") << 13.0 << std::optional<double>() << Note::Ok;
    QTest::newRow("14 ohm: may not regulate")
        << 14.0 << std::optional<double>() << Note::NoHeadroom;
    QTest::newRow("69 mA over a limit of 60 mA")
        << 0.0 << std::optional<double>(60) << Note::OverLimit;
    QTest::newRow("69 mA within a limit of 69 mA") << 0.0 << std::optional<double>(69) << Note::Ok;
}

// Constant-current drivers lose headroom to the supply's sag, and count against its limit.
void SupplyTest::driverSag()
{
    QFETCH(double, internalOhms);
    QFETCH(std::optional<double>, limit);
    QFETCH(Note, note);
    Request r = Car(12);
    r.internalOhms = internalOhms;
    r.supplyLimitMilliamps = limit;
    const Design resistors = DesignArrangements(r);
    const DriverChoice ccr = ChoosePreset("ccr15", kDefaultAmbientCelsius);
    const DriverDesign design =
        DesignWith(resistors.conditions, *ccr.driver.source, kDefaultAmbientCelsius);
    const auto fours =
        std::find_if(design.arrangements.begin(), design.arrangements.end(),
                     [](const DriverArrangement& a) { return a.ledsPerString == 4; });
    QVERIFY(fours != design.arrangements.end());
    QCOMPARE(fours->note, note);
}

QTEST_APPLESS_MAIN(SupplyTest)

#include "supply_test.moc"
