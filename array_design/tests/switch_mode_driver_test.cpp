#include "array_design/comparison.h"
#include "array_design/csv.h"
#include "array_design/design.h"
#include "array_design/driver_design.h"
#include "array_drivers/driver.h"
#include "test_support/exact_text.h"
#include "test_support/preset_requests.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace array_design;

Q_DECLARE_METATYPE(array_design::Request)
Q_DECLARE_METATYPE(array_design::Recommendation::Choice)

namespace {

// White LEDs of 3.2 V (2.8 to 3.6 V) on a supply of that nominal voltage and range, wanting
// `milliamps`, `most` at most.
Request White(double leds, double volts, double low, double high, double milliamps, double most)
{
    Request r = PlainRequest(leds, volts, 3.2, milliamps, most);
    r.supplyRange = VoltRange{low, high};
    r.ledRange = VoltRange{2.8, 3.6};
    return r;
}

// Two alkaline AA cells with the 2aa preset's limits and internal resistance, from 3.2 V fresh
// down to `low`, one white LED at 20 mA (30 mA at most).
Request TwoAa(double low)
{
    Request r = LedsOnPreset(1, "2aa", "white");
    r.supplyRange = VoltRange{low, 3.2};
    return r;
}

const Driver& Named(std::string_view name)
{
    const Driver* driver = DriverPresetNamed(name);
    Q_ASSERT(driver);
    return *driver;
}

DriverDesign DesignOn(const Request& request, std::string_view driver)
{
    const Design checked = CheckedDesign(request);
    return DesignWith(checked.conditions, *SourceOf(Named(driver).kind), kDefaultAmbientCelsius);
}

} // namespace

class SwitchModeDriverTest : public QObject {
    Q_OBJECT

private slots:
    // The parts are named by their part numbers, the bucks before the boost after every linear
    // driver, each of its own kind and drawn with its own symbol.
    void presets()
    {
        const std::set<std::string_view> expected{"al8860", "al8860-msop", "pt4115", "mt3608"};
        std::set<std::string_view> found;
        for (const Driver& d : DriverPresets()) {
            if (!std::holds_alternative<BuckPart>(d.kind) &&
                !std::holds_alternative<BoostPart>(d.kind))
                continue;
            found.insert(d.name);
            QVERIFY(IsConstantCurrent(d.kind));
            QCOMPARE(StepsUp(d.kind), d.name == "mt3608");
            QCOMPARE(SymbolOf(d.kind),
                     d.name == "mt3608" ? DriverSymbol::Boost : DriverSymbol::Buck);
        }
        QCOMPARE(found, expected);
        QCOMPARE(std::get<BuckPart>(Named("al8860").kind).part->name, "al8860-tsot25");
        QCOMPARE(std::get<BuckPart>(Named("al8860-msop").kind).part->name, "al8860-msop8");
        QCOMPARE(DriverPresets().back().name, "mt3608");
    }

