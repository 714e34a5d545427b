// The vertical fader of the delay canvas: it holds the delay in samples
// (0 to 4800) and shows it, on its knob, in its value box and on the keypad,
// in milliseconds at 20.8 microseconds per sample.
#pragma once

#include "UIObjectChartSeroMeter.h"

namespace UXK {

class CUIObjectChartDelayMeter : public CUIObjectChartSeroMeter {
public:
    CUIObjectChartDelayMeter(Gdiplus::RectF& rect, DrawShape shape, int index, float value, float minimum,
                             float maximum, int format, CWnd* owner);

    void SetLayout(DrawShape shape, Gdiplus::RectF& rect, Gdiplus::PointF& labelOffset,
                   Gdiplus::SizeF& labelSize, float steps, float subdivisions) override;
    float WheelStep(bool shift, bool ctrl) const override;

    // Whole samples to hundredths of a millisecond, truncated: 4800 -> 9984.
    static int SamplesToHundredths(float samples);
    // Milliseconds typed (two decimals) to the samples that cover them, rounded up: 99.84 -> 4800.
    static int MillisecondsToSamples(float milliseconds);
    static CString FormatMilliseconds(float samples);

protected:
    CString KnobText(float value) const override;
    CString BoxText(float value) const override;
    float EntryShown() override;
    CString EntryMask() const override;
    float EntryToValue(float typed) const override;
    const wchar_t* EntryLogName() const override;
    CString EntryCaption() const override;
};

} // namespace UXK
