#include "pwm.h"

#include "numeric/plain_number.h"

#include <cmath>
#include <optional>

namespace flicker {

namespace {

constexpr double kFullDuty = 100;

} // namespace

PwmStatus Checked(const Pwm& pwm)
{
    if (!std::isfinite(pwm.dutyPercent) || !std::isfinite(pwm.hz))
        return PwmStatus::NotFinite;
    if (!(pwm.dutyPercent > 0) || pwm.dutyPercent > kFullDuty)
        return PwmStatus::DutyOutOfRange;
    if (!(pwm.hz > 0))
        return PwmStatus::FrequencyNotPositive;
    return PwmStatus::Ok;
}

ParsedPwm ParsePwm(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return {};
    const std::optional<double> duty = numeric::PlainNumber(text.substr(0, colon));
    const std::optional<double> hz = numeric::PlainNumber(text.substr(colon + 1));
    if (!duty || !hz)
        return {};
    const Pwm pwm{*duty, *hz};
    return {Checked(pwm), pwm};
}

double AverageAmperes(const Pwm& pwm, double peakAmperes)
{
    return pwm.dutyPercent / kFullDuty * peakAmperes;
}

double ModulationPercent(const Pwm& pwm)
{
    return pwm.dutyPercent >= kFullDuty ? 0 : 100;
}

Band BandOf(const Pwm& pwm)
{
    return BandOf(pwm.hz, ModulationPercent(pwm));
}

} // namespace flicker
