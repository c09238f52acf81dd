#pragma once

// How risky a light's flicker is, by IEEE Std 1789-2015, "IEEE Recommended Practices for
// Modulating Current in High-Brightness LEDs for Mitigating Health Risks to Viewers": its
// recommended practices 1 and 2 and the figure that draws them as regions of modulation (%)
// against frequency (Hz, both logarithmic):
// - low risk (recommended practice 1): the modulation at most 0.025 x f % below 90 Hz,
//   0.08 x f % from 90 Hz up to 1250 Hz; any modulation from 1250 Hz;
// - no observable effect (recommended practice 2): at most 0.01 x f % below 90 Hz,
//   0.0333 x f % from 90 Hz up to 3000 Hz; any modulation from 3000 Hz.
// The copy of the document found here showed its front matter only, so the limits are those
// its recommended practices are summarised by, not read from its page.
// Modulation is 100 (max - min) / (max + min) of the light; PWM that switches the LEDs fully
// on and off modulates 100 %. A modulation on a line is within it. No Qt.
namespace flicker {

inline constexpr double kLowFrequencyHz = 90; // below it both lines are stricter
inline constexpr double kLowRiskHz = 1250;    // low risk at any modulation from here
inline constexpr double kNoEffectHz = 3000;   // no observable effect at any modulation from here
// The lines' slopes, in % per Hz.
inline constexpr double kLowRiskSlopeBelow = 0.025;
inline constexpr double kLowRiskSlope = 0.08;
inline constexpr double kNoEffectSlopeBelow = 0.01;
inline constexpr double kNoEffectSlope = 0.0333;

// From the best: where a frequency and a modulation fall.
enum class Band {
    NoObservableEffect,
    LowRisk,
    NotLowRisk, // outside both regions
};

// The lowest frequency at which a modulation (in %, 0 to 100) has no observable effect, and the
// lowest at which it is low risk: each region holds every frequency from there up, as each
// line rises with the frequency and steps up at 90 Hz. 0 Hz for no modulation. For 100 %:
// 3000 Hz (0.0333 x 3000 = 99.9 % falls just short, the region takes it from 3000 Hz) and
// 1250 Hz (0.08 x 1250 = 100 %).
double LowestNoEffectHz(double modulationPercent = 100);
double LowestLowRiskHz(double modulationPercent = 100);

// The band of a frequency (above 0 Hz) at a modulation (0 to 100 %).
Band BandOf(double hz, double modulationPercent = 100);

} // namespace flicker
