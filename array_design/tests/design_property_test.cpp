// What must hold of every design, over a few thousand random requests (a fixed seed, so that a
// failure replays): every driver, supplies with ranges, limits, internal resistance and
// capacity, LEDs with spreads. Each string reads lowest <= nominal <= highest; the supply's
// current is its strings' sum; the note is the worst of the faults, and each fault is what the
// figures say; the comparison's row for a driver is that driver's own best, and the resistor's
// row what the evaluation of its strings gives; the CSV states the figures of the arrangement
// it lists.
#include "array_design/comparison.h"
#include "array_design/csv.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_design/evaluation.h"
#include "array_drivers/driver.h"
#include "array_supplies/presets.h"
#include "test_support/exact_text.h"
#include "test_support/preset_requests.h"

#include <QTest>

#include <charconv>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace array_design;

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kRequests = 2000;

// A request as a hobbyist might type one: a preset or a plain supply, sometimes a range, an
// internal resistance, a limit and a capacity; LEDs of a spread; a count that makes short
// strings.
Request RandomRequest(std::mt19937& random)
{
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    Request r;
    r.leds = std::uniform_int_distribution<int>(1, 40)(random);
    const std::span<const SupplyPreset> supplies = SupplyPresets();
    if (chance(0.4)) {
        const SupplyPreset& preset = supplies[random() % supplies.size()];
        ApplySupply(preset, uniform(3, 24), r);
    } else {
        r.supplyVolts = uniform(2, 48);
        if (chance(0.6)) {
            const double spread = uniform(0, 0.2);
            r.supplyRange = VoltRange{r.supplyVolts * (1 - spread), r.supplyVolts * (1 + spread)};
        }
        if (chance(0.4))
            r.internalOhms = chance(0.5) ? uniform(0.01, 2) : uniform(2, 60);
        if (chance(0.3))
            r.supplyLimitMilliamps = uniform(5, 1000);
        if (chance(0.2))
            r.capacityMilliampHours = uniform(100, 3000);
    }
    const std::span<const LedPreset> leds = LedPresets();
    const LedPreset& led = leds[random() % leds.size()];
    r.ledVolts = led.volts;
    r.ledRange = led.range;
    if (chance(0.3))
        r.ledRange.reset();
    r.wantedMilliamps = chance(0.5) ? led.milliamps : uniform(2, 40);
    r.maxMilliamps = r.wantedMilliamps * uniform(1, 1.6);
    r.series = static_cast<Series>(random() % 4);
    return r;
}

// A CSV line's cells.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

