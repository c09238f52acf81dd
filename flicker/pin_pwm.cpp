#include "pin_pwm.h"

#include <algorithm>
#include <array>

namespace flicker {

namespace {

// Arduino Uno (ATmega328P at 16 MHz). The Arduino language reference, analogWrite(): "UNO
// (R3 and earlier), Nano, Mini: pins 3, 5, 6, 9, 10, 11; 490 Hz (pins 5 and 6: 980 Hz)". The
// core runs timer 0 (pins 5, 6) in fast PWM and timers 1 (9, 10) and 2 (3, 11) in
// phase-correct PWM, all with the prescaler at 64; by the ATmega328P datasheet's formulas
// (fast PWM: f = fclk / (N x 256); phase correct: f = fclk / (N x 510)) that is 976.6 Hz and
// 490.2 Hz, which the reference rounds to 980 and 490 Hz. The prescaler is the clock select
// of TCCRnB (bits CSn2..0); at 8 the phase-correct timers give 16 MHz / (8 x 510) = 3921.6 Hz,
// past 3000 Hz. Timer 0 also counts millis() and delay(): its prescaler at 8 gives
// 16 MHz / (8 x 256) = 7812.5 Hz but runs them 8 times fast.
constexpr std::array kUnoTimer0Pins{5, 6};
constexpr std::array kUnoTimer1Pins{9, 10};
constexpr std::array kUnoTimer2Pins{3, 11};
constexpr std::array<PinGroup, 3> kUno{{
    {kUnoTimer1Pins, 490, "TCCR1B = (TCCR1B & 0b11111000) | 0b010", 16e6 / (8 * 510), false},
    {kUnoTimer2Pins, 490, "TCCR2B = (TCCR2B & 0b11111000) | 0b010", 16e6 / (8 * 510), false},
    {kUnoTimer0Pins, 980, "TCCR0B = (TCCR0B & 0b11111000) | 0b010", 16e6 / (8 * 256), true},
}};

// The RP2040 in the Arduino-Pico core: every PWM pin at analogWriteFreq's frequency,
// 1000 Hz unless set (100 Hz to 1 MHz; the core's documentation, Analog I/O,
// analogWriteFreq). The copy of that page read here gives the supported range but not the
// 1000 Hz default, which is the core's as usually quoted.
constexpr std::array<PinGroup, 1> kRp2040{{
    {{}, 1000, "analogWriteFreq(3000)", 3000, false},
}};

// The ESP32 in the Arduino-ESP32 core: analogWrite drives the LEDC peripheral at 1000 Hz and
// 8 bits unless analogWriteFrequency sets another (the core's documentation, LEDC API,
// analogWrite and analogWriteFrequency); the copy read here did not reach that sentence, so
// the 1000 Hz is the core's as usually quoted.
constexpr std::array<PinGroup, 1> kEsp32{{
    {{}, 1000, "analogWriteFrequency(pin, 3000)", 3000, false},
}};

constexpr std::array<PinPwm, 3> kPins{{
    {"rp2040-pin", "Arduino-Pico", kRp2040},
    {"esp32-pin", "Arduino-ESP32", kEsp32},
    {"atmega328p-pin", "Arduino Uno", kUno},
}};

} // namespace

std::span<const PinPwm> PinPwmDefaults()
{
    return kPins;
}

const PinPwm* PinPwmNamed(std::string_view supplyPreset)
{
    const auto found = std::find_if(kPins.begin(), kPins.end(), [supplyPreset](const PinPwm& p) {
        return p.supplyPreset == supplyPreset;
    });
    return found == kPins.end() ? nullptr : &*found;
}

} // namespace flicker
