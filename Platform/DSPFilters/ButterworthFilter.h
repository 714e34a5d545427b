// Butterworth low-pass or high-pass design of any order up to 16: the analog
// prototype moved to the cutoff and mapped to the z-plane by the bilinear
// transform with the cutoff prewarped, so the response is exactly -3.01 dB
// there. Parameters: 0 sample rate (Hz), 1 order, 2 cutoff frequency (Hz).
#pragma once

#include "Filter.h"

namespace Dsp {

class DSPFILTERS_API ButterworthFilter : public Filter {
public:
    static const int kMaxOrder = 2 * BiquadCascade::kMaxStages;

    // highPass FALSE gives the low-pass design.
    explicit ButterworthFilter(bool highPass);

    int getKind() const override;

protected:
    void design() override;

private:
    bool m_highPass;
};

} // namespace Dsp
