// The main window's handling of the device layer's reports. What the pages and
// popups do with them is added with the pages; the cases below keep the window
// running: closing, the detection question, the sweep of unanswered requests
// and the wait window.
#include "OrmixDlg.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DetectionQuestion.h"
#include "DeviceMessages.h"
#include "DialogLayered.h"
#include "Loggable.h"
#include "PendingRequestList.h"

namespace
{
bool SameRecord(const PendingRequest& a, const PendingRequest& b)
{
    return a.Instance == b.Instance && a.SentTime == b.SentTime &&
           memcmp(a.Packet.GetFrame(), b.Packet.GetFrame(), DEVICE_FRAME_SIZE) == 0 &&
           a.Packet.m_nTransport == b.Packet.m_nTransport &&
           a.Packet.m_sockAddr.sin_addr.s_addr == b.Packet.m_sockAddr.sin_addr.s_addr &&
           a.Packet.m_sockAddr.sin_port == b.Packet.m_sockAddr.sin_port &&
           a.Packet.m_strPortName == b.Packet.m_strPortName;
}
}  // namespace

LRESULT COrmixDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0)
        return 0;
    if (message == WM_CLOSE)
    {
        OnCancel();
        return 0;
    }
    if (message == UWM_DEVICE_IO)
    {
        if (wParam == DEVICE_IO_PENDING && GetDeviceAgent() != NULL)
            SweepPendingRequests();
        else
            RouteDeviceReport(message, wParam, lParam);
    }
    else if (message == UWM_DETECT_FINISHED)
    {
        if (GetDeviceAgent() != NULL)
        {
            if (m_formMain.GetSafeHwnd() != NULL)
                m_formMain.SendMessage(message, wParam, lParam);
            OnDetectFinished();
        }
    }
    else if (message == UWM_DEVICE_DETECTED)
    {
        OnDeviceDetected(wParam, lParam);
    }
    else if (message == UWM_DEVICE_DATA || message == UWM_DEVICE_WRITE_ACK || message == UWM_DEVICE_STORE_ACK ||
             message == UWM_SWITCH_TAB_WINDOW || message == UWM_SELECT_MENU_BUTTON)
    {
        RouteDeviceReport(message, wParam, lParam);
        RouteToPopups(message, wParam, lParam);
    }
    else if (message == UWM_DEVICE_WAIT_WINDOW)
    {
        OnWaitWindowRequest(static_cast<DWORD>(wParam));
        return 0;
    }
    else if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_ESCAPE)
    {
        return 1;
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

void COrmixDlg::OnWaitWindowRequest(DWORD ms)
{
    ShowWaitWindow(FALSE, FALSE);
    SetTimer(TIMER_WAIT_WINDOW, ms, NULL);
    ShowWaitWindow(TRUE, FALSE);
}

void COrmixDlg::OnDetectFinished()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const std::vector<int> found = FoundConnectedInstances(agent, agent->TakeFoundInstances());
    if (found.empty())
        return;
    CDialogLayered box(L"Information", FormatDetectionQuestion(agent, found), 255, this);
    if (box.DoModal() != IDOK)
        return;
    for (int number : found)
        agent->ReadAllDSP(agent->FindDeviceInstance(number));
}

void COrmixDlg::SweepPendingRequests()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CPendingRequestList& pending = GetPendingRequests();
    // Each record is a copy: re-sending pumps messages, during which the
    // transports and a later sweep change the table.
    const std::vector<PendingRequest> records = pending.Snapshot();
    const __int64 now = static_cast<__int64>(time(NULL));
    for (const PendingRequest& record : records)
    {
        const CDevicePacket& packet = record.Packet;
        int instance = -1;
        if (packet.m_nTransport == TRANSPORT_SERIAL)
        {
            std::string port;
            packet.GetPortNameA(port);
            instance = agent->FindInstanceByPortName(port);
        }
        else
        {
            std::string address;
            packet.GetAddressA(address);
            instance = agent->FindInstanceByAddress(address);
        }
        const BYTE* frame = packet.GetFrame();
        const char letter = static_cast<char>(frame[2]);
        const BYTE code = frame[3];
        const BYTE index = frame[4];
        const BYTE channel = frame[5];
        if (letter == 'R' && code == 0x86)
        {
            pending.RemoveFirst([&](const PendingRequest& r) { return SameRecord(r, record); });
            continue;
        }
        if (instance < 0 || agent->FindDeviceInstance(instance).Instance < 0)
        {
            pending.RemoveFirst([&](const PendingRequest& r) { return SameRecord(r, record); });
            CLoggable::AddLogLine(3, 0, L"COrmixDlg::WindowProc() pending request %c 0x%02X dropped: no configured device",
                                  static_cast<wchar_t>(letter), code);
            continue;
        }
        if (now - record.SentTime >= 5)
            agent->SendProcessNotReading(instance, letter, code, channel, index, packet);
    }
}
