// A simulator no one here wrote checks the designer: the netlists of a few hundred seeded
// random requests, on every driver, run by ngspice in batch mode, each string's current at
// each corner against the designer's own figures for that string (nominal, lowest, highest).
#include "array_supplies/presets.h"
#include "spice_netlist/netlist.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace array_design;
using spice_netlist::Corner;

namespace {

// The simulated current may differ from the designer's by 0.5 % or 0.02 mA, whichever is
// larger.
constexpr double kRelative = 0.005;
constexpr double kAbsolute = 0.02e-3;
constexpr int kRequests = 300;
constexpr unsigned kSeed = 20261213;

// A string's figures as the designer gives them.
struct Expected {
    bool headroom = false;
    double amperes = 0;
    double amperesLowest = 0;
    double amperesHighest = 0;
};

// One netlist to simulate, with what the designer says of it and the request that made it,
// written as the matriq command that makes the same netlist.
struct Circuit {
    std::string netlist;
    QString command;
    bool markedNoHeadroom = false; // the arrangement's note says so
    double internalOhms = 0;
    Expected full;
    std::optional<Expected> shortString;
};

template <typename String> Expected ExpectedOf(const String& s)
{
    return {s.headroom, s.amperes, s.amperesLowest, s.amperesHighest};
}

// The shortest text that reads back as the same double.
QString Figure(double value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}

// The drivers in turn: the resistor, every linear preset, and a CCR of its own figures. The
// switch-mode presets are left out on purpose: their netlists simulate nothing, and say so
// (spice_netlist_test's switchModeNotSimulated).
constexpr std::array<std::string_view, 7> kDrivers{"resistor", "lm317l", "lm317", "lm338",
                                                   "ccr15",    "ccr5",   "ccr"};

class Requests {
public:
    explicit Requests(unsigned seed)
        : random_(seed)
    {
    }

