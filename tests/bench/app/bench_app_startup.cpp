// Start-up of the program with eight configured devices that never answer:
// time from process start to the splash shown and to the main window shown
// (which the splash shows 2000 ms after the main window's initialisation),
// and the program's resident memory once its main window is shown; beside a
// bare Win32 program's time to its window and its memory, under the same
// Wine. min / median / max over the runs; the ratios are of the medians.
//
//   bench_app_startup [runs]     (default 3)
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppBench.h"
#include "DevicePeer.h"

namespace
{
const double kSplashMs = 2000;
// The goals: the splash within twice the bare program's time, the memory at the main window.
const double kSplashGoal = 2.0;
const double kMemoryGoalMiB = 90;

std::vector<ListedDevice> SilentDevices()
{
    std::vector<ListedDevice> silent;
    const char* families[] = {"ZYR-QT", "ZYR-QV", "ActiveSpeaker", "DigitalAmp", "XE/XU7x9", "XE/XU9x9", "ZYR-QT", "XE/XU9x9"};
    for (int i = 0; i < 8; ++i)
        silent.push_back({families[i], "S" + std::to_string(i), "127.0.0." + std::to_string(40 + i),
                          peer::CDevicePeer::FreeUdpPort("127.0.0.1")});
    return silent;
}

void Line(const char* what, const Spread& s, const char* unit)
{
    std::printf("  %-44s %8.0f %8.0f %8.0f %s\n", what, s.min, s.median, s.max, unit);
}
}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<double> splash, main, memory, bare, bareMemory;
    for (int i = 0; i < runs; ++i)
    {
        CProgramRun run(L"OrmixBenchStartup");
        run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), false);
        run.WriteDeviceFiles(SilentDevices());
        const ULONGLONG start = ::GetTickCount64();
        if (!run.Start())
        {
            std::fprintf(stderr, "bench_app_startup: Ormix.exe could not be started\n");
            return 1;
        }
        HWND first = WaitForSizedWindowOf(run, 480, 320, 60000);
        const ULONGLONG splashShown = ::GetTickCount64();
        HWND window = WaitForWindowOf(run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
        const ULONGLONG shown = ::GetTickCount64();
        if (first == NULL || window == NULL)
        {
            std::fprintf(stderr, "bench_app_startup: no splash or main window\n");
            return 1;
        }
        splash.push_back(static_cast<double>(splashShown - start));
        main.push_back(static_cast<double>(shown - start));
        // Once the window has painted its pages.
        ::Sleep(1000);
        memory.push_back(ResidentMiB(ProgramMarker(run)));
        CloseAndWait(window, run.Process());

        PROCESS_INFORMATION info;
        const ULONGLONG bareStart = ::GetTickCount64();
        if (!StartBareWindow(info))
        {
            std::fprintf(stderr, "bench_app_startup: bench_bare_window.exe could not be started\n");
            return 1;
        }
        HWND bareWindow = WaitForWindowOf(info.dwProcessId, L"Ormix Bare Window", 60000);
        bare.push_back(static_cast<double>(::GetTickCount64() - bareStart));
        ::Sleep(1000);
        bareMemory.push_back(ResidentMiB(L"bench_bare_window.exe"));
        CloseAndWait(bareWindow, info.hProcess);
        ::CloseHandle(info.hProcess);
        ::CloseHandle(info.hThread);
    }
    const Spread s = SpreadOf(splash), m = SpreadOf(main), r = SpreadOf(memory), b = SpreadOf(bare),
                 bm = SpreadOf(bareMemory);
    std::printf("start-up with eight configured devices, %d runs (min / median / max)\n", runs);
    Line("Ormix.exe: splash shown after", s, "ms");
    Line("Ormix.exe: main window shown after", m, "ms");
    Line("Ormix.exe: resident memory at the main window", r, "MiB");
    Line("bare window program: window shown after", b, "ms");
    Line("bare window program: resident memory", bm, "MiB");
    std::printf("ratio splash / bare window: %.2f (goal <= %.1f)\n", b.median > 0 ? s.median / b.median : 0,
                kSplashGoal);
    std::printf("ratio main window without the %.0f ms splash / bare window: %.2f\n", kSplashMs,
                b.median > 0 ? (m.median - kSplashMs) / b.median : 0);
    std::printf("memory at the main window: %.0f MiB (goal <= %.0f MiB; the bare program %.0f MiB)\n", r.median,
                kMemoryGoalMiB, bm.median);
    return 0;
}
