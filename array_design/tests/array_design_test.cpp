#include "array_design/csv.h"
#include "array_design/design.h"
#include "array_design/detail/rank_key.h"
#include "array_design/ranking.h"
#include "array_supplies/presets.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace array_design;
using standard_values::Rating;

Q_DECLARE_METATYPE(array_design::Request)
Q_DECLARE_METATYPE(array_design::Status)
Q_DECLARE_METATYPE(array_design::Note)
Q_DECLARE_METATYPE(array_design::Arrangement)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Request Simple(double leds, double supplyVolts, double ledVolts, double milliamps,
               Series series = Series::E24)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = ledVolts;
    r.wantedMilliamps = milliamps;
    r.series = series;
    return r;
}

// Simple's request over ranges: the supply's, the LEDs' spread, and the most an LED may pass.
Request Ranged(double leds, double supplyVolts, VoltRange supplyRange, double ledVolts,
               VoltRange ledRange, double milliamps, double maxMilliamps)
{
    Request r = Simple(leds, supplyVolts, ledVolts, milliamps);
    r.supplyRange = supplyRange;
    r.ledRange = ledRange;
    r.maxMilliamps = maxMilliamps;
    return r;
}

// A car's 12 V system (11.5 to 14.4 V) with red LEDs of 2.0 V (1.8 to 2.2 V), 20 mA wanted,
// 30 mA at most, E24.
Request Car(double leds)
{
    return Ranged(leds, 12, {11.5, 14.4}, 2, {1.8, 2.2}, 20, 30);
}

// USB (4.75 to 5.25 V) with LEDs of 2.0 V (1.8 to 2.4 V), 20 mA, 30 mA at most: two in
// series may not light at 4.75 V.
Request Usb(double leds)
{
    return Ranged(leds, 5, {4.75, 5.25}, 2, {1.8, 2.4}, 20, 30);
}

// 1 V LEDs on 12 V at 100 mA, up to 200 mA: the drops 11, 10, 3, 2 and 1 V over 100 mA are
// standard E24 values (110, 100, 30, 20 and 10 ohm), so those strings take exactly 100 mA.
// Strings of 9 and 1 and of 10 and 1 then draw the same current at the same efficiency.
Request EvenCurrents()
{
    Request r = Simple(11, 12, 1, 100);
    r.maxMilliamps = 200;
    return r;
}

// 10 LEDs of 2.0 V (1.8 to 2.2 V) at 2 A, 3 A at most, on 24 V (19.2 to 26.4 V), E24: the
// short strings drop so much that their resistors pass what one 100 W part takes at half
// load, the long ones grow dim and then may not light, so every note is met.
Request EveryNote()
{
    return Ranged(10, 24, {19.2, 26.4}, 2, {1.8, 2.2}, 2000, 3000);
}

// 1 kV (950 to 1050 V) at 1 A, 2 A at most, LEDs of 2.0 V (1.8 to 2.2 V): every string's
// resistor of about 1 kohm takes over 1.1 kW, shared among 23 or 24 resistors of 100 W.
Request Kilovolt(double leds)
{
    return Ranged(leds, 1000, {950, 1050}, 2, {1.8, 2.2}, 1000, 2000);
}

// The rating's watts, 0 for none.
double RatingWatts(const LedString& string)
{
    return string.rating ? string.rating->watts : 0;
}

std::optional<Arrangement> WithLength(const Design& design, int ledsPerString, int* rank)
{
    for (std::size_t i = 0; i < design.arrangements.size(); ++i) {
        if (design.arrangements.ledsPerString(i) == ledsPerString) {
            *rank = int(i) + 1;
            return design.arrangements[i];
        }
    }
    return std::nullopt;
}

// What every design must satisfy, whatever the request: its arrangements are in rank order
// and hold all N LEDs; each string's resistor is the smallest standard value keeping the
// nominal current at or below I and the highest at or below Imax (the next value down would
// pass one of them, or be below 0.1 ohm); its rating and the advice for sharing agree.
void CheckDesign(const Design& design)
{
    const Conditions& c = design.conditions;
    QVERIFY(std::is_sorted(design.arrangements.begin(), design.arrangements.end(), RanksBefore));
    int ledsTotal = 0;
    for (const Arrangement& a : design.arrangements) {
        ledsTotal = a.fullStrings * a.ledsPerString + (a.shortString ? a.shortString->leds : 0);
        QCOMPARE(ledsTotal, c.leds);
        QVERIFY(!a.shortString ||
                (a.shortString->leds > 0 && a.shortString->leds < a.ledsPerString));
        QCOMPARE(a.resistors, a.fullStrings + (a.shortString ? 1 : 0));
        for (const LedString* s : {&a.full, a.shortString ? &*a.shortString : nullptr}) {
            if (!s)
                continue;
            QVERIFY(s->ohms >= standard_values::kLowestOhms);
            // Within the slack rounding leaves: 0.2 V / 20 ohm is a hair above 10 mA.
            QVERIFY(AtMost(s->amperes, c.amperes));
            QVERIFY(AtMost(s->amperesHighest, c.amperesMax));
            const auto below = standard_values::Nearest(s->ohms * 0.999, c.series);
            if (below.status == standard_values::Neighbours::Status::Found) {
                const double lower = below.lower;
                QVERIFY2((c.supplyVolts - s->leds * c.ledVolts) / lower > c.amperes ||
                             (c.supplyVoltsHigh - s->leds * c.ledVoltsLow) /
                                     (lower * (1 - c.tolerance)) >
                                 c.amperesMax,
                         exactBytes(s->ohms));
            }
            // The rating is the ladder's first step at or above twice the dissipation, and
            // only a string without one is told how to share its load, as
            // standard_values::ShareLoad shares it.
            const Rating rating = standard_values::RatingAtLeast(2 * s->wattsHighest);
            if (rating.status == Rating::Status::Found) {
                QVERIFY(s->rating);
                COMPARE_EXACT(s->rating->watts, rating.watts);
                QCOMPARE(s->rating->label, rating.label);
                QVERIFY(!s->shared);
            } else {
                QVERIFY(!s->rating);
                const auto shared = standard_values::ShareLoad(s->ohms, s->wattsHighest, c.series);
                QCOMPARE(s->shared.has_value(), shared.has_value());
                if (shared) {
                    QCOMPARE(s->shared->count, shared->count);
                    COMPARE_EXACT(s->shared->eachOhms, shared->eachOhms);
                }
            }
        }
    }
}

// How the keys to sort draw their note, efficiency and parts for each length.
enum class Keys { Distinct, FewEfficiencies, FewParts, NeighbourBits, MixedNotes, AllEqual };

} // namespace

Q_DECLARE_METATYPE(Keys)

class ArrayDesignTest : public QObject {
    Q_OBJECT

private slots:
    void designs_data();
    void designs();
    void sharing();
    void operatingPoints();
    void supplyDemand_data();
    void supplyDemand();
    void dimBoundary_data();
    void dimBoundary();
    void notes_data();
    void notes();
    void ranking_data();
    void ranking();
    void ranksBefore_data();
    void ranksBefore();
    void sortRanked_data();
    void sortRanked();
    void resistorParts_data();
    void resistorParts();
    void refusals_data();
    void refusals();
    void leftOut_data();
    void leftOut();
    void csvHeader();
    void csvRows_data();
    void csvRows();
    void csvReadsBack();
    void csvWithoutNoise();
    void supplies_data();
    void supplies();
    void regulated();
    void leds_data();
    void leds();
    void presetNames();
    void presetsMakeRequests();
};

