// The real Ormix.exe in a temporary program folder of its own: the folder with
// the program and its DLLs, settings and device files written there, the
// process started and watched through its windows, screenshots of the screen.
#pragma once

#include <windows.h>

#include "../../support/WindowPicture.h"

#include <string>
#include <vector>

// One configured device as the instance file lists it.
struct ListedDevice
{
    std::string family;     // "ZYR-QT", ...
    std::string model;      // model code
    std::string address;    // UDP address
    unsigned port;          // UDP port
    std::string serialPort; // the program's COM port ("COM101"); empty: reached over UDP
};

class CProgramRun
{
public:
    // A new folder under the temporary folder holding Ormix.exe and the DLLs of the build.
    explicit CProgramRun(const wchar_t* name);
    ~CProgramRun();

    const std::wstring& Folder() const { return m_folder; }
    std::wstring PathOf(const wchar_t* relative) const { return m_folder + relative; }

    // Ormix.ini: section "App" with the local port and address (no auto-detection)
    // and the administrator mode, and section "Log" with the log (window hidden) and
    // the log file on, or, without logging, with both off as a first start leaves them.
    void WriteSettings(unsigned udpPort, bool logging = true, int adminMode = 0);
    // Config\: element, instance and context files for the devices.
    void WriteDeviceFiles(const std::vector<ListedDevice>& devices);

    // Starts the program; false when it cannot be started.
    bool Start();
    DWORD ProcessId() const { return m_info.dwProcessId; }
    HANDLE Process() const { return m_info.hProcess; }
    // Waits for the process to end; its exit code, or STILL_ACTIVE after timeoutMs.
    DWORD WaitExit(DWORD timeoutMs);

    // A visible top-level window of the program of that size (0: any), or of that class.
    HWND FindVisibleWindow(int width, int height) const;
    HWND WaitForVisibleWindow(int width, int height, DWORD timeoutMs) const;
    HWND WaitForMainWindow(bool visible, DWORD timeoutMs) const;

    std::string ReadFile(const wchar_t* relative) const;

private:
    std::wstring m_folder;
    PROCESS_INFORMATION m_info;
};

// Another copy of the program in the same folder; the caller closes the handles.
bool StartProgram(const std::wstring& folder, PROCESS_INFORMATION& info);
// The screen as this process's windows show it, as PNG in ORMIX_SCREENSHOT_DIR
// under that name (".png" added); other tests' windows never appear on it.
bool SaveScreenshot(const wchar_t* name);
// The same for the windows of another process (a program the test started).
bool SaveScreenshot(const wchar_t* name, DWORD processId);
// Waits until done() holds, checking every 50 ms; its last value.
template <class Done>
bool WaitUntil(Done done, DWORD timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (!done())
    {
        if (::GetTickCount64() >= end)
            return done();
        ::Sleep(50);
    }
    return true;
}
