// One preset number on the Preset page: a rounded box whose colour tells a
// free (state 0), used (3) or current (4) preset; the border flag marks the
// preset the user picked.
#pragma once

#include "DeviceInstanceEx.h"
#include "UIObjectButtonRect.h"

namespace UXK {

class CUIObjectButtonPreset : public CUIObjectButtonRect {
public:
    CUIObjectButtonPreset(const CDeviceInstanceEx& device, int channel, int number, Gdiplus::PointF& pos,
                          Gdiplus::SizeF& size, DrawShape shape);
    ~CUIObjectButtonPreset() override;

    void Init(DrawShape shape, Gdiplus::RectF& rect) override;
    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    using CUIObject::DrawDragImage;
    void DrawDragImage(Gdiplus::Graphics* graphics, Gdiplus::PointF point) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;
    virtual void DrawBorder(Gdiplus::Graphics* graphics);

    // The preset number, 1-based.
    int GetNumber() const { return m_number; }

protected:
    void DrawBox(Gdiplus::Graphics* graphics, Gdiplus::ARGB fill);
    void DrawText(Gdiplus::Graphics* graphics);

    CDeviceInstanceEx m_device;
    int m_channel;
    int m_number;
};

} // namespace UXK
