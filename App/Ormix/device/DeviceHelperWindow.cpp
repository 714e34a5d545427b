#include "DeviceHelperWindow.h"

#include <cwchar>
#include <vector>

#include "DSPDeviceAgent.h"
#include "Loggable.h"

namespace
{
const wchar_t HELPER_CLASS[] = L"OrmixDeviceHelperWindow";
const wchar_t HALVEX_DESCRIPTION[] = L"HALVEX USB Device";
const wchar_t PRODUCT_ID[] = L"PID_0018";

// The published interface classes: USB devices, network adapters, COM ports.
const GUID INTERFACE_CLASSES[3] = {
    {0xa5dcbf10, 0x6530, 0x11d2, {0x90, 0x1f, 0x00, 0xc0, 0x4f, 0xb9, 0x51, 0xed}},
    {0xcac88484, 0x7515, 0x4c03, {0x82, 0xe6, 0x71, 0xa8, 0x7a, 0xba, 0xc3, 0x61}},
    {0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}},
};

// Program-wide state of the watcher window.
HWND g_hHelperWnd = NULL;
HWND g_hHelperOwner = NULL;
volatile LONG g_bHelperRun = 0;
CDeviceHelperWindow* g_pHelper = NULL;

const wchar_t HELPER_STARTED[] = L"헬퍼 윈도우를 생성하고 프로그램을 시작합니다.";
const wchar_t HELPER_FAILED[] = L"Can't Device Helper Window";
}  // namespace

void SetDeviceHelper(CDeviceHelperWindow* helper)
{
    g_pHelper = helper;
}

CDeviceHelperWindow* GetDeviceHelper()
{
    return g_pHelper;
}

CDeviceHelperWindow::CDeviceHelperWindow(CDSPDeviceAgent* agent)
    : m_pAgent(agent),
      m_hThread(NULL),
      m_dwThreadId(0),
      m_hEvent(NULL),
      m_hCreated(NULL),
      m_ullStartTick(0),
      m_bRestarting(0),
      m_bClassRegistered(FALSE)
{
    for (HDEVNOTIFY& h : m_hNotify)
        h = NULL;
    g_hHelperOwner = NULL;
    ::InterlockedExchange(&g_bHelperRun, 1);
}

CDeviceHelperWindow::~CDeviceHelperWindow()
{
    UnInitialize();
    if (g_pHelper == this)
        g_pHelper = NULL;
}

HWND CDeviceHelperWindow::GetWindow() const
{
    return g_hHelperWnd;
}

// ---------------------------------------------------------------------------
// Identifiers and descriptions

CString CDeviceHelperWindow::InstanceIdFromDevicePath(LPCWSTR path)
{
    if (path == NULL)
        return CString();
    const size_t length = std::wcslen(path);
    if (length <= 4)
        return CString();
    std::wstring id(path + 4);
    const size_t lastHash = id.rfind(L'#');
    if (lastHash != std::wstring::npos)
        id.erase(lastHash);
    for (wchar_t& c : id)
    {
        if (c == L'#')
            c = L'\\';
    }
    CString out(id.c_str());
    out.MakeUpper();
    return out;
}

BOOL CDeviceHelperWindow::IsProductInstance(const CString& instanceId)
{
    const int length = static_cast<int>(std::wcslen(PRODUCT_ID));
    if (instanceId.GetLength() < PRODUCT_ID_POSITION + length)
        return FALSE;
    return instanceId.Mid(PRODUCT_ID_POSITION, length) == PRODUCT_ID;
}

int CDeviceHelperWindow::ParsePortNumber(const CString& instanceId)
{
    const int amp = instanceId.ReverseFind(L'&');
    if (amp < 0)
        return -1;
    const CString tail = instanceId.Mid(amp + 1);
    if (tail.IsEmpty() || tail.GetLength() > 9)
        return -1;
    int value = 0;
    for (int i = 0; i < tail.GetLength(); ++i)
    {
        const wchar_t c = tail[i];
        if (c < L'0' || c > L'9')
            return -1;
        value = value * 10 + (c - L'0');
    }
    return value;
}

BOOL CDeviceHelperWindow::IsHalvexDescription(const CString& description)
{
    if (description.IsEmpty())
        return FALSE;
    return std::wcsstr(HALVEX_DESCRIPTION, description) != NULL;
}

