// The treble canvas: one vertical fader of the channel's treble (dB, side 0 only).
#pragma once

#include "UIValueCanvas.h"

namespace UXK {

class CUICanvasTreble : public CUIValueCanvas {
public:
    CUICanvasTreble();

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasTreble::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Level SetFocus %x"; }
    bool IsLevelStyle() const override { return true; }
};

} // namespace UXK