// One arrangement of a design, picked by its string length: its place in the ranking and
// every figure. Ratings of 0 stand for none (more than 100 W).
struct Expected {
    int rank = 0;
    int fullStrings = 0;
    int shortLeds = 0; // 0: no short string
    double ohms = 0;
    double shortOhms = 0;
    double ratingWatts = 0;
    double shortRatingWatts = 0;
    double milliamps = 0;
    double lowestMilliamps = 0;
    double highestMilliamps = 0;
    double supplyMilliamps = 0;
    double supplyWatts = 0;
    double efficiencyPct = 0;
    int resistors = 0;
    Note note = Note::Ok;
    int arrangements = 0; // in the whole design
    int leftOut = 0;      // string lengths left out for want of a standard resistor
};
Q_DECLARE_METATYPE(Expected)

void ArrayDesignTest::designs_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<Expected>("expected");

    // 20 LEDs of 2.0 V on 12 V at 20 mA, E24: strings of 1 to 5. Five in series leave 2 V:
    // 2 / 0.02 = 100 ohm would pass 20 mA at its low end (95 ohm, 21.05 mA), so 2 / (0.95 x
    // 0.02) = 105.26 ohm, E24 110. 2 / 110 = 18.1818 mA, 2 / 115.5 = 17.3160, 2 / 104.5 =
    // 19.1388; 4 / 104.5 = 0.0383 W, twice is under 1/8 W; 4 x 18.1818 = 72.7273 mA, x 12 V
    // = 0.872727 W; 10 V of 12, 83.3333 %.
    QTest::newRow("20 LEDs of 2 V on 12 V")
        << Simple(20, 12, 2, 20) << 5
        << Expected{1,       4,       0,       110,      0,       0.125, 0,        18.1818,
                    17.3160, 19.1388, 72.7273, 0.872727, 83.3333, 4,     Note::Ok, 5};
    // The same with 100000 LEDs of 0.1 mV: a single string of all of them leaves the same
    // 2 V, and ranks first of 100000 arrangements.
    QTest::newRow("100000 LEDs") << Simple(100000, 12, 0.0001, 20) << 100000
                                 << Expected{1,       1,       0,        110,     0,       0.125,
                                             0,       18.1818, 17.3160,  19.1388, 18.1818, 0.218182,
                                             83.3333, 1,       Note::Ok, 100000};
    // One LED, E12 (10 %): 10 V / (0.9 x 0.02 A) = 555.6 ohm, 560. 10 / 560 = 17.8571 mA,
    // 10 / 616 = 16.2338, 10 / 504 = 19.8413; 100 / 504 = 0.198 W, 1/2 W; 2 V of 12.
    QTest::newRow("one LED, E12") << Simple(1, 12, 2, 20, Series::E12) << 1
                                  << Expected{1,       1,       0,        560,
                                              0,       0.5,     0,        17.8571,
                                              16.2338, 19.8413, 17.8571,  0.214286,
                                              16.6667, 1,       Note::Ok, 1};
    // The car, 13 LEDs, strings of 3: the range widens the resistor. Nominal 6 V / 20 mA =
    // 300 ohm, but 14.4 - 5.4 = 9 V / (0.95 x 30 mA) = 315.8 ohm: 330. 6 / 330 = 18.1818 mA;
    // at 14.4 V with 1.8 V LEDs 9 / 313.5 = 28.7081 mA; at 11.5 V with 2.2 V LEDs
    // 4.9 / 346.5 = 14.1414 mA; 81 / 313.5 = 0.258 W, twice above 1/2: 1 W. The short string
    // of 1: 10 V / 20 mA = 500, 12.6 / 0.0285 = 442: 510 ohm, 19.6078 mA (17.3669 to
    // 26.0062), 158.76 / 484.5 = 0.328 W: 1 W. 4 x 18.1818 + 19.6078 = 92.3351 mA,
    // 1.10802 W; LEDs 0.436364 + 0.0392157 W: 42.9215 %.
    QTest::newRow("car, strings of 3 and a short one")
        << Car(13) << 3
        << Expected{1,       4,       1,       330,     510,     1, 1,        18.1818,
                    14.1414, 28.7081, 92.3351, 1.10802, 42.9215, 5, Note::Ok, 5};
    // Strings of 5: 2 V / 20 mA = 100, 5.4 / 0.0285 = 189.5: 200 ohm, 10 mA; at 11.5 V
    // with 2.2 V LEDs 0.5 / 210 = 2.38095 mA, below half of 20: dim, though its 67.46 %
    // beats every ok arrangement. 5.4 / 190 = 28.4211 mA; the short string of 3 (330 ohm)
    // has the highest, 28.7081. 20 + 18.1818 = 38.1818 mA, 0.458182 W; LEDs 0.2 + 0.109091
    // W: 67.4603 %.
    QTest::newRow("car, strings of 5 are dim")
        << Car(13) << 5
        << Expected{4,       2,       3,       200,      330,     0.5, 1,         10,
                    2.38095, 28.7081, 38.1818, 0.458182, 67.4603, 3,   Note::Dim, 5};
    // The car's nominal figures alone (no ranges), 30 mA at most: 6 V / 20 mA = 300 ohm is
    // enough, 20 mA exactly, 19.0476 to 21.0526 mA over the tolerance.
    Request carNominal = Simple(12, 12, 2, 20);
    carNominal.maxMilliamps = 30;
    QTest::newRow("car without its ranges")
        << carNominal << 3
        << Expected{3, 4, 0, 300, 0, 0.5, 0, 20, 19.0476, 21.0526, 80, 0.96, 50, 4, Note::Ok, 5};
    // Two LEDs of up to 2.4 V need 4.8 V, more than USB's lowest 4.75 V: no headroom, last
    // though 80 % efficient. 1 V / 20 mA = 50, 1.65 / 0.0285 = 57.9: 62 ohm, 16.1290 mA;
    // lowest 0; highest 1.65 / 58.9 = 28.0136 mA.
    QTest::newRow("USB, strings of 2 without headroom")
        << Usb(4) << 2 << Expected{2,       2,        0,       62, 0,
                                   0.125,   0,        16.1290, 0,  28.0136,
                                   32.2581, 0.161290, 80.0000, 2,  Note::NoHeadroom,
                                   2};
    // At 2.375 V two LEDs need exactly USB's lowest 4.75 V: still no headroom, nothing
    // else changes.
    Request usbEdge = Usb(4);
    usbEdge.ledRange->high = 2.375;
    QTest::newRow("USB, exactly no headroom")
        << usbEdge << 2 << Expected{2,       2,        0,       62, 0,
                                    0.125,   0,        16.1290, 0,  28.0136,
                                    32.2581, 0.161290, 80.0000, 2,  Note::NoHeadroom,
                                    2};
    // 50 mV over 1 A is 0.05 ohm: the 0.1 ohm floor halves the current, 500 mA (476.190 to
    // 526.316): dim. 2.05 V x 0.5 A = 1.025 W; 2 of 2.05 V, 97.5610 %.
    QTest::newRow("0.1 ohm floor, dim")
        << Simple(1, 2.05, 2, 1000) << 1
        << Expected{1,       1,       0,   0.1,   0,       0.125, 0,         500,
                    476.190, 526.316, 500, 1.025, 97.5610, 1,     Note::Dim, 1};
    // 40 V / (0.95 x 0.1 A) = 421.05: 430 ohm; 1600 / 408.5 = 3.917 W, twice 7.83: 10 W.
    // 40 / 430 = 93.0233 mA (88.5936 to 97.9192), 42 V: 3.90698 W, 2 of 42 V: 4.76190 %.
    QTest::newRow("10 W") << Simple(1, 42, 2, 100) << 1
                          << Expected{1,       1,       0,        430,     0,       10,
                                      0,       93.0233, 88.5936,  97.9192, 93.0233, 3.90698,
                                      4.76190, 1,       Note::Ok, 1};
    // 100 V / 0.095 A = 1052.6: 1100 ohm; 10000 / 1045 = 9.569 W, twice 19.14: 25 W.
    QTest::newRow("25 W") << Simple(1, 102, 2, 100) << 1
                          << Expected{1,       1,       0,        1100,    0,       25,
                                      0,       90.9091, 86.5801,  95.6938, 90.9091, 9.27273,
                                      1.96078, 1,       Note::Ok, 1};
    // 100 V / 0.38 A = 263.2: 270 ohm; 10000 / 256.5 = 38.99 W, twice 77.97: 100 W.
    QTest::newRow("100 W") << Simple(1, 102, 2, 400) << 1
                           << Expected{1,       1,       0,        270,     0,       100,
                                       0,       370.370, 352.734,  389.864, 370.370, 37.7778,
                                       1.96078, 1,       Note::Ok, 1};
    // 98 V / 0.95 A = 103.2: 110 ohm; 9604 / 104.5 = 91.9 W, twice 183.8: beyond 100 W, so
    // hot.
    QTest::newRow("beyond 100 W") << Simple(1, 100, 2, 1000) << 1
                                  << Expected{1,       1,       0,         110,
                                              0,       0,       0,         890.909,
                                              848.485, 937.799, 890.909,   89.0909,
                                              2.00000, 1,       Note::Hot, 1};
    // The tie broken by string length (see EvenCurrents): strings of 10 and 1 come after 9
    // and 2. 20 ohm (2 V) and 110 ohm (11 V), both 100 mA; 11 V x 0.1 / 104.5 = 1.158 W,
    // twice 2.32: 3 W. 1.1 W of 2.4 W: 45.8333 %.
    QTest::newRow("tie, strings of 10")
        << EvenCurrents() << 10 << Expected{5,       1,       1,   20,  110,     0.5, 3,        100,
                                            95.2381, 105.263, 200, 2.4, 45.8333, 2,   Note::Ok, 11};
    // 8 V over 0.85 uA (0.95 x 0.85 uA at the low end) needs 9.9 Mohm: 10 Mohm, the top.
    // Single LEDs (10 V) would need 12.4 Mohm: left out.
    QTest::newRow("10 Mohm, the top")
        << Simple(2, 12, 2, 0.00085) << 2
        << Expected{1,           1,      0,         10e6,    0, 0.125,    0, 0.0008, 0.000761905,
                    0.000842105, 0.0008, 0.0000096, 33.3333, 1, Note::Ok, 1, 1};
}

