// One second-order section H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2),
// kept normalised (a0 = 1).
#pragma once

#include <complex>

#include "DSPFiltersApi.h"

namespace Dsp {

class DSPFILTERS_API Biquad {
public:
    // The identity section (H = 1).
    Biquad();

    // Takes the six coefficients of a section and divides them by a0. An a0
    // of zero or a coefficient that is not finite leaves the identity, so a
    // degenerate design never poisons the response with infinities.
    void setCoefficients(double a0, double a1, double a2, double b0, double b1, double b2);
    void setIdentity();

    // H at the normalised frequency (fraction of the sample rate, 0 to 0.5).
    std::complex<double> response(double normalizedFrequency) const;

    double getA1() const { return m_a1; }
    double getA2() const { return m_a2; }
    double getB0() const { return m_b0; }
    double getB1() const { return m_b1; }
    double getB2() const { return m_b2; }

private:
    double m_a1, m_a2, m_b0, m_b1, m_b2;
};

} // namespace Dsp
