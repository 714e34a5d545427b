// CPU used by the idle program with eight configured devices that never
// answer, over 30 s once its main window is shown, beside the same bare Win32
// window program over the same time (a ratio; the aim is no more than a bare
// window).
//
//   bench_app_idle [seconds]     (default 30)
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppBench.h"
#include "DevicePeer.h"

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    CProgramRun run(L"OrmixBenchIdle");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
    std::vector<ListedDevice> silent;
    const char* families[] = {"ZYR-QT", "ZYR-QV", "ActiveSpeaker", "DigitalAmp", "XE/XU7x9", "XE/XU9x9", "ZYR-QT", "XE/XU9x9"};
    for (int i = 0; i < 8; ++i)
    {
        const std::string address = "127.0.0." + std::to_string(20 + i);
        silent.push_back({families[i], "T" + std::to_string(i), address, peer::CDevicePeer::FreeUdpPort("127.0.0.1")});
    }
    run.WriteDeviceFiles(silent);
    if (!run.Start())
    {
        std::fprintf(stderr, "bench_app_idle: Ormix.exe could not be started\n");
        return 1;
    }
    HWND main = WaitForWindowOf(run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
    if (main == NULL)
    {
        std::fprintf(stderr, "bench_app_idle: no main window\n");
        return 1;
    }
    // Detection starts 3 s after the window's initialisation; measure from after that.
    ::Sleep(5000);
    const double ormixStart = CpuMs(run.Process(), ProgramMarker(run));
    ::Sleep(static_cast<DWORD>(seconds) * 1000);
    const double ormixCpu = CpuMs(run.Process(), ProgramMarker(run)) - ormixStart;
    CloseAndWait(main, run.Process());

    PROCESS_INFORMATION info;
    if (!StartBareWindow(info))
    {
        std::fprintf(stderr, "bench_app_idle: bench_bare_window.exe could not be started\n");
        return 1;
    }
    HWND window = WaitForWindowOf(info.dwProcessId, L"Ormix Bare Window", 60000);
    ::Sleep(5000);
    const double bareStart = CpuMs(info.hProcess, L"bench_bare_window.exe");
    ::Sleep(static_cast<DWORD>(seconds) * 1000);
    const double bareCpu = CpuMs(info.hProcess, L"bench_bare_window.exe") - bareStart;
    CloseAndWait(window, info.hProcess);
    ::CloseHandle(info.hProcess);
    ::CloseHandle(info.hThread);

    std::printf("idle over %d s, eight devices that never answer\n", seconds);
    std::printf("Ormix.exe: %.1f ms CPU (%.3f %% of one core)\n", ormixCpu, ormixCpu / (seconds * 10.0));
    std::printf("bare window program: %.1f ms CPU (%.3f %% of one core)\n", bareCpu, bareCpu / (seconds * 10.0));
    if (bareCpu > 0)
        std::printf("ratio Ormix / bare window: %.2f\n", ormixCpu / bareCpu);
    else
        std::printf("ratio Ormix / bare window: not defined (the bare program used less than one 10 ms tick)\n");
    return 0;
}
