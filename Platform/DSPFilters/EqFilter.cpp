#include "EqFilter.h"

#include <cmath>

#include "DesignLimits.h"

namespace Dsp {

namespace {
const ParamRange kEqParams[] = {
    {L"Sample rate", kMinSampleRate, kMaxSampleRate, 44100.0},
    {L"Frequency", kMinFrequency, kMaxSampleRate, 1000.0},
    {L"Gain", -48.0, 48.0, 0.0},
    {L"Bandwidth", 1.0e-3, 10.0, 1.0},
};
} // namespace

EqFilter::EqFilter(int kind)
    : Filter(kEqParams, 4),
      m_kind(kind == KindLowShelf || kind == KindHighShelf ? kind : static_cast<int>(KindBell))
{
    design();
}

int EqFilter::getKind() const
{
    return m_kind;
}

void EqFilter::design()
{
    const double rate = param(0);
    const double frequency = DesignFrequency(param(1), rate);
    const double A = std::pow(10.0, param(2) / 40.0);
    const double w0 = 2.0 * M_PI * frequency / rate;
    const double cw = std::cos(w0);
    const double sw = std::sin(w0);
    // Bandwidth in octaves between the -3 dB (midpoint) frequencies, with the
    // bilinear transform's warping taken into account.
    const double alpha = sw * std::sinh(std::log(2.0) / 2.0 * param(3) * w0 / sw);

    m_cascade.clear();
    Biquad& stage = m_cascade.addStage();
    if (m_kind == KindBell) {
        stage.setCoefficients(1.0 + alpha / A, -2.0 * cw, 1.0 - alpha / A,
                              1.0 + alpha * A, -2.0 * cw, 1.0 - alpha * A);
        return;
    }
    const double root = 2.0 * std::sqrt(A) * alpha;
    const double ap = A + 1.0, am = A - 1.0;
    if (m_kind == KindLowShelf) {
        stage.setCoefficients(ap + am * cw + root, -2.0 * (am + ap * cw), ap + am * cw - root,
                              A * (ap - am * cw + root), 2.0 * A * (am - ap * cw),
                              A * (ap - am * cw - root));
    } else {
        stage.setCoefficients(ap - am * cw + root, 2.0 * (am - ap * cw), ap - am * cw - root,
                              A * (ap + am * cw + root), -2.0 * A * (am + ap * cw),
                              A * (ap + am * cw - root));
    }
}

} // namespace Dsp
