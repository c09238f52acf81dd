// The netlist's text: a small arrangement written out in full, each driver's string elements,
// the corners a netlist runs and the parameters each corner sets. What ngspice makes of the
// netlists is spice_simulation_test's.
#include "spice_netlist/netlist.h"

#include <QTest>

#include <string>
#include <vector>

using namespace array_design;

namespace {

Request Leds(double leds, double supplyVolts, double ledVolts)
{
    Request r;
    r.leds = leds;
    r.supplyVolts = supplyVolts;
    r.ledVolts = ledVolts;
    r.wantedMilliamps = 20;
    return r;
}

// The best resistor arrangement's netlist.
std::string ResistorNetlist(const Request& request)
{
    const Design design = DesignArrangements(request);
    return spice_netlist::Netlist(design.conditions, design.arrangements.front());
}

// The best arrangement's netlist on a driver.
std::string DriverNetlist(const Request& request, const CurrentSource& source)
{
    const Design design = DesignArrangements(request);
    const DriverDesign drivers = DesignWith(design.conditions, source, kDefaultAmbientCelsius);
    const DriverArrangement& best = drivers.arrangements.front();
    return spice_netlist::Netlist(design.conditions, source, best, FullString(drivers, best),
                                  ShortString(drivers, best));
}

QStringList LinesOf(const std::string& netlist)
{
    return QString::fromStdString(netlist).split(QLatin1Char('\n'));
}

// The lines of the .control block from "op" after `echo corner <corner>`'s alterparams back:
// the parameters that corner sets, as written.
QStringList CornerParams(const QStringList& lines, const QString& corner)
{
    const qsizetype echo = lines.indexOf(QStringLiteral("echo corner ") + corner);
    QStringList params;
    for (qsizetype i = echo - 3; i >= 0 && lines[i].startsWith(QLatin1String("alterparam ")); --i)
        params.prepend(lines[i].mid(11));
    return params;
}

} // namespace

