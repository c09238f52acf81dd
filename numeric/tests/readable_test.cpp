/*
 * Data-driven Qt test of numeric::FormatReadable: each row of formatReadable_data holds a value, a
 * unit, a prefix mode and the exact expected string, and formatReadable runs once per row,
 * fetching it and comparing. The rows fix the formatter's rules: four significant digits with
 * trailing zeros dropped, metric prefixes from pico to tera, exponent form outside the prefix or
 * plain range, and fixed words for infinities and NaN.
 */
#include "numeric/readable.h"

#include <QTest>

#include <limits>
#include <string>

using numeric::FormatReadable;
using numeric::Prefixes;

// Lets Qt store the enum in a test row, as addColumn<Prefixes> and QFETCH require.
Q_DECLARE_METATYPE(numeric::Prefixes)

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class ReadableTest : public QObject {
    Q_OBJECT

private slots:
    void formatReadable_data();
    void formatReadable();
};

void ReadableTest::formatReadable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Prefixes>("prefixes");
    QTest::addColumn<QString>("expected");

    const Prefixes metric = Prefixes::Metric;
    const Prefixes none = Prefixes::None;
    QTest::newRow("standard value") << 110.0 << "Ω" << metric << "110 Ω";
    QTest::newRow("kilo, trailing zero dropped") << 1020.0 << "Ω" << metric << "1.02 kΩ";
    QTest::newRow("mega") << 10e6 << "Ω" << metric << "10 MΩ";
    QTest::newRow("milli, four digits") << 0.0181818 << "A" << metric << "18.18 mA";
    QTest::newRow("micro") << 0.0000015 << "A" << metric << "1.5 µA";
    QTest::newRow("pico, the lowest prefix") << 1e-12 << "F" << metric << "1 pF";
    QTest::newRow("tera, the highest prefix") << 999e12 << "W" << metric << "999 TW";
    QTest::newRow("below pico: exponent") << 1.5e-15 << "A" << metric << "1.5e-15 A";
    QTest::newRow("from 1000 tera: exponent") << 1e15 << "W" << metric << "1e15 W";
    // 999.97 rounds to 1000 at four significant digits, so the prefix moves up: 1 kV, not 1000 V.
    QTest::newRow("rounding carries into the next prefix") << 999.97 << "V" << metric << "1 kV";
    // The double nearest 1.0005 lies just below it, so four digits give 1.000, printed as 1 V.
    QTest::newRow("rounded from the binary value, below the half")
        << 1.0005 << "V" << metric << "1 V";
    QTest::newRow("negative") << -0.0025 << "A" << metric << "-2.5 mA";
    QTest::newRow("zero") << 0.0 << "Ω" << metric << "0 Ω";
    QTest::newRow("negative zero") << -0.0 << "Ω" << metric << "0 Ω";
    QTest::newRow("no unit, no space") << 1500.0 << "" << metric << "1.5 k";
    QTest::newRow("plain percentage") << 83.33333 << "%" << none << "83.33 %";
    QTest::newRow("plain, small") << 0.25 << "%" << none << "0.25 %";
    // Four significant digits: 123456 becomes 123500 without switching to exponent form.
    QTest::newRow("plain, four digits kept") << 123456.0 << "" << none << "123500";
    QTest::newRow("plain, lowest") << 0.0001 << "" << none << "0.0001";
    QTest::newRow("plain, below: exponent") << 0.00005 << "" << none << "5e-5";
    QTest::newRow("plain, from 1e9: exponent") << 1.2e9 << "" << none << "1.2e9";
    // Infinities and NaN drop the unit whatever the prefix mode.
    QTest::newRow("infinity") << kInf << "V" << metric << "Infinito";
    QTest::newRow("negative infinity") << -kInf << "V" << none << "-Infinito";
    QTest::newRow("not a number") << kNaN << "V" << metric << "Indefinido";
}

void ReadableTest::formatReadable()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(Prefixes, prefixes);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatReadable(value, unit.toStdString(), prefixes)), expected);
}

QTEST_APPLESS_MAIN(ReadableTest)
#include "readable_test.moc"
