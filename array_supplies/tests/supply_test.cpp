// Supplies with limits: the operating point of strings sharing a sagging supply, the designs
// on microcontroller pins, USB ports and coin cells, the over-limit note, the run time and
// the low-side switch. The figures are the presets' datasheet figures, worked by hand.
#include "array_conditions/shared_supply.h"
#include "array_design/design.h"
#include "array_design/detail/rank_key.h"
#include "array_design/driver_design.h"
#include "array_supplies/low_side_switch.h"
#include "array_supplies/presets.h"
#include "test_support/exact_text.h"
#include "test_support/preset_requests.h"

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
    return LedsOnPreset(leds, supply, led);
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
    void npnFigures();
    void mosfetInSeries();
    void presetFigures_data();
    void presetFigures();
    void everyPresetChecked();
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
    QTest::addColumn<double>("leds");
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("gateLow"); // the pin's low end, when moved; 0 for the preset's
    QTest::addColumn<SwitchStatus>("status");
    QTest::addColumn<QString>("chosen");

    // Red LEDs on the ATmega328P's pin, over its 20 mA: the pin drives a switch and the LEDs
    // take their current from the Uno's 5 V (4.75 to 5.25 V, 400 mA). Six of them draw up to
    // 6 x 3.45 / (150 x 0.95) = 145.3 mA through the switch.
    const QString atmega = "atmega328p-pin";
    // The 2N3904's datasheet gives VCE(sat) up to 50 mA alone.
    QTest::newRow("2N3904 past its datasheet")
        << atmega << 6.0 << "2n3904" << 40.0 << 0.0 << SwitchStatus::BeyondDatasheet << "2n3904";
    // At a forced gain of 10 the 2N2222A's base takes 14.5 mA at the least; the resistor that
    // gives it at the pin's low end gives up to 22 mA at its high end.
    QTest::newRow("2N2222A: its base above the pin")
        << atmega << 6.0 << "2n2222a" << 40.0 << 0.0 << SwitchStatus::BaseAbovePin << "2n2222a";
    // Every NPN refused, the last one's proposal.
    QTest::newRow("npn: none does")
        << atmega << 6.0 << "npn" << 40.0 << 0.0 << SwitchStatus::BaseAbovePin << "bc337";
    // The 2N7000's VGS(th) reaches 3.0 V, more than half of 4.75 V.
    QTest::newRow("2N7000: threshold too close")
        << atmega << 6.0 << "2n7000" << 40.0 << 0.0 << SwitchStatus::ThresholdTooClose << "2n7000";
    // The first that does, of any kind: past the three NPNs and the 2N7000, the IRLZ44N.
    QTest::newRow("auto: the IRLZ44N")
        << atmega << 6.0 << "auto" << 40.0 << 0.0 << SwitchStatus::Ok << "irlz44n";
    // Two LEDs draw 48.4 mA, within the 2N3904's 50 mA: the first NPN does.
    QTest::newRow("auto: the 2N3904 within its datasheet")
        << atmega << 2.0 << "auto" << 40.0 << 0.0 << SwitchStatus::Ok << "2n3904";
    // A pin of 9 V switches the 2N7000 (5.3 ohm at 4.5 V): eight LEDs, their resistors sized with
    // the 5.3 ohm shared by every string, draw 187.9 mA, 0.1871 W, 58.5 °C over the air at
    // 312.5 °C/W: 98.5 °C in air of 40 °C, within its 150 °C; 183.5 °C in air of 125 °C. Nine
    // draw 204 mA, more than its 200 mA.
    QTest::newRow("2N7000 within its package")
        << atmega << 8.0 << "2n7000" << 40.0 << 9.0 << SwitchStatus::Ok << "2n7000";
    QTest::newRow("2N7000 too hot")
        << atmega << 8.0 << "2n7000" << 125.0 << 9.0 << SwitchStatus::TooHot << "2n7000";
    QTest::newRow("2N7000 above its current")
        << atmega << 9.0 << "2n7000" << 40.0 << 9.0 << SwitchStatus::AboveSwitchCurrent << "2n7000";
    // The RP2040's pin gives 3.135 V at its low end: the IRLZ44N's R_DS(on) is given from 4 V.
    QTest::newRow("IRLZ44N on the RP2040: no R_DS(on) at its gate")
        << "rp2040-pin" << 10.0 << "irlz44n" << 40.0 << 0.0 << SwitchStatus::GateNotSpecified
        << "irlz44n";
    // "mosfet" passes over it to the AO3400A: 48 mohm at 2.5 V, VGS(th) at most 1.5 V.
    QTest::newRow("mosfet on the RP2040")
        << "rp2040-pin" << 10.0 << "mosfet" << 40.0 << 0.0 << SwitchStatus::Ok << "ao3400a";
}

