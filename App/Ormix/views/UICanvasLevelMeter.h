// The level meter canvas: one level meter chart of a channel's meter
// reading. The pages feed it through the chart's SetLevel; it takes part in
// no value-change protocol.
#pragma once

#include "UIBlockCanvas.h"
#include "UIObjectChartLevelMeter.h"

namespace UXK {

class CUICanvasLevelMeter : public CUIBlockCanvas {
public:
    CUIObjectChartLevelMeter* GetMeter() const { return static_cast<CUIObjectChartLevelMeter*>(m_chart); }
    BOOL PreTranslateMessage(MSG* pMsg) override { return CWnd::PreTranslateMessage(pMsg); }

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasLevelMeter::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Level SetFocus %x"; }
};

} // namespace UXK