BOOL CDeviceHelperWindow::ReadDeviceDescription(HDEVINFO set, SP_DEVINFO_DATA* info, CString& out)
{
    std::vector<BYTE> buffer(256 * sizeof(wchar_t));
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        DWORD type = 0;
        DWORD required = 0;
        if (::SetupDiGetDeviceRegistryPropertyW(set, info, SPDRP_DEVICEDESC, &type, buffer.data(),
                                                static_cast<DWORD>(buffer.size() - sizeof(wchar_t)), &required))
        {
            buffer.resize(buffer.size() + sizeof(wchar_t), 0);
            // Terminated within the buffer whatever the property held.
            buffer[buffer.size() - 1] = 0;
            buffer[buffer.size() - 2] = 0;
            out = reinterpret_cast<const wchar_t*>(buffer.data());
            return TRUE;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || required == 0 || required > 65536)
            return FALSE;
        buffer.assign(required + 2 * sizeof(wchar_t), 0);
    }
    return FALSE;
}

BOOL CDeviceHelperWindow::ReadInstanceId(HDEVINFO set, SP_DEVINFO_DATA* info, CString& out)
{
    wchar_t id[512] = L"";
    DWORD required = 0;
    if (!::SetupDiGetDeviceInstanceIdW(set, info, id, 511, &required))
    {
        out.Empty();
        return FALSE;
    }
    id[511] = L'\0';
    out = id;
    return TRUE;
}

CString CDeviceHelperWindow::GuidText(const GUID& guid)
{
    wchar_t text[64] = L"";
    if (::StringFromGUID2(guid, text, 64) <= 0)
        return CString();
    // Without the braces: the log lines put their own around it.
    CString out(text);
    out.Trim(L"{}");
    return out;
}

// ---------------------------------------------------------------------------
// Arrival and removal

void CDeviceHelperWindow::UpdateDevice(const DEV_BROADCAST_DEVICEINTERFACE_W* record, WPARAM eventCode)
{
    if (record == NULL || record->dbcc_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return;
    const size_t header = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    if (record->dbcc_size <= header)
        return;
    // The name ends within the record, terminated or not.
    const size_t chars = (record->dbcc_size - header) / sizeof(wchar_t);
    std::wstring path(record->dbcc_name, ::wcsnlen(record->dbcc_name, chars));

    const CString id = InstanceIdFromDevicePath(path.c_str());
    if (!IsProductInstance(id))
        return;
    const int port = ParsePortNumber(id);
    if (port < 0)
    {
        CLoggable::AddLogLine(6, 0, L"CDeviceHelperWindow::UpdateDevice() no port number in {%s}", (LPCWSTR)id);
        return;
    }

    if (eventCode == DBT_DEVICEARRIVAL)
    {
        if (m_pAgent != NULL)
        {
            m_pAgent->UpdateUsbPort(port, TRUE);
            m_pAgent->DetectUsbDevice(port, m_hEvent);
        }
        CLoggable::AddLogLine(1, 0, L"CDeviceHelperWindow::UpdateDevice() Arrival Instance ID = {%s}USB#%d",
                              (LPCWSTR)id, port);
    }
    else if (eventCode == DBT_DEVICEREMOVECOMPLETE)
    {
        if (m_pAgent != NULL)
        {
            m_pAgent->OnUsbDeviceRemoved(port);
            m_pAgent->UpdateUsbPort(port, FALSE);
        }
        CLoggable::AddLogLine(1, 0, L"CDeviceHelperWindow::UpdateDevice() Remove Instance ID = {%s}USB#%d",
                              (LPCWSTR)id, port);
    }
}

void CDeviceHelperWindow::UpdatePortSet(const int flags[PORT_COUNT])
{
    m_ports.clear();
    for (int port = 0; port < PORT_COUNT; ++port)
    {
        if (flags[port])
            m_ports.insert(port);
    }
    m_portsCopy = m_ports;
}

BOOL CDeviceHelperWindow::RestartDevice()
{
    ::InterlockedExchange(&m_bRestarting, 1);
    int flags[PORT_COUNT] = {0};
    BOOL result = FALSE;
    HDEVINFO set = ::SetupDiGetClassDevsW(NULL, NULL, NULL, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (set != INVALID_HANDLE_VALUE)
    {
        SP_DEVINFO_DATA info;
        info.cbSize = sizeof(info);
        for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &info); ++i)
        {
            CString description;
            if (!ReadDeviceDescription(set, &info, description) || !IsHalvexDescription(description))
                continue;
            result = ::SetupDiRestartDevices(set, &info);
            if (!result)
                continue;
            const CString guid = GuidText(info.ClassGuid);
            CString id;
            ReadInstanceId(set, &info, id);
            const int port = ParsePortNumber(id);
            if (port >= 0 && port < PORT_COUNT)
                flags[port] = 1;
            CLoggable::AddLogLine(1, 0, L"CDeviceHelperWindow::RestartDevice() GUID = {%s} Instance ID = {%s}",
                                  (LPCWSTR)guid, (LPCWSTR)id);
            ::Sleep(1);
        }
        ::SetupDiDestroyDeviceInfoList(set);
    }
    UpdatePortSet(flags);
    ::InterlockedExchange(&m_bRestarting, 0);
    return result;
}

