#include "UICanvasDelay.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "UIObjectChartDelayMeter.h"
#include "ViewMessages.h"

namespace UXK {

CUICanvasDelay::CUICanvasDelay()
    : m_lastSentDelay(-1), m_committing(false), m_pendingCommit(false)
{
    m_delay.Delay = 0;
    m_delay.ByPass = 0;
    m_delay.Reserved = 0;
}

CUIObjectChartMeter* CUICanvasDelay::CreateChart(Gdiplus::RectF& rect)
{
    return LayOut(new CUIObjectChartDelayMeter(rect, DrawShape::Symbol, 0, 10, 0, 4800, 22, this), rect);
}

short CUICanvasDelay::ChartDelay()
{
    const float value = static_cast<CUIObjectChartDelayMeter*>(m_chart)->GetValue();
    return static_cast<short>(static_cast<int>(value) + 1);
}

void CUICanvasDelay::Report(UINT message, int k)
{
    CWnd* parent = GetParent();
    if (parent != NULL)
        parent->PostMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), MAKELPARAM(m_channel, k));
}

void CUICanvasDelay::Reload(bool invalidate)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || m_device.Instance == -1 || m_chart == NULL)
        return;
    CDeviceDataManager* manager = agent->GetDataManager(m_device.Instance);
    if (manager == NULL || manager != m_device.DataManager)
        return;
    manager->GetDSPDataBase()->GetDelay(static_cast<UINT>(m_channel), static_cast<UINT>(m_side), m_delay);
    static_cast<CUIObjectChartDelayMeter*>(m_chart)->ShowHeldValue(static_cast<float>(m_delay.Delay - 1));
    if (invalidate)
        Invalidate(TRUE);
}

BOOL CUICanvasDelay::OnCloseMessage()
{
    DestroyWindow();
    return TRUE;
}

BOOL CUICanvasDelay::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    const int k = static_cast<int>(pMsg->wParam);
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
        if (m_chart != NULL) {
            m_delay.Delay = ChartDelay();
            if (m_delay.Delay != m_lastSentDelay) {
                m_lastSentDelay = m_delay.Delay;
                Report(UWM_VALUE_CHANGING, k);
            }
        }
        return TRUE;
    case UWM_VALUE_CHANGED:
        if (m_committing) {
            m_pendingCommit = true;
            return TRUE;
        }
        m_committing = true;
        do {
            m_pendingCommit = false;
            if (m_chart != NULL)
                m_delay.Delay = ChartDelay();
            PumpMessages(250);
            ::SwitchToThread();
            if (m_hWnd == NULL || !::IsWindow(m_hWnd))
                break;
            Report(UWM_VALUE_CHANGED, k);
        } while (m_pendingCommit);
        m_committing = false;
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        m_channel = LOWORD(pMsg->lParam);
        m_side = HIWORD(pMsg->lParam);
        m_lastSentDelay = -1;
        if (m_chart != NULL)
            m_chart->SetIndex(m_side);
        if (GetDeviceAgent() != NULL) {
            m_device = FindDevice(k);
            Reload(true);
        }
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_DEVICE_DATA:
        if (GetDeviceAgent() != NULL && IsPageReload(pMsg->wParam, pMsg->lParam) && k == m_device.Instance) {
            m_device = FindDevice(k);
            Reload(false);
        }
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_MENU_COMMAND:
        return TRUE;
    default:
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    }
}

} // namespace UXK
