#include "string_design.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace switch_mode {

namespace {

// A figure within this of a limit, relatively, counts as at the limit: 0.1 / 0.35 and the
// like are a hair off in binary.
constexpr double kSlack = 1e-9;

bool AtMost(double value, double limit)
{
    return value <= limit * (1 + kSlack);
}

// The smallest standard value of the series at or above ohms, down to 0.01 ohm: below 0.1 ohm
// the series' values a decade down (0.068, 0.082, ...), as current-sense resistors are sold.
std::optional<double> SenseResistor(double ohms, standard_values::Series series)
{
    constexpr double kLeast = 0.01;
    if (ohms < standard_values::kLowestOhms) {
        if (ohms < kLeast * (1 - kSlack))
            return std::nullopt;
        return *standard_values::SmallestAtLeast(ohms * 10, series) / 10;
    }
    return standard_values::SmallestAtLeast(ohms, series);
}

// One operating point: the string of `stringVolts` at `amperes`, `senseVolts` across its
// sense resistor, on `inputVolts`, the switch at `switchOhms`, through an inductor of
// `microhenries` (0 while it is being chosen: then the part's own frequency and ripple) and
// `inductorOhms`.
[[gnu::always_inline]] inline Operating Operate(const Part& p, double inputVolts,
                                                double stringVolts, double amperes,
                                                double senseVolts, double switchOhms,
                                                double microhenries, double inductorOhms)
{
    const double vd = CatchDiode().forwardVolts;
    const double henries = microhenries * 1e-6;
    Operating o;
    o.inputVolts = inputVolts;
    o.ledWatts = stringVolts * amperes;
    double switchVolts = 0;
    if (p.topology == Topology::Buck) {
        // Volt-seconds on the inductor balance: on, Vin - I RDS - Vout across it; off,
        // Vout + Vf, where Vout is the string, the sense voltage and the winding's drop.
        const double vout = stringVolts + senseVolts + amperes * inductorOhms;
        const double across = inputVolts - amperes * switchOhms - vout;
        o.reachable = across > 0;
        o.duty = o.reachable ? (vout + vd) / (inputVolts - amperes * switchOhms + vd) : 1;
        o.inductorAmperes = amperes;
        switchVolts = inputVolts;
        if (p.hysteretic) {
            // The hysteresis sets the ripple; the inductor, the time to swing across it.
            o.rippleAmperes = p.rippleFraction * amperes;
            if (henries > 0 && o.reachable) {
                // 1 / (L dI / across + L dI / (Vout + Vf)), over one denominator.
                const double back = vout + vd;
                o.frequencyHz = across * back / (henries * o.rippleAmperes * (across + back));
            } else {
                o.frequencyHz = p.frequencyHz;
            }
        } else {
            o.frequencyHz = p.frequencyHz;
            o.rippleAmperes = henries > 0 ? across * o.duty / (henries * p.frequencyHz)
                                          : p.rippleFraction * amperes;
        }
    } else {
        // Volt-seconds: on, Vin - IL (RL + RDS); off, Vin - IL RL - (Vout + Vf). With
        // IL = I / (1 - D) and x = 1 - D:  A x^2 - (Vin + I RDS) x + I (RL + RDS) = 0,
        // A = Vout + Vf; the larger root is where the converter runs.
        const double a = stringVolts + senseVolts + vd;
        const double b = inputVolts + amperes * switchOhms;
        const double disc = b * b - 4 * a * amperes * (inductorOhms + switchOhms);
        o.reachable = disc >= 0;
        const double x = o.reachable ? (b + std::sqrt(disc)) / (2 * a) : 0;
        // Above 1 the string is below the supply: it would pass current through the inductor
        // and diode without the switch.
        o.reachable = o.reachable && x > 0 && x <= 1;
        o.duty = o.reachable ? 1 - x : 1;
        o.inductorAmperes = o.reachable ? amperes / x : 0;
        o.frequencyHz = p.frequencyHz;
        o.rippleAmperes = henries > 0 ? inputVolts * o.duty / (henries * p.frequencyHz)
                                      : p.rippleFraction * o.inductorAmperes;
        switchVolts = a;
    }
    const double il = o.inductorAmperes;
    Losses& l = o.losses;
    l.conduction = il * il * switchOhms * o.duty;
    l.diode = vd * il * (1 - o.duty);
    l.inductor = il * il * inductorOhms;
    l.sense = senseVolts * amperes;
    l.quiescent = p.quiescentAmperes * inputVolts;
    // None counted where the datasheet gives no times: then the frequency goes into nothing
    // but what is shown.
    const double edges = p.riseSeconds + p.fallSeconds;
    l.switching = edges > 0 ? 0.5 * switchVolts * il * edges * o.frequencyHz : 0;
    o.inputWatts = o.ledWatts + l.Total();
    o.efficiency = o.ledWatts / o.inputWatts;
    o.supplyAmperes = o.inputWatts / inputVolts;
    return o;
}

// The figures but the length.
bool Malformed(const Inputs& in)
{
    const double figures[] = {in.supplyVoltsLow, in.supplyVolts, in.supplyVoltsHigh,
                              in.ledVoltsLow,    in.ledVolts,    in.ledVoltsHigh,
                              in.amperes,        in.amperesMax,  in.ambientCelsius};
    if (!std::all_of(std::begin(figures), std::end(figures),
                     [](double x) { return std::isfinite(x); }))
        return true;
    return !(0 < in.supplyVoltsLow && in.supplyVoltsLow <= in.supplyVolts &&
             in.supplyVolts <= in.supplyVoltsHigh) ||
           !(0 < in.ledVoltsLow && in.ledVoltsLow <= in.ledVolts &&
             in.ledVolts <= in.ledVoltsHigh) ||
           !(0 < in.amperes && in.amperes <= in.amperesMax);
}

} // namespace

