#include "ButterworthFilter.h"

#include <cmath>

#include "AnalogPrototype.h"
#include "DesignLimits.h"

namespace Dsp {

namespace {
const ParamRange kButterworthParams[] = {
    {L"Sample rate", kMinSampleRate, kMaxSampleRate, 44100.0},
    {L"Order", 1.0, ButterworthFilter::kMaxOrder, 2.0},
    {L"Cutoff frequency", kMinFrequency, kMaxSampleRate, 1000.0},
};
} // namespace

ButterworthFilter::ButterworthFilter(bool highPass)
    : Filter(kButterworthParams, 3), m_highPass(highPass)
{
    design();
}

int ButterworthFilter::getKind() const
{
    return m_highPass ? KindHighPass : KindLowPass;
}

void ButterworthFilter::design()
{
    const double rate = param(0);
    const int order = static_cast<int>(std::lround(param(1)));
    const double cutoff = DesignFrequency(param(2), rate);
    // Prewarped analog cutoff of the bilinear transform s = (1 - z^-1) / (1 + z^-1).
    const double k = std::tan(M_PI * cutoff / rate);
    const double k2 = k * k;

    m_cascade.clear();
    for (const std::complex<double>& pole : AnalogPrototype::butterworthPoles(order)) {
        Biquad& stage = m_cascade.addStage();
        if (pole.imag() > 0.0) {
            // Section 1 / (s^2 + a s + 1), a = -2 Re(p), moved to the cutoff.
            const double a = -2.0 * pole.real();
            const double a0 = 1.0 + a * k + k2;
            const double a1 = 2.0 * (k2 - 1.0);
            const double a2 = 1.0 - a * k + k2;
            if (m_highPass)
                stage.setCoefficients(a0, a1, a2, 1.0, -2.0, 1.0);
            else
                stage.setCoefficients(a0, a1, a2, k2, 2.0 * k2, k2);
        } else {
            // The real pole: section 1 / (s + 1).
            if (m_highPass)
                stage.setCoefficients(1.0 + k, k - 1.0, 0.0, 1.0, -1.0, 0.0);
            else
                stage.setCoefficients(1.0 + k, k - 1.0, 0.0, k, k, 0.0);
        }
    }
}

} // namespace Dsp