// ---------------------------------------------------------------------------
// Window and thread

LRESULT CALLBACK CDeviceHelperWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DEVICECHANGE:
        if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE)
        {
            const DEV_BROADCAST_HDR* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
            if (header != NULL && header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE && g_pHelper != NULL)
            {
                try
                {
                    g_pHelper->UpdateDevice(reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(lParam), wParam);
                }
                catch (CException* e)
                {
                    e->Delete();
                    CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in CDeviceHelperWindow::UpdateDevice() - %s",
                                          L"CException", L"");
                }
            }
        }
        return 0;
    case UWM_RESTART_DEVICE:
        if (g_pHelper != NULL && !g_pHelper->m_bRestarting)
            g_pHelper->RestartDevice();
        break;
    case WM_TIMER:
    case WM_CREATE:
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        ::InterlockedExchange(&g_bHelperRun, 0);
        break;
    default:
        break;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

DWORD WINAPI CDeviceHelperWindow::WindowThread(LPVOID param)
{
    CDeviceHelperWindow* self = static_cast<CDeviceHelperWindow*>(param);
    HWND hwnd = ::CreateWindowExW(0, HELPER_CLASS, HELPER_CLASS, WS_OVERLAPPEDWINDOW & ~WS_VISIBLE, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 0, 0, NULL, NULL, ::GetModuleHandleW(NULL), NULL);
    g_hHelperWnd = hwnd;
    ::InterlockedExchange(&g_bHelperRun, hwnd != NULL ? 1 : 0);
    if (hwnd == NULL)
    {
        ::SetEvent(self->m_hCreated);
        return 0;
    }
    ::SetWindowLongPtrW(hwnd, 0, static_cast<LONG_PTR>(-1));
    ::SetWindowLongPtrW(hwnd, sizeof(LONG_PTR), reinterpret_cast<LONG_PTR>(g_hHelperOwner));
    ::SetTimer(hwnd, TIMER_ID, TIMER_PERIOD_MS, NULL);
    ::SetEvent(self->m_hCreated);

    MSG msg;
    while (::IsWindow(hwnd) && g_bHelperRun)
    {
        const BOOL got = ::GetMessageW(&msg, NULL, 0, 0);
        if (got == 0 || got == -1)
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (::IsWindow(hwnd))
        ::DestroyWindow(hwnd);
    return 0;
}

BOOL CDeviceHelperWindow::Initialize(HWND owner)
{
    g_hHelperOwner = owner;

    if (g_hHelperWnd != NULL && ::IsWindow(g_hHelperWnd))
        return FALSE;
    // A window class is registered per process: another program's helper window
    // (a second copy, a test beside this one) says nothing about ours.
    HWND existing = ::FindWindowW(HELPER_CLASS, NULL);
    DWORD existingProcess = 0;
    if (existing != NULL)
        ::GetWindowThreadProcessId(existing, &existingProcess);
    if (existingProcess != ::GetCurrentProcessId())
        existing = NULL;
    BOOL registered = existing != NULL;
    if (existing == NULL)
    {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindowProc;
        // Two words: -1 and the owner window's handle.
        wc.cbWndExtra = 2 * sizeof(LONG_PTR);
        wc.hInstance = ::GetModuleHandleW(NULL);
        wc.lpszClassName = HELPER_CLASS;
        registered = ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
        m_bClassRegistered = registered;
    }
    if (!registered)
    {
        CLoggable::AddLogLine(3, 0, HELPER_FAILED);
        CLoggable::AddLogLine(1, 0, HELPER_STARTED);
        return FALSE;
    }

    if (m_hEvent == NULL)
        m_hEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    else
        ::ResetEvent(m_hEvent);
    if (m_hCreated == NULL)
        m_hCreated = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    else
        ::ResetEvent(m_hCreated);

    m_hThread = ::CreateThread(NULL, 0, WindowThread, this, 0, &m_dwThreadId);
    if (m_hThread == NULL)
    {
        ::InterlockedExchange(&g_bHelperRun, 0);
        UnInitialize();
        CLoggable::AddLogLine(3, 0, HELPER_FAILED);
        CLoggable::AddLogLine(1, 0, HELPER_STARTED);
        return FALSE;
    }
    // The thread makes the window meanwhile; bounded.
    HANDLE waits[2] = {m_hCreated, m_hThread};
    ::WaitForMultipleObjects(2, waits, FALSE, STOP_WAIT_MS);

    BOOL result = g_hHelperWnd != NULL && ::IsWindow(g_hHelperWnd);
    for (int i = 0; i < 3; ++i)
    {
        DEV_BROADCAST_DEVICEINTERFACE_W filter = {};
        filter.dbcc_size = sizeof(filter);
        filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        filter.dbcc_classguid = INTERFACE_CLASSES[i];
        m_hNotify[i] = ::RegisterDeviceNotificationW(g_hHelperWnd, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
        if (m_hNotify[i] == NULL)
        {
            const DWORD error = ::GetLastError();
            wchar_t* text = NULL;
            ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             NULL, error, 0, reinterpret_cast<LPWSTR>(&text), 0, NULL);
            CString message(L"Can't register device notification: ");
            if (text != NULL)
            {
                message += text;
                ::LocalFree(text);
            }
            ::MessageBoxW(NULL, message, HELPER_CLASS, MB_OK | MB_ICONEXCLAMATION);
            result = FALSE;
        }
    }
    m_ullStartTick = ::GetTickCount64();
    ::InterlockedExchange(&g_bHelperRun, 1);

    if (result)
    {
        CLoggable::AddLogLine(1, 0, HELPER_STARTED);
        return TRUE;
    }
    CLoggable::AddLogLine(3, 0, HELPER_FAILED);
    CLoggable::AddLogLine(1, 0, HELPER_STARTED);
    return FALSE;
}

void CDeviceHelperWindow::UnregisterNotifications()
{
    for (HDEVNOTIFY& h : m_hNotify)
    {
        if (h != NULL)
            ::UnregisterDeviceNotification(h);
        h = NULL;
    }
}

void CDeviceHelperWindow::StopThread()
{
    ::InterlockedExchange(&g_bHelperRun, 0);
    if (m_hEvent != NULL)
        ::SetEvent(m_hEvent);
    if (m_hThread != NULL)
    {
        if (::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT)
        {
            // The window closes itself on its own thread, which ends its loop.
            if (g_hHelperWnd != NULL && ::IsWindow(g_hHelperWnd))
                ::PostMessageW(g_hHelperWnd, WM_CLOSE, 0, 0);
            else
                ::PostThreadMessageW(m_dwThreadId, WM_DESTROY, 0, 0);
            if (::WaitForSingleObject(m_hThread, STOP_WAIT_MS) == WAIT_TIMEOUT)
            {
                CLoggable::AddLogLine(4, 0, L"CDeviceHelperWindow: the window thread did not stop within %u ms; terminated",
                                      static_cast<UINT>(STOP_WAIT_MS));
                ::TerminateThread(m_hThread, 1);
                ::WaitForSingleObject(m_hThread, STOP_WAIT_MS);
            }
        }
        ::CloseHandle(m_hThread);
        m_hThread = NULL;
        m_dwThreadId = 0;
    }
}

void CDeviceHelperWindow::DestroyHelperWindow()
{
    if (g_hHelperWnd != NULL && ::IsWindow(g_hHelperWnd))
    {
        ::Sleep(0);
        // Another thread's window: it can only be asked to close.
        ::SendMessageTimeoutW(g_hHelperWnd, WM_CLOSE, 0, 0, SMTO_NORMAL, 1000, NULL);
    }
    g_hHelperWnd = NULL;
    if (m_bClassRegistered)
    {
        ::UnregisterClassW(HELPER_CLASS, ::GetModuleHandleW(NULL));
        m_bClassRegistered = FALSE;
    }
}

void CDeviceHelperWindow::UnInitialize()
{
    UnregisterNotifications();
    StopThread();
    DestroyHelperWindow();
    if (m_hEvent != NULL)
    {
        ::CloseHandle(m_hEvent);
        m_hEvent = NULL;
    }
    if (m_hCreated != NULL)
    {
        ::CloseHandle(m_hCreated);
        m_hCreated = NULL;
    }
    g_hHelperOwner = NULL;
}
