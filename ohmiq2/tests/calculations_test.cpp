// The three resistor calculations, driven by typing into the real boxes and clicking the
// real buttons of the three-panel window.
#include "ohmiq2_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

// Stands for single-precision overflow in the expected stored values.
constexpr float kInf = std::numeric_limits<float>::infinity();

// One panel's controls, named as the tests find them.
struct Panel {
    const char* button;
    QStringList entries; // boxes in reading order
    QStringList results; // resistor box, power box
};

// The index into this array is the panel column of the data rows and the switch in membersOf, so
// the order must stay one LED, series, parallel.
const Panel kPanels[] = {
    {"Command1", {"Text1", "Text2", "Text3"}, {"Text4", "Text5"}},
    {"Command2", {"Text6", "Text7", "Text8", "Text9"}, {"Text10", "Text11"}},
    {"Command3", {"Text12", "Text13", "Text14", "Text15"}, {"Text16", "Text17"}},
};

// Returns a panel's stored values in the order the data rows list them; any panel index other than
// 0 or 1 reads the parallel panel.
QList<float> membersOf(const ohmiq2::Form1& form, int panel)
{
    switch (panel) {
    case 0: {
        const auto& m = form.oneLed();
        return {m.SupplyVoltage1, m.LedVoltage1, m.Current1, m.Resistance1};
    }
    case 1: {
        const auto& m = form.series();
        return {m.LedCount2, m.SupplyVoltage2, m.TotalLedVoltage2, m.Current2, m.Resistance2};
    }
    default: {
        const auto& m = form.parallel();
        return {m.LedCount3, m.SupplyVoltage3, m.LedVoltage3, m.TotalCurrent3, m.Resistance3};
    }
    }
}

} // namespace

class CalculationsTest : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void init();
    void click_data();
    void click();
    void entriesAndOtherPanelsKeepTheirText();
    void typedTextShowsAsTyped_data();
    void typedTextShowsAsTyped();

private:
    void clickPanel(int panel, const QStringList& texts);
};

// Every result box starts each row holding kUntouched, so a row expecting `same` proves the click
// wrote nothing there.
void CalculationsTest::init()
{
    Ohmiq2Test::init();
    for (const Panel& panel : kPanels)
        for (const QString& box : panel.results)
            form().control<QLineEdit>(box)->setText(kUntouched);
}

// texts.value(i) gives an empty string when fewer texts than entry boxes are given, so boxes left
// over are typed empty.
void CalculationsTest::clickPanel(int panel, const QStringList& texts)
{
    const Panel& p = kPanels[panel];
    for (int i = 0; i < p.entries.size(); ++i)
        ProgramFixture::typeInto(form().control<QLineEdit>(p.entries[i]), texts.value(i));
    ProgramFixture::click(form().control<QPushButton>(p.button));
}

