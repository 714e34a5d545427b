#include "BiquadCascade.h"

namespace Dsp {

BiquadCascade::BiquadCascade()
    : m_count(0)
{
}

Biquad& BiquadCascade::addStage()
{
    if (m_count < kMaxStages)
        ++m_count;
    Biquad& stage = m_stages[m_count - 1];
    stage.setIdentity();
    return stage;
}

std::complex<double> BiquadCascade::response(double normalizedFrequency) const
{
    std::complex<double> h(1.0, 0.0);
    for (int i = 0; i < m_count; ++i)
        h *= m_stages[i].response(normalizedFrequency);
    return h;
}

} // namespace Dsp
