#include "junction.h"

#include "thermal_figures.h"

#include <algorithm>
#include <cmath>

namespace led_heat {

namespace {

constexpr double kMilli = 0.001;

double StringAmperes(const ResistorString& string, double ledVolts)
{
    return std::max(0.0, (string.supplyVolts - string.leds * ledVolts) / string.ohms);
}

} // namespace

double ForwardVolts(const LedModel& led, double junctionCelsius)
{
    return led.volts25 + led.millivoltsPerCelsius * kMilli * (junctionCelsius - kReferenceCelsius);
}

double NextJunctionCelsius(const ResistorString& string, const LedModel& led, double ambientCelsius,
                           double junctionCelsius, double onFraction)
{
    const double volts = ForwardVolts(led, junctionCelsius);
    return ambientCelsius + onFraction * volts * StringAmperes(string, volts) * led.celsiusPerWatt;
}

Junction ResistorStringJunction(const ResistorString& string, const LedModel& led,
                                double ambientCelsius, double onFraction)
{
    Junction junction{ambientCelsius, ForwardVolts(led, ambientCelsius), 0, 0, false};
    junction.amperes = StringAmperes(string, junction.volts);
    while (junction.iterations < kMostIterations) {
        ++junction.iterations;
        const double next =
            NextJunctionCelsius(string, led, ambientCelsius, junction.celsius, onFraction);
        const double step = std::abs(next - junction.celsius);
        junction.celsius = next;
        junction.volts = ForwardVolts(led, next);
        junction.amperes = StringAmperes(string, junction.volts);
        if (!std::isfinite(next))
            return junction;
        if (step <= kJunctionToleranceCelsius) {
            junction.converged = true;
            return junction;
        }
    }
    return junction;
}

Junction ResistorStringSolved(const ResistorString& string, const LedModel& led,
                              double ambientCelsius, double onFraction)
{
    const double a = ForwardVolts(led, ambientCelsius);
    if (!(string.leds * a < string.supplyVolts))
        return {ambientCelsius, a, 0, 0, true};
    const double b =
        onFraction * led.celsiusPerWatt * led.millivoltsPerCelsius * kMilli / string.ohms;
    // Without heat of its own (b = 0) the root is A; the designer asks this of every length.
    const double linear = 1 - b * string.supplyVolts;
    const double discriminant = linear * linear + 4 * b * string.leds * a;
    const double volts = b == 0 ? a : 2 * a / (linear + std::sqrt(discriminant));
    const double amperes = StringAmperes(string, volts);
    const double celsius = ambientCelsius + onFraction * volts * amperes * led.celsiusPerWatt;
    const bool solved = discriminant >= 0 && linear > 0 && std::isfinite(celsius);
    return {celsius, volts, amperes, 0, solved};
}

Junction ConstantCurrentJunction(double amperes, const LedModel& led, double ambientCelsius,
                                 double onFraction)
{
    const double c = led.millivoltsPerCelsius * kMilli;
    const double rise = onFraction * led.celsiusPerWatt * amperes;
    const double denominator = 1 - rise * c;
    const double celsius =
        (ambientCelsius + rise * (led.volts25 - kReferenceCelsius * c)) / denominator;
    const bool solved = denominator > 0 && std::isfinite(celsius);
    return {celsius, ForwardVolts(led, celsius), amperes, 0, solved};
}

} // namespace led_heat