double Number(const std::string& cell)
{
    double value = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

// Within the CSV's twelve digits.
bool SameFigure(double csv, double value)
{
    return std::abs(csv - value) <= 1e-11 * std::abs(value) + 1e-300;
}

QByteArray Describe(const Request& r)
{
    return QStringLiteral("%1 LEDs of %2 V at %3 mA (max %4) on %5 V, range %6..%7, r %8, limit %9")
        .arg(r.leds)
        .arg(r.ledVolts)
        .arg(r.wantedMilliamps)
        .arg(MaxMilliampsOf(r))
        .arg(r.supplyVolts)
        .arg(SupplyRangeOf(r).low)
        .arg(SupplyRangeOf(r).high)
        .arg(r.internalOhms)
        .arg(r.supplyLimitMilliamps.value_or(-1))
        .toUtf8();
}

// Two evaluations of one arrangement state the same figures, bit for bit; the efficiency at the
// supply's highest voltage too unless `atHighest` is false.
void CompareEvaluations(const Evaluation& a, const Evaluation& b, bool atHighest = true)
{
    QCOMPARE(a.ledsPerString, b.ledsPerString);
    QCOMPARE(a.fullStrings, b.fullStrings);
    QCOMPARE(a.shortLeds, b.shortLeds);
    COMPARE_EXACT(a.amperesLowest, b.amperesLowest);
    COMPARE_EXACT(a.amperesHighest, b.amperesHighest);
    COMPARE_EXACT(a.supplyAmperes, b.supplyAmperes);
    COMPARE_EXACT(a.supplyAmperesHighest, b.supplyAmperesHighest);
    COMPARE_EXACT(a.supplyWatts, b.supplyWatts);
    COMPARE_EXACT(a.ledWatts, b.ledWatts);
    COMPARE_EXACT(a.efficiency, b.efficiency);
    if (atHighest)
        COMPARE_EXACT(a.efficiencyAtHighest, b.efficiencyAtHighest);
    COMPARE_EXACT(a.wattsPerString, b.wattsPerString);
    COMPARE_EXACT(a.wattsTotal, b.wattsTotal);
    QCOMPARE(a.heatsink, b.heatsink);
    QCOMPARE(a.regulationVolts, b.regulationVolts);
    QCOMPARE(a.partsPerString, b.partsPerString);
    QCOMPARE(a.parts, b.parts);
    QCOMPARE(a.faults.noHeadroom, b.faults.noHeadroom);
    QCOMPARE(a.faults.overLimit, b.faults.overLimit);
    QCOMPARE(a.faults.hot, b.faults.hot);
    QCOMPARE(a.faults.dim, b.faults.dim);
    QCOMPARE(a.note, b.note);
    QCOMPARE(a.overLowPower, b.overLowPower);
}

// One string's currents read in order, within what rounding leaves.
bool Ordered(double lowest, double nominal, double highest)
{
    return AtMost(lowest, nominal) && AtMost(nominal, highest);
}

} // namespace

class DesignPropertyTest : public QObject {
    Q_OBJECT

private slots:
    void resistorDesigns();
    void driverDesigns();
};

