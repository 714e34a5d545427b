// The delay canvas: one vertical fader of a channel's delay in samples,
// shown in milliseconds. It sends nothing itself: every change goes to its
// page (UWM_VALUE_CHANGING / UWM_VALUE_CHANGED, wParam its control id,
// lParam MAKELPARAM(channel, side)), which writes the chart's value plus 1
// as the delay and sends it. While the delay is bypassed the knob is not dragged.
#pragma once

#include "DSPDataBase.h"
#include "UIBlockCanvas.h"

namespace UXK {

class CUICanvasDelay : public CUIBlockCanvas {
public:
    CUICanvasDelay();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The delay as the image holds it: the chart's value plus 1.
    int GetDelay() const { return m_delay.Delay; }
    const DelayParam& GetDelayRecord() const { return m_delay; }

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasDelay::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Delay SetFocus %x"; }
    bool IsLevelStyle() const override { return false; }
    bool IsMouseMoveBlocked() const override { return m_delay.ByPass != 0; }
    BOOL OnCloseMessage() override;

private:
    void Reload(bool invalidate);
    short ChartDelay();
    void Report(UINT message, int k);

    DelayParam m_delay;
    int m_lastSentDelay;    // -1: nothing reported since the last refresh
    bool m_committing;
    bool m_pendingCommit;
};

} // namespace UXK
