#include "UIRawChartCanvas.h"

#include "Loggable.h"
#include "RawChartInput.h"

namespace UXK {

BEGIN_MESSAGE_MAP(CUIRawChartCanvas, CUIBlockCanvas)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_INPUT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CUIRawChartCanvas::OnLButtonUp(UINT, CPoint)
{
}

void CUIRawChartCanvas::OnMouseMove(UINT, CPoint)
{
}

void CUIRawChartCanvas::OnRButtonDown(UINT, CPoint)
{
}

void CUIRawChartCanvas::OnRawInput(UINT nInputcode, HRAWINPUT hRawInput)
{
    const std::vector<CUINotifyHandlerEx*> charts = RawInputCharts();
    if (!charts.empty())
        ForwardRawInput(this, hRawInput, nInputcode, charts, RawInputPosition(), RawInputCodeAsFlags(), m_rawGate);
    Default();
}

void CUIRawChartCanvas::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    RegisterRawInput(m_hWnd);
    OnFocusRegistered();
    CLoggable::AddLogLine(2, 0, FocusLogText(), static_cast<unsigned>(reinterpret_cast<UINT_PTR>(this)));
}

} // namespace UXK