void ArrayDesignTest::designs()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(Expected, expected);

    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    QCOMPARE(int(design.arrangements.size()), expected.arrangements);
    int rank = 0;
    const std::optional<Arrangement> found = WithLength(design, ledsPerString, &rank);
    QVERIFY(found);
    const Arrangement& a = *found;
    QCOMPARE(rank, expected.rank);
    QCOMPARE(a.fullStrings, expected.fullStrings);
    QCOMPARE(a.shortString.has_value(), expected.shortLeds > 0);
    COMPARE_EXACT(a.full.ohms, expected.ohms);
    COMPARE_EXACT(RatingWatts(a.full), expected.ratingWatts);
    if (a.shortString) {
        QCOMPARE(a.shortString->leds, expected.shortLeds);
        COMPARE_EXACT(a.shortString->ohms, expected.shortOhms);
        COMPARE_EXACT(RatingWatts(*a.shortString), expected.shortRatingWatts);
    }
    COMPARE_HAND(a.full.amperes * 1000, expected.milliamps);
    COMPARE_HAND(a.amperesLowest * 1000, expected.lowestMilliamps);
    COMPARE_HAND(a.amperesHighest * 1000, expected.highestMilliamps);
    COMPARE_HAND(a.supplyAmperes * 1000, expected.supplyMilliamps);
    COMPARE_HAND(a.supplyWatts, expected.supplyWatts);
    COMPARE_HAND(a.efficiency * 100, expected.efficiencyPct);
    QCOMPARE(a.resistors, expected.resistors);
    QCOMPARE(a.note, expected.note);
    QCOMPARE(design.leftOutNoResistor, expected.leftOut);
    QCOMPARE(design.leftOutOutOfRange, 0);
    CheckDesign(design);
}

// Beyond 100 W the string says how to share its load: 91.9 W over two 100 W resistors of
// 220 ohm in parallel (110 ohm together, 46 W each).
void ArrayDesignTest::sharing()
{
    const Design design = DesignArrangements(Simple(1, 100, 2, 1000));
    QCOMPARE(design.status, Status::Ok);
    const LedString& s = design.arrangements.front().full;
    QVERIFY(!s.rating);
    COMPARE_HAND(s.wattsHighest, 91.9043);
    QVERIFY(s.shared.has_value());
    QCOMPARE(s.shared->count, 2);
    COMPARE_EXACT(s.shared->eachOhms, 220.0);

    // Up to 100 W no advice.
    const Design rated = DesignArrangements(Simple(1, 102, 2, 400));
    QVERIFY(!rated.arrangements.front().full.shared);
}

// Where the car's strings of 3 reach their highest and lowest currents, as a window words it.
void ArrayDesignTest::operatingPoints()
{
    const Design design = DesignArrangements(Car(13));
    QCOMPARE(design.status, Status::Ok);
    const Arrangement& best = design.arrangements.front();
    QCOMPARE(best.ledsPerString, 3);

    const OperatingPoint high = HighestPoint(design.conditions, best.full);
    COMPARE_EXACT(high.supplyVolts, 14.4);
    COMPARE_EXACT(high.ledVolts, 1.8);
    COMPARE_HAND(high.ohms, 313.5);
    COMPARE_EXACT(high.amperes, best.full.amperesHighest);
    COMPARE_HAND(high.amperes * 1000, 28.7081);

    const OperatingPoint low = LowestPoint(design.conditions, best.full);
    COMPARE_EXACT(low.supplyVolts, 11.5);
    COMPARE_EXACT(low.ledVolts, 2.2);
    COMPARE_HAND(low.ohms, 346.5);
    COMPARE_EXACT(low.amperes, best.full.amperesLowest);
    COMPARE_HAND(low.amperes * 1000, 14.1414);

    // The short string of 1 on 510 ohm: 12.6 V / 484.5 ohm.
    COMPARE_HAND(HighestPoint(design.conditions, *best.shortString).amperes * 1000, 26.0062);
}

void ArrayDesignTest::supplyDemand_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<double>("milliamps"); // what the supply gives at its highest voltage

    // Four strings of five on 110 ohm, each 19.1388 mA at most (2 V / 104.5 ohm).
    QTest::newRow("no range, full strings alone") << Simple(20, 12, 2, 20) << 5 << 76.5550;
    // Four strings of 3 at 28.7081 mA and the short one at 26.0062 mA (12.6 V / 484.5 ohm).
    QTest::newRow("car, a short string") << Car(13) << 3 << 140.839;
}

// What the supply must give at its highest voltage: every string's highest current, added.
void ArrayDesignTest::supplyDemand()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(double, milliamps);
    int rank = 0;
    const Design design = DesignArrangements(request);
    const std::optional<Arrangement> a = WithLength(design, ledsPerString, &rank);
    QVERIFY(a);
    COMPARE_HAND(a->supplyAmperesHighest * 1000, milliamps);
}

void ArrayDesignTest::dimBoundary_data()
{
    QTest::addColumn<double>("lowVolts"); // the supply's low end
    QTest::addColumn<Note>("note");

    // One LED of 2 V at 10 mA on 12 V, E24: 10 V / 10 mA is 1 kohm, a standard value (and
    // 10 V / (0.95 x 20 mA) = 526 ohm asks less). At 7.25 V the lowest current is
    // 5.25 V / 1050 ohm = 5 mA, exactly half the wanted one, which is still ok; a supply that
    // may sink any lower makes it dim; a double's step lower is rounding, still half.
    QTest::newRow("exactly half: ok") << 7.25 << Note::Ok;
    QTest::newRow("a rounding below half: ok") << std::nextafter(7.25, 0.0) << Note::Ok;
    QTest::newRow("just below half: dim") << 7.25 - 1e-6 << Note::Dim;
    QTest::newRow("well above half: ok") << 8.0 << Note::Ok;
}

