#include "AppBench.h"

#include <winternl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

bool StartBareWindow(PROCESS_INFORMATION& info)
{
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, self, MAX_PATH);
    std::wstring path(self);
    path = path.substr(0, path.rfind(L'\\') + 1) + L"bench_bare_window.exe";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + path + L"\"";
    ZeroMemory(&info, sizeof(info));
    return ::CreateProcessW(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info) != 0;
}

HWND WaitForWindowOf(DWORD process, const wchar_t* windowClass, DWORD timeoutMs)
{
    HWND found = NULL;
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (::GetTickCount64() < end)
    {
        for (HWND w = ::FindWindowW(windowClass, NULL); w != NULL; w = ::FindWindowExW(NULL, w, windowClass, NULL))
        {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(w, &owner);
            if (owner == process && ::IsWindowVisible(w))
                found = w;
        }
        if (found != NULL)
            return found;
        ::Sleep(5);
    }
    return NULL;
}

HWND WaitForSizedWindowOf(const CProgramRun& run, int width, int height, DWORD timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (::GetTickCount64() < end)
    {
        HWND found = run.FindVisibleWindow(width, height);
        if (found != NULL)
            return found;
        ::Sleep(5);
    }
    return NULL;
}

namespace
{
std::string ReadSmall(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0)
        text.append(buffer, read);
    ::CloseHandle(file);
    return text;
}

// The Linux process ids, as their /proc names.
std::vector<std::wstring> LinuxProcesses()
{
    std::vector<std::wstring> ids;
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(L"Z:\\proc\\*", &data);
    if (find == INVALID_HANDLE_VALUE)
        return ids;
    do
    {
        const std::wstring name = data.cFileName;
        if (!name.empty() && name.find_first_not_of(L"0123456789") == std::wstring::npos)
            ids.push_back(name);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return ids;
}

// The Linux process whose command line holds marker; "" when none.
std::wstring LinuxProcessOf(const std::wstring& marker)
{
    const std::string narrow(marker.begin(), marker.end());
    for (const std::wstring& id : LinuxProcesses())
    {
        if (ReadSmall(L"Z:\\proc\\" + id + L"\\cmdline").find(narrow) != std::string::npos)
            return id;
    }
    return std::wstring();
}

// utime + stime of a Linux process in milliseconds; -1 when it cannot be read.
double ProcessCpuMs(const std::wstring& id)
{
    const std::string stat = ReadSmall(L"Z:\\proc\\" + id + L"\\stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Fields after the command name: state is field 3; utime and stime are 14 and 15.
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < stat.size() && fields.size() < 13)
    {
        const size_t space = stat.find(' ', at);
        fields.push_back(stat.substr(at, space - at));
        at = space == std::string::npos ? stat.size() : space + 1;
    }
    if (fields.size() < 13)
        return -1;
    return (std::stod(fields[11]) + std::stod(fields[12])) * 10.0;  // clock ticks of 10 ms
}

double LinuxCpuMs(const std::wstring& marker)
{
    const std::wstring id = LinuxProcessOf(marker);
    return id.empty() ? -1 : ProcessCpuMs(id);
}
}  // namespace

double CpuMs(HANDLE process, const std::wstring& marker)
{
    const double linux = LinuxCpuMs(marker);
    if (linux >= 0)
        return linux;
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user))
        return -1;
    auto ms = [](const FILETIME& t) {
        return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

double WaitUntilQuiet(HANDLE process, const std::wstring& marker)
{
    const ULONGLONG start = ::GetTickCount64();
    for (;;)
    {
        const double before = CpuMs(process, marker);
        ::Sleep(500);
        const double busy = CpuMs(process, marker) - before;
        if (busy < 25.0 || ::GetTickCount64() - start > 120000)
            return static_cast<double>(::GetTickCount64() - start) / 1000.0;
    }
}

long HandleCountOf(HANDLE process, DWORD processId)
{
    DWORD count = 0;
    if (::GetProcessHandleCount(process, &count) && count > 0)
        return static_cast<long>(count);
    typedef LONG(WINAPI * Query)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
    const Query query =
        reinterpret_cast<Query>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation"));
    if (query == NULL)
        return -1;
    std::vector<BYTE> buffer(1 << 16);
    for (int attempt = 0; attempt < 12; ++attempt)
    {
        ULONG needed = 0;
        const LONG status = query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == static_cast<LONG>(0xC0000004))  // STATUS_INFO_LENGTH_MISMATCH
        {
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        if (status < 0)
            return -1;
        const SYSTEM_HANDLE_INFORMATION* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
        long owned = 0;
        for (ULONG i = 0; i < table->Count; ++i)
            owned += table->Handle[i].OwnerPid == processId;
        return owned;
    }
    return -1;
}

namespace
{
struct WindowCount
{
    DWORD processId;
    long count;
};

BOOL CALLBACK CountChild(HWND, LPARAM param)
{
    ++reinterpret_cast<WindowCount*>(param)->count;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param)
{
    WindowCount* count = reinterpret_cast<WindowCount*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == count->processId)
    {
        ++count->count;
        ::EnumChildWindows(window, &CountChild, param);
    }
    return TRUE;
}
}  // namespace

long WindowCountOf(DWORD processId)
{
    WindowCount count = {processId, 0};
    ::EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count.count;
}

void CloseAndWait(HWND window, HANDLE process)
{
    if (window != NULL)
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process, 60000) != WAIT_OBJECT_0)
        ::TerminateProcess(process, 1);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring ProgramMarker(const CProgramRun& run)
{
    std::wstring folder = run.Folder();
    folder.pop_back();
    return folder.substr(folder.rfind(L'\\') + 1);
}

double PrefixCpuMs()
{
    wchar_t prefix[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH) == 0)
        return -1;
    const std::wstring wide = std::wstring(L"WINEPREFIX=") + prefix;
    const std::string entry(wide.begin(), wide.end());
    double total = 0;
    bool any = false;
    for (const std::wstring& id : LinuxProcesses())
    {
        // The environment's entries end with a zero each.
        const std::string variables = ReadSmall(L"Z:\\proc\\" + id + L"\\environ");
        const size_t at = variables.find(entry);
        if (at == std::string::npos || (at > 0 && variables[at - 1] != '\0') ||
            (at + entry.size() < variables.size() && variables[at + entry.size()] != '\0'))
            continue;
        const double ms = ProcessCpuMs(id);
        if (ms >= 0)
        {
            total += ms;
            any = true;
        }
    }
    return any ? total : -1;
}

double ResidentMiB(const std::wstring& marker)
{
    const std::wstring id = LinuxProcessOf(marker);
    if (id.empty())
        return -1;
    const std::string status = ReadSmall(L"Z:\\proc\\" + id + L"\\status");
    const size_t at = status.find("VmRSS:");
    if (at == std::string::npos)
        return -1;
    return std::atof(status.c_str() + at + 6) / 1024.0;  // kB
}

