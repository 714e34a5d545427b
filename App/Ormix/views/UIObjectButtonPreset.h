// One preset number on the Preset page: a rounded box whose colour tells a
// free (state 0), used (3) or current (4) preset; the border flag marks the
// preset the user picked. It shares the device tile's construction, hit
// tests and moves (the preset number in place of the data-block index) and
// paints itself.
#pragma once

#include "UIObjectButtonDevice.h"

namespace UXK {

class CUIObjectButtonPreset : public CUIObjectButtonDevice {
public:
    CUIObjectButtonPreset(const CDeviceInstanceEx& device, int channel, int number, Gdiplus::PointF& pos,
                          Gdiplus::SizeF& size, DrawShape shape);
    ~CUIObjectButtonPreset() override;

    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawNormal(Gdiplus::Graphics* graphics) override;
    void DrawDown(Gdiplus::Graphics* graphics) override;
    void DrawDisabled(Gdiplus::Graphics* graphics) override;
    void DrawOver(Gdiplus::Graphics* graphics) override;
    void DrawFocus(Gdiplus::Graphics* graphics) override;
    void DrawBorder(Gdiplus::Graphics* graphics) override;

    // The preset number, 1-based.
    int GetNumber() const { return m_dbIndex; }

protected:
    void DrawBox(Gdiplus::Graphics* graphics, Gdiplus::ARGB fill);
    void DrawText(Gdiplus::Graphics* graphics);
};

} // namespace UXK