void ArrayDesignTest::dimBoundary()
{
    QFETCH(double, lowVolts);
    QFETCH(Note, note);
    Request r = Simple(1, 12, 2, 10);
    r.maxMilliamps = 20;
    r.supplyRange = VoltRange{lowVolts, 12};
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const Arrangement& a = design.arrangements.front();
    COMPARE_EXACT(a.full.ohms, 1000.0);
    if (lowVolts == 7.25) // the case is on the boundary, bit for bit
        COMPARE_EXACT(a.amperesLowest, design.conditions.amperes / 2);
    else
        QVERIFY(a.amperesLowest != design.conditions.amperes / 2);
    QCOMPARE(a.note, note);
    QCOMPARE(a.faults.dim, note == Note::Dim);
}

void ArrayDesignTest::notes_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    QTest::addColumn<Note>("note");
    QTest::addColumn<bool>("dim");
    QTest::addColumn<bool>("hot");

    // EveryNote's strings of 5: 10 V / 2 A = 5 ohm, but (26.4 - 9) V / (0.95 x 3 A) = 6.1 ohm:
    // 7.5 ohm. 17.4² / 7.125 = 42.49 W, twice under 100 W; at 19.2 V with LEDs of 2.2 V
    // 8.2 V / 7.875 ohm = 1.041 A, above half of 2 A.
    QTest::newRow("ok") << EveryNote() << 5 << Note::Ok << false << false;
    // Strings of 6 on 6.2 ohm: at 19.2 V with LEDs of 2.2 V, 6 V / 6.51 ohm = 0.9217 A, below
    // half of 2 A (the short string of 4 on 8.2 ohm keeps 10.4 V / 8.61 ohm = 1.208 A).
    QTest::newRow("dim") << EveryNote() << 6 << Note::Dim << true << false;
    // Strings of 2 need (26.4 - 3.6) V / (0.95 x 3 A) = 8 ohm and 20 V / 2 A = 10 ohm: 10 ohm,
    // 22.8² / 9.5 = 54.72 W, twice beyond 100 W.
    QTest::newRow("hot") << EveryNote() << 2 << Note::Hot << false << true;
    // Strings of 7 on 5.1 ohm, (19.2 - 15.4) V / 5.355 ohm = 0.7096 A, dim; the short string
    // of 3 on 9.1 ohm passes 51.01 W, so hot, which is the note.
    QTest::newRow("dim and hot: hot") << EveryNote() << 7 << Note::Hot << true << true;
    // Strings of 9 need 19.8 V at 2.2 V each, more than 19.2 V: no headroom, over the short
    // string of 1's 57.91 W.
    QTest::newRow("hot without headroom: no headroom")
        << EveryNote() << 9 << Note::NoHeadroom << true << true;
}

// The note is the worst of what applies, in Note's order; dim and hot are said whatever the
// note.
void ArrayDesignTest::notes()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(Note, note);
    QFETCH(bool, dim);
    QFETCH(bool, hot);
    int rank = 0;
    const Design design = DesignArrangements(request);
    const std::optional<Arrangement> a = WithLength(design, ledsPerString, &rank);
    QVERIFY(a);
    QCOMPARE(a->note, note);
    QCOMPARE(a->faults.dim, dim);
    QCOMPARE(a->faults.hot, hot);
    QCOMPARE(NoteName(a->note), note == Note::Ok    ? "ok"
                                : note == Note::Dim ? "dim"
                                : note == Note::Hot ? "hot"
                                                    : "no-headroom");
}

void ArrayDesignTest::ranking_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<std::vector<int>>("lengths"); // string lengths, best first

    // ok by efficiency (42.9, 30.8, 16.7 %), then dim by efficiency (67.5, 51.4 %).
    QTest::newRow("car, 13 LEDs") << Car(13) << std::vector{3, 2, 1, 5, 4};
    // 9 and 10 tie on efficiency and resistors: the shorter strings first.
    QTest::newRow("ties") << EvenCurrents() << std::vector{11, 6, 7, 9, 10, 8, 4, 5, 3, 2, 1};
    QTest::newRow("no headroom last") << Usb(4) << std::vector{1, 2};
    // ok, dim, then hot by efficiency (41.6, 40.8, 27.7, 20.8, 16.7, 8.3 %), then no headroom
    // (83.3 %, 38.6 %).
    QTest::newRow("every note") << EveryNote() << std::vector{5, 6, 7, 8, 4, 3, 2, 1, 10, 9};
    QTest::newRow("one LED") << Simple(1, 12, 2, 20) << std::vector{1};
}

void ArrayDesignTest::ranking()
{
    QFETCH(Request, request);
    QFETCH(std::vector<int>, lengths);

    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    std::vector<int> found;
    for (const Arrangement& a : design.arrangements)
        found.push_back(a.ledsPerString);
    QCOMPARE(found, lengths);
    CheckDesign(design);
}

void ArrayDesignTest::ranksBefore_data()
{
    QTest::addColumn<Arrangement>("a");
    QTest::addColumn<Arrangement>("b");

    const auto make = [](Note note, double efficiency, int resistors, int length) {
        Arrangement a;
        a.note = note;
        a.efficiency = efficiency;
        // Parts are what the ranking counts; a resistor string's are its resistor.
        a.resistors = resistors;
        a.parts = resistors;
        a.ledsPerString = length;
        return a;
    };
    // a ranks before b in each row.
    QTest::newRow("ok before dim") << make(Note::Ok, 0.2, 9, 9) << make(Note::Dim, 0.9, 1, 1);
    QTest::newRow("dim before hot") << make(Note::Dim, 0.2, 9, 9) << make(Note::Hot, 0.9, 1, 1);
    QTest::newRow("hot before no headroom")
        << make(Note::Hot, 0.2, 9, 9) << make(Note::NoHeadroom, 0.9, 1, 1);
    QTest::newRow("ok before no headroom")
        << make(Note::Ok, 0.0, 9, 9) << make(Note::NoHeadroom, 1.0, 1, 1);
    QTest::newRow("higher efficiency first")
        << make(Note::Ok, 0.5, 9, 9) << make(Note::Ok, 0.4, 1, 1);
    QTest::newRow("then fewer resistors") << make(Note::Ok, 0.5, 3, 9) << make(Note::Ok, 0.5, 4, 1);
    QTest::newRow("then shorter strings") << make(Note::Ok, 0.5, 3, 2) << make(Note::Ok, 0.5, 3, 3);
}

void ArrayDesignTest::ranksBefore()
{
    QFETCH(Arrangement, a);
    QFETCH(Arrangement, b);
    QVERIFY(RanksBefore(a, b));
    QVERIFY(!RanksBefore(b, a));
    QVERIFY(!RanksBefore(a, a));
}

void ArrayDesignTest::sortRanked_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("shuffled");
    // Up to 64 keys are sorted by comparison alone; more are spread over buckets.
    QTest::newRow("a few") << 40 << Keys::Distinct << true;
    QTest::newRow("just past the few") << 65 << Keys::Distinct << true;
    QTest::newRow("100000 distinct efficiencies") << 100000 << Keys::Distinct << true;
    // A whole run of one efficiency, as every arrangement of one full and one short string
    // gives for a constant current: parts decide, then lengths, given in order or not.
    QTest::newRow("runs of one efficiency, by length") << 20000 << Keys::FewEfficiencies << false;
    QTest::newRow("runs of one efficiency, shuffled") << 20000 << Keys::FewEfficiencies << true;
    QTest::newRow("runs of one efficiency and parts") << 20000 << Keys::FewParts << true;
    // Efficiencies one bit apart, and the notes spread over the top of the packed word, where
    // the leading bits that differ are few or far from the efficiency's last ones.
    QTest::newRow("efficiencies one bit apart") << 5000 << Keys::NeighbourBits << true;
    QTest::newRow("every note") << 30000 << Keys::MixedNotes << true;
    QTest::newRow("all equal but the length") << 3000 << Keys::AllEqual << true;
    // Enough keys that the best are picked out by a sample's packed word first: ties at that
    // word, every note, and every key tied.
    QTest::newRow("many, few efficiencies") << 50000 << Keys::FewEfficiencies << true;
    QTest::newRow("many, every note") << 50000 << Keys::MixedNotes << true;
    QTest::newRow("many, all equal but the length") << 40000 << Keys::AllEqual << true;
}

