#pragma once

// The junction temperature of the LEDs of a string, worked out together with their forward
// voltage and the string's current, which depend on it and on each other:
//   Tj = Ta + P x RthJA,  P = Vf(Tj) x I,  Vf(Tj) = Vf25 + c x (Tj - 25),
// and, on a resistor, I = (Vs - k Vf(Tj)) / R. Every LED of the string is taken alike.
// Dimmed by PWM, the LEDs carry the current for a share D of each period (onFraction, 0 to 1);
// the junction, far slower than any period fit for dimming, follows the average dissipation,
// P = D x Vf(Tj) x I, with the forward voltage and the current those while on. No Qt. Volts,
// amperes, ohms and degrees Celsius.
namespace led_heat {

// One LED of the string.
struct LedModel {
    double volts25 = 0;              // the forward voltage at a 25 degC junction, at the current
    double millivoltsPerCelsius = 0; // c, its change per degree (negative for every LED)
    double celsiusPerWatt = 0;       // junction to ambient
};
// Vf(Tj).
double ForwardVolts(const LedModel& led, double junctionCelsius);

// k LEDs in series with a resistor of R ohms on a supply of Vs volts.
struct ResistorString {
    double supplyVolts = 0;
    int leds = 0;
    double ohms = 0;
};

struct Junction {
    double celsius = 0; // Tj
    double volts = 0;   // Vf(Tj), one LED's
    double amperes = 0; // the string's current
    int iterations = 0; // the fixed-point steps taken; 0 where it is solved exactly
    // Whether the figures are the solution: false where the heat runs away (the iteration finds
    // no fixed point within its limit, or a figure leaves the finite doubles) and the figures
    // are the last step's.
    bool converged = false;
};

// The fixed-point iteration ends when a step moves the junction by at most this, in degC,
// or after kMostIterations steps without converging.
inline constexpr double kJunctionToleranceCelsius = 1e-9;
inline constexpr int kMostIterations = 200;

// A string on a resistor at an ambient. Vf x I is a quadratic in Tj, so this iterates:
// Tj(0) = Ta; then Vf = Vf(Tj(n)), I = max(0, (Vs - k Vf) / R), Tj(n+1) = Ta + D Vf I RthJA,
// until the step is within the tolerance. Each step multiplies the error by about
// D RthJA c (I - k Vf / R), about a hundredth for indicator LEDs on a resistor (0.0117 for
// the car's red strings of four on 270 ohm at 70 degC): a few steps suffice. A string that does not
// light (k Vf above Vs) stays at the ambient, at 0 A.
Junction ResistorStringJunction(const ResistorString& string, const LedModel& led,
                                double ambientCelsius, double onFraction = 1);
// The same string solved exactly. With A = Vf25 + c (Ta - 25) and b = D RthJA c / R, the
// forward voltage holds Vf = A + b Vf (Vs - k Vf), a quadratic:
//   b k Vf^2 + (1 - b Vs) Vf - A = 0,
// whose root that tends to A as b tends to 0 is, without cancelling,
//   Vf = 2 A / ((1 - b Vs) + sqrt((1 - b Vs)^2 + 4 b k A)).
// Every LED's coefficient is negative, so b <= 0 and the root is real while the string lights
// (k A < Vs). Then I = (Vs - k Vf) / R and Tj = Ta + (Vf - A) / c, or Ta + D Vf I RthJA where c
// is 0. A string that does not light (k A >= Vs) stays at the ambient, at 0 A. Not converged
// where the root is not real (a rising coefficient that runs away).
Junction ResistorStringSolved(const ResistorString& string, const LedModel& led,
                              double ambientCelsius, double onFraction = 1);
// One step of that iteration: Tj(n+1) from Tj(n).
double NextJunctionCelsius(const ResistorString& string, const LedModel& led, double ambientCelsius,
                           double junctionCelsius, double onFraction = 1);

// A string held at a fixed current I (a regulator, a CCR) at an ambient. Here Tj is linear;
// with h = D RthJA I, the junction's rise per volt:
//   Tj = Ta + h (Vf25 + c (Tj - 25))
//   Tj (1 - h c) = Ta + h (Vf25 - 25 c)
//   Tj = (Ta + h (Vf25 - 25 c)) / (1 - h c),
// solved exactly; not converged where the denominator is not above 0 (a rising coefficient
// that heats faster than the air cools).
Junction ConstantCurrentJunction(double amperes, const LedModel& led, double ambientCelsius,
                                 double onFraction = 1);

} // namespace led_heat
