// What a user found wrong in the designer's figures, each worked out by hand: strings sharing
// a supply's internal resistance sized with every string in place, decimals that binary
// doubles hold only nearly, regulators without headroom, ties of efficiency, the voltage a
// constant-current string needs at the supply's terminals, and the comparison's choice.
#include "array_conditions/shared_supply.h"
#include "array_design/comparison.h"
#include "array_design/design.h"
#include "array_design/detail/rank_key.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "array_supplies/presets.h"
#include "test_support/exact_text.h"
#include "test_support/preset_requests.h"

#include <QTest>

#include <vector>

using namespace array_design;

Q_DECLARE_METATYPE(array_design::Note)

namespace {

Request OnPreset(double leds, std::string_view supply, std::string_view led)
{
    return LedsOnPreset(leds, supply, led);
}

Conditions ConditionsOf(const Request& request)
{
    const Design design = CheckedDesign(request);
    Q_ASSERT(design.status == Status::Ok);
    return design.conditions;
}

// The arrangement of strings of n in a design; fails the test when there is none.
template <typename Value> std::optional<Value> WithLength(const Ranked<Value>& ranked, int n)
{
    const std::optional<std::size_t> rank = ranked.rankOf(n);
    if (!rank)
        return std::nullopt;
    return ranked[*rank];
}

std::vector<int> Lengths(const DriverDesign& design)
{
    std::vector<int> lengths;
    for (std::size_t i = 0; i < design.arrangements.size(); ++i)
        lengths.push_back(design.arrangements.ledsPerString(i));
    return lengths;
}

CurrentSource Source(std::string_view name)
{
    return *SourceOf(DriverPresetNamed(name)->kind);
}

} // namespace

class WorstCaseTest : public QObject {
    Q_OBJECT

private slots:
    void sharedResistanceSizedWithEveryString_data();
    void sharedResistanceSizedWithEveryString();
    void stringsWithoutResistorShareAlike();
    void decimalsAreExact();
    void headroomAtExactlyTheLedsVoltage();
    void regulatorWithoutHeadroomMayNotLight();
    void notesBySeverity();
    void tiesAreNotRoundingNoise_data();
    void tiesAreNotRoundingNoise();
    void tiedKeys();
    void regulationCountsTheSag();
    void resistorRowIsTheDesignsOwn();
    void recommendation();
};

// 4 LEDs of 2 V at 20 mA on 5 V behind 10 ohm, every string in place.
// Four strings of 1 on R: the node V solves (5 - V) / 10 = 4 (V - 2) / R. R = 120 ohm gives
// V = 4.25 V and 2.25 / 120 = 18.75 mA; 110 ohm would give V = 4.2 V and exactly 20 mA, but
// its highest (one string at 104.5 ohm, three at 115.5 ohm) is 3 / (10 (1/104.5 + 3/115.5) + 1)
// / 104.5 = 21.18 mA, above the 20 mA that is also the maximum. At 120 ohm the highest is
// 3 / (10 (1/114 + 3/126) + 1) / 114 = 19.85 mA.
// Two strings of 2 on R: (5 - V) / 10 = 2 (V - 4) / R. R = 33 ohm: V = (5 + 10 x 2 x 4 / 33) /
// (1 + 20 / 33) = 4.62264 V, and 0.62264 / 33 = 18.87 mA; its highest (31.35 and 34.65 ohm)
// 1 / (10 (1/31.35 + 1/34.65) + 1) / 31.35 = 19.84 mA. At 30 ohm it would be 20 mA flat, and
// its highest above.
// Sized alone (the other strings drawing nothing), the same strings needed 150 and 43 ohm and
// passed 15.79 and 15.87 mA: 21 % below what was asked.
void WorstCaseTest::sharedResistanceSizedWithEveryString_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("milliamps");
    QTest::addColumn<double>("highestMilliamps");
    QTest::newRow("4 x 1") << 1 << 120.0 << 18.75 << 19.8488;
    QTest::newRow("2 x 2") << 2 << 33.0 << 18.8679 << 19.8422;
}