// SortRanked orders keys exactly as sorting by RankKey's operator< does, the lengths telling
// each key apart.
void ArrayDesignTest::sortRanked()
{
    QFETCH(int, count);
    QFETCH(Keys, keys);
    QFETCH(bool, shuffled);
    std::mt19937_64 random(count);
    std::uniform_real_distribution<double> efficiency(0.5, 1.0);
    std::vector<RankKey> given;
    for (int n = 1; n <= count; ++n) {
        Note note = Note::Ok;
        double e = efficiency(random);
        std::int64_t parts = static_cast<std::int64_t>(random() % 1000);
        switch (keys) {
        case Keys::Distinct:
            break;
        case Keys::FewEfficiencies:
            e = 0.25 * static_cast<double>(1 + random() % 3);
            parts = static_cast<std::int64_t>(random() % 5);
            break;
        case Keys::FewParts:
            e = 0.5;
            parts = static_cast<std::int64_t>(random() % 3);
            break;
        case Keys::NeighbourBits:
            e = std::bit_cast<double>(std::bit_cast<std::uint64_t>(0.75) + random() % 64);
            break;
        case Keys::MixedNotes:
            note = static_cast<Note>(random() % 5);
            break;
        case Keys::AllEqual:
            e = 0.5;
            parts = 1;
            break;
        }
        given.emplace_back(note, random() % 8 != 0, e, parts, n, random() % 2 == 0);
    }
    if (shuffled)
        std::shuffle(given.begin(), given.end(), random);
    std::vector<RankKey> expected = given;
    std::sort(expected.begin(), expected.end());
    std::vector<RankKey> sorted = given;
    SortRanked(sorted);
    const auto lengths = [](const std::vector<RankKey>& ranked) {
        std::vector<int> all;
        for (const RankKey& key : ranked)
            all.push_back(key.ledsPerString());
        return all;
    };
    QCOMPARE(lengths(sorted), lengths(expected));

    // Ranked only as far as read, as a window reads it: a screenful, the next two as it
    // scrolls, a jump to the end and one to the middle, then every rank in turn; each read
    // gives the rank's length of the sort.
    const LazyRanking lazy(RankKeys(given.begin(), given.end()));
    // A length's rank, found before any is read, as a window finds the user's choice again.
    for (const std::size_t rank : {std::size_t(0), given.size() / 2, given.size() - 1})
        QCOMPARE(lazy.rankOf(expected[rank].ledsPerString()), std::optional(rank));
    QCOMPARE(lazy.rankOf(count + 1), std::optional<std::size_t>());
    std::vector<std::size_t> reads{0, 1, 2};
    for (const std::size_t scrolled : {std::size_t(64), std::size_t(130)})
        if (scrolled < given.size())
            reads.push_back(scrolled);
    reads.insert(reads.end(), {given.size() - 1, given.size() / 3});
    for (std::size_t rank = 0; rank < given.size(); ++rank)
        reads.push_back(rank);
    for (const std::size_t rank : reads)
        QVERIFY2(lazy.ledsPerString(rank) == expected[rank].ledsPerString(),
                 qPrintable(QStringLiteral("rank %1").arg(rank)));
}

void ArrayDesignTest::resistorParts_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("ledsPerString");
    // Each part: ohms, count and rating watts (0: no part takes the load).
    QTest::addColumn<std::vector<double>>("ohms");
    QTest::addColumn<std::vector<std::int64_t>>("counts");
    QTest::addColumn<std::vector<double>>("watts");

    // Four strings of 3 on 330 ohm (1 W), the short string of 1 on 510 ohm (1 W).
    QTest::newRow("one part a string") << Car(13) << 3 << std::vector{330.0, 510.0}
                                       << std::vector<std::int64_t>{4, 1} << std::vector{1.0, 1.0};
    // Strings of 8 on 620 ohm (0.435 W, 1 W) and the short one of 7 on 620 ohm too (0.526 W,
    // 2 W): one part, two of it, at the larger rating.
    QTest::newRow("one value for both strings, the larger rating")
        << Ranged(15, 24, {21.6, 28.8}, 1.8, {1.6, 2}, 20, 30) << 8 << std::vector{620.0}
        << std::vector<std::int64_t>{2} << std::vector{2.0};
    // Three strings of 2, each 1 kohm taking 1.153 kW: 24 resistors of 24 kohm in parallel
    // for each string, 72 in all.
    QTest::newRow("three strings, each shared")
        << Kilovolt(6) << 2 << std::vector{24000.0} << std::vector<std::int64_t>{72}
        << std::vector{100.0};
    // Five strings of 2 on 10 ohm, each shared by two of 20 ohm: ten.
    QTest::newRow("five strings, each shared")
        << EveryNote() << 2 << std::vector{20.0} << std::vector<std::int64_t>{10}
        << std::vector{100.0};
    // Three strings of 3 on 9.1 ohm (51.01 W, two of 20 ohm each) and the short one of 1 on
    // 11 ohm (57.91 W, two of 22 ohm).
    QTest::newRow("shared, full and short strings")
        << EveryNote() << 3 << std::vector{20.0, 22.0} << std::vector<std::int64_t>{6, 2}
        << std::vector{100.0, 100.0};
    // The strings of 7 on 5.1 ohm take a single 100 W part; the short string of 3 needs two of
    // 20 ohm.
    QTest::newRow("a single part and a shared one")
        << EveryNote() << 7 << std::vector{5.1, 20.0} << std::vector<std::int64_t>{1, 2}
        << std::vector{100.0, 100.0};
    // One LED of 2 V at 3 mA on 30 kV: 29998 V / 3 mA needs 10 Mohm, the highest standard
    // value, which at 29998² / 9.5 Mohm = 94.7 W would have to be two of 20 Mohm, beyond
    // the series: no part takes that load.
    Request unshareable = Simple(1, 30000, 2, 3);
    unshareable.maxMilliamps = 4;
    QTest::newRow("no part takes the load") << unshareable << 1 << std::vector{10e6}
                                            << std::vector<std::int64_t>{1} << std::vector{0.0};
}

void ArrayDesignTest::resistorParts()
{
    QFETCH(Request, request);
    QFETCH(int, ledsPerString);
    QFETCH(std::vector<double>, ohms);
    QFETCH(std::vector<std::int64_t>, counts);
    QFETCH(std::vector<double>, watts);
    int rank = 0;
    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    const std::optional<Arrangement> a = WithLength(design, ledsPerString, &rank);
    QVERIFY(a);
    const std::vector<ResistorPart> parts = ResistorParts(*a);
    QCOMPARE(parts.size(), ohms.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        COMPARE_EXACT(parts[i].ohms, ohms[i]);
        QCOMPARE(parts[i].count, counts[i]);
        COMPARE_EXACT(parts[i].rating ? parts[i].rating->watts : 0.0, watts[i]);
    }
}

