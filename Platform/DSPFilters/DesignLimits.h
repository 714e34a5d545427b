// Limits shared by the designs (internal to the library).
#pragma once

namespace Dsp {

const double kMinSampleRate = 1.0;
const double kMaxSampleRate = 1.0e6;
const double kMinFrequency = 1.0e-3;

// A design frequency kept strictly inside (0, Nyquist): the bilinear
// transform's tangent would be infinite at the Nyquist frequency.
inline double DesignFrequency(double frequency, double rate)
{
    const double highest = 0.499 * rate;
    return frequency > highest ? highest : frequency;
}

} // namespace Dsp