void WorstCaseTest::sharedResistanceSizedWithEveryString()
{
    QFETCH(int, n);
    QFETCH(double, ohms);
    QFETCH(double, milliamps);
    QFETCH(double, highestMilliamps);
    Request r = PlainRequest(4, 5, 2, 20);
    r.internalOhms = 10;
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const std::optional<Arrangement> a = WithLength(design.arrangements, n);
    QVERIFY(a);
    COMPARE_EXACT(a->full.ohms, ohms);
    QVERIFY2(std::abs(a->full.amperes * 1000 - milliamps) < 5e-4, exactBytes(a->full.amperes));
    QVERIFY2(std::abs(a->amperesHighest * 1000 - highestMilliamps) < 5e-4,
             exactBytes(a->amperesHighest));
    QCOMPARE(a->note, Note::Ok);
}

// Strings without a resistor, their LEDs alike, hold the node at their voltage together and
// share what the internal resistance passes: three strings of one 2 V LED on 3.3 V behind
// 56.67 ohm pass (3.3 - 2) / 56.67 = 22.94 mA together, 7.647 mA each, never the whole of it
// in one string.
void WorstCaseTest::stringsWithoutResistorShareAlike()
{
    const std::vector<StringGroup> groups{{1, 2.0, 0}, {2, 2.0, 0}};
    const SharedPoint point = SolveShared(3.3, 1.3 / 0.02294, groups);
    QVERIFY2(std::abs(point.totalAmperes - 0.02294) < 1e-9, exactBytes(point.totalAmperes));
    COMPARE_EXACT(point.amperes[0], point.totalAmperes / 3);
    COMPARE_EXACT(point.amperes[1], point.totalAmperes / 3);
    // One that needs more than the held voltage passes nothing.
    const std::vector<StringGroup> apart{{1, 2.0, 0}, {2, 2.1, 0}};
    const SharedPoint held = SolveShared(3.3, 1.3 / 0.02294, apart);
    COMPARE_EXACT(held.amperes[0], held.totalAmperes);
    COMPARE_EXACT(held.amperes[1], 0.0);
}

// 3 - 2.8 is 0.20000000000000018 in binary: 0.2 V over 10 mA is exactly 20 ohm, an E24 value,
// which the designer must choose rather than the next, 22 ohm.
void WorstCaseTest::decimalsAreExact()
{
    const Design design = DesignArrangements(PlainRequest(1, 3, 2.8, 10, 20));
    QCOMPARE(design.status, Status::Ok);
    const Arrangement a = design.arrangements.front();
    COMPARE_EXACT(a.full.ohms, 20.0);
    // The CCR's limit: 20 mA + 50 % is the LED's 30 mA, which 0.02 * 1.5 passes by a hair.
    const DriverChoice ccr = ChooseCustomCcr({50, 1, 40, 1}, 40);
    QCOMPARE(ccr.status, DriverStatus::Ok);
    const DriverDesign onCcr =
        DesignWith(ConditionsOf(PlainRequest(1, 12, 2, 20, 30)), *SourceOf(ccr.driver.kind), 40);
    QCOMPARE(onCcr.status, DriverDesignStatus::Ok);
    // Exactly half the wanted current is not dim: 10 mA typed, 5 mA worked out as 0.005000001.
    Conditions c = ConditionsOf(PlainRequest(1, 12, 2, 10));
    QVERIFY(!IsDim(c, 0.1 * 0.05));
    QVERIFY(IsDim(c, 0.0049));
}

