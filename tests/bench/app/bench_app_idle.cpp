// CPU used by the idle program with eight configured devices that never
// answer (detection probing them), once its main window is shown, beside the
// same bare Win32 window program over the same time. Counted twice: the
// program's own process, and every process of the Wine prefix (the
// wineserver, which carries much of an idle program's cost, and Wine's own
// services). The difference of the prefix figures is what the program costs
// the machine beyond a bare window. In % of one core, min / median / max over
// the periods.
//
//   bench_app_idle [seconds per period] [periods]     (defaults 10 and 3)
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AppBench.h"
#include "DevicePeer.h"

namespace
{
struct Shares
{
    std::vector<double> own, prefix;
};

// Periods of that length; own: the process's CPU so far in ms.
Shares Measure(int seconds, int periods, const std::function<double()>& own)
{
    Shares s;
    for (int p = 0; p < periods; ++p)
    {
        const double own0 = own(), prefix0 = PrefixCpuMs();
        const ULONGLONG t0 = ::GetTickCount64();
        ::Sleep(static_cast<DWORD>(seconds) * 1000);
        const double wall = static_cast<double>(::GetTickCount64() - t0);
        s.own.push_back((own() - own0) * 100.0 / wall);
        s.prefix.push_back((PrefixCpuMs() - prefix0) * 100.0 / wall);
    }
    return s;
}

void Line(const char* what, const Spread& s)
{
    std::printf("  %-40s %7.2f %7.2f %7.2f %%\n", what, s.min, s.median, s.max);
}
}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int periods = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    CProgramRun run(L"OrmixBenchIdle");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), false);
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
    const std::wstring marker = ProgramMarker(run);
    const Shares ormix = Measure(seconds, periods, [&] { return CpuMs(run.Process(), marker); });
    CloseAndWait(main, run.Process());

    PROCESS_INFORMATION info;
    if (!StartBareWindow(info))
    {
        std::fprintf(stderr, "bench_app_idle: bench_bare_window.exe could not be started\n");
        return 1;
    }
    HWND window = WaitForWindowOf(info.dwProcessId, L"Ormix Bare Window", 60000);
    ::Sleep(5000);
    const Shares bare = Measure(seconds, periods, [&] { return CpuMs(info.hProcess, L"bench_bare_window.exe"); });
    CloseAndWait(window, info.hProcess);
    ::CloseHandle(info.hProcess);
    ::CloseHandle(info.hThread);

    std::printf("idle, %d periods of %d s, eight devices that never answer (detection probing them);\n"
                "%% of one core, min / median / max over the periods\n",
                periods, seconds);
    Line("Ormix.exe, its own process", SpreadOf(ormix.own));
    Line("Ormix.exe, every process of the prefix", SpreadOf(ormix.prefix));
    Line("bare window, its own process", SpreadOf(bare.own));
    Line("bare window, every process of the prefix", SpreadOf(bare.prefix));
    const double difference = SpreadOf(ormix.prefix).median - SpreadOf(bare.prefix).median;
    std::printf("difference (prefix, medians): %.2f %% of one core (%.2f %% beside %.2f %%)\n", difference,
                SpreadOf(ormix.prefix).median, SpreadOf(bare.prefix).median);
    return 0;
}