    // The i-th request's circuit on the i-th driver; none when the request has no arrangement.
    std::optional<Circuit> Next(int i)
    {
        Request r;
        r.leds = Whole(1, 40);
        r.supplyVolts = Between(3, 48);
        QString command = QStringLiteral("matriq --leds %1 --supply %2")
                              .arg(Figure(r.leds), Figure(r.supplyVolts));
        switch (Whole(0, 2)) {
        case 0:
            break;
        case 1:
            r.supplyRange = VoltRange{Round(r.supplyVolts * 0.95), Round(r.supplyVolts * 1.05)};
            break;
        default:
            r.supplyRange = VoltRange{Round(r.supplyVolts * (1 - Between(0, 0.2))),
                                      Round(r.supplyVolts * (1 + Between(0, 0.25)))};
        }
        if (r.supplyRange)
            command += QStringLiteral(" --supply-range %1:%2")
                           .arg(Figure(r.supplyRange->low), Figure(r.supplyRange->high));
        r.ledVolts = Between(1.5, 3.6);
        command += QStringLiteral(" --led-volts %1").arg(Figure(r.ledVolts));
        if (Whole(0, 2) > 0) {
            r.ledRange =
                VoltRange{Round(r.ledVolts - Between(0, 0.3)), Round(r.ledVolts + Between(0, 0.3))};
            command += QStringLiteral(" --led-volts-range %1:%2")
                           .arg(Figure(r.ledRange->low), Figure(r.ledRange->high));
        }
        r.wantedMilliamps = Between(5, 40);
        r.maxMilliamps = Round(r.wantedMilliamps * Between(1, 1.6));
        command += QStringLiteral(" --current %1 --max-current %2")
                       .arg(Figure(r.wantedMilliamps), Figure(*r.maxMilliamps));
        r.series = standard_values::kAllSeries[std::size_t(Whole(0, 3))];
        command += QStringLiteral(" --series %1")
                       .arg(QString::fromStdString(std::string(standard_values::Name(r.series))));
        if (Whole(0, 2) == 0) {
            r.internalOhms = Between(0.1, 30);
            command += QStringLiteral(" --internal-ohms %1").arg(Figure(r.internalOhms));
        }
        // Every other request in an ambient range with the LEDs' heat, as the command line takes
        // an LED of its own voltage: the figures of the known LED nearest to it. The netlist's
        // corners then carry the LEDs' voltages at their junctions' temperatures. Chosen by the
        // request's place, not drawn, so that the other figures are drawn as they always were.
        if (i % 2 == 1) {
            constexpr std::array<led_heat::AmbientRange, 3> kAmbients{
                {{-20, 70}, {25, 40}, {0, 85}}};
            r.ambient = kAmbients[std::size_t(i / 2) % kAmbients.size()];
            r.ledHeat = HeatOf(NearestLedPreset(r.ledVolts));
            command += QStringLiteral(" --ambient %1:%2")
                           .arg(Figure(r.ambient.low), Figure(r.ambient.high));
        } else {
            command += QStringLiteral(" --led-heat none");
        }

        const Design design = DesignArrangements(r);
        const std::string_view driver = kDrivers[std::size_t(i) % kDrivers.size()];
        if (driver == "resistor") {
            if (design.status != Status::Ok)
                return std::nullopt;
            const Arrangement& best = design.arrangements.front();
            Circuit c{spice_netlist::Netlist(design.conditions, best),
                      command,
                      best.note == Note::NoHeadroom,
                      r.internalOhms,
                      ExpectedOf(best.full),
                      std::nullopt};
            if (best.shortString)
                c.shortString = ExpectedOf(*best.shortString);
            return c;
        }
        if (IsMalformed(design.status) || design.status == Status::SupplyTooLow)
            return std::nullopt;
        // The regulators at the ambient's high end, as the command line puts them.
        const double around = i % 2 == 1 ? r.ambient.high : kDefaultAmbientCelsius;
        DriverChoice choice;
        if (driver == "ccr") {
            const CustomCcr ccr{Between(0, 20), Between(0, 4), Between(30, 100), Between(0.5, 3)};
            choice = ChooseCustomCcr(ccr, around);
            command += QStringLiteral(" --ccr %1:%2:%3:%4")
                           .arg(Figure(ccr.tolerancePercent), Figure(ccr.voltsMin),
                                Figure(ccr.voltsMax), Figure(ccr.watts));
        } else {
            choice = ChoosePreset(driver, around);
            command += QStringLiteral(" --driver %1").arg(QLatin1String(driver));
        }
        const CurrentSource source = *SourceOf(choice.driver.kind);
        const DriverDesign drivers = DesignWith(design.conditions, source, choice.ambientCelsius);
        if (drivers.status != DriverDesignStatus::Ok)
            return std::nullopt;
        const DriverArrangement& best = drivers.arrangements.front();
        const StringFigures full = FullString(drivers, best);
        const std::optional<StringFigures> shortString = ShortString(drivers, best);
        Circuit c{spice_netlist::Netlist(design.conditions, source, best, full, shortString),
                  command,
                  best.note == Note::NoHeadroom,
                  r.internalOhms,
                  ExpectedOf(full),
                  std::nullopt};
        if (shortString)
            c.shortString = ExpectedOf(*shortString);
        return c;
    }

private:
    int Whole(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    // Rounded to a thousandth, as a person types it, so that the command repeats the request.
    static double Round(double x) { return std::round(x * 1000) / 1000; }
    double Between(double low, double high)
    {
        return Round(std::uniform_real_distribution(low, high)(random_));
    }

    std::mt19937 random_;
};

// What ngspice printed: per circuit, per corner, the probes' currents.
using Printed = std::map<int, std::map<QString, std::map<QString, double>>>;

Printed Run(const QString& script)
{
    QProcess ngspice;
    // Its notes on standard error, apart: written unbuffered, they would cut the lines read.
    ngspice.start(QStringLiteral(NGSPICE), {QStringLiteral("-b"), script});
    if (!ngspice.waitForFinished(120000))
        return {};
    Printed printed;
    int circuit = -1;
    QString corner;
    static const QRegularExpression value(QStringLiteral("^i\\((\\w+)\\) = (\\S+)$"));
    for (const QString& line :
         QString::fromUtf8(ngspice.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("circuit ")))
            circuit = line.mid(8).toInt();
        else if (line.startsWith(QLatin1String("corner ")))
            corner = line.mid(7).trimmed();
        else if (const QRegularExpressionMatch m = value.match(line.trimmed()); m.hasMatch()) {
            const QByteArray text = m.captured(2).toLatin1();
            double amperes = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), amperes).ec == std::errc())
                printed[circuit][corner][m.captured(1)] = amperes;
        }
    }
    return printed;
}

} // namespace

class SpiceSimulationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void figuresAgree();

private:
    // Every figure that differs, as the matriq command that makes the netlist, the string, the
    // corner and the two currents.
    QStringList faults_;
    QTemporaryDir folder_;
};

