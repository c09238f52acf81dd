#include "pwm.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace flicker {

namespace {

// The whole text as one number, or nothing; a number beyond a double's range as NaN, which
// the check refuses as not finite.
std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::nullopt;
    return error == std::errc{} ? value : std::nan("");
}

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
    const std::optional<double> duty = Number(text.substr(0, colon));
    const std::optional<double> hz = Number(text.substr(colon + 1));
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
