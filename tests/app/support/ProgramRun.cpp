#include "ProgramRun.h"

#include <gdiplus.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "../../support/TempFolder.h"
#include "../../support/PngFile.h"

namespace
{
std::wstring EnvFolder(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(name, value, MAX_PATH) == 0)
        return std::wstring();
    std::wstring folder(value);
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

void WriteText(const std::wstring& path, const std::string& text)
{
    std::string crlf;
    for (char c : text)
    {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    std::ofstream out(path.c_str(), std::ios::binary);
    out << crlf;
}

struct FindData
{
    DWORD process;
    int width;
    int height;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK FindProgramWindow(HWND hwnd, LPARAM param)
{
    FindData* data = reinterpret_cast<FindData*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(hwnd, &process);
    if (process != data->process || !::IsWindowVisible(hwnd))
        return TRUE;
    RECT rc;
    ::GetWindowRect(hwnd, &rc);
    if (data->width != 0 && (rc.right - rc.left != data->width || rc.bottom - rc.top != data->height))
        return TRUE;
    data->found = hwnd;
    return FALSE;
}

std::string InstanceJson(const ListedDevice& d, size_t index)
{
    char uuid[64];
    std::snprintf(uuid, sizeof(uuid), "5e1f%04x-2b3c-4d5e-8f90-%012llx", static_cast<unsigned>(index + 1),
                  0xabcdef000000ULL + index + 1);
    const bool serial = !d.serialPort.empty();
    std::ostringstream o;
    o << "      {\n"
      << "         \"ConnectionState\" : 0,\n         \"Deleted\" : 0,\n"
      << "         \"DeviceName\" : \"" << d.family << "\",\n"
      << "         \"DeviceType\" : \"" << d.model << "\",\n"
      << "         \"Instance\" : " << index << ",\n"
      << "         \"NickName\" : \"device " << index << "\",\n"
      << "         \"Rect\" : { \"Active\" : 1, \"Counts\" : 4 },\n"
      << "         \"Serial\" : { \"BaudRate\" : 115200, \"ByteSize\" : 8, \"Connection\" : false, \"Name\" : \""
      << (serial ? "COM" : "") << "\", \"Parity\" : 0, \"PortName\" : \"" << d.serialPort
      << "\", \"StopBits\" : 0, \"Usage\" : " << (serial ? "true" : "false") << " },\n"
      << "         \"Tcp\" : { \"Address\" : \"\", \"Connection\" : false, \"Gateway\" : \"\", \"Name\" : \"\", "
         "\"Port\" : 9090, \"SubnetMask\" : \"\", \"Usage\" : false },\n"
      << "         \"Udp\" : { \"Address\" : \"" << d.address << "\", \"Connection\" : false, \"Gateway\" : "
         "\"127.0.0.1\", \"Name\" : \"LAN\", \"Port\" : " << d.port << ", \"SubnetMask\" : \"255.0.0.0\", "
         "\"Usage\" : " << (serial ? "false" : "true") << " },\n"
      << "         \"Usb\" : { \"Connection\" : false, \"DeviceIndex\" : -1, \"Name\" : \"\", \"UsbPort\" : -1, "
         "\"Usage\" : false },\n"
      << "         \"Uuid\" : { \"Uuid\" : \"" << uuid << "\" }\n"
      << "      }";
    return o.str();
}

struct GdiplusSession
{
    ULONG_PTR token = 0;
    GdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, NULL);
    }
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(token); }
};
}  // namespace

CProgramRun::CProgramRun(const wchar_t* name)
{
    ZeroMemory(&m_info, sizeof(m_info));
    m_folder = MakeTempFolder((std::wstring(name) + L"-").c_str());

    const std::wstring bin = EnvFolder(L"ORMIX_BUILD_DIR") + L"bin\\";
    WIN32_FIND_DATAW data;
    for (const wchar_t* pattern : {L"*.dll", L"Ormix.exe"})
    {
        HANDLE find = ::FindFirstFileW((bin + pattern).c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            continue;
        do
            ::CopyFileW((bin + data.cFileName).c_str(), (m_folder + data.cFileName).c_str(), FALSE);
        while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
}

CProgramRun::~CProgramRun()
{
    if (m_info.hProcess != NULL)
    {
        if (::WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT)
        {
            ::TerminateProcess(m_info.hProcess, 99);
            ::WaitForSingleObject(m_info.hProcess, 10000);
        }
        ::CloseHandle(m_info.hProcess);
        ::CloseHandle(m_info.hThread);
    }
    RemoveFolder(m_folder);
}

void CProgramRun::WriteSettings(unsigned udpPort, bool logging, int adminMode)
{
    const char* on = logging ? "1" : "0";
    std::ostringstream o;
    o << "[App]\nUdpServerPort=" << udpPort << "\nUdpServerIPAutoDetect=0\nUdpServerIp=127.0.0.1\nAdminMode=" << adminMode << "\n"
      << "[Log]\nLogWindowVisible=0\nLogWindow=" << on << "\nLogWindowTopmost=0\nLogFile=" << on
      << "\nTimeStamp=0\nLogUDP=0\n"
      << "LogMaxLine=1024\nLogMaxByte=16777216\nLogFileName=Ormix.log\n";
    WriteText(m_folder + L"Ormix.ini", o.str());
}

void CProgramRun::WriteDeviceFiles(const std::vector<ListedDevice>& devices)
{
    const std::wstring config = m_folder + L"Config\\";
    ::CreateDirectoryW(config.c_str(), NULL);
    std::ostringstream elements, instances, contexts;
    elements << "{\n   \"DeviceElement\" : [\n";
    instances << "{\n   \"DeviceInstance\" : [\n";
    contexts << "{\n   \"DeviceContext\" : [\n      {\n         \"DeviceList\" : [\n";
    for (size_t i = 0; i < devices.size(); ++i)
    {
        const char* comma = i + 1 < devices.size() ? ",\n" : "\n";
        elements << "      {\n         \"Count\" : { \"Input\" : { \"Channel\" : 1 }, \"Output\" : { \"Channel\" : 4 } },\n"
                 << "         \"DeviceName\" : \"" << devices[i].family << "\"\n      }" << comma;
        instances << InstanceJson(devices[i], i) << comma;
        contexts << "            { \"DeviceName\" : \"" << devices[i].family << "\" }" << comma;
    }
    elements << "   ],\n   \"Version\" : 3\n}\n";
    instances << "   ]\n}\n";
    contexts << "         ],\n         \"DeviceType\" : \"Processor\"\n      }\n   ]\n}\n";
    WriteText(config + L"device_element.qdn", elements.str());
    WriteText(config + L"device_instance.qdn", instances.str());
    WriteText(config + L"device_context.qdn", contexts.str());
}

bool StartProgram(const std::wstring& folder, PROCESS_INFORMATION& info)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + folder + L"Ormix.exe\"";
    ZeroMemory(&info, sizeof(info));
    return ::CreateProcessW(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &info) != 0;
}

bool CProgramRun::Start() { return StartProgram(m_folder, m_info); }

DWORD CProgramRun::WaitExit(DWORD timeoutMs)
{
    if (::WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(m_info.hProcess, &code);
    return code;
}

HWND CProgramRun::FindVisibleWindow(int width, int height) const
{
    FindData data = {m_info.dwProcessId, width, height, NULL, NULL};
    ::EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&data));
    return data.found;
}

