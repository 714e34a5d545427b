#include "OrmixApp.h"

#include <afxdisp.h>
#include <afxsock.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <clocale>

#include "AppServices.h"
#include "AppSettings.h"
#include "DSPDeviceAgent.h"
#include "DialogLayered.h"
#include "Ini.h"
#include "Loggable.h"
#include "MainWindowResource.h"
#include "ModelessPopups.h"
#include "OrmixDlg.h"
#include "SplashWnd.h"
#include "UdpServerConfig.h"

const wchar_t SINGLE_INSTANCE_NAME[] = L"ORMIX-{A0A9B4B6-5F09-4F3D-BD85-5E37B15861E0}";

namespace
{
int ReadSelectedChannel(CDSPDeviceAgent* agent)
{
    return agent->m_nSelectedChannel;
}

typedef LONG(WINAPI* QueryThreadInformation)(HANDLE, int, PVOID, ULONG, PULONG);
const int THREAD_START_ADDRESS = 9;

// Threads of this process that run code of the program's own folder (the
// program and its libraries); threads the system libraries keep for
// themselves are not counted.
int CountProgramThreads()
{
    QueryThreadInformation query = reinterpret_cast<QueryThreadInformation>(
        ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread"));
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (query == NULL || snapshot == INVALID_HANDLE_VALUE)
        return -1;
    int count = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry))
    {
        if (entry.th32OwnerProcessID != ::GetCurrentProcessId() || entry.th32ThreadID == ::GetCurrentThreadId())
            continue;
        HANDLE thread = ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
        PVOID start = NULL;
        if (thread != NULL)
        {
            query(thread, THREAD_START_ADDRESS, &start, sizeof(start), NULL);
            ::CloseHandle(thread);
        }
        HMODULE module = NULL;
        wchar_t path[MAX_PATH + 1] = {};
        if (start != NULL &&
            ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 static_cast<LPCWSTR>(start), &module) &&
            ::GetModuleFileNameW(module, path, MAX_PATH) > 0)
        {
            CString folder(path);
            folder = folder.Left(folder.ReverseFind(L'\\') + 1);
            if (folder.CompareNoCase(gProgramFolder) == 0)
                ++count;
        }
        entry.dwSize = sizeof(entry);
    }
    ::CloseHandle(snapshot);
    return count;
}
}  // namespace

BEGIN_MESSAGE_MAP(COrmixApp, CWinApp)
END_MESSAGE_MAP()

COrmixApp::COrmixApp()
    : m_pMainDlg(NULL),
      m_gdiplusToken(0),
      m_hInstanceEvent(NULL),
      m_pDeviceAgent(NULL),
      m_nUdpServerPort(30360),
      m_nAdminMode(0)
{
    m_strVersion.Format(L"%u.%u.%u.%u", 1u, 2u, 3u, 4u);
}

BOOL COrmixApp::IsAnotherInstanceRunning()
{
    const CString name = CString(L"Global\\") + SINGLE_INSTANCE_NAME;
    // One call both makes the marker and tells whether it was there: two
    // copies started at the same moment cannot both see it missing.
    HANDLE event = ::CreateEventW(NULL, FALSE, FALSE, name);
    const DWORD error = ::GetLastError();
    if (event != NULL && error != ERROR_ALREADY_EXISTS)
    {
        m_hInstanceEvent = event;
        return FALSE;
    }
    if (event != NULL)
        ::CloseHandle(event);
    // Another copy runs (or holds the name): bring its window forward. It may
    // still be starting, so look for its window for a little while.
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        HWND other = ::FindWindowW(MAIN_WINDOW_CLASS, NULL);
        if (other != NULL)
        {
            ::ShowWindow(other, SW_SHOW);
            ::SetForegroundWindow(other);
            break;
        }
        ::Sleep(100);
    }
    return TRUE;
}

void COrmixApp::LoadAppSettings()
{
    CIni ini(CString(), L"App", TRUE);
    const AppSettings settings = LoadAppSettingsFile(ini.GetFileName(), DetectLocalIp);
    m_nUdpServerPort = settings.udpServerPort;
    m_strUdpServerIp = settings.udpServerIp;
    m_nAdminMode = settings.adminMode;
}

BOOL COrmixApp::InitInstance()
{
    if (IsAnotherInstanceRunning())
        return FALSE;

    setlocale(LC_NUMERIC, "C");
    setlocale(LC_ALL, "Korean");
    ::SetThreadLocale(MAKELCID(1042, SORT_DEFAULT));

    Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, NULL);
    if (m_gdiplusToken == 0)
    {
        CString caption;
        caption.Format(L"Ormix Tessal Software Version %s", (LPCWSTR)m_strVersion);
        ::MessageBoxW(NULL, L"GDI Plus 엔진을 초기화 할수 없습니다. \n\n프로그램을 종료합니다.", caption, MB_OK);
        return FALSE;
    }
    // The splash goes up before anything else is started: the settings, the common
    // controls, the device manager and the main window all come up behind it. The
    // main window takes it over while it initialises and is shown at its end.
    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::ShowSplashScreen(NULL);

    LoadAppSettings();
    SetUdpServerConfig(static_cast<USHORT>(m_nUdpServerPort), m_strUdpServerIp);
    SetAdminMode(m_nAdminMode);

    INITCOMMONCONTROLSEX controls = {sizeof(controls), 0xFF};
    ::InitCommonControlsEx(&controls);

    CWinApp::InitInstance();
    AfxOleInit();
    AfxEnableControlContainer();
    CreateProgramFolders();

    if (!AfxSocketInit())
    {
        AfxMessageBox(L"Error initiating the windows sockets.");
        return FALSE;
    }
    if (!AfxInitRichEdit2() && !AfxInitRichEdit())
        AfxMessageBox(L"No Rich Edit control library found!");

    RegisterWindowClasses();
    CSplashWnd::EnableSplashScreen(TRUE);

    SetLayeredMessageBoxHandler(CDialogLayered::ShowBox);
    SetSelectedChannelReader(ReadSelectedChannel);

    m_pDeviceAgent = new CDSPDeviceAgent();
    SetDeviceAgent(m_pDeviceAgent);
    m_pDeviceAgent->Initialize();

    m_pMainDlg = new COrmixDlg(NULL);
    SetMainDlg(m_pMainDlg);
    CSplashWnd::EnableSplashScreen(TRUE);
    m_pMainDlg->Create(IDD_ORMIX_DIALOG, NULL);
    m_pMainWnd = m_pMainDlg;
    return TRUE;
}

int COrmixApp::ExitInstance()
{
    // No handler of the popups runs any more: what the shutdown had to leave goes now.
    DeleteModelessPopups();
    if (m_pDeviceAgent != NULL)
    {
        m_pDeviceAgent->UnInitialize();
        SetDeviceAgent(NULL);
        delete m_pDeviceAgent;
        m_pDeviceAgent = NULL;
    }
    SetLayeredMessageBoxHandler(NULL);
    SetSelectedChannelReader(NULL);
    if (m_gdiplusToken != 0)
    {
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
        m_gdiplusToken = 0;
    }
    UnregisterWindowClasses();
    if (m_hInstanceEvent != NULL)
    {
        ::CloseHandle(m_hInstanceEvent);
        m_hInstanceEvent = NULL;
        CLoggable::AddLogLine(2, 0, L"COrmixApp::ExitInstance() %d thread(s) of the program still running",
                              CountProgramThreads());
    }
    RestoreStartDirectory();
    return CWinApp::ExitInstance();
}