void DesignPropertyTest::resistorDesigns()
{
    std::mt19937 random(kSeed);
    int checked = 0;
    for (int i = 0; i < kRequests; ++i) {
        const Request r = RandomRequest(random);
        const Design design = DesignArrangements(r);
        if (design.status != Status::Ok)
            continue;
        const Conditions& c = design.conditions;
        const std::string csv = Csv(design.arrangements, c.capacityAmpereHours);
        std::stringstream lines(csv);
        std::string line;
        std::getline(lines, line); // the header
        for (std::size_t rank = 0; rank < std::min<std::size_t>(design.arrangements.size(), 4);
             ++rank) {
            const Arrangement a = design.arrangements[rank];
            const QByteArray what = Describe(r) + " n=" + QByteArray::number(a.ledsPerString);
            double total = a.fullStrings * a.full.amperes;
            double lowest = a.full.amperesLowest;
            double highest = a.full.amperesHighest;
            QVERIFY2(Ordered(a.full.amperesLowest, a.full.amperes, a.full.amperesHighest), what);
            if (a.shortString) {
                const LedString& s = *a.shortString;
                QVERIFY2(Ordered(s.amperesLowest, s.amperes, s.amperesHighest), what);
                total += s.amperes;
                lowest = std::min(lowest, s.amperesLowest);
                highest = std::max(highest, s.amperesHighest);
            }
            QVERIFY2(NearlyEqual(a.supplyAmperes, total), what);
            COMPARE_EXACT(a.amperesLowest, lowest);
            COMPARE_EXACT(a.amperesHighest, highest);
            // Every fault as the figures say it, and the note the worst of them.
            QCOMPARE(a.faults.dim, IsDim(c, a.amperesLowest));
            QCOMPARE(a.faults.overLimit, IsOverLimit(c, a.supplyAmperesHighest));
            QVERIFY2(!a.faults.noHeadroom || a.amperesLowest == 0, what);
            QCOMPARE(a.note, NoteOf(a.faults));
            // Never above what was asked at the nominal point, nor the maximum at the highest.
            QVERIFY2(AtMost(a.full.amperes, c.amperes), what);
            QVERIFY2(AtMost(a.amperesHighest, c.amperesMax), what);
            // The CSV's row of that rank states the same figures.
            QVERIFY(std::getline(lines, line));
            const std::vector<std::string> cells = Cells(line);
            QCOMPARE(cells.at(1), std::to_string(a.ledsPerString));
            QVERIFY2(SameFigure(Number(cells.at(8)), a.full.amperes * 1000), what);
            QVERIFY2(SameFigure(Number(cells.at(9)), a.amperesLowest * 1000), what);
            QVERIFY2(SameFigure(Number(cells.at(10)), a.amperesHighest * 1000), what);
            QCOMPARE(cells.at(15), std::string(NoteName(a.note)));
            ++checked;
        }
        // The comparison's resistor row is the design's best, figure for figure, and so is the
        // evaluation of the best's own strings as every driver's strings are evaluated: on an
        // ideal supply from the strings alone; on a sagging one from the strings as placed,
        // with the supply's highest current solved in place.
        const DriverRow row = ResistorRow(design);
        QVERIFY(row.best);
        const Arrangement best = design.arrangements.front();
        CompareEvaluations(*row.best, best);
        if (QTest::currentTestFailed())
            QFAIL(Describe(r));
        QVERIFY2(std::isfinite(row.best->efficiencyAtHighest), Describe(r));
        const StringFigures full = ResistorString(c, best.full);
        std::optional<StringFigures> shortString;
        if (best.shortString)
            shortString = ResistorString(c, *best.shortString);
        DriverArrangement evaluated;
        if (c.internalOhms == 0) {
            QCOMPARE(ArrangementOf(c, full, shortString ? &*shortString : nullptr, evaluated),
                     LeftOut::None);
            CompareEvaluations(evaluated, best);
        } else {
            // A string's current at the highest supply depends on the others in place, which
            // the design alone solves: taken as its nominal here, and not compared.
            StringTotals fullTotals = TotalsOf(full);
            fullTotals.amperesAtHighestSupply = fullTotals.amperes;
            StringTotals shortTotals = shortString ? TotalsOf(*shortString) : StringTotals{};
            shortTotals.amperesAtHighestSupply = shortTotals.amperes;
            QCOMPARE(Evaluate(c, best.fullStrings, fullTotals, shortString ? &shortTotals : nullptr,
                              best.supplyAmperesHighest, evaluated),
                     LeftOut::None);
            CompareEvaluations(evaluated, best, false);
        }
        if (QTest::currentTestFailed())
            QFAIL(Describe(r));
    }
    QVERIFY(checked > kRequests / 2);
}