    // Every reason the part gives is a reason the drivers name, each its own.
    void leftOutNames()
    {
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < kLeftOutReasons; ++i) {
            const std::string_view name = LeftOutName(static_cast<LeftOut>(i));
            QVERIFY(!name.empty());
            QVERIFY(names.insert(name).second);
        }
        for (std::size_t i = 1; i < switch_mode::kReasons; ++i) {
            const auto reason = static_cast<switch_mode::Reason>(i);
            const LeftOut left = LeftOutOf(reason);
            QVERIFY(left != LeftOut::None);
            if (reason != switch_mode::Reason::Malformed &&
                reason != switch_mode::Reason::AbovePartCurrent)
                QCOMPARE(LeftOutName(left), switch_mode::ReasonName(reason));
        }
    }

    // 24 V +-5 %, 30 white LEDs at 350 mA (500 mA at most), on the AL8860 in TSOT25: six
    // strings of five (six LEDs at their highest, 21.6 V and the sense voltage over the 0.95
    // duty, need more than the 22.8 V low end). Each string's sense resistor is 0.3 ohm, the
    // smallest E24 value a decade down from max(0.1 / 0.35, 0.105 / (0.95 x 0.5)) = 0.2857:
    // 333 mA, 301.6 to 368.4 mA over the threshold's limits and +-5 %. What the supply gives is
    // each string's input power over 24 V, not its LEDs' 333 mA, and the arrangement's
    // efficiency is its LEDs' power over that.
    void supplyCurrentIsInputPower()
    {
        const Request request = White(30, 24, 22.8, 25.2, 350, 500);
        const DriverDesign design = DesignOn(request, "al8860");
        QCOMPARE(design.status, DriverDesignStatus::Ok);
        const DriverArrangement& best = design.arrangements.front();
        QCOMPARE(best.ledsPerString, 5);
        QCOMPARE(best.fullStrings, 6);
        const StringFigures full = FullString(design, best);
        const auto& f = std::get<SwitchModeFigures>(full.part);
        const switch_mode::Operating& nominal = f.design.At(switch_mode::Supply::Nominal);
        // 6 strings of 5 x 3.2 V x I over 24 V at about 95 %: near 0.25 A a string, well below
        // the LEDs' current.
        COMPARE_EXACT(full.supplyAmperes, nominal.inputWatts / 24);
        QVERIFY(full.supplyAmperes < 0.8 * full.amperes);
        COMPARE_EXACT(best.supplyAmperes, 6 * full.supplyAmperes);
        COMPARE_EXACT(best.supplyWatts, 24 * best.supplyAmperes);
        COMPARE_EXACT(best.ledWatts, 6 * (5 * 3.2 * full.amperes));
        COMPARE_EXACT(best.efficiency, best.ledWatts / best.supplyWatts);
        // At the highest supply, each string's own draw there.
        const double atHigh = 6 * f.design.At(switch_mode::Supply::High).supplyAmperes;
        COMPARE_EXACT(best.efficiencyAtHighest, best.ledWatts / (25.2 * atHigh));
        // The most the supply gives: each string at its worst, at the supply's lowest.
        COMPARE_EXACT(best.supplyAmperesHighest, 6 * f.design.supplyAmperesHighest);
        QVERIFY(f.design.supplyAmperesHighest > full.supplyAmperes);
        // The IC, its inductor, catch diode, input capacitor and sense resistor.
        QCOMPARE(best.partsPerString, 5);
        QCOMPARE(best.parts, 30);
        // A battery's run time follows from that current.
        const std::optional<double> hours = RunTimeHours(10.0, best.supplyAmperes);
        QVERIFY(hours);
        COMPARE_EXACT(*hours, *RunTimeHours(10.0, 6 * full.supplyAmperes));
    }

    // On a supply of internal resistance r the strings take their power P whatever the node's
    // voltage V: V (Vs - V) / r = P, the upper root. Two AA cells (0.3 ohm), one white LED on
    // the MT3608 from 3.2 V down to 2.2 V: at 2.2 V the LED's string takes about 0.09 W, so
    // V = (2.2 + sqrt(2.2^2 - 4 x 0.3 x 0.09)) / 2 = 2.1877 V, above the part's 2 V. Down to
    // 2.0 V the node sags below its 2 V, and the string has no headroom.
    void constantPowerNode_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<bool>("headroom");
        QTest::newRow("cells to 1.1 V") << 2.2 << true;
        QTest::newRow("cells to 1.0 V") << 2.0 << false;
    }
    void constantPowerNode()
    {
        QFETCH(double, low);
        QFETCH(bool, headroom);
        const Request request = TwoAa(low);
        const DriverDesign design = DesignOn(request, "mt3608");
        QCOMPARE(design.status, DriverDesignStatus::Ok);
        const DriverArrangement& a = design.arrangements.front();
        QCOMPARE(a.ledsPerString, 1);
        QCOMPARE(!a.faults.noHeadroom, headroom);
        const StringFigures s = FullString(design, a);
        const double r = 0.3;
        const double p = s.inputWattsHighest;
        const double v = low - r * a.supplyAmperesHighest;
        // The node holds the power to rounding: a few ulps of its terms.
        QVERIFY(std::abs(v * (low - v) / r - p) <= 1e-12 * p);
        QVERIFY(v > low / 2); // the upper root
        COMPARE_EXACT(*a.regulationVolts, TerminalVolts(2.0, r, 0, p));
        QCOMPARE(a.amperesLowest > 0, headroom);
        // What the supply gives exceeds the string's draw at the terminals' voltage.
        QVERIFY(a.supplyAmperesHighest > p / low);
    }

    // A supply whose internal resistance cannot pass the strings' power at all: no root, no
    // headroom.
    void supplyCannotDeliver()
    {
        Request request = TwoAa(2.2);
        request.internalOhms = 60; // 2.2^2 / (4 x 60) = 0.02 W, below the string's 0.09 W
        const DriverDesign design = DesignOn(request, "mt3608");
        QCOMPARE(design.status, DriverDesignStatus::Ok);
        const DriverArrangement& a = design.arrangements.front();
        QVERIFY(a.faults.noHeadroom);
        COMPARE_EXACT(a.amperesLowest, 0.0);
    }

    // A boost lights strings above the supply, which no linear driver or buck can: with the
    // supply below one LED it still has every length up to its output limit to try.
    void boostAboveSupply()
    {
        Request request = TwoAa(2.2);
        request.leds = 20;
        const DriverDesign design = DesignOn(request, "mt3608");
        // 28 V over 3.2 V: strings of up to 8 LEDs; the longest at its highest, 8 x 3.6 +
        // 0.612 = 29.4 V, passes the 28 V limit; 7 x 3.6 + 0.612 = 25.8 V does not.
        QCOMPARE(design.longest, 8);
        QCOMPARE(design.leftOut[static_cast<std::size_t>(LeftOut::AboveOutputLimit)], 1);
        const DriverDesign buck = DesignOn(request, "al8860");
        QCOMPARE(buck.longest, 0);
        QCOMPARE(buck.status, DriverDesignStatus::NoArrangement);
    }

    // The comparison weighs efficiency across every constant-current kind; the resistor still
    // comes first where it is steady.
    void comparisons_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<Recommendation::Choice>("choice");
        QTest::addColumn<QString>("driver");
        using C = Recommendation::Choice;
        // 24 V +-5 %, 30 white LEDs at 350 mA (500 mA at most). The resistor's best, six
        // strings of five, runs from 190.5 to 491.2 mA, 2.58 times: unsteady. The LM317's six
        // strings of five are 66.67 % efficient (16 V of 24 V), each dropping 4.3 W on a
        // heatsink. The bucks drive the same six strings of five at about 96 %: 5 x 3.2 V x
        // 0.37 A = 5.9 W of light for some 0.25 W of losses a string, the PT4115 with the
        // least (no switching loss counted, its 0.6 ohm switch at a duty of 0.7). The boost
        // cannot take 25.2 V in.
        QTest::newRow("24 V, 30 white LEDs")
            << White(30, 24, 22.8, 25.2, 350, 500) << C::ConstantCurrent << "pt4115";
        // A regulated 5 V, 4 red LEDs of little spread: single LEDs on 150 ohm pass 16.19 to
        // 24.21 mA, 1.4954 times: the resistor, whatever the switch-mode parts do (the bucks
        // cannot run from 4.75 V... the AL8860 from 4.5 V can, at some 80 %).
        Request red = PlainRequest(4, 5, 2, 20, 30);
        red.supplyRange = VoltRange{4.75, 5.25};
        red.ledRange = VoltRange{1.8, 2.2};
        QTest::newRow("regulated 5 V, red LEDs") << red << C::Resistor << "resistor";
        // Two AA cells, 3 V (2.2 to 3.2 V, 0.3 ohm), one white LED at 20 mA: no LED lights
        // from the supply directly (3.2 V > 3 V), so neither the resistor, the linear drivers
        // nor the bucks have a string. The MT3608 raises 0.588 to 0.612 V across 30 ohm
        // (0.6 / 0.02 = 30; 0.612 / (0.95 x 0.03) = 21.5): 18.67 to 21.47 mA, from 2.2 V with
        // the node at 2.19 V, above its 2 V: the only one that lights it.
        QTest::newRow("two AA, one white LED") << TwoAa(2.2) << C::ConstantCurrent << "mt3608";
    }
    void comparisons()
    {
        QFETCH(Request, request);
        QFETCH(Recommendation::Choice, choice);
        QFETCH(QString, driver);
        const Comparison comparison =
            Compare(DesignArrangements(request), DriverPresets(), kDefaultAmbientCelsius);
        QCOMPARE(comparison.recommendation.choice, choice);
        QCOMPARE(comparison.rows[comparison.recommendation.row].driver.name, driver.toStdString());
        if (driver == "mt3608") {
            for (const DriverRow& row : comparison.rows)
                QCOMPARE(row.best.has_value(), row.driver.name == "mt3608");
        }
    }

    // The CSV keeps its columns and adds a switch-mode string's inductor, its peak and its
    // efficiency at the supply's lowest, empty for every other driver.
    void csvColumns()
    {
        QVERIFY(std::string_view(kCsvHeader)
                    .ends_with(",derated_max_ma,inductance_uh,inductor_peak_a,efficiency_low_pct"));
        const std::size_t columns = Cells(std::string(kCsvHeader)).size();
        const Request request = White(30, 24, 22.8, 25.2, 350, 500);
        const DriverDesign buck = DesignOn(request, "al8860");
        const std::vector<std::string> cells = Cells(FirstRow(Csv(buck, "al8860")));
        QCOMPARE(cells.size(), columns);
        const StringFigures full = FullString(buck, buck.arrangements.front());
        const switch_mode::Design& d = std::get<SwitchModeFigures>(full.part).design;
        // The CSV's 12 significant digits.
        const auto near = [](const std::string& cell, double value) {
            double read = 0;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), read);
            return error == std::errc() && end == cell.data() + cell.size() &&
                   std::abs(read - value) <= 1e-11 * std::abs(value);
        };
        QVERIFY(near(cells[columns - 3], d.microhenries));
        QVERIFY(near(cells[columns - 2], d.inductorPeakAmperes));
        QVERIFY(near(cells[columns - 1], 100 * d.At(switch_mode::Supply::Low).efficiency));
        QVERIFY(near(cells[4], d.senseOhms));
        const std::vector<std::string> lm317 =
            Cells(FirstRow(Csv(DesignOn(request, "lm317"), "lm317")));
        QCOMPARE(lm317.size(), columns);
        for (std::size_t i = columns - 3; i < columns; ++i)
            QVERIFY(lm317[i].empty());
    }

private:
    static std::string FirstRow(const std::string& csv)
    {
        const std::size_t start = csv.find('\n') + 1;
        return csv.substr(start, csv.find('\n', start) - start);
    }
    static std::vector<std::string> Cells(const std::string& line)
    {
        std::vector<std::string> cells(1);
        for (char c : line) {
            if (c == ',')
                cells.emplace_back();
            else
                cells.back() += c;
        }
        return cells;
    }
};

QTEST_GUILESS_MAIN(SwitchModeDriverTest)
#include "switch_mode_driver_test.moc"