// Each reason a part is refused, and the automatic choice: the first part, of any kind, that
// does.
void SupplyTest::switches()
{
    QFETCH(QString, supply);
    QFETCH(double, leds);
    QFETCH(QString, part);
    QFETCH(double, ambient);
    QFETCH(double, gateLow);
    QFETCH(SwitchStatus, status);
    QFETCH(QString, chosen);
    const Design pinDesign = DesignArrangements(OnPreset(leds, supply.toStdString(), "red"));
    QVERIFY(pinDesign.arrangements.front().faults.overLimit);
    Conditions pin = pinDesign.conditions;
    if (gateLow > 0)
        pin.supplyVoltsLow = gateLow;
    const Request rail =
        OnPreset(leds, SupplyPresetNamed(supply.toStdString())->pin->boardSupply, "red");
    const std::optional<SwitchProposal> p =
        ProposeSwitchNamed(pin, part.toStdString(), rail, ambient);
    QVERIFY(p);
    QCOMPARE(p->status, status);
    QCOMPARE(QString::fromUtf8(p->part->name.data(), qsizetype(p->part->name.size())), chosen);
    QVERIFY(!ProposeSwitchNamed(pin, "bc547", rail, ambient));
}

// The figures of an NPN within its datasheet, worked by hand: two red LEDs on the Uno's 5 V
// through the 2N3904. At its 50 mA point VCE(sat) 0.3 V leaves 4.7 V (4.45 to 5.25 V): 150 ohm
// a string, 3.45 / (150 x 0.95) = 24.21 mA at most, 48.42 mA both, within 50 mA. The base at a
// tenth, 4.842 mA, from the pin's 4.75 V through its 40 ohm past VBE(sat) 0.95 V and the
// resistor 5 % high: (3.8 / 4.842 mA - 40) / 1.05 = 709.3 ohm, down to 680 ohm; 3.8 /
// (714 + 40) = 5.040 mA at the least, (5.25 - 0.6) / (646 + 40) = 6.778 mA at most. It
// dissipates 48.42 mA x 0.3 V = 14.53 mW: 2.905 °C over the air at 200 °C/W.
void SupplyTest::npnFigures()
{
    const Design pinDesign = DesignArrangements(OnPreset(2, "atmega328p-pin", "red"));
    const SwitchProposal p = ProposeSwitch(pinDesign.conditions, *SwitchPresetNamed("2n3904"),
                                           OnPreset(2, "uno-5v", "red"), kDefaultAmbientCelsius);
    QCOMPARE(p.status, SwitchStatus::Ok);
    COMPARE_EXACT(p.saturationVolts, 0.3);
    COMPARE_EXACT(p.baseEmitterVolts, 0.95);
    COMPARE_EXACT(p.design.conditions.supplyVoltsLow, 4.75 - 0.3);
    COMPARE_EXACT(p.design.conditions.supplyVoltsHigh, 5.25);
    COMPARE_HAND(p.switchAmperes * 1000, 48.4211);
    COMPARE_EXACT(p.baseOhms, 680.0);
    COMPARE_HAND(p.baseAmperesLowest * 1000, 5.03979);
    COMPARE_HAND(p.baseAmperesHighest * 1000, 6.77843);
    COMPARE_HAND(p.watts * 1000, 14.5263);
    COMPARE_HAND(p.junctionCelsius, 42.9053);
}

