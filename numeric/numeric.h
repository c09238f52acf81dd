#pragma once

#include <string>
#include <string_view>

// The numeric rules shared by every calculation: single-precision storage, evaluation in
// double precision, and IEEE 754 status flags that the code keeps itself, so that what a
// status test sees never depends on the compiler's optimisation level or on the FPU state.
namespace numeric {

// Every stored value of a calculation: volts, milliamperes, ohms, LED counts.
using Quantity = float;

// The sticky status flags that the calculations test. Underflow and inexact are never
// tested, so they are not kept.
class StatusFlags {
public:
    enum Flag : unsigned {
        Invalid = 1u << 0,
        DivisionByZero = 1u << 1,
        Overflow = 1u << 2,
    };

    void clear() { bits_ = 0; }
    void raise(Flag flag) { bits_ |= flag; }
    bool isSet(Flag flag) const { return (bits_ & flag) != 0; }

private:
    unsigned bits_ = 0;
};

// Result of converting the text of an entry box.
struct NumberText {
    bool ok = false;       // false: the text is not a number we accept
    double value = 0;      // the correctly rounded double: +-infinity beyond the double range,
                           // a 0 of the text's sign below it
    bool overflow = false; // the magnitude was beyond the double range
};

// Accepts blanks (spaces and tabs) around the number, an optional sign, digits with at most
// one decimal separator ('.' or ',') and at least one digit before or after it ("5." and
// ".5" are numbers, "." is not), and an optional exponent (e or E, optional sign, digits).
// Digits are the ASCII 0-9 only. Nothing else: no grouping, no units, no inf or nan.
// Independent of the locale.
NumberText ConvertNumber(std::string_view text);

// The text of a result box for a quantity: the shortest digits that read back as the same
// single when typed into an entry box (read as a double, then narrowed), '.' as separator,
// plain notation from 0.0001 to below 1e9, otherwise exponent notation such as 1E+30;
// "Infinito", "-Infinito", and "Indefinido" for NaN. Negative zero shows as "0".
std::string FormatSingle(Quantity value);

// Double-precision evaluation with the status flags kept alongside. One instance serves
// one click handler: the flags live on the UI thread for exactly that long.
class Arithmetic {
public:
    // Every read or write of a property of a control or a window clears all flags.
    void PropertyAccess() { flags_.clear(); }

    // Reads the text of an entry box: the read clears the flags, then the text is
    // converted. Beyond the double range gives an infinity and sets overflow. Throws
    // RunTimeError (UnreadableNumber) for text that is not a number.
    double ReadNumber(std::string_view boxText);

    // IEEE conversion to single, ties to even. A finite value beyond the single range
    // becomes an infinity and sets overflow; it never throws by itself. Zeros and
    // infinities keep their sign; a NaN stays a NaN (sign and payload not kept) and sets no
    // flag, as the operation that made it has set invalid already.
    Quantity Narrow(double value);

    double Subtract(double a, double b);
    double Multiply(double a, double b);
    double Divide(double a, double b);

    // Throws ArithmeticError if invalid operation, division by zero or overflow is set.
    void CheckArithmetic() const;

    const StatusFlags& flags() const { return flags_; }

private:
    double flagged(double result, double a, double b);

    StatusFlags flags_;
};

} // namespace numeric
