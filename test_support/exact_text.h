#pragma once

#include <QByteArray>
#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>

// A floating-point value spelled with enough digits to tell it from its neighbours and with
// its bits. Comparing two such texts compares the values bit for bit, where QCOMPARE on
// floating point is fuzzy (a result one place off, or 0 for -0, would pass it), and a failure
// shows both values in full.
inline QString exactText(float value)
{
    return QStringLiteral("%1 (0x%2)")
        .arg(double(value), 0, 'g', 9)
        .arg(std::bit_cast<std::uint32_t>(value), 8, 16, QChar('0'));
}

inline QString exactText(double value)
{
    return QStringLiteral("%1 (0x%2)")
        .arg(value, 0, 'g', 17)
        .arg(quint64{std::bit_cast<std::uint64_t>(value)}, 16, 16, QChar('0'));
}

// Compares two floating-point values bit for bit, showing both in full when they differ.
#define COMPARE_EXACT(actual, expected) QCOMPARE(exactText(actual), exactText(expected))

// A value in full, for a failure's message.
inline QByteArray exactBytes(double value)
{
    return exactText(value).toUtf8();
}

// For figures worked out by hand to six significant digits, so within 5e-6 of the true value,
// relatively; 1e-5 leaves room for that rounding and nothing else.
#define COMPARE_HAND(actual, expected)                                                             \
    QVERIFY2(std::abs((actual) - (expected)) <= 1e-5 * std::abs(expected),                         \
             #actual " is " + exactBytes(actual) + ", expected about " + exactBytes(expected))