// 3 x 2.3 is 6.8999999999999995 in binary: a supply whose low end is 6.9 V leaves three LEDs of
// up to 2.3 V no headroom at all, however the product rounds; the string may not light, its
// lowest current is 0 and the arrangement says so.
void WorstCaseTest::headroomAtExactlyTheLedsVoltage()
{
    Request r = PlainRequest(3, 7.5, 2.1, 20, 30);
    r.supplyRange = VoltRange{6.9, 8.1};
    r.ledRange = VoltRange{1.9, 2.3};
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const std::optional<Arrangement> three = WithLength(design.arrangements, 3);
    QVERIFY(three);
    QCOMPARE(three->note, Note::NoHeadroom);
    COMPARE_EXACT(three->amperesLowest, 0.0);
    QVERIFY(three->faults.dim);
}

// An LM317 as a current source needs 3.6 V + 1.3 V + 3 V = 7.9 V for one white LED of up to
// 3.6 V; a USB port's 4.75 V cannot regulate it: its lowest current is 0, not the 16.8 mA the
// regulator would set. Nor can its 5.25 V: with the LEDs at 2.8 V only the ADJ pin's 0.1 mA
// flows, 4 mA for all 40 strings, well within the port's 500 mA. A CCR of +-15 % needs only
// its 1.8 V, which 5.25 V leaves over 2.8 V: there the 40 strings draw 23 mA each, 920 mA,
// over the port's limit, which a bigger supply would fix; the note is the headroom, which it
// would not, and both faults are kept.
void WorstCaseTest::regulatorWithoutHeadroomMayNotLight()
{
    const Conditions c = ConditionsOf(OnPreset(40, "usb", "white"));
    const struct {
        std::string_view driver;
        double amperesHighest;
        bool overLimit;
    } cases[] = {{"lm317", 100e-6, false}, {"ccr15", 0.023, true}};
    for (const auto& expected : cases) {
        const DriverDesign design = DesignWith(c, Source(expected.driver), 40);
        QCOMPARE(design.status, DriverDesignStatus::Ok);
        const DriverArrangement a = design.arrangements.front();
        QCOMPARE(a.ledsPerString, 1);
        COMPARE_EXACT(a.amperesLowest, 0.0);
        COMPARE_EXACT(a.amperesHighest, expected.amperesHighest);
        QCOMPARE(a.note, Note::NoHeadroom);
        QVERIFY(a.faults.noHeadroom);
        QCOMPARE(a.faults.overLimit, expected.overLimit);
    }
}

void WorstCaseTest::notesBySeverity()
{
    // Fine, dim, hot, over the limit, no headroom: the rank of each follows.
    const std::vector<Note> order{Note::Ok, Note::Dim, Note::Hot, Note::OverLimit,
                                  Note::NoHeadroom};
    for (std::size_t i = 1; i < order.size(); ++i)
        QVERIFY(RankKey(order[i - 1], false, 0.1, 99, 99, true) <
                RankKey(order[i], true, 0.9, 1, 1, false));
    // Each fault alone gives its note; with several, the worst.
    QCOMPARE(NoteOf(Faults{}), Note::Ok);
    QCOMPARE(NoteOf(Faults{false, false, false, true}), Note::Dim);
    QCOMPARE(NoteOf(Faults{false, false, true, true}), Note::Hot);
    QCOMPARE(NoteOf(Faults{false, true, true, true}), Note::OverLimit);
    QCOMPARE(NoteOf(Faults{true, true, false, false}), Note::NoHeadroom);
    // Within a note, one that lights before one that may not, whatever its efficiency.
    QVERIFY(RankKey(Note::OverLimit, true, 0.1, 9, 9, true) <
            RankKey(Note::OverLimit, false, 0.9, 1, 1, false));
}