// A MOSFET's R_DS(on) sits in series with the rail, shared by every string: ten red LEDs on the
// Uno's 5 V through the IRLZ44N (35 mohm at 4 V), ten strings of one on 150 ohm, draw at most
// 10 x 3.45 / (142.5 + 10 x 0.035) = 241.51 mA, not the 242.11 mA of the rail alone.
void SupplyTest::mosfetInSeries()
{
    const Design pinDesign = DesignArrangements(OnPreset(10, "atmega328p-pin", "red"));
    const SwitchProposal p = ProposeSwitch(pinDesign.conditions, *SwitchPresetNamed("irlz44n"),
                                           OnPreset(10, "uno-5v", "red"), kDefaultAmbientCelsius);
    QCOMPARE(p.status, SwitchStatus::Ok);
    COMPARE_EXACT(p.onOhms, 0.035);
    COMPARE_EXACT(p.design.conditions.internalOhms, 0.035);
    const Arrangement best = p.design.arrangements.front();
    QCOMPARE(best.ledsPerString, 1);
    COMPARE_EXACT(best.full.ohms, 150.0);
    COMPARE_HAND(best.supplyAmperesHighest * 1000, 241.512);
    COMPARE_HAND(p.switchAmperes * 1000, 241.512);
    // 241.51 mA squared through 35 mohm: 2.041 mW.
    COMPARE_HAND(p.watts * 1000, 2.04148);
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
    const SwitchProposal p = ProposeSwitch(pin, *SwitchPresetNamed("ao3400a"),
                                           OnPreset(10, "pico-3v3", "red"), kDefaultAmbientCelsius);
    QCOMPARE(p.status, status);
    COMPARE_EXACT(p.gateVolts, gateLow);
}

// Every supply preset's figures against the datasheets and standards cited beside them.
void SupplyTest::presetFigures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<std::optional<double>>("milliamps");
    QTest::addColumn<std::optional<double>>("lowPowerMilliamps");
    QTest::addColumn<std::optional<double>>("capacity");
    QTest::addColumn<double>("internalOhms");
    // A pin's: its absolute maximum, all pins together, its board's rail; 0 and "" for none.
    QTest::addColumn<double>("pinAbsolute");
    QTest::addColumn<double>("pinAll");
    QTest::addColumn<QString>("board");
    using O = std::optional<double>;
    const O none;
    const double r3v3Low = 3.3 * 0.95, r3v3High = 3.3 * 1.05;
    QTest::newRow("cr2032") << "cr2032" << 3.0 << 2.0 << 3.2 << O(3) << none << O(235) << 10.0
                            << 0.0 << 0.0 << "";
    QTest::newRow("2aa") << "2aa" << 3.0 << 2.0 << 3.2 << O(1000) << none << O(2500) << 0.3 << 0.0
                         << 0.0 << "";
    // RP2040: VOH at least 2.62 V at 12 mA; 50 mA all pins.
    QTest::newRow("rp2040-pin") << "rp2040-pin" << 3.3 << r3v3Low << r3v3High << O(12) << none
                                << none << (3.3 - 2.62) / 0.012 << 12.0 << 50.0 << "pico-3v3";
    // ESP32: 20 mA the default drive; (3.3 - 2.64) / 40 mA; 40 mA typical, 1100 mA cumulative.
    QTest::newRow("esp32-pin") << "esp32-pin" << 3.3 << r3v3Low << r3v3High << O(20) << none << none
                               << 16.5 << 40.0 << 1100.0 << "esp32-3v3";
    QTest::newRow("pico-3v3") << "pico-3v3" << 3.3 << r3v3Low << r3v3High << O(300) << none << none
                              << 0.0 << 0.0 << 0.0 << "";
    QTest::newRow("esp32-3v3") << "esp32-3v3" << 3.3 << r3v3Low << r3v3High << O(500) << none
                               << none << 0.0 << 0.0 << 0.0 << "";
    QTest::newRow("li-ion") << "li-ion" << 3.7 << 3.0 << 4.2 << O(2500) << none << O(2500) << 0.0
                            << 0.0 << 0.0 << "";
    // ATmega328P: VOH at least 4.2 V at 20 mA, VCC 5 V; 40 mA absolute; 150 mA a port group.
    QTest::newRow("atmega328p-pin") << "atmega328p-pin" << 5.0 << 4.75 << 5.25 << O(20) << none
                                    << none << 40.0 << 40.0 << 150.0 << "uno-5v";
    QTest::newRow("uno-5v") << "uno-5v" << 5.0 << 4.75 << 5.25 << O(400) << none << none << 0.0
                            << 0.0 << 0.0 << "";
    QTest::newRow("usb") << "usb" << 5.0 << 4.75 << 5.25 << O(500) << O(100) << none << 0.0 << 0.0
                         << 0.0 << "";
    QTest::newRow("usb3") << "usb3" << 5.0 << 4.45 << 5.25 << O(900) << none << none << 0.0 << 0.0
                          << 0.0 << "";
    QTest::newRow("usb-c-1.5a") << "usb-c-1.5a" << 5.0 << 4.75 << 5.5 << O(1500) << none << none
                                << 0.0 << 0.0 << 0.0 << "";
    QTest::newRow("usb-c-3a") << "usb-c-3a" << 5.0 << 4.75 << 5.5 << O(3000) << none << none << 0.0
                              << 0.0 << 0.0 << "";
    QTest::newRow("9v") << "9v" << 9.0 << 6.0 << 9.5 << O(100) << none << O(550) << 1.7 << 0.0
                        << 0.0 << "";
    QTest::newRow("car") << "car" << 12.0 << 11.5 << 14.4 << none << none << none << 0.0 << 0.0
                         << 0.0 << "";
}