void ArrayDesignTest::refusals_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("malformed");

    const Request fine = Car(13);
    const auto with = [&fine](auto change) {
        Request r = fine;
        change(r);
        return r;
    };
    using S = Status;
    QTest::newRow("NaN LED count")
        << with([](Request& r) { r.leds = kNaN; }) << S::NotFinite << true;
    QTest::newRow("infinite supply")
        << with([](Request& r) { r.supplyVolts = kInf; }) << S::NotFinite << true;
    QTest::newRow("infinite supply range")
        << with([](Request& r) { r.supplyRange->high = kInf; }) << S::NotFinite << true;
    QTest::newRow("NaN LED range")
        << with([](Request& r) { r.ledRange->low = kNaN; }) << S::NotFinite << true;
    QTest::newRow("NaN current") << with([](Request& r) { r.wantedMilliamps = kNaN; })
                                 << S::NotFinite << true;
    QTest::newRow("infinite maximum current")
        << with([](Request& r) { r.maxMilliamps = kInf; }) << S::NotFinite << true;
    QTest::newRow("not finite comes first") << with([](Request& r) {
        r.leds = 0;
        r.ledVolts = kNaN;
    }) << S::NotFinite << true;
    QTest::newRow("half an LED") << with([](Request& r) { r.leds = 20.5; }) << S::LedCountNotWhole
                                 << true;
    QTest::newRow("no LEDs") << with([](Request& r) { r.leds = 0; }) << S::LedCountOutOfRange
                             << true;
    QTest::newRow("negative LEDs")
        << with([](Request& r) { r.leds = -3; }) << S::LedCountOutOfRange << true;
    QTest::newRow("100001 LEDs") << with([](Request& r) { r.leds = 100001; })
                                 << S::LedCountOutOfRange << true;
    QTest::newRow("1e300 LEDs") << with([](Request& r) { r.leds = 1e300; }) << S::LedCountOutOfRange
                                << true;
    QTest::newRow("no supply") << with([](Request& r) {
        r.supplyVolts = 0;
        r.supplyRange.reset();
    }) << S::SupplyNotPositive << true;
    QTest::newRow("negative supply") << with([](Request& r) {
        r.supplyVolts = -12;
        r.supplyRange = VoltRange{-13, -11};
    }) << S::SupplyNotPositive << true;
    QTest::newRow("supply range from 0")
        << with([](Request& r) { r.supplyRange->low = 0; }) << S::SupplyNotPositive << true;
    QTest::newRow("supply below its range")
        << with([](Request& r) { r.supplyRange->low = 12.1; }) << S::SupplyRangeWrong << true;
    QTest::newRow("supply above its range")
        << with([](Request& r) { r.supplyRange->high = 11.9; }) << S::SupplyRangeWrong << true;
    QTest::newRow("supply range upside down") << with([](Request& r) {
        r.supplyRange = VoltRange{14.4, 11.5};
    }) << S::SupplyRangeReversed << true;
    // Swapped ends that both lie on one side of the nominal leave it out, as one end alone.
    QTest::newRow("supply range upside down, above the nominal") << with([](Request& r) {
        r.supplyRange = VoltRange{14.4, 13};
    }) << S::SupplyRangeWrong << true;
    QTest::newRow("supply range's low end above a high end at the nominal") << with([](Request& r) {
        r.supplyRange = VoltRange{12.5, 12};
    }) << S::SupplyRangeWrong << true;
    QTest::newRow("no LED voltage") << with([](Request& r) {
        r.ledVolts = 0;
        r.ledRange.reset();
    }) << S::LedVoltsNotPositive << true;
    QTest::newRow("LED range from 0")
        << with([](Request& r) { r.ledRange->low = 0; }) << S::LedVoltsNotPositive << true;
    QTest::newRow("LED below its range")
        << with([](Request& r) { r.ledRange->low = 2.1; }) << S::LedRangeWrong << true;
    QTest::newRow("LED above its range")
        << with([](Request& r) { r.ledRange->high = 1.9; }) << S::LedRangeWrong << true;
    QTest::newRow("LED range upside down") << with([](Request& r) {
        r.ledRange = VoltRange{2.2, 1.8};
    }) << S::LedRangeReversed << true;
    // The smallest double at full precision, 2.2e-308, is a number; below it, not.
    QTest::newRow("LED voltage below the smallest normal double") << with([](Request& r) {
        r.ledVolts = 1e-320;
        r.ledRange.reset();
    }) << S::TooSmall << true;
    QTest::newRow("tiny current") << with([](Request& r) { r.wantedMilliamps = 1e-310; })
                                  << S::TooSmall << true;
    QTest::newRow("tiny negative supply range end")
        << with([](Request& r) { r.supplyRange->low = -1e-310; }) << S::TooSmall << true;
    QTest::newRow("the smallest normal LED voltage is well formed") << with([](Request& r) {
        r.ledVolts = std::numeric_limits<double>::min();
        r.ledRange.reset();
    }) << S::Ok << false;
    QTest::newRow("no current") << with([](Request& r) { r.wantedMilliamps = 0; })
                                << S::CurrentNotPositive << true;
    QTest::newRow("negative current") << with([](Request& r) {
        r.wantedMilliamps = -20;
        r.maxMilliamps = -10;
    }) << S::CurrentNotPositive << true;
    QTest::newRow("maximum below wanted")
        << with([](Request& r) { r.maxMilliamps = 19.999; }) << S::MaxCurrentBelowWanted << true;
    QTest::newRow("supply equals one LED") << Simple(1, 2, 2, 20) << S::SupplyTooLow << false;
    QTest::newRow("supply below one LED") << Simple(1, 1.9, 2, 20) << S::SupplyTooLow << false;
    // Judged on the typical voltages, whatever the ranges.
    QTest::newRow("car, 12 V LEDs") << with([](Request& r) {
        r.ledVolts = 12;
        r.ledRange = VoltRange{11, 13};
    }) << S::SupplyTooLow << false;
    // 10 V over 0.1 uA: 100 Mohm.
    QTest::newRow("above 10 Mohm") << Simple(1, 12, 2, 0.0001) << S::NoStandardResistor << false;
    // 1e200 V across 1000 ohm: the dissipation is beyond the double range.
    QTest::newRow("figures out of range")
        << Simple(1, 1e200, 1, 1e200) << S::FiguresOutOfRange << false;
}

void ArrayDesignTest::refusals()
{
    QFETCH(Request, request);
    QFETCH(Status, status);
    QFETCH(bool, malformed);

    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, status);
    QCOMPARE(IsMalformed(status), malformed);
    QCOMPARE(design.arrangements.empty(), status != Status::Ok);
}

void ArrayDesignTest::leftOut_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<std::vector<int>>("lengths");
    QTest::addColumn<int>("leftOut");

    // 0.85 uA: one LED leaves 10 V, which needs 10 / (0.95 x 0.85 uA) = 12.4 Mohm; two leave
    // 8 V (9.9 Mohm: 10 Mohm), three 6 V (7.4 Mohm: 7.5 Mohm).
    QTest::newRow("2 LEDs: single ones left out")
        << Simple(2, 12, 2, 0.00085) << std::vector{2} << 1;
    // Strings of 2 would leave a short string of 1, which has no resistor either.
    QTest::newRow("3 LEDs: a short string left out")
        << Simple(3, 12, 2, 0.00085) << std::vector{3} << 2;
}

void ArrayDesignTest::leftOut()
{
    QFETCH(Request, request);
    QFETCH(std::vector<int>, lengths);
    QFETCH(int, leftOut);

    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    std::vector<int> found;
    for (const Arrangement& a : design.arrangements)
        found.push_back(a.ledsPerString);
    QCOMPARE(found, lengths);
    QCOMPARE(design.leftOutNoResistor, leftOut);
    QCOMPARE(design.leftOutOutOfRange, 0);
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(
            text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return pieces;
        from = at + 1;
    }
}

