#include "AppSettings.h"

#include <winsock2.h>
#include <shlwapi.h>

#include "AppServices.h"
#include "DottedQuad.h"
#include "FileSpec.h"
#include "Ini.h"
#include "Loggable.h"
#include "MainWindowResource.h"
#include "resource.h"

CString gStartDirectory;
const wchar_t MAIN_WINDOW_CLASS[] = L"Ormix Tessal Main Panel";

namespace
{
const wchar_t SECTION[] = L"App";

BOOL IsAllDigits(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] < L'0' || text[i] > L'9')
            return FALSE;
    }
    return TRUE;
}

BOOL FileExists(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}  // namespace

int ParseUdpServerPort(const CString& text)
{
    CString trimmed(text);
    trimmed.Trim();
    // Five digits at most, so that the conversion cannot overflow.
    if (IsAllDigits(trimmed) && trimmed.GetLength() <= 5)
    {
        const int port = _wtoi(trimmed);
        if (port >= 1 && port <= 65535)
            return port;
    }
    CLoggable::AddLogLine(3, 0, L"COrmixApp::LoadAppSettings() UdpServerPort \"%s\" is not a port (1-65535): %d is used",
                          (LPCWSTR)text, 30360);
    return 30360;
}

CString ParseUdpServerIp(const CString& text)
{
    CString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty() || ParseDottedQuad(static_cast<LPCWSTR>(trimmed)))
        return trimmed;
    CLoggable::AddLogLine(3, 0,
                          L"COrmixApp::LoadAppSettings() UdpServerIp \"%s\" is not an IPv4 address (four decimal "
                          L"numbers 0-255): any local address is used",
                          (LPCWSTR)text);
    return CString();
}

int ParseAdminMode(const CString& text)
{
    return _wtoi(text) == 0 ? 0 : 1;
}

AppSettings LoadAppSettingsFile(const CString& iniPath, CString (*detect)())
{
    if (!FileExists(iniPath))
    {
        ::WritePrivateProfileStringW(SECTION, L"UdpServerPort", L"30360", iniPath);
        ::WritePrivateProfileStringW(SECTION, L"UdpServerIPAutoDetect", L"1", iniPath);
        ::WritePrivateProfileStringW(SECTION, L"UdpServerIp", L"", iniPath);
        ::WritePrivateProfileStringW(SECTION, L"AdminMode", L"0", iniPath);
    }
    CIni ini(iniPath, SECTION, FALSE);
    AppSettings settings;
    settings.udpServerPort = ParseUdpServerPort(ini.GetString(L"UdpServerPort", L"30360"));
    settings.udpServerIp = ini.GetString(L"UdpServerIp", L"");
    if (ini.GetInt(L"UdpServerIPAutoDetect", 1) != 0 && detect != NULL)
    {
        const CString detected = detect();
        if (!detected.IsEmpty() && detected != settings.udpServerIp)
        {
            settings.udpServerIp = detected;
            ini.WriteString(L"UdpServerIp", detected);
        }
    }
    settings.udpServerIp = ParseUdpServerIp(settings.udpServerIp);
    settings.adminMode = ParseAdminMode(ini.GetString(L"AdminMode", L"0"));
    return settings;
}

CString PickLocalAddress(const std::vector<std::string>& dotted)
{
    for (const char* prefix : {"169.254.", "192.168."})
    {
        for (const std::string& address : dotted)
        {
            if (address.compare(0, strlen(prefix), prefix) == 0)
                return CString(address.c_str());
        }
    }
    return CString();
}

CString DetectLocalIp()
{
    WSADATA data = {};
    if (::WSAStartup(MAKEWORD(1, 1), &data) != 0)
        return CString();
    std::vector<std::string> addresses;
    char host[128] = {};
    if (LOBYTE(data.wVersion) >= 1 && ::gethostname(host, sizeof(host) - 1) == 0)
    {
        const hostent* entry = ::gethostbyname(host);
        if (entry != NULL && entry->h_addrtype == AF_INET && entry->h_length == 4)
        {
            for (char** item = entry->h_addr_list; item != NULL && *item != NULL; ++item)
            {
                in_addr address;
                memcpy(&address, *item, sizeof(address));
                const char* text = ::inet_ntoa(address);
                if (text != NULL)
                    addresses.push_back(text);
            }
        }
    }
    ::WSACleanup();
    return PickLocalAddress(addresses);
}

void CreateProgramFolders(const CString& programFile)
{
    wchar_t module[MAX_PATH + 1] = {};
    if (programFile.IsEmpty())
        ::GetModuleFileNameW(NULL, module, MAX_PATH);
    else
        wcsncpy(module, programFile, MAX_PATH);
    CFileSpec spec(module);
    gProgramFolder = spec.GetFullDir();

    const struct
    {
        CString* folder;
        UINT text;
    } folders[] = {{&gBinFolder, IDS_FOLDER_BIN},
                   {&gConfigFolder, IDS_FOLDER_CONFIG},
                   {&gLogFolder, IDS_FOLDER_LOG},
                   {&gDataFolder, IDS_FOLDER_DATA}};
    for (const auto& f : folders)
    {
        CString name;
        name.LoadString(f.text);
        *f.folder = gProgramFolder + name;
        if (!::PathFileExistsW(*f.folder))
            ::CreateDirectoryW(*f.folder, NULL);
    }

    wchar_t current[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH, current);
    gStartDirectory = current;
    ::SetCurrentDirectoryW(gProgramFolder);
}

void RestoreStartDirectory()
{
    if (!gStartDirectory.IsEmpty())
        ::SetCurrentDirectoryW(gStartDirectory);
}

void RegisterWindowClasses()
{
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    ::GetClassInfoExW(instance, L"#32770", &wc);
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW;
    wc.hInstance = instance;
    wc.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    wc.hIconSm = static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = NULL;
    wc.lpszClassName = MAIN_WINDOW_CLASS;
    // A class belongs to the process that registers it: a window of the same
    // class name in another process (another copy, a test) does not make it
    // this program's, so only this process's own registration counts.
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(instance, MAIN_WINDOW_CLASS, &existing))
        return;
    if (::RegisterClassExW(&wc) == 0)
    {
        WNDCLASSW plain = {};
        plain.style = wc.style;
        plain.lpfnWndProc = wc.lpfnWndProc;
        plain.cbClsExtra = wc.cbClsExtra;
        plain.cbWndExtra = wc.cbWndExtra;
        plain.hInstance = wc.hInstance;
        plain.hIcon = wc.hIcon;
        plain.hCursor = wc.hCursor;
        plain.hbrBackground = wc.hbrBackground;
        plain.lpszClassName = wc.lpszClassName;
        ::RegisterClassW(&plain);
    }
}

void UnregisterWindowClasses()
{
    // Unregistering fails harmlessly while a window of the class still exists.
    ::UnregisterClassW(MAIN_WINDOW_CLASS, AfxGetInstanceHandle());
}