void SupplyTest::presetFigures()
{
    QFETCH(QString, name);
    QFETCH(double, volts);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(std::optional<double>, milliamps);
    QFETCH(std::optional<double>, lowPowerMilliamps);
    QFETCH(std::optional<double>, capacity);
    QFETCH(double, internalOhms);
    QFETCH(double, pinAbsolute);
    QFETCH(double, pinAll);
    QFETCH(QString, board);
    const SupplyPreset* preset = SupplyPresetNamed(name.toStdString());
    QVERIFY(preset && preset->fixed);
    COMPARE_EXACT(preset->fixed->volts, volts);
    COMPARE_EXACT(preset->fixed->range.low, low);
    COMPARE_EXACT(preset->fixed->range.high, high);
    QCOMPARE(preset->limits.milliamps, milliamps);
    QCOMPARE(preset->limits.lowPowerMilliamps, lowPowerMilliamps);
    QCOMPARE(preset->limits.capacityMilliampHours, capacity);
    COMPARE_EXACT(preset->limits.internalOhms, internalOhms);
    QCOMPARE(preset->pin.has_value(), !board.isEmpty());
    if (preset->pin) {
        COMPARE_EXACT(preset->pin->absoluteMilliamps, pinAbsolute);
        COMPARE_EXACT(preset->pin->allPinsMilliamps, pinAll);
        QCOMPARE(QString::fromUtf8(preset->pin->boardSupply.data(),
                                   qsizetype(preset->pin->boardSupply.size())),
                 board);
        QVERIFY(SupplyPresetNamed(preset->pin->boardSupply));
    }
}

// Every preset with figures of its own (all but the regulated one, whose nominal is the
// user's) has its row in presetFigures' table, so that none goes unchecked.
void SupplyTest::everyPresetChecked()
{
    int fixed = 0;
    for (const SupplyPreset& preset : SupplyPresets())
        fixed += preset.fixed.has_value();
    QCOMPARE(fixed, 15);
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
        DesignWith(resistors.conditions, *SourceOf(ccr.driver.kind), kDefaultAmbientCelsius);
    const auto fours =
        std::find_if(design.arrangements.begin(), design.arrangements.end(),
                     [](const DriverArrangement& a) { return a.ledsPerString == 4; });
    QVERIFY(fours != design.arrangements.end());
    QCOMPARE(fours->note, note);
}

QTEST_APPLESS_MAIN(SupplyTest)

#include "supply_test.moc"
