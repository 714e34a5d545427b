// The mixer canvas: the gain of one mixer input into the channel (dB, two decimals); it tells its page of every change.
#pragma once

#include "UIValueCanvas.h"

namespace UXK {

class CUICanvasMixer : public CUIValueCanvas {
public:
    CUICanvasMixer();

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasMixer::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Mixer SetFocus %x"; }
    bool IsLevelStyle() const override { return false; }
};

} // namespace UXK