void DesignPropertyTest::driverDesigns()
{
    std::mt19937 random(kSeed + 1);
    int checked = 0;
    const DriverChoice own = ChooseCustomCcr({10, 1.5, 40, 0.8}, 40);
    QCOMPARE(own.status, DriverStatus::Ok);
    std::vector<Driver> drivers(DriverPresets().begin(), DriverPresets().end());
    drivers.push_back(own.driver);
    for (int i = 0; i < kRequests / 4; ++i) {
        const Request r = RandomRequest(random);
        const Design resistors = DesignArrangements(r);
        if (IsMalformed(resistors.status) || resistors.status == Status::SupplyTooLow)
            continue;
        const Conditions& c = resistors.conditions;
        const Comparison comparison = Compare(resistors, drivers, kDefaultAmbientCelsius);
        for (std::size_t d = 0; d < drivers.size(); ++d) {
            if (!IsConstantCurrent(drivers[d].kind))
                continue;
            const DriverDesign design =
                DesignWith(c, *SourceOf(drivers[d].kind), kDefaultAmbientCelsius);
            const DriverRow& row = comparison.rows[d];
            QCOMPARE(row.best.has_value(), !design.arrangements.empty());
            // Every length left out counted when there is no arrangement; else those the
            // search looked at.
            for (std::size_t reason = 0; reason < kLeftOutReasons; ++reason)
                QVERIFY(row.best ? row.leftOut[reason] <= design.leftOut[reason]
                                 : row.leftOut[reason] == design.leftOut[reason]);
            if (design.arrangements.empty())
                continue;
            // The comparison's row is the driver's own best.
            const DriverArrangement best = design.arrangements.front();
            QCOMPARE(row.best->ledsPerString, best.ledsPerString);
            COMPARE_EXACT(row.best->efficiency, best.efficiency);
            QCOMPARE(row.best->note, best.note);
            for (std::size_t rank = 0; rank < std::min<std::size_t>(design.arrangements.size(), 3);
                 ++rank) {
                const DriverArrangement a = design.arrangements[rank];
                const QByteArray what =
                    Describe(r) + " driver " +
                    QByteArray(drivers[d].name.data(), qsizetype(drivers[d].name.size())) +
                    " n=" + QByteArray::number(a.ledsPerString);
                const StringFigures full = FullString(design, a);
                const std::optional<StringFigures> shortString = ShortString(design, a);
                // What the strings draw from the supply: a linear string its LEDs' current, a
                // switch-mode string its input power over the input voltage; and the power a
                // switch-mode string takes whatever its voltage.
                double total = a.fullStrings * full.supplyAmperes;
                double totalHighest = a.fullStrings * full.supplyAmperesHighest;
                double watts = a.fullStrings * full.inputWatts;
                double wattsHighest = a.fullStrings * full.inputWattsHighest;
                // A string reads in order; where the arrangement may not regulate, its lowest
                // is 0.
                for (const StringFigures* s : {&full, shortString ? &*shortString : nullptr}) {
                    if (!s)
                        continue;
                    QVERIFY2(Ordered(s->amperesLowest, s->amperes, s->amperesHighest), what);
                }
                if (shortString) {
                    total += shortString->supplyAmperes;
                    totalHighest += shortString->supplyAmperesHighest;
                    watts += shortString->inputWatts;
                    wattsHighest += shortString->inputWattsHighest;
                }
                const bool linear = IsLinear(drivers[d].kind);
                QCOMPARE(watts == 0, linear);
                QVERIFY2(!linear || (full.supplyAmperes == full.amperes &&
                                     full.supplyAmperesHighest == full.amperesHighest),
                         what);
                if (linear || c.internalOhms == 0) {
                    QVERIFY2(NearlyEqual(a.supplyAmperes, total), what);
                    QVERIFY2(NearlyEqual(a.supplyAmperesHighest, totalHighest), what);
                } else {
                    // A constant-power load: the node after the internal resistance,
                    // V = Vs - r I, holds V I = P.
                    // Where the supply delivers the strings' power at its lowest, it does at
                    // its nominal voltage too.
                    if (!a.faults.noHeadroom) {
                        const double nominal = c.supplyVolts - c.internalOhms * a.supplyAmperes;
                        QVERIFY2(NearlyEqual(nominal * a.supplyAmperes, watts), what);
                        const double low =
                            c.supplyVoltsLow - c.internalOhms * a.supplyAmperesHighest;
                        QVERIFY2(NearlyEqual(low * a.supplyAmperesHighest, wattsHighest), what);
                        QVERIFY2(a.supplyAmperesHighest > totalHighest, what);
                    }
                }
                QVERIFY2(AtMost(a.amperesLowest, full.amperes), what);
                QCOMPARE(a.faults.noHeadroom, a.amperesLowest == 0);
                QCOMPARE(a.faults.dim, IsDim(c, a.amperesLowest));
                QCOMPARE(a.faults.overLimit, IsOverLimit(c, a.supplyAmperesHighest));
                QCOMPARE(a.note, NoteOf(a.faults));
                // The voltage the strings regulate from is at the terminals: the sag counted.
                QVERIFY(a.regulationVolts);
                QVERIFY2(AtLeast(*a.regulationVolts,
                                 linear ? *full.regulationVolts + c.internalOhms * totalHighest
                                        : TerminalVolts(*full.regulationVolts, c.internalOhms, 0,
                                                        wattsHighest)),
                         what);
                ++checked;
            }
        }
    }
    QVERIFY(checked > kRequests / 4);
}

QTEST_GUILESS_MAIN(DesignPropertyTest)
#include "design_property_test.moc"
