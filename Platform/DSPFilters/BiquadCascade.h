// A chain of second-order sections: the response of a design is the product
// of its sections' responses.
#pragma once

#include <complex>

#include "Biquad.h"

namespace Dsp {

class DSPFILTERS_API BiquadCascade {
public:
    // Enough sections for a 16th-order design.
    static const int kMaxStages = 8;

    BiquadCascade();

    void clear() { m_count = 0; }
    int getStageCount() const { return m_count; }
    // The next free section (reset to the identity); the last one again when
    // the chain is full, so a caller can never write past it.
    Biquad& addStage();
    const Biquad& getStage(int index) const { return m_stages[index]; }

    // The product of the sections' responses; 1 for an empty chain.
    std::complex<double> response(double normalizedFrequency) const;

private:
    Biquad m_stages[kMaxStages];
    int m_count;
};

} // namespace Dsp
