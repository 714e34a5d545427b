#include "Biquad.h"

#include <cmath>

namespace Dsp {

Biquad::Biquad()
{
    setIdentity();
}

void Biquad::setIdentity()
{
    m_a1 = m_a2 = 0.0;
    m_b0 = 1.0;
    m_b1 = m_b2 = 0.0;
}

void Biquad::setCoefficients(double a0, double a1, double a2, double b0, double b1, double b2)
{
    const double v[] = {a0, a1, a2, b0, b1, b2};
    for (double c : v) {
        if (!std::isfinite(c)) {
            setIdentity();
            return;
        }
    }
    if (a0 == 0.0) {
        setIdentity();
        return;
    }
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
}

std::complex<double> Biquad::response(double normalizedFrequency) const
{
    const double w = 2.0 * M_PI * normalizedFrequency;
    const std::complex<double> z1 = std::polar(1.0, -w);   // z^-1 on the unit circle
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> num = m_b0 + m_b1 * z1 + m_b2 * z2;
    const std::complex<double> den = 1.0 + m_a1 * z1 + m_a2 * z2;
    return num / den;
}

} // namespace Dsp