// Each row gives a panel, the entries of an earlier click (none when there is none), the entries
// clicked, the expected stored values, the expected resistor and power texts, the windows shown
// afterwards and a final flag.
void CalculationsTest::click_data()
{
    QTest::addColumn<int>("panel");
    addClickColumns(); // result: the resistor box

    const QStringList none;
    const QString& same = kUntouched;
    using L = QList<float>;
    // Lists of the windows expected shown after the click, with the main window last.
    const QStringList zeroDivisorOnly{"Dialog1", "Form1"};
    const QStringList rangeOnly{"Dialog", "Form1"};
    const QStringList both{"Dialog", "Dialog1", "Form1"};
    const QStringList mainOnly{"Form1"};
    const QStringList countOnly{"Dialog2", "Form1"};

    // One LED
    QTest::newRow("one LED: 12 V, 2 V, 20 mA")
        << 0 << none << QStringList{"12", "2", "20"} << L{12, 2, 20, 500} << "500"
        << "0.2" << mainOnly << false;
    // 2 − 2 = 0 V is not below zero, so there is no range window: 0 / 0.020 = 0 Ω and 0 W.
    QTest::newRow("one LED: difference of exactly 0 passes")
        << 0 << none << QStringList{"2", "2", "20"} << L{2, 2, 20, 0} << "0"
        << "0" << mainOnly << false;
    // (12 − 2) / −0.020 = −500 Ω, and 10 × −0.020 = −0.2 W.
    QTest::newRow("one LED: negative current is used as is")
        << 0 << none << QStringList{"12", "2", "-20"} << L{12, 2, -20, -500} << "-500"
        << "-0.2" << mainOnly << false;
    QTest::newRow("one LED: comma as decimal separator")
        << 0 << none << QStringList{"12", "2", "20,0"} << L{12, 2, 20, 500} << "500"
        << "0.2" << mainOnly << false;
    // 1 − 2 = −1 V and −1 / 0.020 = −50 Ω is stored, though neither box is written.
    QTest::newRow("one LED: range window writes nothing but stores the resistor")
        << 0 << none << QStringList{"1", "2", "20"} << L{1, 2, 20, -50} << same << same << rangeOnly
        << false;
    QTest::newRow("one LED: zero current and range, zero-divisor window first")
        << 0 << none << QStringList{"1", "2", "0"} << L{1, 2, 0, 0} << same << same << both
        << false;
    QTest::newRow("one LED: zero current writes no result box")
        << 0 << none << QStringList{"12", "2", "0"} << L{12, 2, 0, 0} << same << same
        << zeroDivisorOnly << false;
    // The earlier click stored 500 Ω; the zero current replaces the inputs only, so 500 stays
    // stored and the boxes keep 500 and 0.2.
    QTest::newRow("one LED: zero current after a click keeps the earlier resistor")
        << 0 << QStringList{"12", "2", "20"} << QStringList{"9", "2", "0"} << L{9, 2, 0, 500}
        << "500"
        << "0.2" << zeroDivisorOnly << false;
    // A −0 current compares equal to zero, so it takes the zero-divisor path.
    QTest::newRow("one LED: negative zero current counts as zero")
        << 0 << none << QStringList{"12", "2", "-0"} << L{12, 2, -0.0f, 0} << same << same
        << zeroDivisorOnly << false;
    // 1e-50 is below the smallest single-precision value, so it narrows to 0.
    QTest::newRow("one LED: 1e-50 mA narrows to a zero current")
        << 0 << none << QStringList{"12", "2", "1e-50"} << L{12, 2, 0, 0} << same << same
        << zeroDivisorOnly << false;
    // 1e-40 survives as a denormal single; 1e-40 mA is 1e-43 A, and 10 / 1e-43 = 1e41 is beyond
    // the single range, so the resistor is infinite.
    QTest::newRow("one LED: 1e-40 mA is not zero, the resistor overflows")
        << 0 << none << QStringList{"12", "2", "1e-40"} << L{12, 2, 9.99995e-41f, kInf} << same
        << same << mainOnly << true;
    // 1e39 is above the single maximum (about 3.4e38), so the current narrows to infinity and the
    // resistor stays 0.
    QTest::newRow("one LED: 1e39 mA fails on the narrowed current")
        << 0 << none << QStringList{"12", "2", "1e39"} << L{12, 2, kInf, 0} << same << same
        << mainOnly << true;
    QTest::newRow("one LED: 1e39 V supply passes and shows infinity")
        << 0 << none << QStringList{"1e39", "2", "20"} << L{kInf, 2, 20, kInf} << "Infinito"
        << "Infinito" << mainOnly << false;
    // 1e30 V / 1e27 A = 1000 Ω, but 1e30 V × 1e27 A = 1e57 W overflows single precision and shows
    // as Infinito.
    QTest::newRow("one LED: power beyond single range shows infinity")
        << 0 << none << QStringList{"1e30", "0", "1e30"} << L{1e30f, 0, 1e30f, 1000} << "1000"
        << "Infinito" << mainOnly << false;
    // Text1 is read as 12, then reading stops at "2V", so the LED voltage, current and resistor
    // stay 0.
    QTest::newRow("one LED: unreadable text stops where it is read")
        << 0 << none << QStringList{"12", "2V", "20"} << L{12, 0, 0, 0} << same << same << mainOnly
        << true;
    QTest::newRow("one LED: empty boxes") << 0 << none << QStringList{"", "", ""} << L{0, 0, 0, 0}
                                          << same << same << mainOnly << true;

    // LEDs in series: count, supply, each LED's voltage, current
    QTest::newRow("series: 3 LEDs of 2 V")
        << 1 << none << QStringList{"3", "12", "2", "20"} << L{3, 12, 6, 20, 300} << "300"
        << "0.12" << mainOnly << false;
    // 3 × 3.3 in single precision is 9.8999996; (12 − 9.8999996) / 0.020 = 105.000015 Ω and
    // 2.1000004 × 0.020 = 0.042000007 W.
    QTest::newRow("series: 3 LEDs of 3.3 V, the product narrowed once")
        << 1 << none << QStringList{"3", "12", "3.3", "20"} << L{3, 12, 9.8999996f, 20, 105.000015f}
        << "105.000015"
        << "0.042000007" << mainOnly << false;
    // 6 V exceeds the 5 V supply: (5 − 6) / 0.020 = −50 Ω is stored.
    QTest::newRow("series: total above the supply opens the range window")
        << 1 << none << QStringList{"3", "5", "2", "20"} << L{3, 5, 6, 20, -50} << same << same
        << rangeOnly << false;
    // The −50 Ω from the range case stays stored, since the zero current stops before a new
    // resistor is stored.
    QTest::newRow("series: zero current after the range window writes nothing")
        << 1 << QStringList{"3", "5", "2", "20"} << QStringList{"3", "12", "2", "0"}
        << L{3, 12, 6, 0, -50} << same << same << zeroDivisorOnly << false;
    // Zero LEDs give a 0 V total: 12 / 0.020 = 600 Ω, 12 × 0.020 = 0.24 W.
    QTest::newRow("series: zero count")
        << 1 << none << QStringList{"0", "12", "2", "20"} << L{0, 12, 0, 20, 600} << "600"
        << "0.24" << mainOnly << false;
    // A count that cannot be wired opens the count window before anything is read or
    // stored, so the boxes and the stored values stay as the last click left them.
    QTest::newRow("series: fractional count opens the count window")
        << 1 << none << QStringList{"2.5", "12", "2", "20"} << L{0, 0, 0, 0, 0} << same << same
        << countOnly << false;
    QTest::newRow("series: negative count after a click leaves everything as it was")
        << 1 << QStringList{"3", "12", "2", "20"} << QStringList{"-3", "12", "2", "20"}
        << L{3, 12, 6, 20, 300} << "300"
        << "0.12" << countOnly << false;
    // −1e39 narrows to negative infinity, which is still negative, so the count window opens.
    QTest::newRow("series: negative infinite count is negative")
        << 1 << none << QStringList{"-1e39", "12", "2", "20"} << L{0, 0, 0, 0, 0} << same << same
        << countOnly << false;
    QTest::newRow("series: the count window comes before an unreadable entry")
        << 1 << none << QStringList{"-3", "12V", "2", "20"} << L{0, 0, 0, 0, 0} << same << same
        << countOnly << false;
    // Judged as the program holds the count, in single precision.
    QTest::newRow("series: 2.0000001 is held as 2 LEDs")
        << 1 << none << QStringList{"2.0000001", "12", "2", "20"} << L{2, 12, 4, 20, 400} << "400"
        << "0.16" << mainOnly << false;
    // −0 × 2 = −0 V in total, and 12 − (−0) = 12 gives the same 600 Ω as a zero count.
    QTest::newRow("series: negative zero count is a zero count")
        << 1 << none << QStringList{"-0", "12", "2", "20"} << L{-0.0f, 12, -0.0f, 20, 600} << "600"
        << "0.24" << mainOnly << false;
    // Infinity × 2 V is an infinite total, and 12 − infinity = −infinity is below zero, so the
    // range window opens.
    QTest::newRow("series: infinite count still reaches the range window")
        << 1 << none << QStringList{"1e39", "12", "2", "20"} << L{kInf, 12, kInf, 20, -kInf} << same
        << same << rangeOnly << false;
    // 1e30 × 1e30 = 1e60 overflows to infinity; the click stops there, so the current is never
    // stored and stays 0.
    QTest::newRow("series: product beyond single range fails its own test")
        << 1 << none << QStringList{"1e30", "12", "1e30", "20"} << L{1e30f, 12, kInf, 0, 0} << same
        << same << mainOnly << true;

    // LEDs in parallel: count, supply, LED voltage, current through each
    QTest::newRow("parallel: 3 LEDs of 20 mA") << 2 << none << QStringList{"3", "12", "2", "20"}
                                               << L{3, 12, 2, 60, 166.66667f} << "166.66667"
                                               << "0.6" << mainOnly << false;
    // With 3 LEDs the total is 3 × 20 = 60 mA, 10 / 0.060 = 166.66667 Ω and 10 × 0.060 = 0.6 W; a
    // zero count makes the total current 0, the zero divisor.
    QTest::newRow("parallel: zero count is a zero total current")
        << 2 << none << QStringList{"0", "12", "2", "20"} << L{0, 12, 2, 0, 0} << same << same
        << zeroDivisorOnly << false;
    QTest::newRow("parallel: zero count after a click leaves its boxes as they were")
        << 2 << QStringList{"3", "12", "2", "20"} << QStringList{"0", "12", "2", "20"}
        << L{0, 12, 2, 0, 166.66667f} << "166.66667"
        << "0.6" << zeroDivisorOnly << false;
    QTest::newRow("parallel: negative count opens the count window")
        << 2 << none << QStringList{"-3", "12", "2", "20"} << L{0, 0, 0, 0, 0} << same << same
        << countOnly << false;
    QTest::newRow("parallel: fractional count after a click leaves everything as it was")
        << 2 << QStringList{"3", "12", "2", "20"} << QStringList{"2.5", "12", "2", "20"}
        << L{3, 12, 2, 60, 166.66667f} << "166.66667"
        << "0.6" << countOnly << false;
    // 1e-40 stays a nonzero denormal in single precision, so the count is a fraction and the count
    // window opens.
    QTest::newRow("parallel: 1e-40 is held as a fraction of an LED")
        << 2 << none << QStringList{"1e-40", "12", "2", "20"} << L{0, 0, 0, 0, 0} << same << same
        << countOnly << false;
    // 1e-50 narrows to 0 LEDs, so 0 × 20 = 0 mA and the zero-divisor window opens.
    QTest::newRow("parallel: 1e-50 narrows to a zero count")
        << 2 << none << QStringList{"1e-50", "12", "2", "20"} << L{0, 12, 2, 0, 0} << same << same
        << zeroDivisorOnly << false;
    // Infinity × 20 mA is an infinite total current: 10 / infinity = 0 Ω, while 10 × infinity is
    // an infinite power.
    QTest::newRow("parallel: infinite count gives 0 ohm and an infinite power")
        << 2 << none << QStringList{"1e39", "12", "2", "20"} << L{kInf, 12, 2, kInf, 0} << "0"
        << "Infinito" << mainOnly << false;
}

