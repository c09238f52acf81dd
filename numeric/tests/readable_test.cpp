// Figures as a person writes them: four significant digits, rounded before the unit is
// chosen, plain below a million, "Infinito" for infinity, never "inf" or "nan".
#include "numeric/readable.h"

#include <QTest>

#include <limits>

using numeric::Unit;

Q_DECLARE_METATYPE(numeric::Unit)

class ReadableTest : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void ohms_data();
    void ohms();
    void parts();
};

void ReadableTest::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("text");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("a current in mA") << 0.0196078 << Unit::Ampere << "19.61 mA";
    QTest::newRow("rounds up into amperes") << 0.99996 << Unit::Ampere << "1 A";
    QTest::newRow("13 A, not 13000 mA") << 13.0 << Unit::Ampere << "13 A";
    QTest::newRow("rounds up into kA") << 9999.6 << Unit::Ampere << "10 kA";
    QTest::newRow("below 1 mA stays in mA") << 0.00005 << Unit::Ampere << "0.05 mA";
    QTest::newRow("beyond a million kA: exponent, plain unit") << 1e27 << Unit::Ampere
                                                               << "1e+27 A";
    QTest::newRow("kilohms") << 4700.0 << Unit::Ohm << "4.7 kΩ";
    QTest::newRow("just below a megohm") << 999900.0 << Unit::Ohm << "999.9 kΩ";
    QTest::newRow("rounds up to a megohm") << 999960.0 << Unit::Ohm << "1 MΩ";
    QTest::newRow("megohms") << 4.7e6 << Unit::Ohm << "4.7 MΩ";
    QTest::newRow("below an ohm") << 0.47 << Unit::Ohm << "0.47 Ω";
    QTest::newRow("tiny ohms, plain") << 1.5e-5 << Unit::Ohm << "0.000015 Ω";
    QTest::newRow("watts") << 997.8 << Unit::Watt << "997.8 W";
    QTest::newRow("kilowatts") << 1094.51 << Unit::Watt << "1.095 kW";
    QTest::newRow("a rating") << 0.125 << Unit::Watt << "0.125 W";
    QTest::newRow("a million volts: still plain") << 999999.0 << Unit::Volt << "1000 kV";
    QTest::newRow("a thousand million volts") << 1e9 << Unit::Volt << "1e+09 V";
    QTest::newRow("percent") << 16.666666 << Unit::Percent << "16.67 %";
    QTest::newRow("a percent too small to see") << 2e-28 << Unit::Percent << "0 %";
    QTest::newRow("negative zero") << -0.0 << Unit::Volt << "0 V";
    QTest::newRow("negative") << -0.5 << Unit::Ampere << "-500 mA";
    QTest::newRow("tiny negative rounds to 0, no sign") << -1e-12 << Unit::Volt << "0 V";
    QTest::newRow("infinity") << inf << Unit::Watt << "Infinito";
    QTest::newRow("minus infinity") << -inf << Unit::Ohm << "-Infinito";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << Unit::Ampere
                                  << "—";
}

void ReadableTest::text()
{
    QFETCH(double, value);
    QFETCH(Unit, unit);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(numeric::FormatReadable(value, unit)), text);
}

void ReadableTest::ohms_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("text");

    // A standard value stored as a float reads as typed.
    const auto stored = [](double value) { return double(float(value)); };
    QTest::newRow("180") << 180.0 << "180 Ω";
    QTest::newRow("4.7 stored") << stored(4.7) << "4.7 Ω";
    QTest::newRow("0.47 stored") << stored(0.47) << "0.47 Ω";
    QTest::newRow("0.1 stored") << stored(0.1) << "0.1 Ω";
    QTest::newRow("9.76 stored") << stored(9.76) << "9.76 Ω";
    QTest::newRow("1 k") << 1e3 << "1 kΩ";
    QTest::newRow("1.02 k stored") << stored(1.02e3) << "1.02 kΩ";
    QTest::newRow("976 k stored") << stored(976e3) << "976 kΩ";
    QTest::newRow("10 M") << 10e6 << "10 MΩ";
    // From 1 M on in megohms, never "1000 kΩ" or "4700 kΩ".
    QTest::newRow("1 M") << 1e6 << "1 MΩ";
    QTest::newRow("4.7 M stored") << stored(4.7e6) << "4.7 MΩ";
    QTest::newRow("9.99 M") << 9.99e6 << "9.99 MΩ";
    QTest::newRow("stays below M") << 999940.0 << "999.9 kΩ";
    // Four digits of 999960 are 1.000e6: the unit follows the rounded digits.
    QTest::newRow("rounds up into M") << 999960.0 << "1 MΩ";
    QTest::newRow("calculated 166.67") << 500.0 / 3 << "166.7 Ω";
    QTest::newRow("calculated 1234.56") << 1234.56 << "1.235 kΩ";
    QTest::newRow("calculated 12345678") << 12345678.0 << "12.35 MΩ";
    QTest::newRow("rounds up into k") << 999.96 << "1 kΩ";
    QTest::newRow("stays below k") << 999.94 << "999.9 Ω";
    QTest::newRow("small") << 0.0125 << "0.0125 Ω";
    QTest::newRow("zero") << 0.0 << "0 Ω";
    QTest::newRow("negative") << -470.0 << "-470 Ω";
    QTest::newRow("gigohms") << 1.5e12 << "1500 GΩ";
    QTest::newRow("beyond a million gigohms") << 1.5e15 << "1.5e+15 Ω";
}

void ReadableTest::ohms()
{
    QFETCH(double, ohms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(numeric::FormatReadable(ohms, Unit::Ohm)), text);
}

void ReadableTest::parts()
{
    // The number in the unit chosen, for a spreadsheet cell, and the unit apart.
    const numeric::Readable current = numeric::ReadableFigure(0.0196078, Unit::Ampere);
    QVERIFY(current.finite);
    QCOMPARE(QString::fromStdString(current.text), QString("19.61"));
    QCOMPARE(QString::fromUtf8(current.unit.data(), qsizetype(current.unit.size())),
             QString("mA"));
    QVERIFY(current.number == 19.61);
    QVERIFY(current.rounded == 0.01961);
    const numeric::Readable infinite =
        numeric::ReadableFigure(std::numeric_limits<double>::infinity(), Unit::Ampere);
    QVERIFY(!infinite.finite);
    QVERIFY(infinite.unit.empty());
    QCOMPARE(QString::fromStdString(infinite.withUnit()), QString("Infinito"));
}

QTEST_APPLESS_MAIN(ReadableTest)
#include "readable_test.moc"
