#include "StandInCanvas.h"

#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "ViewMessages.h"
#include "AppServices.h"

LRESULT CStandInCanvas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case UWM_UPDATE_UI_REFRESH:
    case UWM_MENU_COMMAND:
    case UWM_DEVICE_DATA:
    case UWM_DEVICE_WRITE_ACK:
    case UWM_DEVICE_STORE_ACK:
    case UWM_DETECT_FINISHED:
        m_received.push_back({message, wParam, lParam});
        if (message == UWM_UPDATE_UI_REFRESH)
            Invalidate();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CStandInCanvas::Paint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    CString title;
    GetWindowText(title);
    CString text = title;
    for (auto it = m_received.rbegin(); it != m_received.rend(); ++it)
    {
        if (it->message != UWM_UPDATE_UI_REFRESH)
            continue;
        CString device;
        if (CDSPDeviceAgent* agent = GetDeviceAgent())
        {
            const CDeviceInstanceEx shown = agent->FindDeviceInstance(static_cast<int>(it->wParam));
            device = CString(shown.DeviceName.c_str()) + L" " + CString(shown.DeviceType.c_str());
        }
        text.AppendFormat(L"\n%s  instance %d  channel %d  side %d", (LPCWSTR)device, static_cast<int>(it->wParam),
                          LOWORD(it->lParam), HIWORD(it->lParam));
        break;
    }
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0x48, 0x76, 0xFF));
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    CRect area = client;
    area.DeflateRect(16, 16);
    ::DrawTextW(dc, text, text.GetLength(), &area, DT_LEFT | DT_TOP);
    ::SelectObject(dc, old);
    ::EndPaint(m_hWnd, &ps);
}
