// The frequency, gain and Q a band's value label and Q-factor bar show; the
// chart writes them and reads them back through Exchange.
#pragma once

#include <afx.h>

namespace UXK {

struct BandValues {
    float frequency;   // Hz
    float gain;        // dB
    float q;

    // store non-zero copies the three arguments in; zero hands them out.
    void Exchange(float& f, float& g, float& quality, BOOL store)
    {
        if (store) {
            frequency = f;
            gain = g;
            q = quality;
        } else {
            f = frequency;
            g = gain;
            quality = q;
        }
    }
};

} // namespace UXK
