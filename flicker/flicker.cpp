#include "flicker.h"

#include <algorithm>

namespace flicker {

namespace {

// The lowest frequency whose limit holds the modulation, for a line of slopeBelow % per Hz
// below 90 Hz and slope % per Hz from there, which admits any modulation from anyHz: below
// 90 Hz where the lower line reaches it there, else where the upper one does, at least 90 Hz
// and at most anyHz.
double LowestHz(double modulationPercent, double slopeBelow, double slope, double anyHz)
{
    if (modulationPercent <= 0)
        return 0;
    const double below = modulationPercent / slopeBelow;
    if (below < kLowFrequencyHz)
        return below;
    return std::min(std::max(kLowFrequencyHz, modulationPercent / slope), anyHz);
}

} // namespace

double LowestNoEffectHz(double modulationPercent)
{
    return LowestHz(modulationPercent, kNoEffectSlopeBelow, kNoEffectSlope, kNoEffectHz);
}

double LowestLowRiskHz(double modulationPercent)
{
    return LowestHz(modulationPercent, kLowRiskSlopeBelow, kLowRiskSlope, kLowRiskHz);
}

Band BandOf(double hz, double modulationPercent)
{
    // Each region is every frequency from its lowest up (see there).
    if (hz >= LowestNoEffectHz(modulationPercent))
        return Band::NoObservableEffect;
    if (hz >= LowestLowRiskHz(modulationPercent))
        return Band::LowRisk;
    return Band::NotLowRisk;
}

} // namespace flicker
