// What the idle device layer costs: the process's processor time while its
// window thread waits for messages (as a program's message loop does),
// first with a bare window alone, then with the device manager started over
// eight UDP devices that never answer (each with the default serial port
// name "COM1" and its serial use off, as the program creates them) and the
// automatic detection probing them; beside each other in one run under the
// same Wine, % of one core, min / median / max over the periods.
//
//   bench_idle [seconds per period] [periods]     (defaults 10 and 3)
#include "TransportRig.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSpread.h"

namespace
{
double ProcessCpuMs()
{
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

// Waits for messages and dispatches them until ms have passed; nothing else.
void MessageLoop(DWORD ms)
{
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return;
        ::MsgWaitForMultipleObjectsEx(0, NULL, static_cast<DWORD>(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// Share of one core the process used in each period of the message loop.
std::vector<double> IdleShares(DWORD periodMs, int periods)
{
    std::vector<double> shares;
    for (int p = 0; p < periods; ++p)
    {
        const double cpu0 = ProcessCpuMs();
        const ULONGLONG start = ::GetTickCount64();
        MessageLoop(periodMs);
        const double wall = static_cast<double>(::GetTickCount64() - start);
        shares.push_back((ProcessCpuMs() - cpu0) * 100.0 / wall);
    }
    return shares;
}
}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int periods = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const DWORD periodMs = static_cast<DWORD>(seconds) * 1000;
    HWND bare = ::CreateWindowW(L"STATIC", L"bare window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL,
                                NULL, NULL, NULL);
    const Spread bareShare = SpreadOf(IdleShares(periodMs, periods));
    ::DestroyWindow(bare);

    CTransportRig rig;
    for (int i = 0; i < 8; ++i)
        rig.AddClosedUdpDevice("127.0.0." + std::to_string(100 + i));
    rig.Start();
    rig.Agent()->StartDetectAllDevice_Auto();
    std::string workers;
    for (const auto& worker : rig.Agent()->m_handlers)
        workers += worker.first + " ";
    MessageLoop(2000);  // past the first probes
    const Spread programShare = SpreadOf(IdleShares(periodMs, periods));
    const bool detecting = rig.Agent()->IsAutoDetectRunning() != FALSE;
    rig.Stop();

    std::printf("idle, %d periods of %d s, the window thread waiting for messages; %% of one core used by the "
                "process, min / median / max\n",
                periods, seconds);
    std::printf("  bare window                                   %6.2f %6.2f %6.2f %%\n", bareShare.min,
                bareShare.median, bareShare.max);
    std::printf("  device manager, 8 silent UDP devices,         %6.2f %6.2f %6.2f %%  (workers: %s)\n",
                programShare.min, programShare.median, programShare.max, workers.c_str());
    std::printf("    automatic detection %s\n", detecting ? "probing them" : "NOT RUNNING");
    std::printf("  difference (medians)                          %6.2f %%  (aim: at most 1 %%)\n",
                programShare.median - bareShare.median);
    return 0;
}
