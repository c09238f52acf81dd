#include "numeric/numeric.h"
#include "numeric/run_time_error.h"
#include "test_support/exact_text.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using numeric::Arithmetic;
using numeric::ConvertNumber;
using numeric::FormatSingle;
using numeric::Quantity;
using numeric::StatusFlags;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
constexpr Quantity kInfF = std::numeric_limits<Quantity>::infinity();
constexpr Quantity kMaxF = std::numeric_limits<Quantity>::max();
} // namespace

class NumericTest : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void unreadableTextIsARunTimeError_data();
    void unreadableTextIsARunTimeError();
    void narrowing_data();
    void narrowing();
    void formatSingle_data();
    void formatSingle();
    void formattedSingleReadsBack_data();
    void formattedSingleReadsBack();
    void statusTests_data();
    void statusTests();
    void propertyAccessClearsFlags();
};

void NumericTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("integer") << "12" << true << 12.0 << false;
    QTest::newRow("blanks around") << " \t 12 \t" << true << 12.0 << false;
    QTest::newRow("plus sign") << "+2" << true << 2.0 << false;
    QTest::newRow("minus sign") << "-20" << true << -20.0 << false;
    QTest::newRow("point separator") << "3.3" << true << 3.3 << false;
    QTest::newRow("comma separator") << "3,3" << true << 3.3 << false;
    QTest::newRow("leading separator") << ".5" << true << 0.5 << false;
    QTest::newRow("trailing separator") << "5." << true << 5.0 << false;
    QTest::newRow("exponent") << "1e39" << true << 1e39 << false;
    QTest::newRow("exponent upper, signed") << "2.5E-3" << true << 0.0025 << false;
    QTest::newRow("exponent with comma") << "1,5e+2" << true << 150.0 << false;
    QTest::newRow("correctly rounded") << "0.1" << true << 0.1 << false;
    QTest::newRow("negative zero") << "-0" << true << -0.0 << false;
    QTest::newRow("subnormal double") << "1e-310" << true << 1e-310 << false;
    QTest::newRow("beyond double range") << "1e400" << true << kInf << true;
    QTest::newRow("beyond double range, negative") << "-1e400" << true << -kInf << true;
    QTest::newRow("many digits beyond range") << "1" + QString(400, '0') << true << kInf << true;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << true << kInf << true;
    // Halfway between the largest double and 2^1024 is 1.7976931348623158079...e308.
    QTest::newRow("just below the overflow tie")
        << "1.7976931348623158e308" << true << kMax << false;
    QTest::newRow("just above the overflow tie")
        << "1.7976931348623159e308" << true << kInf << true;
    // Halfway between 0 and the smallest subnormal double is 2.4703282292062327208...e-324.
    QTest::newRow("just below half the smallest double")
        << "2.4703282292062327e-324" << true << 0.0 << false;
    QTest::newRow("just above half the smallest double")
        << "2.4703282292062328e-324" << true << kSmallest << false;
    QTest::newRow("below double range") << "1e-400" << true << 0.0 << false;
    QTest::newRow("below double range, negative") << "-1e-400" << true << -0.0 << false;
    // The exponent undoes a million zeros: the value is 1, however long the text.
    QTest::newRow("a million zeros, then a large exponent")
        << "0." + QString(1'000'000, '0') + "1e1000001" << true << 1.0 << false;
    QTest::newRow("zero with huge exponent") << "0e999999" << true << 0.0 << false;
    QTest::newRow("tiny fraction, huge exponent") << "0.0001e310" << true << 1e306 << false;

    QTest::newRow("empty") << "" << false << 0.0 << false;
    QTest::newRow("blanks only") << "   " << false << 0.0 << false;
    QTest::newRow("unit") << "12V" << false << 0.0 << false;
    QTest::newRow("two separators") << "1.2.3" << false << 0.0 << false;
    QTest::newRow("mixed separators") << "1,2.3" << false << 0.0 << false;
    QTest::newRow("grouping") << "1 000" << false << 0.0 << false;
    QTest::newRow("separator only") << "." << false << 0.0 << false;
    QTest::newRow("sign only") << "-" << false << 0.0 << false;
    QTest::newRow("two signs") << "+-1" << false << 0.0 << false;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0 << false;
    QTest::newRow("exponent without mantissa") << "e5" << false << 0.0 << false;
    QTest::newRow("inf word") << "inf" << false << 0.0 << false;
    QTest::newRow("nan word") << "nan" << false << 0.0 << false;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0 << false;
    QTest::newRow("inner blank") << "1 2" << false << 0.0 << false;
}

void NumericTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(bool, overflow);

    const auto number = ConvertNumber(text.toStdString());
    QCOMPARE(number.ok, ok);
    if (!ok)
        return;
    QCOMPARE(exactText(number.value), exactText(value));
    QCOMPARE(number.overflow, overflow);

    Arithmetic a;
    QCOMPARE(exactText(a.ReadNumber(text.toStdString())), exactText(value));
    QCOMPARE(a.flags().isSet(StatusFlags::Overflow), overflow);
}

void NumericTest::unreadableTextIsARunTimeError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unit") << "12V"
                          << "«12V»";
    QTest::newRow("empty") << ""
                           << "vacío";
    QTest::newRow("blank") << "  "
                           << "vacío";
}

void NumericTest::unreadableTextIsARunTimeError()
{
    QFETCH(QString, text);
    QFETCH(QString, mentions);
    Arithmetic a;
    try {
        a.ReadNumber(text.toStdString());
        QFAIL("no error raised");
    } catch (const ArithmeticError&) {
        QFAIL("an unreadable text is not an arithmetic error");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.kind(), RunTimeError::Kind::UnreadableNumber);
        QVERIFY2(QString::fromStdString(error.userMessage()).contains(mentions), error.what());
    }
}

void NumericTest::narrowing_data()
{
    QTest::addColumn<double>("entry");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("overflow");

    // The expected singles are the compiler's own nearest singles to the decimal texts.
    QTest::newRow("0.1 to nearest single") << 0.1 << 0.1f << false;
    QTest::newRow("3.3 to nearest single") << 3.3 << 3.3f << false;
    QTest::newRow("1e39 to infinity") << 1e39 << kInfF << true;
    QTest::newRow("-1e39 to -infinity") << -1e39 << -kInfF << true;
    QTest::newRow("1e-50 to zero") << 1e-50 << 0.0f << false;
    QTest::newRow("-1e-50 to negative zero") << -1e-50 << -0.0f << false;
    QTest::newRow("1e-40 to subnormal") << 1e-40 << 1e-40f << false;
    // Halfway between two singles: 1 + 2^-24 lies between 1 and 1 + 2^-23 and goes to 1,
    // whose last bit is 0; 1 + 3 * 2^-24 goes up to 1 + 2^-22 for the same reason.
    QTest::newRow("tie to even, down") << 1.0 + 0x1p-24 << 1.0f << false;
    QTest::newRow("tie to even, up") << 1.0 + 3 * 0x1p-24 << 1.0f + 0x1p-22f << false;
    QTest::newRow("tie between 0 and smallest subnormal") << 0x1p-150 << 0.0f << false;
    QTest::newRow("just above that tie")
        << std::nextafter(0x1p-150, 1.0) << std::numeric_limits<float>::denorm_min() << false;
    QTest::newRow("just above largest single") << 3.4028235e38 << kMaxF << false;
    QTest::newRow("just below the overflow tie")
        << std::nextafter(0x1.ffffffp+127, 0.0) << kMaxF << false;
    QTest::newRow("overflow tie, to even infinity") << 0x1.ffffffp+127 << kInfF << true;
    QTest::newRow("infinity stays, no flag") << kInf << kInfF << false;
    QTest::newRow("-infinity stays, no flag") << -kInf << -kInfF << false;
    QTest::newRow("zero stays zero") << 0.0 << 0.0f << false;
    QTest::newRow("negative zero keeps its sign") << -0.0 << -0.0f << false;
    // A NaN stays a NaN, whichever: sign and payload are not promised. No flag either: the
    // operation that made it has raised invalid already.
    QTest::newRow("NaN stays NaN, no flag") << std::numeric_limits<double>::quiet_NaN()
                                            << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("negative NaN with a payload stays NaN")
        << std::bit_cast<double>(0xfff8'0000'0000'0001ull)
        << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("signalling NaN stays NaN") << std::bit_cast<double>(0x7ff0'0000'0000'0001ull)
                                              << std::numeric_limits<float>::quiet_NaN() << false;
}

void NumericTest::narrowing()
{
    QFETCH(double, entry);
    QFETCH(float, stored);
    QFETCH(bool, overflow);
    Arithmetic a;
    const Quantity narrowed = a.Narrow(entry);
    if (std::isnan(stored))
        QVERIFY2(std::isnan(narrowed), qPrintable(exactText(narrowed)));
    else
        QCOMPARE(exactText(narrowed), exactText(stored));
    // Overflow only where the row says, and never another flag.
    QCOMPARE(a.flags().isSet(StatusFlags::Overflow), overflow);
    QVERIFY(!a.flags().isSet(StatusFlags::Invalid));
    QVERIFY(!a.flags().isSet(StatusFlags::DivisionByZero));
}

void NumericTest::formatSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("integer") << 500.0f << "500";
    QTest::newRow("power 0.2") << 0.2f << "0.2";
    QTest::newRow("500 over 3") << static_cast<float>(500.0 / 3) << "166.66667";
    QTest::newRow("negative") << -0.2f << "-0.2";
    QTest::newRow("9.9 as stored") << 9.9f << "9.9";
    // Two places above 105: eight digits would read back as a neighbour.
    QTest::newRow("nine digits needed") << 105.0f + 0x1p-16f << "105.000015";
    // 7.038531e-26 is nearest to this single, but read as a double it lands exactly halfway
    // to the next single up, and the tie goes there: this one needs a digit more, and the
    // next one up is shown with fewer digits than would name it directly.
    QTest::newRow("one digit more to survive the double") << 7.038531e-26f << "7.0385307E-26";
    QTest::newRow("one digit less through the double")
        << std::nextafter(7.038531e-26f, 1.0f) << "7.038531E-26";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("smallest plain") << 0.0001f << "0.0001";
    QTest::newRow("just below smallest plain") << std::nextafter(0.0001f, 0.0f) << "9.999999E-05";
    QTest::newRow("below plain") << 0.00001f << "1E-05";
    QTest::newRow("largest plain") << std::nextafter(1e9f, 0.0f) << "999999940";
    QTest::newRow("1e9 in exponent form") << 1e9f << "1E+09";
    QTest::newRow("1e30") << 1e30f << "1E+30";
    QTest::newRow("mantissa with exponent") << -1.5e30f << "-1.5E+30";
    QTest::newRow("largest single") << kMaxF << "3.4028235E+38";
    QTest::newRow("subnormal") << 1e-40f << "1E-40";
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1E-45";
    QTest::newRow("infinity") << kInfF << "Infinito";
    QTest::newRow("negative infinity") << -kInfF << "-Infinito";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "Indefinido";
}

void NumericTest::formatSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatSingle(value)), text);
}

