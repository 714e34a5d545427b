// The device manager's side of opening a device's pages, and the life of its
// USB device watcher.
#include "DSPDeviceAgent.h"

#include <cstring>

#include "AppServices.h"
#include "DeviceHelperWindow.h"
#include "DeviceMessages.h"
#include "Loggable.h"

namespace
{
// The model codes the program has pages for, in the order they are compared.
const char* const MODELS_WITH_PAGES[] = {
    "QT7658TK", "QT7538TK", "QV6636TK", "QV6606TK", "RB6657TK", "RB6677TK", "RB6607TK", "RH6657TK",
    "RH6677TK", "RH6607TK", "WF6677TK", "WJ6677TK", "RB657T",   "RB677T",   "RB607T",   "RH657TK",
    "RH677TK",  "RH607TK",  "WF677TK",  "WJ677TK",  "XA7679",   "XE8679",   "XU7679",   "XU8679",
    "XE7699",   "XE8699",   "XU7699",   "XU8699",   "XU7699G",  "XU8699G",  "YO7787",
};

BOOL HasPages(const std::string& model)
{
    for (const char* code : MODELS_WITH_PAGES)
    {
        if (model == code)
            return TRUE;
    }
    return FALSE;
}
}  // namespace

void CDSPDeviceAgent::SwitchTabWindowEx(CDeviceInstanceEx device, int channel, int side)
{
    m_nSelectedInstance = device.Instance;
    m_nSelectedChannel = channel;
    m_nSelectedSide = side;

    if (GetMainDlg() != NULL)
    {
        if (HasPages(device.DeviceType))
        {
            const LPARAM lParam = static_cast<LPARAM>(static_cast<DWORD>(((channel & 0xFFFF) << 16) |
                                                                         (device.Instance & 0xFFFF)));
            PostToMainWindow(UWM_SWITCH_TAB_WINDOW, 10, lParam);
        }
        else if (device.DeviceType == "Amplifier" || device.DeviceType == "Powered Speaker")
        {
            CString text;
            text.Format(L"%s\n\n%s 기능 준비중입니다.", (LPCWSTR)CString(device.DeviceType.c_str()),
                        (LPCWSTR)CString(device.DeviceName.c_str()));
            const INT_PTR answer = ShowLayeredMessageBox(L"Information", text, 255, reinterpret_cast<CWnd*>(GetMainDlg()));
            if (answer == 1)
                CLoggable::AddLogLine(1, 0, L"Detect Device Return ID(%d)", static_cast<int>(answer));
        }
    }

    CLoggable::AddLogLine(5, 0, L"CDSPDeviceAgent::SwitchTabWindowEx Guid1(%s) Channel(%d) %d",
                          (LPCWSTR)CString(device.GetUuidString().c_str()), channel, side);
}

void CDSPDeviceAgent::CreateDeviceWatcher()
{
    if (m_pDeviceWatcher != NULL)
        return;
    m_pDeviceWatcher = new CDeviceHelperWindow(this);
    SetDeviceHelper(m_pDeviceWatcher);
}

void CDSPDeviceAgent::DestroyDeviceWatcher()
{
    if (m_pDeviceWatcher == NULL)
        return;
    if (GetDeviceHelper() == m_pDeviceWatcher)
        SetDeviceHelper(NULL);
    delete m_pDeviceWatcher;
    m_pDeviceWatcher = NULL;
}
