#include "AppBench.h"

#include <algorithm>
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

// utime + stime of the Linux process whose command line holds marker; -1 when none.
double LinuxCpuMs(const std::wstring& marker)
{
    const std::string narrow(marker.begin(), marker.end());
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(L"Z:\\proc\\*", &data);
    if (find == INVALID_HANDLE_VALUE)
        return -1;
    double ms = -1;
    do
    {
        const std::wstring name = data.cFileName;
        if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos)
            continue;
        const std::string command = ReadSmall(L"Z:\\proc\\" + name + L"\\cmdline");
        if (command.find(narrow) == std::string::npos)
            continue;
        const std::string stat = ReadSmall(L"Z:\\proc\\" + name + L"\\stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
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
            continue;
        ms = (std::stod(fields[11]) + std::stod(fields[12])) * 10.0;  // clock ticks of 10 ms
        break;
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return ms;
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