void CalculationsTest::click()
{
    QFETCH(int, panel);
    // The first lambda types and clicks the row's entries, the second reads the stored values
    // back; the last two arguments are the panel's resistor and power boxes.
    runClickRow([&](const QStringList& entries) { clickPanel(panel, entries); },
                [&] { return membersOf(form1(), panel); }, kPanels[panel].results[0],
                kPanels[panel].results[1]);
    // When a row has already failed, its other-panel checks are skipped so only the first failure
    // is reported.
    if (QTest::currentTestFailed())
        return;

    // The other panels' boxes are never touched.
    for (int other = 0; other < 3; ++other) {
        // Only the clicked panel's boxes may change.
        if (other == panel)
            continue;
        for (const QString& box : kPanels[other].results)
            QCOMPARE(form().control<QLineEdit>(box)->text(), kUntouched);
    }
}

void CalculationsTest::entriesAndOtherPanelsKeepTheirText()
{
    // Clicks in two panels, checked afterwards for their entries and results.
    clickPanel(0, {"12", "2", "20"});
    clickPanel(1, {"3", "12", "2", "20"});
    QCOMPARE(form().control<QLineEdit>("Text1")->text(), QString("12"));
    QCOMPARE(form().control<QLineEdit>("Text9")->text(), QString("20"));
    QCOMPARE(form().control<QLineEdit>("Text4")->text(), QString("500"));
    QCOMPARE(form().control<QLineEdit>("Text10")->text(), QString("300"));

    // An unreadable entry shows the error and loses nothing the user typed.
    clickPanel(0, {"12V", "2", "20"});
    // The error message quotes the unreadable text between « and ».
    QVERIFY(fixture().takeRunTimeError().contains(QStringLiteral("«12V»")));
    QCOMPARE(form().control<QLineEdit>("Text1")->text(), QString("12V"));
    QCOMPARE(form().control<QLineEdit>("Text4")->text(), QString("500"));
    // The main window stays enabled after the error.
    QVERIFY(form().isEnabled());
}

void CalculationsTest::typedTextShowsAsTyped_data()
{
    ProgramFixture::addTypedTextRows();
}

void CalculationsTest::typedTextShowsAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    // A valid count of 3 lets reading reach Text8, each LED's voltage, where the row's text is
    // typed.
    clickPanel(1, {"3", "12", typed, "20"});
    // The error is plain text, so typed characters are not taken as markup.
    QCOMPARE(fixture().runTimeErrorFormat(), Qt::PlainText);
    QCOMPARE(fixture().takeRunTimeError(), "No se puede leer «" + quoted + "» como un número.");
    // The box keeps all of the typed text, even where the message's quoted form differs.
    QCOMPARE(form().control<QLineEdit>("Text8")->text(), typed); // the box keeps all of it
}

QTEST_MAIN(CalculationsTest)
#include "calculations_test.moc"
