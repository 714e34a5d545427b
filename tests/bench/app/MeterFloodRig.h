// What the meter benchmarks run on: eight devices the device peer plays on
// 127.0.0.110-117, the real Ormix.exe over them in a program folder of its own
// with its detection question answered "not now", the input level page brought
// forward on demand, and a flood of meter readings (code 0x14) from every device.
#pragma once

#include "DevicePeer.h"  // before windows.h: it brings the sockets library's header

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "ProgramRun.h"

class CMeterFloodRig
{
public:
    explicit CMeterFloodRig(const wchar_t* name);

    // The devices, the program and its main window; false (with a line on stderr
    // that begins with who) when one of them cannot be had. log: the program keeps
    // its log window and log file, as the tests' program folders have it; without,
    // it runs with the log off, as it is shipped.
    bool Start(const char* who, bool log = true);
    // The channel view of input channel 0 of the first device, its "Input / Level"
    // page in front; false when the page was not shown.
    bool ShowInputLevelPage();
    // Every device sends one meter reading per 1/perSecond s until stop; sent counts them.
    void Flood(double perSecond, std::atomic<bool>& stop, std::atomic<size_t>& sent);

    HWND MainWindow() const { return m_main; }
    HANDLE Process() const { return m_run.Process(); }
    DWORD ProcessId() const { return m_run.ProcessId(); }
    // The program's marker for CpuMs.
    std::wstring Marker() const;
    size_t DeviceCount() const { return m_ids.size(); }

private:
    peer::CDevicePeer m_devices;
    std::vector<int> m_ids;
    CProgramRun m_run;
    unsigned m_udpPort = 0;
    HWND m_main = NULL;
};