std::optional<double> Read(const std::string& field)
{
    double value = 0;
    const auto read = std::from_chars(field.data(), field.data() + field.size(), value);
    if (read.ec != std::errc() || read.ptr != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The CSV of a design as lines (without the last, empty one after the final "\n").
std::vector<std::string> CsvLines(const Design& design)
{
    std::vector<std::string> lines = Split(Csv(design.arrangements), '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

void ArrayDesignTest::csvHeader()
{
    const Design design = DesignArrangements(Simple(20, 12, 2, 20));
    const std::string text = Csv(design.arrangements);
    QVERIFY(text.starts_with(
        "rank,leds_per_string,strings,short_string_leds,ohms,short_string_ohms,rating_w,"
        "short_string_rating_w,current_ma,current_min_ma,current_max_ma,supply_ma,supply_w,"
        "efficiency_pct,resistors,note,dissipation_w,short_string_dissipation_w,driver,driver_w,"
        "heatsink_c_per_w,regulation_v,run_time_h,led_junction_c,derated_max_ma,inductance_uh,"
        "inductor_peak_a,efficiency_low_pct\n"));
    QVERIFY(text.ends_with("\n"));
    QVERIFY(text.find('\r') == std::string::npos);
    QCOMPARE(CsvLines(design).size(), design.arrangements.size() + 1);
    // No arrangements: the header alone.
    QCOMPARE(Csv({}), std::string(kCsvHeader) + "\n");
}

void ArrayDesignTest::csvRows_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("rank");
    // Every field's text; "#" for a figure computed in double (currents, supply, efficiency,
    // dissipations), which is read back and compared in turn with the hand-worked figures, when
    // given.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<std::vector<double>>("figures");

    const std::vector<double> unchecked;
    // The car's dissipations: 9² / 313.5 = 0.258373 W on 330 ohm, 12.6² / 484.5 = 0.327678 W
    // on 510 ohm, 5.4² / 190 = 0.153474 W on 200 ohm; the driver's column, the higher of a
    // row's two.
    QTest::newRow("car, best") << Car(13) << 1
                               << QStringList{"1", "3", "4",        "1", "330", "510", "1", "1",
                                              "#", "#", "#",        "#", "#",   "#",   "5", "ok",
                                              "#", "#", "resistor", "#", "",    ""}
                               << std::vector{18.1818, 14.1414,  28.7081,  92.3351, 1.10802,
                                              42.9215, 0.258373, 0.327678, 0.327678};
    QTest::newRow("car, dim") << Car(13) << 4
                              << QStringList{"4", "5", "2",        "3", "200", "330", "0.5", "1",
                                             "#", "#", "#",        "#", "#",   "#",   "3",   "dim",
                                             "#", "#", "resistor", "#", "",    ""}
                              << std::vector{10.0,    2.38095,  28.7081,  38.1818, 0.458182,
                                             67.4603, 0.153474, 0.258373, 0.258373};
    QTest::newRow("no short string")
        << Simple(20, 12, 2, 20) << 1
        << QStringList{"1", "5", "4", "",  "110", "",  "0.125", "",         "#", "#", "#",
                       "#", "#", "#", "4", "ok",  "#", "",      "resistor", "#", "",  ""}
        << unchecked;
    QTest::newRow("no headroom")
        << Usb(4) << 2
        << QStringList{"2", "2", "2", "",  "62",          "",  "0.125", "",         "#", "#", "#",
                       "#", "#", "#", "2", "no-headroom", "#", "",      "resistor", "#", "",  ""}
        << unchecked;
    // A rating beyond 100 W leaves its cell empty; its dissipation, 98² / 104.5 = 91.9043 W,
    // is what it was chosen for.
    QTest::newRow("beyond 100 W") << Simple(1, 100, 2, 1000) << 1
                                  << QStringList{"1", "1", "1",        "",  "110", "",  "",  "",
                                                 "#", "#", "#",        "#", "#",   "#", "1", "hot",
                                                 "#", "",  "resistor", "#", "",    ""}
                                  << std::vector{890.909, 848.485, 937.799, 890.909,
                                                 89.0909, 2.0,     91.9043, 91.9043};
    // 10 Mohm in plain digits, not 1e+07; microamperes in plain digits too.
    QTest::newRow("10 Mohm") << Simple(2, 12, 2, 0.00085) << 1
                             << QStringList{"1",        "2", "1", "",   "10000000", "",
                                            "0.125",    "",  "#", "#",  "#",        "#",
                                            "#",        "#", "1", "ok", "#",        "",
                                            "resistor", "#", "",  ""}
                             << std::vector{0.0008,    0.000761905, 0.000842105,   0.0008,
                                            0.0000096, 33.3333,     0.00000673684, 0.00000673684};
    QTest::newRow("0.1 ohm") << Simple(1, 2.05, 2, 1000) << 1
                             << QStringList{"1", "1", "1",        "",  "0.1", "",  "0.125", "",
                                            "#", "#", "#",        "#", "#",   "#", "1",     "dim",
                                            "#", "",  "resistor", "#", "",    ""}
                             << unchecked;
    QTest::newRow("100000 LEDs") << Simple(100000, 12, 0.0001, 20) << 1
                                 << QStringList{"1",        "100000", "1", "",   "110", "",
                                                "0.125",    "",       "#", "#",  "#",   "#",
                                                "#",        "#",      "1", "ok", "#",   "",
                                                "resistor", "#",      "",  ""}
                                 << unchecked;
}

void ArrayDesignTest::csvRows()
{
    QFETCH(Request, request);
    QFETCH(int, rank);
    QFETCH(QStringList, fields);
    QFETCH(std::vector<double>, figures);
    fields << QString(); // run_time_h: empty without a capacity
    // led_junction_c: the ambient's 25 degC for LEDs without thermal figures; derated_max_ma:
    // empty without a derating.
    fields << "25" << QString();
    // A switch-mode string's inductor, its peak and its efficiency at the lowest supply.
    fields << QString() << QString() << QString();

    const Design design = DesignArrangements(request);
    QCOMPARE(design.status, Status::Ok);
    const std::vector<std::string> lines = CsvLines(design);
    QVERIFY(rank < int(lines.size()));
    const std::vector<std::string> found = Split(lines[std::size_t(rank)], ',');
    QCOMPARE(found.size(), std::size_t(fields.size()));
    std::size_t figure = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const std::string& text = found[std::size_t(i)];
        if (fields[i] != "#") {
            QCOMPARE(QString::fromStdString(text), fields[i]);
            continue;
        }
        const std::optional<double> value = Read(text);
        QVERIFY2(value.has_value(), text.c_str());
        QVERIFY2(text.find('e') == std::string::npos, text.c_str());
        if (figure < figures.size())
            COMPARE_HAND(*value, figures[figure]);
        ++figure;
    }
    QVERIFY(figures.empty() || figure == figures.size());
}

namespace {

// The significant digits a CSV number is written with: its digits without the sign, the
// exponent and the zeros before the first and after the last other digit.
int SignificantDigits(std::string text)
{
    if (const auto e = text.find('e'); e != std::string::npos)
        text.erase(e);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return int(digits.find_last_not_of('0') - first + 1);
}

} // namespace

// Every figure of every row is the figure of the arrangement rounded to 12 significant
// digits: read back, it is within half a unit of the twelfth digit, and no more digits are
// written; in plain notation for ordinary magnitudes and in exponent notation for a current of
// about 1e-12 mA.
void ArrayDesignTest::csvReadsBack()
{
    for (const Request& request : {Car(13), EvenCurrents(), Simple(1, 100, 2, 1000),
                                   Simple(1, 2.00000001, 2, 1.1e-12), EveryNote()}) {
        const Design design = DesignArrangements(request);
        QCOMPARE(design.status, Status::Ok);
        const std::vector<std::string> lines = CsvLines(design);
        QCOMPARE(lines.size(), design.arrangements.size() + 1);
        for (std::size_t row = 0; row < design.arrangements.size(); ++row) {
            const Arrangement& a = design.arrangements[row];
            const std::vector<std::string> f = Split(lines[row + 1], ',');
            QCOMPARE(f.size(), std::size_t(28));
            const double figures[] = {
                a.full.ohms,
                a.full.amperes * 1000,
                a.amperesLowest * 1000,
                a.amperesHighest * 1000,
                a.supplyAmperes * 1000,
                a.supplyWatts,
                a.efficiency * 100,
                a.full.wattsHighest,
                std::max(a.full.wattsHighest, a.shortString ? a.shortString->wattsHighest : 0),
                a.ledJunctionCelsius};
            const std::size_t columns[] = {4, 8, 9, 10, 11, 12, 13, 16, 19, 23};
            for (std::size_t i = 0; i < std::size(columns); ++i) {
                const std::string& text = f[columns[i]];
                const std::optional<double> value = Read(text);
                QVERIFY2(value.has_value(), text.c_str());
                QVERIFY2(std::abs(*value - figures[i]) <= 5e-12 * std::abs(figures[i]),
                         (text + " for " + exactBytes(figures[i]).toStdString()).c_str());
                QVERIFY2(SignificantDigits(text) <= 12, text.c_str());
                const double magnitude = std::abs(figures[i]);
                const bool exponent = text.find('e') != std::string::npos;
                QVERIFY2(exponent == (magnitude != 0 && magnitude < 1e-6), text.c_str());
            }
        }
    }
    // The last but one request: 10 nV over 10 Mohm, 1e-15 A, so exponent notation was met.
    const Design tiny = DesignArrangements(Simple(1, 2.00000001, 2, 1.1e-12));
    QVERIFY(Split(CsvLines(tiny)[1], ',')[8].ends_with("e-13"));
}

// A figure whose double misses a round value by the last bits of the calculation is written as
// the round value: 5 V less 3.2 V is a hair under 1.8 V in double, so over 180 ohm an LED's
// current is not quite 10 mA.
void ArrayDesignTest::csvWithoutNoise()
{
    Request r = Simple(1, 5, 3.2, 10);
    r.maxMilliamps = 20;
    const Design design = DesignArrangements(r);
    QCOMPARE(design.status, Status::Ok);
    const Arrangement& a = design.arrangements.front();
    COMPARE_EXACT(a.full.ohms, 180.0);
    QVERIFY2(a.full.amperes * 1000 != 10.0, exactBytes(a.full.amperes * 1000));
    QCOMPARE(Split(CsvLines(design)[1], ',')[8], std::string("10"));
}

void ArrayDesignTest::supplies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("USB") << "usb" << 5.0 << 4.75 << 5.25;
    QTest::newRow("Li-ion cell") << "li-ion" << 3.7 << 3.0 << 4.2;
    QTest::newRow("9 V battery") << "9v" << 9.0 << 6.0 << 9.5;
    QTest::newRow("car") << "car" << 12.0 << 11.5 << 14.4;
}

void ArrayDesignTest::supplies()
{
    QFETCH(QString, name);
    QFETCH(double, volts);
    QFETCH(double, low);
    QFETCH(double, high);

    const SupplyPreset* preset = SupplyPresetNamed(name.toStdString());
    QVERIFY(preset);
    QVERIFY(preset->fixed.has_value());
    QVERIFY(!preset->spanishName.empty());
    // The user's nominal is not used for a fixed supply.
    const Supply supply = SupplyOf(*preset, 24);
    COMPARE_EXACT(supply.volts, volts);
    COMPARE_EXACT(supply.range.low, low);
    COMPARE_EXACT(supply.range.high, high);
}

void ArrayDesignTest::regulated()
{
    const SupplyPreset* preset = SupplyPresetNamed("regulated");
    QVERIFY(preset);
    QVERIFY(!preset->fixed);
    QCOMPARE(preset, &SupplyPresets().front());
    for (const Supply& supply : {RegulatedSupply(12), SupplyOf(*preset, 12)}) {
        COMPARE_EXACT(supply.volts, 12.0);
        COMPARE_HAND(supply.range.low, 11.4);
        COMPARE_HAND(supply.range.high, 12.6);
    }
    const Supply small = RegulatedSupply(3.3);
    COMPARE_HAND(small.range.low, 3.135);
    COMPARE_HAND(small.range.high, 3.465);
}

void ArrayDesignTest::leds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("milliamps");
    QTest::addColumn<double>("maxMilliamps");

    QTest::newRow("infrared") << "ir" << 1.2 << 1.1 << 1.5 << 20.0 << 50.0;
    QTest::newRow("red") << "red" << 2.0 << 1.8 << 2.2 << 20.0 << 30.0;
    QTest::newRow("orange") << "orange" << 2.0 << 1.8 << 2.4 << 20.0 << 30.0;
    QTest::newRow("yellow") << "yellow" << 2.1 << 1.8 << 2.4 << 20.0 << 30.0;
    QTest::newRow("green") << "green" << 3.2 << 2.8 << 3.6 << 20.0 << 30.0;
    QTest::newRow("blue") << "blue" << 3.2 << 2.8 << 3.6 << 20.0 << 30.0;
    QTest::newRow("white") << "white" << 3.2 << 2.8 << 3.6 << 20.0 << 30.0;
    QTest::newRow("ultraviolet") << "uv" << 3.4 << 3.0 << 4.0 << 20.0 << 30.0;
}

