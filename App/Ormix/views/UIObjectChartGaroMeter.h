// The horizontal one-knob fader: a name box on the left, a value box and a
// strip of vertical ticks on the right, and a lying knob dragged along the
// strip. It shares the vertical fader's press, drag, wheel and keypad
// handling; only the knob pressed on its own strip is selected, so several
// of them can share one canvas.
#pragma once

#include "UIObjectChartSeroMeter.h"

namespace UXK {

class CUIObjectChartGaroMeter : public CUIObjectChartSeroMeter {
public:
    CUIObjectChartGaroMeter(Gdiplus::RectF& rect, DrawShape shape, int id, float value, float minimum,
                            float maximum, int format, CWnd* owner);

    Gdiplus::RectF ScaleFor(const Gdiplus::RectF& rect, const Gdiplus::PointF& labelOffset,
                            const Gdiplus::SizeF& labelSize) const override;
    void BuildGrid() override;
    Gdiplus::PointF ValueToPoint(float value) override;
    float PointToValue(float x, float y) override;
    Gdiplus::RectF KnobRect(const Gdiplus::PointF& p) const override;
    Gdiplus::RectF EntryBox() const override;
    float WheelStep(bool shift, bool ctrl) const override;
    void DrawScale(Gdiplus::Graphics* graphics) override;

protected:
    CUIObjectButtonMeterKnob* MakeKnob(Gdiplus::PointF& p) override;
    const wchar_t* KnobTextPattern() const override;
    bool SelectsOnPress(const CPoint& client) const override;
    CString KnobText(float value) const override;
    CString BoxText(float value) const override;
    CString EntryMask() const override;
    const wchar_t* EntryLogName() const override;
    CString EntryCaption() const override;
    // Vertical centre of the chart's row.
    float CentreY() const { return m_frame.Y + m_scale.Height / 2; }
};

} // namespace UXK