// Equal efficiencies worked out along different paths differ in their last bits; they tie, and
// then fewer parts, then no short string, then the shorter strings decide.
// - The car's 12 red LEDs on a CCR of +-10 %, 0 V to 45 V, 0.5 W: every arrangement of the
//   same current is 12 x 2 V x I / (12 V x 12 I / ...) = 2/3 at the nominal 12 V; 3 x 4 and
//   2 x 5 + 1 x 2 take three CCRs each, and 3 x 4 has no short string.
// - 10 red LEDs on 48 V with LM317s: 2 x 5 and 1 x 6 + 1 x 4 take two regulators each, and
//   2 x 5 has no short string.
void WorstCaseTest::tiesAreNotRoundingNoise_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("customCcr");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("car on a CCR") << OnPreset(12, "car", "red") << true << 4 << 5;
    Request fortyEight = OnPreset(10, "car", "red");
    fortyEight.supplyVolts = 48;
    fortyEight.supplyRange.reset();
    QTest::newRow("48 V on LM317s") << fortyEight << false << 5 << 6;
}

void WorstCaseTest::tiesAreNotRoundingNoise()
{
    QFETCH(Request, request);
    QFETCH(bool, customCcr);
    QFETCH(int, before);
    QFETCH(int, after);
    const Conditions c = ConditionsOf(request);
    const DriverChoice ccr = ChooseCustomCcr({10, 0, 45, 0.5}, 40);
    const DriverDesign design =
        DesignWith(c, customCcr ? *SourceOf(ccr.driver.kind) : Source("lm317"), 40);
    const std::vector<int> lengths = Lengths(design);
    const auto at = [&lengths](int n) {
        return std::find(lengths.begin(), lengths.end(), n) - lengths.begin();
    };
    QVERIFY(at(before) < std::ptrdiff_t(lengths.size()));
    QVERIFY(at(after) < std::ptrdiff_t(lengths.size()));
    const DriverArrangement a = design.arrangements[std::size_t(at(before))];
    const DriverArrangement b = design.arrangements[std::size_t(at(after))];
    QVERIFY2(NearlyEqual(a.efficiency, b.efficiency), exactBytes(a.efficiency - b.efficiency));
    QCOMPARE(a.parts, b.parts);
    QCOMPARE(a.note, b.note);
    QVERIFY2(at(before) < at(after),
             qPrintable(QStringLiteral("%1 ranks after %2").arg(before).arg(after)));
}

// The keys themselves: 2/3 worked out as 0.66666666666666674 for 2 x 5 + 1 x 2 and as
// 0.66666666666666663 for 3 x 4 is one efficiency; at one efficiency and count of parts, no
// short string comes first, even with the longer strings.
void WorstCaseTest::tiedKeys()
{
    QVERIFY(RankKey(Note::Ok, true, 0.66666666666666663, 3, 4, false) <
            RankKey(Note::Ok, true, 0.66666666666666674, 3, 5, true));
    QVERIFY(RankKey(Note::Ok, true, 0.5, 3, 6, false) < RankKey(Note::Ok, true, 0.5, 3, 5, true));
    QVERIFY(RankKey(Note::Ok, true, 0.5, 3, 5, false) < RankKey(Note::Ok, true, 0.5, 3, 6, false));
    // Beyond rounding, the higher efficiency still comes first.
    QVERIFY(RankKey(Note::Ok, true, 0.6667, 9, 9, true) <
            RankKey(Note::Ok, true, 0.6666, 1, 1, false));
}

// 12 red LEDs on 12 V behind 40 ohm, each string on a +-5 % CCR (2.5 V least): six strings of 2
// need 2 x 2.2 + 2.5 = 6.9 V of their own, and the supply sags by 6 x 21 mA x 40 ohm = 5.04 V
// at their highest currents: 11.94 V at the terminals, which 12 V still gives.
void WorstCaseTest::regulationCountsTheSag()
{
    Request r = OnPreset(12, "car", "red");
    r.supplyVolts = 12;
    r.supplyRange.reset();
    r.internalOhms = 40;
    const DriverDesign design = DesignWith(ConditionsOf(r), Source("ccr5"), 40);
    const std::optional<DriverArrangement> a = WithLength(design.arrangements, 2);
    QVERIFY(a);
    QVERIFY(a->regulationVolts);
    QVERIFY2(std::abs(*a->regulationVolts - 11.94) < 1e-9, exactBytes(*a->regulationVolts));
    QCOMPARE(a->note, Note::Ok);
    // At 11.9 V it no longer regulates at the low end.
    r.supplyVolts = 11.9;
    const DriverDesign lower = DesignWith(ConditionsOf(r), Source("ccr5"), 40);
    const std::optional<DriverArrangement> b = WithLength(lower.arrangements, 2);
    QVERIFY(b);
    QCOMPARE(b->note, Note::NoHeadroom);
}

