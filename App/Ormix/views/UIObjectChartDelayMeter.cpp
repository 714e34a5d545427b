#include "UIObjectChartDelayMeter.h"

#include <cmath>

using namespace Gdiplus;

namespace UXK {

namespace {
// One sample lasts 20.8 microseconds: 2.08 hundredths of a millisecond.
const long long kHundredthsPer100Samples = 208;
// Far beyond the fader's range; keeps the integer sums small.
const float kLargestMilliseconds = 1.0e6f;
} // namespace

CUIObjectChartDelayMeter::CUIObjectChartDelayMeter(RectF& rect, DrawShape shape, int index, float value,
                                                   float minimum, float maximum, int format, CWnd* owner)
    : CUIObjectChartSeroMeter(rect, shape, index, value, minimum, maximum, format, owner)
{
}

void CUIObjectChartDelayMeter::SetLayout(DrawShape shape, RectF& rect, PointF& labelOffset, SizeF& labelSize,
                                         float steps, float subdivisions)
{
    CUIObjectChartSeroMeter::SetLayout(shape, rect, labelOffset, labelSize, steps, subdivisions);
    // The knob stands at the delay as soon as the chart is laid out.
    SetValue(m_value);
}

int CUIObjectChartDelayMeter::SamplesToHundredths(float samples)
{
    if (!std::isfinite(samples))
        return 0;
    const long long whole = static_cast<long long>(std::floor(samples + 0.5f));
    return static_cast<int>(whole * kHundredthsPer100Samples / 100);
}

int CUIObjectChartDelayMeter::MillisecondsToSamples(float milliseconds)
{
    if (!std::isfinite(milliseconds))
        return 0;
    if (milliseconds > kLargestMilliseconds)
        milliseconds = kLargestMilliseconds;
    if (milliseconds < -kLargestMilliseconds)
        milliseconds = -kLargestMilliseconds;
    // The keypad's two decimals, taken as whole hundredths, so that a value
    // shown from a whole number of samples gives that number back.
    const long long hundredths = std::llround(static_cast<double>(milliseconds) * 100.0);
    if (hundredths >= 0)
        return static_cast<int>((hundredths * 100 + kHundredthsPer100Samples - 1) / kHundredthsPer100Samples);
    return -static_cast<int>((-hundredths * 100) / kHundredthsPer100Samples);
}

CString CUIObjectChartDelayMeter::FormatMilliseconds(float samples)
{
    CString text;
    text.Format(L"%3.2f", SamplesToHundredths(samples) / 100.0);
    return text;
}

CString CUIObjectChartDelayMeter::KnobText(float value) const
{
    return m_format == 4 ? WholeOrDecimal(value, 4, L"%2.2f") : FormatMilliseconds(value);
}

CString CUIObjectChartDelayMeter::BoxText(float value) const
{
    return m_format == 4 ? WholeOrDecimal(value, 4, L"%02.2f") : FormatMilliseconds(value);
}

float CUIObjectChartDelayMeter::WheelStep(bool shift, bool ctrl) const
{
    if (ctrl)
        return m_format == 4 ? 1.0f : 100.0f;
    if (shift)
        return m_format == 4 ? 0.01f : 1.0f;
    return m_format == 4 ? 0.1f : 10.0f;
}

float CUIObjectChartDelayMeter::EntryShown()
{
    const float value = GetValue();
    return m_format == 4 ? value : SamplesToHundredths(value) / 100.0f;
}

CString CUIObjectChartDelayMeter::EntryMask() const
{
    return m_format == 4 ? L"&##.##" : L"###.##";
}

float CUIObjectChartDelayMeter::EntryToValue(float typed) const
{
    return m_format == 4 ? typed : static_cast<float>(MillisecondsToSamples(typed));
}

const wchar_t* CUIObjectChartDelayMeter::EntryLogName() const
{
    return L"CUIObjectChartDelayMeter::OnLButtonDblClk %s(%f)";
}

CString CUIObjectChartDelayMeter::EntryCaption() const
{
    return BlockName(L"Delay");
}

} // namespace UXK
