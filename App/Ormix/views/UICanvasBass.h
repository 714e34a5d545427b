// The bass canvas: one vertical fader of the channel's bass (dB, side 0 only).
#pragma once

#include "UIValueCanvas.h"

namespace UXK {

class CUICanvasBass : public CUIValueCanvas {
public:
    CUICanvasBass();

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasBass::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Level SetFocus %x"; }
    bool IsLevelStyle() const override { return true; }
};

} // namespace UXK
