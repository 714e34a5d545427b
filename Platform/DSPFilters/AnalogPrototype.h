// The normalised analog Butterworth low-pass prototype (cutoff 1 rad/s): its
// poles lie evenly on the left half of the unit circle.
#pragma once

#include <complex>
#include <vector>

#include "DSPFiltersApi.h"

namespace Dsp {

class DSPFILTERS_API AnalogPrototype {
public:
    // One pole of each conjugate pair (the one with positive imaginary part)
    // and, for an odd order, the real pole at -1 last. Empty below order 1.
    static std::vector<std::complex<double>> butterworthPoles(int order);
};

} // namespace Dsp