void ArrayDesignTest::leds()
{
    QFETCH(QString, name);
    QFETCH(double, volts);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, milliamps);
    QFETCH(double, maxMilliamps);

    const LedPreset* led = LedPresetNamed(name.toStdString());
    QVERIFY(led);
    QVERIFY(!led->spanishName.empty());
    COMPARE_EXACT(led->volts, volts);
    COMPARE_EXACT(led->range.low, low);
    COMPARE_EXACT(led->range.high, high);
    COMPARE_EXACT(led->milliamps, milliamps);
    COMPARE_EXACT(led->maxMilliamps, maxMilliamps);
}

// Machine names are unique, matched exactly, and every preset is in its list.
void ArrayDesignTest::presetNames()
{
    std::set<std::string_view> names;
    for (const SupplyPreset& s : SupplyPresets()) {
        QVERIFY(names.insert(s.name).second);
        QCOMPARE(SupplyPresetNamed(s.name), &s);
    }
    QCOMPARE(names.size(), std::size_t(16));
    names.clear();
    for (const LedPreset& l : LedPresets()) {
        QVERIFY(names.insert(l.name).second);
        QCOMPARE(LedPresetNamed(l.name), &l);
    }
    QCOMPARE(names.size(), std::size_t(8));
    QCOMPARE(LedPresets().front().name, "ir");
    for (std::string_view foreign : {"Red", " red", "red ", "", "rojo", "infrared", "USB", "12v"}) {
        QVERIFY(!LedPresetNamed(foreign));
        QVERIFY(!SupplyPresetNamed(foreign));
    }
}

// Each LED on each supply is a well-formed request: an arrangement where the supply exceeds
// the LED's typical voltage, the impossible status where it does not.
void ArrayDesignTest::presetsMakeRequests()
{
    for (const SupplyPreset& s : SupplyPresets()) {
        const Supply supply = SupplyOf(s, 12);
        for (const LedPreset& l : LedPresets()) {
            Request r;
            r.leds = 10;
            r.supplyVolts = supply.volts;
            r.supplyRange = supply.range;
            r.ledVolts = l.volts;
            r.ledRange = l.range;
            r.wantedMilliamps = l.milliamps;
            r.maxMilliamps = l.maxMilliamps;
            const Design design = DesignArrangements(r);
            const QByteArray where = QByteArray(s.name.data(), qsizetype(s.name.size())) + " " +
                                     QByteArray(l.name.data(), qsizetype(l.name.size()));
            QVERIFY2(design.status == (supply.volts > l.volts ? Status::Ok : Status::SupplyTooLow),
                     where);
            CheckDesign(design);
        }
    }
}

QTEST_APPLESS_MAIN(ArrayDesignTest)
#include "array_design_test.moc"
