// What the idle program costs: the process's processor time over a quiet
// period, first with a bare window alone, then with the device manager
// started over eight UDP devices that never answer (each with the default
// serial port name "COM1" and its serial use off, as the program creates
// them), beside each other in one run under the same Wine.
#include "TransportRig.h"

#include <cstdio>
#include <string>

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

// Share of one core the process used while its UI thread waited for
// messages for that long.
double IdleShare(DWORD periodMs)
{
    const double cpu0 = ProcessCpuMs();
    const ULONGLONG start = ::GetTickCount64();
    PumpUntil([] { return false; }, periodMs);
    const double wall = static_cast<double>(::GetTickCount64() - start);
    return (ProcessCpuMs() - cpu0) * 100.0 / wall;
}
}  // namespace

int main()
{
    const DWORD periodMs = 10000;
    HWND bare = ::CreateWindowW(L"STATIC", L"bare window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL,
                                NULL, NULL, NULL);
    const double bareShare = IdleShare(periodMs);
    ::DestroyWindow(bare);

    CTransportRig rig;
    for (int i = 0; i < 8; ++i)
        rig.AddClosedUdpDevice("127.0.0." + std::to_string(100 + i));
    rig.Start();
    std::string workers;
    for (const auto& worker : rig.Agent()->m_handlers)
        workers += worker.first + " ";
    const double programShare = IdleShare(periodMs);
    rig.Stop();

    std::printf("idle for %u s, share of one core used by the process\n", static_cast<unsigned>(periodMs / 1000));
    std::printf("  bare window                         %6.2f %%\n", bareShare);
    std::printf("  device manager, 8 silent UDP devices %6.2f %%  (workers: %s)\n", programShare, workers.c_str());
    std::printf("  difference                          %6.2f %%  (aim: at most 1 %%)\n", programShare - bareShare);
    return 0;
}
