#include "Filter.h"

#include <cmath>

namespace Dsp {

Filter::Filter(const ParamRange* ranges, int count)
    : m_ranges(ranges), m_count(count < 0 ? 0 : (count > kMaxParams ? kMaxParams : count))
{
    for (int i = 0; i < m_count; ++i)
        m_params.set(i, m_ranges[i].defaultValue);
}

Filter::~Filter()
{
}

std::complex<double> Filter::response(double normalizedFrequency) const
{
    return m_cascade.response(normalizedFrequency);
}

const wchar_t* Filter::getParamName(int index) const
{
    return index >= 0 && index < m_count ? m_ranges[index].name : L"";
}

Params Filter::getDefaultParams() const
{
    Params params;
    for (int i = 0; i < m_count; ++i)
        params.set(i, m_ranges[i].defaultValue);
    return params;
}

bool Filter::store(int index, double value)
{
    if (index < 0 || index >= m_count || std::isnan(value))
        return false;
    const ParamRange& range = m_ranges[index];
    if (value < range.minimum)
        value = range.minimum;
    if (value > range.maximum)
        value = range.maximum;
    m_params.set(index, value);
    return true;
}

void Filter::setParams(const Params& params)
{
    for (int i = 0; i < m_count; ++i)
        store(i, params.get(i));
    design();
}

void Filter::setParam(int index, double value)
{
    if (store(index, value))
        design();
}

double Filter::getParam(int index) const
{
    return index >= 0 && index < m_count ? m_params.get(index) : 0.0;
}

} // namespace Dsp