void SpiceSimulationTest::initTestCase()
{
    if (QStringLiteral(NGSPICE).isEmpty() || QStringLiteral(NGSPICE).endsWith("NOTFOUND"))
        QFAIL("ngspice was not found when the build was configured: scripts/setup installs "
              "it; then configure again.");
    QVERIFY(folder_.isValid());

    Requests requests(kSeed);
    std::vector<Circuit> circuits;
    std::array<int, kDrivers.size()> perDriver{};
    int withShort = 0;
    int withInternal = 0;
    int withHeadroom = 0;
    for (int i = 0; i < kRequests; ++i) {
        std::optional<Circuit> c = requests.Next(i);
        if (!c)
            continue;
        ++perDriver[std::size_t(i) % kDrivers.size()];
        withShort += c->shortString ? 1 : 0;
        withInternal += c->internalOhms > 0 ? 1 : 0;
        withHeadroom += !c->markedNoHeadroom && c->full.headroom &&
                        (!c->shortString || c->shortString->headroom);
        circuits.push_back(std::move(*c));
    }
    // Every driver, short strings, internal resistances and strings with and without
    // headroom are all well represented.
    for (std::size_t d = 0; d < kDrivers.size(); ++d)
        QVERIFY2(perDriver[d] >= 20, kDrivers[d].data());
    QVERIFY(withShort >= 50);
    QVERIFY(withInternal >= 50);
    QVERIFY(withHeadroom >= 150);
    QVERIFY(int(circuits.size()) - withHeadroom >= 20);

    // One ngspice run for them all, each netlist sourced in turn after its number.
    QString script = QStringLiteral("* every circuit\n.control\n");
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const QString path = folder_.filePath(QStringLiteral("c%1.cir").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(circuits[i].netlist.c_str());
        script += QStringLiteral("echo circuit %1\nsource %2\n").arg(i).arg(path);
    }
    script += QStringLiteral(".endc\n.end\n");
    const QString scriptPath = folder_.filePath(QStringLiteral("all.cir"));
    QFile scriptFile(scriptPath);
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write(script.toUtf8());
    scriptFile.close();
    const Printed printed = Run(scriptPath);

    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const Circuit& c = circuits[i];
        struct Check {
            Corner corner;
            QString probe;
            double expected;
        };
        std::vector<Check> checks{
            {Corner::Nominal, QStringLiteral("vl1"), c.full.amperes},
            {Corner::FullHighest, QStringLiteral("vl1"), c.full.amperesHighest},
            {Corner::FullLowest, QStringLiteral("vl1"), c.full.amperesLowest}};
        if (c.shortString) {
            const QString s = QString::fromLatin1(spice_netlist::kProbeOfShort.data());
            checks.push_back({Corner::Nominal, s, c.shortString->amperes});
            checks.push_back({Corner::ShortHighest, s, c.shortString->amperesHighest});
            checks.push_back({Corner::ShortLowest, s, c.shortString->amperesLowest});
        }
        for (const Check& check : checks) {
            const QString corner =
                QString::fromLatin1(spice_netlist::CornerName(check.corner).data());
            std::optional<double> simulated;
            if (const auto circuit = printed.find(int(i)); circuit != printed.end()) {
                if (const auto atCorner = circuit->second.find(corner);
                    atCorner != circuit->second.end()) {
                    if (const auto probe = atCorner->second.find(check.probe);
                        probe != atCorner->second.end())
                        simulated = probe->second;
                }
            }
            const double allowed = std::max(kRelative * std::abs(check.expected), kAbsolute);
            if (simulated && std::abs(*simulated - check.expected) <= allowed)
                continue;
            faults_ << QStringLiteral("%1 --spice c%2.cir: %3 at %4, designer %5 A, "
                                      "ngspice %6")
                           .arg(c.command)
                           .arg(i)
                           .arg(check.probe, corner, Figure(check.expected),
                                simulated ? Figure(*simulated) : QStringLiteral("nothing"));
        }
    }
    qInfo("%d circuits simulated, %d with headroom in every string", int(circuits.size()),
          withHeadroom);
    // The netlists stay for a look when a figure differs.
    if (!faults_.isEmpty()) {
        folder_.setAutoRemove(false);
        qInfo("The netlists are kept in %s", qPrintable(folder_.path()));
    }
}

// Each figure on a line of its own (QtTest cuts a long message short), then whether there
// were none.
bool NoneOf(const QStringList& faults)
{
    for (const QString& fault : faults)
        qInfo("%s", qPrintable(fault));
    return faults.isEmpty();
}

void SpiceSimulationTest::figuresAgree()
{
    QVERIFY2(NoneOf(faults_), "the designer's figures and ngspice's differ");
}

QTEST_APPLESS_MAIN(SpiceSimulationTest)
#include "spice_simulation_test.moc"