// The comparison's resistor row is the design's best, figure for figure: where the coin cell's
// internal resistance alone holds the current there is no resistor, no part, and the efficiency
// at the highest supply is the LEDs' share of it, 2.95 V of 3 V... at the cell's highest.
void WorstCaseTest::resistorRowIsTheDesignsOwn()
{
    Request r = OnPreset(1, "cr2032", "white");
    r.ledVolts = 2.95;
    r.ledRange = VoltRange{2.95, 3.1};
    r.wantedMilliamps = 20;
    r.maxMilliamps = 30;
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const Arrangement best = design.arrangements.front();
    QCOMPARE(best.resistors, 0);
    const DriverRow row = ResistorRow(design);
    QVERIFY(row.best);
    QCOMPARE(row.best->parts, std::int64_t{0});
    QCOMPARE(row.best->note, best.note);
    COMPARE_EXACT(row.best->efficiency, best.efficiency);
    COMPARE_EXACT(row.best->amperesLowest, best.amperesLowest);
    COMPARE_EXACT(row.best->amperesHighest, best.amperesHighest);
    // One string: the LEDs' share of the supply's power, whatever the current.
    const Conditions& c = design.conditions;
    QVERIFY2(std::abs(row.best->efficiencyAtHighest - c.ledVolts / c.supplyVoltsHigh) < 1e-12,
             exactBytes(row.best->efficiencyAtHighest));
}

// 10 white LEDs of 2.9 V to 3.3 V on USB: every linear constant-current driver lacks headroom;
// the resistor's 10 x 1 is fine but its current moves 1.79 times over the worst case. Among
// the linear drivers it is still the one to use, with a caution; without it nothing would be
// recommended. The MT3608 boost lights them in strings above the 5 V, and is recommended when
// it is among them.
void WorstCaseTest::recommendation()
{
    Request r = OnPreset(10, "usb", "white");
    r.ledRange = VoltRange{2.9, 3.3};
    const Design design = DesignArrangements(r);
    const Comparison every = Compare(design, DriverPresets(), kDefaultAmbientCelsius);
    QCOMPARE(every.recommendation.choice, Recommendation::Choice::ConstantCurrent);
    QCOMPARE(every.rows[every.recommendation.row].driver.name, std::string_view("mt3608"));
    const Comparison comparison = Compare(design, LinearDriverPresets(), kDefaultAmbientCelsius);
    QCOMPARE(comparison.recommendation.choice, Recommendation::Choice::ResistorUnsteady);
    QCOMPARE(comparison.rows[comparison.recommendation.row].driver.name,
             std::string_view("resistor"));
    for (const DriverRow& row : comparison.rows)
        if (IsConstantCurrent(row.driver.kind) && row.best)
            QCOMPARE(row.best->note, Note::NoHeadroom);
    // A fine constant-current driver comes before the unsteady resistor: the car's 12 red LEDs.
    const Design car = DesignArrangements(OnPreset(12, "car", "red"));
    const Comparison onCar = Compare(car, DriverPresets(), kDefaultAmbientCelsius);
    QVERIFY(onCar.recommendation.choice != Recommendation::Choice::ResistorUnsteady);
}

QTEST_GUILESS_MAIN(WorstCaseTest)
#include "worst_case_test.moc"
