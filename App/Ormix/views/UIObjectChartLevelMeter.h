// The level meter: a vertical smooth bar window with a tick ladder beside it
// and the level in a value box above. Display only: it posts nothing and
// changes nothing in the device.
#pragma once

#include "UIObjectChartMeter.h"

class CProgressCtrlX;

namespace UXK {

class CUIObjectChartLevelMeter : public CUIObjectChartMeter {
public:
    CUIObjectChartLevelMeter(Gdiplus::RectF& rect, DrawShape shape, int id, float value, float minimum,
                             float maximum, int format, CWnd* owner);
    ~CUIObjectChartLevelMeter() override;

    void SetLayout(DrawShape shape, Gdiplus::RectF& rect, Gdiplus::PointF& labelOffset,
                   Gdiplus::SizeF& labelSize, float steps, float subdivisions) override;
    void DrawScale(Gdiplus::Graphics* graphics) override;

    // The only input of the meter: clamps, moves the bar and repaints the box.
    void SetLevel(float level);
    float GetLevel() const { return m_value; }
    // 0 at the minimum, 100 at the maximum.
    int BarPosition(float value);
    CProgressCtrlX* GetBar() const { return m_bar; }
    const RECT& GetValueBox() const { return m_valueBox; }

protected:
    void CreateParts() override;
    void ReleaseParts() override;
    void DrawParts(Gdiplus::Graphics*) override {}

    CProgressCtrlX* m_bar;
    RECT m_valueBox;
};

} // namespace UXK