std::string_view ReasonName(Reason reason)
{
    switch (reason) {
    case Reason::None:
        return "none";
    case Reason::Malformed:
        return "malformed";
    case Reason::NoSenseResistor:
        return "no-sense-resistor";
    case Reason::AbovePartCurrent:
        return "above-part-current";
    case Reason::BelowInputMinimum:
        return "below-input-minimum";
    case Reason::AboveInputLimit:
        return "above-input-limit";
    case Reason::CannotStepDown:
        return "cannot-step-down";
    case Reason::AboveOutputLimit:
        return "above-output-limit";
    case Reason::NoInductor:
        return "no-inductor";
    case Reason::AboveDutyLimit:
        return "above-duty-limit";
    case Reason::AboveSwitchLimit:
        return "above-switch-limit";
    case Reason::AboveJunction:
        return "above-junction";
    }
    return {};
}

StringDesigner::StringDesigner(const Part& p, const Inputs& in)
    : part_(&p)
    , inputs_(in)
{
    Design& d = common_;
    if (Malformed(in))
        return;

    // The sense resistor: at most the wanted current at the typical threshold, and at most the
    // LED's maximum at the highest threshold with RS at the low end of its tolerance.
    const Spread& th = p.senseVolts;
    const double t = standard_values::Tolerance(in.series);
    const double needed = std::max(th.typical / in.amperes, th.high / ((1 - t) * in.amperesMax));
    const std::optional<double> ohms = SenseResistor(needed * (1 - kSlack), in.series);
    if (!ohms) {
        d.reason = Reason::NoSenseResistor;
        return;
    }
    const double rs = *ohms;
    d.senseOhms = rs;
    d.senseWattsHighest = th.high * th.high / (rs * (1 - t));
    d.amperes = th.typical / rs;
    d.amperesLowest = th.low / (rs * (1 + t));
    d.amperesHighest = th.high / (rs * (1 - t));

    if (p.topology == Topology::Buck && !AtMost(d.amperesHighest, p.amperesMax)) {
        d.reason = Reason::AbovePartCurrent;
        return;
    }
    if (in.supplyVoltsLow < p.inputVoltsMin * (1 - kSlack)) {
        d.reason = Reason::BelowInputMinimum;
        return;
    }
    if (!AtMost(in.supplyVoltsHigh, p.inputVoltsMax)) {
        d.reason = Reason::AboveInputLimit;
        return;
    }
    lengthCounts_ = true;
}