HWND CProgramRun::WaitForVisibleWindow(int width, int height, DWORD timeoutMs) const
{
    HWND found = NULL;
    WaitUntil([&] { return (found = FindVisibleWindow(width, height)) != NULL; }, timeoutMs);
    return found;
}

HWND CProgramRun::WaitForMainWindow(bool visible, DWORD timeoutMs) const
{
    HWND found = NULL;
    WaitUntil(
        [&] {
            found = ::FindWindowW(L"Ormix Tessal Main Panel", NULL);
            return found != NULL && (!visible || ::IsWindowVisible(found));
        },
        timeoutMs);
    return found;
}

std::string CProgramRun::ReadFile(const wchar_t* relative) const
{
    std::ifstream in((m_folder + relative).c_str(), std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

namespace
{
LONGLONG FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The X display's own picture of the screen (ImageMagick's import, a Unix
// program that Wine runs natively): it shows every program's windows as the
// display has them, layered ones included.
bool CaptureWithImport(const std::wstring& path)
{
    if (path.size() < 3 || path[1] != L':' || ::GetFileAttributesW(L"Z:\\usr\\bin\\import") == INVALID_FILE_ATTRIBUTES)
        return false;
    std::wstring unixPath = path.substr(2);
    for (wchar_t& c : unixPath)
        if (c == L'\\')
            c = L'/';
    std::wstring command = L"/usr/bin/import -window root \"" + unixPath + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    ::DeleteFileW(path.c_str());
    if (!::CreateProcessW(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info))
        return false;
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    // The file is complete once its size stays put.
    LONGLONG last = -1;
    return WaitUntil(
        [&] {
            const LONGLONG size = FileSize(path);
            const bool steady = size > 0 && size == last;
            last = size;
            return steady;
        },
        15000);
}

// The picture as PNG in ORMIX_SCREENSHOT_DIR under that name (".png" added); takes the bitmap.
bool SavePicture(HBITMAP bitmap, const wchar_t* name)
{
    static GdiplusSession gdiplus;
    const std::wstring folder = EnvFolder(L"ORMIX_SCREENSHOT_DIR");
    if (bitmap == NULL || folder.empty())
    {
        if (bitmap != NULL)
            ::DeleteObject(bitmap);
        return false;
    }
    ::CreateDirectoryW(folder.c_str(), NULL);
    bool saved = false;
    {
        Gdiplus::Bitmap picture(bitmap, NULL);
        saved = SavePng(picture, folder + name + L".png");
    }
    ::DeleteObject(bitmap);
    return saved;
}

// The display's own picture of the whole screen, every program's windows on it.
bool SaveWholeScreen(const wchar_t* name)
{
    const std::wstring folder = EnvFolder(L"ORMIX_SCREENSHOT_DIR");
    if (folder.empty())
        return false;
    ::CreateDirectoryW(folder.c_str(), NULL);
    if (CaptureWithImport(folder + name + L".png"))
        return true;
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY | CAPTUREBLT);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
    return SavePicture(bitmap, name);
}

RECT Screen()
{
    return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}
}  // namespace

bool SaveScreenshot(const wchar_t* name)
{
    // A test with windows of its own pictures them alone; one that drives
    // another program (which it cannot read) pictures the whole screen.
    if (!windowpicture::TopLevelWindowsOf(::GetCurrentProcessId()).empty())
        return SavePicture(CaptureOwnWindows(Screen()), name);
    return SaveWholeScreen(name);
}

bool SaveScreenshot(const wchar_t* name, DWORD processId)
{
    return SavePicture(CaptureProcessWindows(processId, Screen(), 10000), name);
}