// A result copied into an entry box is read as a double and narrowed: it must come back as
// the very single that was shown.
void NumericTest::formattedSingleReadsBack_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("0.1") << 0.1f;
    QTest::newRow("500 over 3") << static_cast<float>(500.0 / 3);
    QTest::newRow("shortest digits land on a tie") << 7.038531e-26f;
    QTest::newRow("the single above that tie") << std::nextafter(7.038531e-26f, 1.0f);
    QTest::newRow("negative") << -7.038531e-26f;
    QTest::newRow("just below smallest plain") << std::nextafter(0.0001f, 0.0f);
    QTest::newRow("largest single") << kMaxF;
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min();
    QTest::newRow("subnormal") << 1e-40f;
}

void NumericTest::formattedSingleReadsBack()
{
    QFETCH(float, value);
    const std::string text = FormatSingle(value);
    Arithmetic a;
    QCOMPARE(exactText(a.Narrow(a.ReadNumber(text))), exactText(value));
}

void NumericTest::statusTests_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("raises");

    QTest::newRow("finite product") << 10.0 << '*' << 1000.0 << false;
    QTest::newRow("product beyond double") << 1e308 << '*' << 1e38 << true;
    QTest::newRow("infinity times finite") << kInf << '*' << 3.0 << false;
    QTest::newRow("zero times infinity") << 0.0 << '*' << kInf << true;
    QTest::newRow("infinity minus infinity") << kInf << '-' << kInf << true;
    QTest::newRow("finite over infinity") << 1e4 << '/' << kInf << false;
    QTest::newRow("infinity over infinity") << kInf << '/' << kInf << true;
    QTest::newRow("finite over zero") << 1.0 << '/' << 0.0 << true;
    QTest::newRow("quotient beyond double") << 1e300 << '/' << 1e-300 << true;
}

void NumericTest::statusTests()
{
    QFETCH(double, a);
    QFETCH(char, op);
    QFETCH(double, b);
    QFETCH(bool, raises);
    Arithmetic arithmetic;
    switch (op) {
    case '*':
        arithmetic.Multiply(a, b);
        break;
    case '-':
        arithmetic.Subtract(a, b);
        break;
    default:
        arithmetic.Divide(a, b);
        break;
    }
    bool raised = false;
    try {
        arithmetic.CheckArithmetic();
    } catch (const ArithmeticError&) {
        raised = true;
    }
    QCOMPARE(raised, raises);
}

void NumericTest::propertyAccessClearsFlags()
{
    // The flags are sticky until a property access: a narrowing overflow is still seen by
    // a later test, but not after the next box read.
    Arithmetic a;
    a.Narrow(1e39);
    a.Multiply(2, 3);
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, a.CheckArithmetic());
    a.ReadNumber("2");
    a.CheckArithmetic();
    a.Narrow(1e39);
    a.PropertyAccess();
    a.CheckArithmetic();
}

QTEST_GUILESS_MAIN(NumericTest)
#include "numeric_test.moc"
