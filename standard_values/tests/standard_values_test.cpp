#include "standard_values.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace standard_values;

Q_DECLARE_METATYPE(standard_values::Series)
Q_DECLARE_METATYPE(standard_values::Neighbours::Status)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A double as the programs hand it over: stored in a float, then widened.
double Stored(double value)
{
    return static_cast<double>(static_cast<float>(value));
}

// Bit for bit: QCOMPARE on doubles forgives small differences.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QByteArray Show(double value)
{
    return QByteArray::number(value, 'g', 17);
}

#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2(Same((actual), (expected)),                                                           \
             #actual " is " + Show(actual) + ", expected " + Show(expected))

} // namespace

class StandardValuesTest : public QObject {
    Q_OBJECT

private slots:
    void nearest_data();
    void nearest();
};

void StandardValuesTest::nearest_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<Series>("series");
    QTest::addColumn<Neighbours::Status>("status");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    using S = Neighbours::Status;
    QTest::newRow("E24 between 2.7 and 3.0") << 2.8 << Series::E24 << S::Found << 2.7 << 3.0;
    QTest::newRow("E24 stored 4.7 is itself")
        << Stored(4.7) << Series::E24 << S::Found << 4.7 << 4.7;
    QTest::newRow("E96 9.8 rises to the next decade")
        << 9.8 << Series::E96 << S::Found << 9.76 << 10.0;
    QTest::newRow("0.1 ohm end") << 0.1 << Series::E12 << S::Found << 0.1 << 0.1;
    QTest::newRow("10 Mohm end") << 10e6 << Series::E96 << S::Found << 10e6 << 10e6;
    QTest::newRow("just below 0.1") << 0.0999 << Series::E12 << S::BelowRange << 0.0 << 0.0;
    QTest::newRow("just above 10 M") << 10.0001e6 << Series::E12 << S::AboveRange << 0.0 << 0.0;
    QTest::newRow("NaN") << kNaN << Series::E12 << S::NotANumber << 0.0 << 0.0;
    QTest::newRow("+inf") << kInf << Series::E12 << S::AboveRange << 0.0 << 0.0;
}

void StandardValuesTest::nearest()
{
    QFETCH(double, ohms);
    QFETCH(Series, series);
    QFETCH(Neighbours::Status, status);
    QFETCH(double, lower);
    QFETCH(double, upper);

    const Neighbours found = Nearest(ohms, series);
    QCOMPARE(found.status, status);
    COMPARE_EXACT(found.lower, lower);
    COMPARE_EXACT(found.upper, upper);
}

QTEST_APPLESS_MAIN(StandardValuesTest)
#include "standard_values_test.moc"
