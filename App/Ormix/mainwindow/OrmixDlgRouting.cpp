// The main window's handling of the device layer's reports. What the pages and
// popups do with them is added with the pages; the cases below keep the window
// running: closing, the detection question and the devices that did not
// answer a read-all or write-all, the sweep of unanswered requests and the
// wait window.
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
#include "Wait.h"

namespace
{
// Mouse buttons made within this time of an unasked box's showing were aimed
// at what stood there before it.
const DWORD UNASKED_BOX_GUARD_MS = 500;
const UINT UNASKED_BOX_RECHECK_MS = 100;
const size_t NO_ANSWER_LINES = 8;

bool IsMouseButtonHeld()
{
    for (int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if ((::GetAsyncKeyState(button) & 0x8000) != 0 || (::GetKeyState(button) & 0x8000) != 0)
            return true;
    return false;
}

// "장치가 응답하지 않습니다." and a line per pass: the device, its address, what
// was asked of it and how many pages it answered.
CString FormatNoAnswer(CDSPDeviceAgent* agent, const std::vector<std::pair<WPARAM, LPARAM>>& notices)
{
    CString text = L"장치가 응답하지 않습니다.\n";
    for (size_t i = 0; i < notices.size(); ++i)
    {
        if (i == NO_ANSWER_LINES)
        {
            text += L"\n...";
            break;
        }
        const DWORD packed = static_cast<DWORD>(notices[i].second);
        const CDeviceInstanceEx device = agent->FindDeviceInstance(static_cast<int>(packed & 0xFFFF));
        text.AppendFormat(L"\n%s\n%s: %d / %d 페이지 응답", (LPCWSTR)CDSPDeviceAgent::DescribeDevice(device),
                          notices[i].first == NO_ANSWER_WRITE ? L"DSP Write" : L"DSP Read",
                          static_cast<int>((packed >> 16) & 0xFF), static_cast<int>((packed >> 24) & 0xFF));
    }
    return text;
}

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
    else if (message == UWM_DEVICE_NO_ANSWER)
    {
        if (GetDeviceAgent() != NULL)
            OnNoAnswer(wParam, lParam);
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
    // A question still waiting for a press to end asks about these too.
    for (int number : FoundConnectedInstances(agent, agent->TakeFoundInstances()))
        if (std::find(m_questionFound.begin(), m_questionFound.end(), number) == m_questionFound.end())
            m_questionFound.push_back(number);
    ShowUnaskedBoxes();
}

void COrmixDlg::OnNoAnswer(WPARAM kind, LPARAM lParam)
{
    m_noAnswer.push_back(std::make_pair(kind, lParam));
    ShowUnaskedBoxes();
}

void COrmixDlg::ShowUnaskedBoxes()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || (m_questionFound.empty() && m_noAnswer.empty()))
    {
        KillTimer(TIMER_UNASKED_BOX);
        m_bUnaskedWaiting = false;
        return;
    }
    // A press in progress was aimed at the page: the box comes after its release.
    // Nor does it come over the wait window: the operation it waits for ends
    // first, and the window it would hold modal is not the wait window's to enable.
    const bool pressed = IsMouseButtonHeld();
    const bool busy = m_pWait != NULL && m_pWait->GetSafeHwnd() != NULL && m_pWait->IsWindowVisible();
    if (m_bShowingUnasked || pressed || busy)
    {
        if (pressed && !m_bPressLogged)
        {
            CLoggable::AddLogLine(3, 0, L"COrmixDlg::ShowUnaskedBoxes() - a box waits for the mouse button to be released");
            m_bPressLogged = true;
        }
        if (!m_bUnaskedWaiting && !m_bShowingUnasked)
        {
            m_bUnaskedWaiting = true;
            SetTimer(TIMER_UNASKED_BOX, UNASKED_BOX_RECHECK_MS, NULL);
        }
        return;
    }
    KillTimer(TIMER_UNASKED_BOX);
    m_bUnaskedWaiting = false;
    m_bPressLogged = false;
    // One box at a time: what comes while one is shown follows it.
    m_bShowingUnasked = true;
    if (!m_noAnswer.empty())
    {
        std::vector<std::pair<WPARAM, LPARAM>> notices;
        notices.swap(m_noAnswer);
        CDialogLayered box(L"Error", FormatNoAnswer(agent, notices), 255, this);
        box.IgnoreEarlyMouse(UNASKED_BOX_GUARD_MS);
        box.DoModal();
    }
    else
    {
        std::vector<int> found;
        found.swap(m_questionFound);
        CDialogLayered box(L"Information", FormatDetectionQuestion(agent, found), 255, this);
        box.IgnoreEarlyMouse(UNASKED_BOX_GUARD_MS);
        if (box.DoModal() == IDOK)
        {
            for (int number : found)
                agent->ReadAllDSP(agent->FindDeviceInstance(number));
        }
    }
    m_bShowingUnasked = false;
    // What came meanwhile, once the user is free again.
    if (!m_questionFound.empty() || !m_noAnswer.empty())
    {
        m_bUnaskedWaiting = true;
        SetTimer(TIMER_UNASKED_BOX, UNASKED_BOX_RECHECK_MS, NULL);
    }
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
