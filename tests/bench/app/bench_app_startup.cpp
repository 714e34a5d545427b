// Time from process start to the main window shown, beside the time a bare
// Win32 program takes to show one window, under the same Wine. The main
// window is shown when its splash ends, 2000 ms after its initialisation; the
// figure without that wait is printed too.
//
//   bench_app_startup [runs]     (default 3)
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "AppBench.h"
#include "DevicePeer.h"

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<double> ormix, splash, bare;
    for (int i = 0; i < runs; ++i)
    {
        CProgramRun run(L"OrmixBenchStartup");
        run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
        const ULONGLONG start = ::GetTickCount64();
        if (!run.Start())
        {
            std::fprintf(stderr, "bench_app_startup: Ormix.exe could not be started\n");
            return 1;
        }
        HWND first = run.WaitForVisibleWindow(480, 320, 60000);
        const ULONGLONG splashShown = ::GetTickCount64();
        HWND main = WaitForWindowOf(run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
        const ULONGLONG shown = ::GetTickCount64();
        if (first == NULL || main == NULL)
        {
            std::fprintf(stderr, "bench_app_startup: no splash or main window\n");
            return 1;
        }
        ormix.push_back(static_cast<double>(shown - start));
        splash.push_back(static_cast<double>(splashShown - start));
        CloseAndWait(main, run.Process());

        PROCESS_INFORMATION info;
        const ULONGLONG bareStart = ::GetTickCount64();
        if (!StartBareWindow(info))
        {
            std::fprintf(stderr, "bench_app_startup: bench_bare_window.exe could not be started\n");
            return 1;
        }
        HWND window = WaitForWindowOf(info.dwProcessId, L"Ormix Bare Window", 60000);
        bare.push_back(static_cast<double>(::GetTickCount64() - bareStart));
        CloseAndWait(window, info.hProcess);
        ::CloseHandle(info.hProcess);
        ::CloseHandle(info.hThread);
    }
    const double o = Median(ormix), s = Median(splash), b = Median(bare);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("Ormix.exe: splash shown after %.0f ms, main window shown after %.0f ms\n", s, o);
    std::printf("bare window program: window shown after %.0f ms\n", b);
    std::printf("ratio main window / bare window: %.2f (without the 2000 ms splash: %.2f)\n", b > 0 ? o / b : 0,
                b > 0 ? (o - 2000) / b : 0);
    std::printf("ratio splash / bare window: %.2f\n", b > 0 ? s / b : 0);
    return 0;
}
