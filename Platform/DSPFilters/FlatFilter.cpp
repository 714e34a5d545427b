#include "FlatFilter.h"

#include "DesignLimits.h"

namespace Dsp {

namespace {
const ParamRange kFlatParams[] = {
    {L"Sample rate", kMinSampleRate, kMaxSampleRate, 44100.0},
};
} // namespace

FlatFilter::FlatFilter()
    : Filter(kFlatParams, 1)
{
    design();
}

int FlatFilter::getKind() const
{
    return KindOther;
}

void FlatFilter::design()
{
    m_cascade.clear();
}

} // namespace Dsp
