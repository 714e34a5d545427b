#include "RecordingWindow.h"

#include <algorithm>

#include "DeviceMessages.h"

CRecordingWindow::CRecordingWindow(std::initializer_list<UINT> recorded) : m_recorded(recorded) {}

BOOL CRecordingWindow::CreateRecorder(const wchar_t* caption)
{
    return CreateEx(0, AfxRegisterWndClass(0), caption, WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), NULL, 0);
}

LRESULT CRecordingWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (std::find(m_recorded.begin(), m_recorded.end(), message) != m_recorded.end())
    {
        m_messages.push_back(RecordedMessage{message, wParam, lParam, ::GetTickCount64()});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

size_t CRecordingWindow::Count(UINT message, int wParam) const
{
    size_t n = 0;
    for (const RecordedMessage& m : m_messages)
    {
        if (m.message == message && (wParam < 0 || m.wParam == static_cast<WPARAM>(wParam)))
            ++n;
    }
    return n;
}

size_t CRecordingWindow::CountIo(WPARAM kind, LPARAM lParam) const
{
    size_t n = 0;
    for (const RecordedMessage& m : m_messages)
    {
        if (m.message == UWM_DEVICE_IO && m.wParam == kind && (lParam < 0 || m.lParam == lParam))
            ++n;
    }
    return n;
}

std::vector<RecordedMessage> CRecordingWindow::Messages(UINT message) const
{
    std::vector<RecordedMessage> out;
    for (const RecordedMessage& m : m_messages)
    {
        if (m.message == message)
            out.push_back(m);
    }
    return out;
}