class SpiceNetlistTest : public QObject {
    Q_OBJECT
private slots:
    // A switch-mode arrangement is not simulated, and its netlist says so at its head: no
    // string, no probe and no corner to run, the supply alone; the designer's figures in the
    // comments. Twelve 2 V LEDs on 12 V: the bucks' two strings of five and one of two on 5.1 ohm,
    // the boost's one string of twelve.
    void switchModeNotSimulated_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("title");
        QTest::newRow("al8860")
            << "al8860"
            << "* matriq: 12 LEDs in 2 strings of 5 and one of 2, each on its own "
               "AL8860 (TSOT25) "
               "buck LED driver";
        QTest::newRow("pt4115")
            << "pt4115"
            << "* matriq: 12 LEDs in 2 strings of 5 and one of 2, each on its own "
               "PT4115 (SOT89-5) buck LED driver";
        QTest::newRow("mt3608") << "mt3608"
                                << "* matriq: 12 LEDs in 1 string of 12, each on its own MT3608 "
                                   "(SOT23-6) boost LED driver";
    }
    void switchModeNotSimulated()
    {
        QFETCH(QString, driver);
        QFETCH(QString, title);
        const QStringList lines = LinesOf(DriverNetlist(
            Leds(12, 12, 2), *SourceOf(DriverPresetNamed(driver.toStdString())->kind)));
        QCOMPARE(lines.value(0), title);
        QVERIFY(
            lines.value(2).startsWith("* NOT SIMULATED: a switch-mode string is not simulated"));
        QVERIFY(lines.contains("vsup in 0 12"));
        QCOMPARE(lines.value(lines.size() - 2), ".end");
        for (const QString& line : lines) {
            QVERIFY2(line.isEmpty() || line.startsWith('*') || line.startsWith("vsup ") ||
                         line.startsWith("rload ") || line == ".end",
                     qPrintable(line));
        }
    }

    // Three LEDs of 2 V on 12 V at 20 mA: one string on 330 ohm (300 ohm would pass 20 mA at
    // the resistor's low end), the whole netlist.
    void threeLedsOnAResistor()
    {
        const std::string expected = R"net(* matriq: 3 LEDs in 1 string of 3, each on a resistor
*
* Supply: 12 V nominal, 12 V to 12 V, internal resistance 0 ohm.
* LEDs: 2 V typical, 2 V to 2 V. Resistors: E24 series, tolerance 5 %.
* The designer's currents, per string:
*   the full string (3 LEDs, 330 ohm): nominal 18.18 mA, lowest 17.32 mA, highest 19.14 mA
*
* A string's LEDs are one ideal drop of their voltage (vl) behind a near-ideal diode (d),
* so that a string without headroom carries nothing. To simulate real LEDs, replace a
* string's d and vl lines by its LEDs in series, one diode of your LED's model each:
*   d1_1 n1 n1_1 myled, d1_2 n1_1 n1_2 myled, ..., the last one's cathode at 0,
* and add ".model myled d(is=... n=... rs=...)" fitted to the LED's datasheet curve.
*
* The parameters, at the nominal corner: vs the supply; then, for the first full string (a),
* the other full strings (o) and the short string (s): f one LED's voltage, k the share of its
* value a resistor has.
.param vs=12
.param fa=2 ka=1
.model ledideal d(is=1e-9 n=1e-4)

vsup in 0 {vs}
* 3 LEDs on 330 ohm
r1 in n1 {330*ka}
d1 n1 l1 ledideal
vl1 l1 0 {3*fa}

* ngspice runs each corner in turn and prints every string's current:
* the nominal corner, then for the first full string (all full strings are alike)
* and the short string their highest and lowest, every other string at the opposite end.
.control
set numdgt=10
op
echo corner nominal
print i(vl1)
alterparam vs=12
alterparam fa=2
alterparam ka=0.95
reset
op
echo corner full-highest
print i(vl1)
alterparam vs=12
alterparam fa=2
alterparam ka=1.05
reset
op
echo corner full-lowest
print i(vl1)
.endc

* LTspice runs no .control block. There, step the same corners (1 to 3, in the order above):
* delete the two .param lines and the lines from .control to .endc above, and remove
* the * before each line below.
*.step param corner 1 3 1
*.param vs=table(corner,1,12,2,12,3,12)
*.param fa=table(corner,1,2,2,2,3,2)
*.param ka=table(corner,1,1,2,0.95,3,1.05)
*.op
.end
)net";
        QCOMPARE(QString::fromStdString(ResistorNetlist(Leds(3, 12, 2))),
                 QString::fromStdString(expected));
    }

    // Each driver's string, the first full one, as its elements are written: the regulator's
    // pass current holding the reference across the sense resistor while it keeps its 3 V; the
    // CCR's current in proportion to its voltage up to its least; a string the internal
    // resistance alone holds, linked straight to the supply's node.
    void stringElements_data()
    {
        QTest::addColumn<std::string>("netlist");
        QTest::addColumn<QStringList>("elements");
        Request twelve = Leds(3, 12, 2);
        twelve.maxMilliamps = 30;
        QTest::newRow("lm317") << DriverNetlist(twelve, *SourceOf(DriverPresetNamed("lm317")->kind))
                               << QStringList{
                                      "bu1 in o1 i=max(0,10000*min(vra-v(o1,n1),v(in,o1)-3))",
                                      "r1 o1 n1 {68*ka}",
                                      "ba1 in n1 i=iaa*max(0,min(1,v(in,n1)/0.001))",
                                      "d1 n1 l1 ledideal", "vl1 l1 0 {3*fa}"};
        QTest::newRow("ccr15") << DriverNetlist(twelve, *SourceOf(DriverPresetNamed("ccr15")->kind))
                               << QStringList{"bc1 in n1 i=ica*max(0,min(1,v(in,n1)/1.8))",
                                              "d1 n1 l1 ledideal", "vl1 l1 0 {3*fa}"};
        // A CCR that needs no voltage reaches its current over a millivolt.
        QTest::newRow("ccr of 0 V") << DriverNetlist(twelve, CcrPart{0.1, 0, 40, 1})
                                    << QStringList{"bc1 in n1 i=ica*max(0,min(1,v(in,n1)/0.001))"};
        // 20 mA through 50 ohm from a 3 V cell to one 2 V LED: no resistor is needed.
        Request cell = Leds(1, 3, 2);
        cell.internalOhms = 50;
        QTest::newRow("internal resistance alone")
            << ResistorNetlist(cell)
            << QStringList{"vsup sup 0 {vs}", "rint sup in 50", "v1 in n1 0", "d1 n1 l1 ledideal",
                           "vl1 l1 0 {1*fa}"};
    }
    void stringElements()
    {
        QFETCH(std::string, netlist);
        QFETCH(QStringList, elements);
        const QStringList lines = LinesOf(netlist);
        for (const QString& element : elements)
            QVERIFY2(lines.contains(element), qPrintable(element));
    }

    // Every string is written out, once, and printed at every corner; the short string's
    // corners only with a short string. 7 LEDs of 2 V on 12 V (11.5 V to 14.4 V): two strings
    // of 3 and one of 1; 6 LEDs on 7 V, two strings of 3 and none short.
    void everyStringAtEveryCorner()
    {
        Request r = Leds(7, 12, 2);
        r.supplyRange = VoltRange{11.5, 14.4};
        const QStringList lines = LinesOf(ResistorNetlist(r));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^r\\w+ in "))),
                 (QStringList{"r1 in n1 {470*ka}", "r2 in n2 {470*ko}", "rs in ns {680*ks}"}));
        QCOMPARE(lines.filter(QStringLiteral("echo corner")),
                 (QStringList{"echo corner nominal", "echo corner full-highest",
                              "echo corner full-lowest", "echo corner short-highest",
                              "echo corner short-lowest"}));
        QCOMPARE(lines.filter(QStringLiteral("print ")),
                 QStringList(5, QStringLiteral("print i(vl1) i(vl2) i(vls)")));

        const QStringList even = LinesOf(ResistorNetlist(Leds(6, 7, 2)));
        QCOMPARE(even.filter(QStringLiteral("echo corner")).size(), 3);
        QVERIFY(even.filter(QStringLiteral("vls")).isEmpty());
    }

    // What each corner sets: one string at its end, every other string at the opposite one.
    // 7 LEDs of 2 V (1.8 V to 2.2 V) on 12 V (11.5 V to 14.4 V) through 1 ohm, E24 (5 %).
    void cornerParams_data()
    {
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QStringList>("params");
        QTest::newRow("full-highest")
            << "full-highest" << QStringList{"vs=14.4", "fa=1.8", "ka=0.95", "fo=2.2",
                                             "ko=1.05", "fs=2.2", "ks=1.05"};
        QTest::newRow("full-lowest")
            << "full-lowest" << QStringList{"vs=11.5", "fa=2.2", "ka=1.05", "fo=1.8",
                                            "ko=0.95", "fs=1.8", "ks=0.95"};
        QTest::newRow("short-highest")
            << "short-highest" << QStringList{"vs=14.4", "fa=2.2", "ka=1.05", "fo=2.2",
                                              "ko=1.05", "fs=1.8", "ks=0.95"};
        QTest::newRow("short-lowest")
            << "short-lowest" << QStringList{"vs=11.5", "fa=1.8", "ka=0.95", "fo=1.8",
                                             "ko=0.95", "fs=2.2", "ks=1.05"};
    }
    void cornerParams()
    {
        QFETCH(QString, corner);
        QFETCH(QStringList, params);
        Request r = Leds(7, 12, 2);
        r.supplyRange = VoltRange{11.5, 14.4};
        r.ledRange = VoltRange{1.8, 2.2};
        r.maxMilliamps = 30;
        r.internalOhms = 1;
        QCOMPARE(CornerParams(LinesOf(ResistorNetlist(r)), corner), params);
    }

    // A regulator's corners: the reference and ADJ current that give the most at the highest,
    // none of the ADJ current at the lowest, as the designer takes them.
    void regulatorCorners()
    {
        const QStringList lines =
            LinesOf(DriverNetlist(Leds(3, 12, 2), *SourceOf(DriverPresetNamed("lm317l")->kind)));
        QCOMPARE(CornerParams(lines, QStringLiteral("full-highest")),
                 (QStringList{"vs=12", "fa=2", "ka=0.95", "vra=1.3", "iaa=1e-04"}));
        QCOMPARE(CornerParams(lines, QStringLiteral("full-lowest")),
                 (QStringList{"vs=12", "fa=2", "ka=1.05", "vra=1.2", "iaa=0"}));
    }

    // Figures are written exactly, as the shortest text that reads back the same double.
    void figuresExact()
    {
        const QStringList lines = LinesOf(ResistorNetlist(Leds(3, 12.345678901234567, 2.1)));
        QVERIFY(lines.contains(QStringLiteral(".param vs=12.345678901234567")));
        QVERIFY(lines.contains(QStringLiteral(".param fa=2.1 ka=1")));
    }
};

QTEST_APPLESS_MAIN(SpiceNetlistTest)
#include "spice_netlist_test.moc"
