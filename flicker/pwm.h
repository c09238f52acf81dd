#pragma once

#include "flicker.h"

#include <string_view>

// Dimming by PWM: the LEDs switched fully on for a share of each period (the duty, in %) at a
// frequency (Hz). The LEDs' and resistors' heat follows the average current, duty x the
// current while on; every limit on a current still holds for the current while on, the peak.
// No Qt.
namespace flicker {

struct Pwm {
    double dutyPercent = 100;
    double hz = 0;
};

enum class PwmStatus {
    Ok,
    NotANumber,          // the text is not "DUTY:HZ" of two numbers
    NotFinite,           // the duty or the frequency is infinite or not a number
    DutyOutOfRange,      // the duty not above 0 % or above 100 %
    FrequencyNotPositive // the frequency not above 0 Hz
};

// The PWM's first fault, in the order listed.
PwmStatus Checked(const Pwm& pwm);

struct ParsedPwm {
    PwmStatus status = PwmStatus::NotANumber;
    Pwm pwm; // as written, whatever the status, once both numbers are read
};
// "DUTY:HZ" ("25:490": 25 % at 490 Hz), numbers with a decimal point, as the command line
// takes it; checked.
ParsedPwm ParsePwm(std::string_view text);

// The current averaged over a period: duty x the current while on.
double AverageAmperes(const Pwm& pwm, double peakAmperes);

// The light's modulation: 100 % for on/off switching, 0 % at a duty of 100 % (always on).
double ModulationPercent(const Pwm& pwm);

// The flicker band of the PWM (see BandOf).
Band BandOf(const Pwm& pwm);

} // namespace flicker