namespace {

// How much of a string's design to work out: all of it, or what its totals read.
enum class Extent : std::uint8_t { Full, Totals };

// What DesignOf<Extent::Totals> works out: a design whose operating points hold only what the
// totals read of them, so that a string costs no copy of full ones.
struct PowerPoint {
    double supplyAmperes = 0;
    double inputWatts = 0;
};
using TotalsDesign = BasicDesign<PowerPoint>;

template <typename DesignLike> Totals TotalsFrom(const DesignLike& d)
{
    return {.reason = d.reason,
            .supplyAmperes = d.At(Supply::Nominal).supplyAmperes,
            .supplyAmperesAtHighestSupply = d.At(Supply::High).supplyAmperes,
            .supplyAmperesHighest = d.supplyAmperesHighest,
            .inputWatts = d.At(Supply::Nominal).inputWatts,
            .inputWattsHighest = d.inputWattsHighest,
            .lossWattsHighest = d.lossWattsHighest,
            .inputVoltsLeast = d.inputVoltsLeast};
}

// The design of a string of `leds` from what does not depend on its length (`common`), as far
// as kExtent goes: a Design, or a TotalsDesign. Inline into each of its two callers, so that
// what the totals do not read is never worked out.
template <Extent kExtent>
[[gnu::always_inline]] inline auto DesignOf(const Part& p, const Inputs& in, const Design& common,
                                            int leds)
{
    constexpr bool full = kExtent == Extent::Full;
    // The reason and the currents every length shares, which is all of `common` a length reads.
    const auto start = [&common] {
        if constexpr (full) {
            return common;
        } else {
            TotalsDesign t;
            t.reason = common.reason;
            t.amperes = common.amperes;
            t.amperesLowest = common.amperesLowest;
            t.amperesHighest = common.amperesHighest;
            return t;
        }
    };
    auto d = start();
    const Spread& th = p.senseVolts;
    const double k = leds;
    const bool buck = p.topology == Topology::Buck;
    // A boost's output is the string and the feedback voltage; it only ever adds to the
    // supply, so the string at its least must stand above the supply at its highest, or the
    // LEDs of least forward voltage pass current straight from the supply.
    const double outputLowest = k * in.ledVoltsLow + th.low;
    const double outputHighest = k * in.ledVoltsHigh + th.high;
    if (!buck && !(outputLowest > in.supplyVoltsHigh * (1 + kSlack))) {
        d.reason = Reason::CannotStepDown;
        return d;
    }
    if (!buck && !AtMost(outputHighest, p.outputVoltsMax)) {
        d.reason = Reason::AboveOutputLimit;
        return d;
    }

    // The inductor, by the datasheet's formula at the nominal supply and the part's frequency:
    // L = V_L x D / (f x ripple), V_L what is across it while the switch is on.
    const double nominalSense = th.typical;
    const Operating sizing =
        Operate(p, in.supplyVolts, k * in.ledVolts, d.amperes, nominalSense, p.switchOhms, 0, 0);
    if (!sizing.reachable) {
        d.reason = Reason::AboveDutyLimit;
        return d;
    }
    const double onVolts =
        buck ? in.supplyVolts - d.amperes * p.switchOhms - (k * in.ledVolts + nominalSense)
             : in.supplyVolts;
    double microhenries =
        onVolts * sizing.duty / (p.frequencyHz * p.rippleFraction * sizing.inductorAmperes) * 1e6;
    if (p.microhenriesMax > 0)
        microhenries = std::clamp(microhenries, p.microhenriesMin, p.microhenriesMax);
    d.microhenriesNeeded = microhenries;
    const std::optional<double> inductor =
        standard_values::SmallestAtLeast(microhenries * (1 - kSlack), standard_values::Series::E12);
    if (!inductor) {
        d.reason = Reason::NoInductor;
        return d;
    }
    d.microhenries = *inductor;
    d.inductorOhms = kInductorOhmsPerMicrohenry * d.microhenries;

    // The worst case at each supply voltage: the LEDs at their highest, the highest current
    // (the threshold at its highest across RS at the low end of its tolerance), the switch at
    // its highest on-resistance.
    const std::array supplies{in.supplyVoltsLow, in.supplyVolts, in.supplyVoltsHigh};
    const double stringHighest = k * in.ledVoltsHigh;
    const std::array worst{Operate(p, supplies[0], stringHighest, d.amperesHighest, th.high,
                                   p.switchOhmsMax, d.microhenries, d.inductorOhms),
                           Operate(p, supplies[1], stringHighest, d.amperesHighest, th.high,
                                   p.switchOhmsMax, d.microhenries, d.inductorOhms),
                           Operate(p, supplies[2], stringHighest, d.amperesHighest, th.high,
                                   p.switchOhmsMax, d.microhenries, d.inductorOhms)};
    const Operating& hardest = worst[0];
    const auto tooShortOff = [&] {
        return p.offSecondsMin > 0 &&
               (1 - hardest.duty) / hardest.frequencyHz < p.offSecondsMin * (1 - kSlack);
    };
    if (!hardest.reachable || !AtMost(hardest.duty, p.dutyMax) || tooShortOff()) {
        d.reason = Reason::AboveDutyLimit;
        return d;
    }
    for (const Operating& o : worst)
        if (o.reachable)
            d.inductorPeakAmperes =
                std::max(d.inductorPeakAmperes, o.inductorAmperes + o.rippleAmperes / 2);
    d.saturationAmperes = d.inductorPeakAmperes * (1 + p.saturationMargin);

    // As it runs: the LEDs typical at the nominal current, the part's figures typical.
    for (std::size_t i = full ? 0 : 1; i < supplies.size(); ++i) {
        const Operating o = Operate(p, supplies[i], k * in.ledVolts, d.amperes, nominalSense,
                                    p.switchOhms, d.microhenries, d.inductorOhms);
        if constexpr (full) {
            d.at[i] = o;
        } else {
            d.at[i].supplyAmperes = o.supplyAmperes;
            d.at[i].inputWatts = o.inputWatts;
        }
    }

    // The diode carries the inductor's current while the switch is off: for a buck the most
    // at the supply's highest with the string at its least; for a boost, the string's current.
    if constexpr (full) {
        if (buck) {
            const Operating lightest =
                Operate(p, in.supplyVoltsHigh, k * in.ledVoltsLow, d.amperesHighest, th.high,
                        p.switchOhms, d.microhenries, d.inductorOhms);
            d.diodeAmperes = d.amperesHighest * (1 - lightest.duty);
            d.diodeReverseVolts = in.supplyVoltsHigh;
        } else {
            d.diodeAmperes = d.amperesHighest;
            d.diodeReverseVolts = outputHighest;
        }
        const Diode& diode = CatchDiode();
        d.diodeFits = AtMost(d.diodeAmperes, diode.amperes) &&
                      AtMost(d.diodeReverseVolts, diode.reverseVolts);
        d.inputMicrofarads = p.inputMicrofarads;
        d.inputCapacitorVolts = in.supplyVoltsHigh;
        if (!buck) {
            d.outputMicrofarads = p.outputMicrofarads;
            d.outputCapacitorVolts = outputHighest;
        }
    }

    for (const Operating& o : worst) {
        if (!o.reachable)
            continue;
        d.icWatts = std::max(d.icWatts, o.losses.Ic());
        d.supplyAmperesHighest = std::max(d.supplyAmperesHighest, o.supplyAmperes);
        d.inputWattsHighest = std::max(d.inputWattsHighest, o.inputWatts);
        d.lossWattsHighest = std::max(d.lossWattsHighest, o.losses.Total());
    }
    // A buck's duty (Vout + Vf) / (Vin - I RDS + Vf) reaches its largest at this input.
    d.inputVoltsLeast = p.inputVoltsMin;
    if (buck) {
        const double vout = k * in.ledVoltsHigh + th.high + d.amperesHighest * d.inductorOhms;
        const double vd = CatchDiode().forwardVolts;
        d.inputVoltsLeast = std::max(d.inputVoltsLeast, (vout + vd) / p.dutyMax - vd +
                                                            d.amperesHighest * p.switchOhmsMax);
    }
    d.junctionCelsius = in.ambientCelsius + d.icWatts * p.junctionToAir;

    if (!buck && !AtMost(hardest.inductorAmperes + hardest.rippleAmperes / 2, p.amperesMax))
        d.reason = Reason::AboveSwitchLimit;
    else if (!AtMost(d.junctionCelsius, p.junctionCelsiusMax))
        d.reason = Reason::AboveJunction;
    else
        d.reason = Reason::None;
    return d;
}

} // namespace

Design StringDesigner::Of(int leds) const
{
    if (leds < 1)
        return Design{};
    if (!lengthCounts_)
        return common_;
    return DesignOf<Extent::Full>(*part_, inputs_, common_, leds);
}

Totals StringDesigner::TotalsOf(int leds) const
{
    if (leds < 1)
        return switch_mode::TotalsOf(Design{});
    if (!lengthCounts_)
        return switch_mode::TotalsOf(common_);
    return TotalsFrom(DesignOf<Extent::Totals>(*part_, inputs_, common_, leds));
}

Totals TotalsOf(const Design& d)
{
    return TotalsFrom(d);
}

Design DesignString(const Part& part, const Inputs& inputs)
{
    return StringDesigner(part, inputs).Of(inputs.leds);
}

} // namespace switch_mode
