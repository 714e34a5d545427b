// What the main program's benchmarks share: starting the program (or the bare
// window program) and waiting for its window, and the CPU time of a process.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>
#include <vector>

#include "../BenchSpread.h"
#include "ProgramRun.h"

// The bare window program of the build, started; false when it cannot be.
bool StartBareWindow(PROCESS_INFORMATION& info);
// Waits for a visible top-level window of that class owned by the process.
HWND WaitForWindowOf(DWORD process, const wchar_t* windowClass, DWORD timeoutMs);
// Waits for a visible top-level window of that size owned by the program run, looking as
// often as WaitForWindowOf does, so that both programs' times are read to the same grain.
HWND WaitForSizedWindowOf(const CProgramRun& run, int width, int height, DWORD timeoutMs);
// User plus kernel time so far, in milliseconds, of the process whose command
// line holds marker (its program folder's name, say). Under Wine the Linux
// process's own figures are read (/proc through drive Z:), as Wine does not
// report another process's times; elsewhere GetProcessTimes of process.
double CpuMs(HANDLE process, const std::wstring& marker);
// User plus kernel time so far, in milliseconds, of every process of this
// Wine prefix (the wineserver and Wine's own services included): what the
// machine spends on the programs of the prefix. -1 when it cannot be read.
double PrefixCpuMs();
// Resident memory (VmRSS) in MiB of the Linux process whose command line
// holds marker; -1 when none.
double ResidentMiB(const std::wstring& marker);
// Waits until the process has caught up with what came before (less than 25 ms of
// CPU in half a second, two minutes at most); how long that took, in seconds.
double WaitUntilQuiet(HANDLE process, const std::wstring& marker);
// The process's open kernel handles: GetProcessHandleCount, or where that reports
// none (Wine for another process) the entries of the system's handle table that
// the process owns; -1 when neither is known.
long HandleCountOf(HANDLE process, DWORD processId);
// The windows the process owns, top-level ones and all their descendants.
long WindowCountOf(DWORD processId);
// Closes the window and waits for its process.
void CloseAndWait(HWND window, HANDLE process);
double Median(std::vector<double> values);
// The program folder's own name: it is in the program's command line (for CpuMs).
std::wstring ProgramMarker(const CProgramRun& run);
