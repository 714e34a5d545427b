// The main program's memory and handles under a long flood of level-meter replies:
// eight devices played by the device peer send meter readings (code 0x14) at ten
// times the normal rate for a stretch of minutes, first while the main window shows
// the Main page, then an input level page. Every minute the program's committed
// private memory, its kernel handles and its GDI and USER objects are printed
// beside the figures at the start of the stretch; at the end, the growth after the
// first minute (caches and queues filling up) tells whether they stayed flat.
// GDI and USER object counts come from GetGuiResources, which Wine does not keep
// (it reports 0); the program's windows are counted beside them.
//
//   bench_meter_memory [minutes per page] [normal readings per second per device] [log]
//                      (defaults 10 and 10; "log": with the log window and log file
//                      on, as the tests run the program; without, as it is shipped)
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "MeterFloodRig.h"  // before AppBench.h: it brings the sockets library's header first
#include "AppBench.h"
#include "../../support/memory/CommittedMemory.h"

namespace
{
struct Figures
{
    double committedMiB = 0;
    long handles = 0;
    long windows = 0;
    long gdi = 0;
    long user = 0;
};

Figures Measure(HANDLE process, DWORD processId)
{
    Figures f;
    f.committedMiB = static_cast<double>(TestMemory::CommittedBytes(process)) / (1024.0 * 1024.0);
    f.handles = HandleCountOf(process, processId);
    f.windows = WindowCountOf(processId);
    f.gdi = static_cast<long>(::GetGuiResources(process, GR_GDIOBJECTS));
    f.user = static_cast<long>(::GetGuiResources(process, GR_USEROBJECTS));
    return f;
}

void PrintRow(const char* what, const Figures& now, const Figures& start)
{
    std::printf("  %-30s committed %8.2f MiB (%+7.2f), handles %5ld (%+4ld), windows %4ld (%+3ld), "
                "GDI %5ld (%+4ld), USER %5ld (%+4ld)\n",
                what, now.committedMiB, now.committedMiB - start.committedMiB, now.handles,
                now.handles - start.handles, now.windows, now.windows - start.windows, now.gdi, now.gdi - start.gdi,
                now.user, now.user - start.user);
}

// Flat: after the first minute, memory grew by no more than the spread the idle
// program shows between two looks (or 1 MiB), and no handle or object was kept.
bool IsFlat(const Figures& first, const Figures& end, double noiseMiB)
{
    return end.committedMiB - first.committedMiB <= std::max(1.0, 2 * noiseMiB) &&
           end.handles - first.handles <= 8 && end.windows - first.windows <= 0 && end.gdi - first.gdi <= 2 &&
           end.user - first.user <= 2;
}
}  // namespace

int main(int argc, char** argv)
{
    const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double normal = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
    const double rate = normal * 10;
    const bool log = argc > 3 && std::strcmp(argv[3], "log") == 0;

    CMeterFloodRig rig(L"OrmixBenchMeterMemory");
    if (!rig.Start("bench_meter_memory", log))
        return 1;
    const std::wstring marker = rig.Marker();
    std::printf("eight devices, %d min per page at %.0f meter readings/s per device (ten times %.0f), log %s\n",
                minutes, rate, normal, log ? "window and file on" : "off");

    bool allFlat = true;
    for (int pageRun = 0; pageRun < 2; ++pageRun)
    {
        const char* page = pageRun == 0 ? "Main" : "Input / Level";
        if (pageRun == 1 && !rig.ShowInputLevelPage())
            std::printf("(the level page was not shown)\n");
        WaitUntilQuiet(rig.Process(), marker);
        // The idle program's own spread between two looks 5 s apart.
        const Figures idle = Measure(rig.Process(), rig.ProcessId());
        ::Sleep(5000);
        const Figures start = Measure(rig.Process(), rig.ProcessId());
        const double noise = std::fabs(start.committedMiB - idle.committedMiB);
        std::printf("%s page\n", page);
        PrintRow("start", start, start);

        std::atomic<bool> stop(false);
        std::atomic<size_t> sent(0);
        std::thread flood([&] { rig.Flood(rate, stop, sent); });
        Figures first;
        for (int minute = 1; minute <= minutes; ++minute)
        {
            ::Sleep(60000);
            const Figures now = Measure(rig.Process(), rig.ProcessId());
            if (minute == 1)
                first = now;
            char what[64];
            std::snprintf(what, sizeof(what), "after %2d min (%zu readings)", minute, static_cast<size_t>(sent));
            PrintRow(what, now, start);
        }
        stop = true;
        flood.join();
        WaitUntilQuiet(rig.Process(), marker);
        const Figures end = Measure(rig.Process(), rig.ProcessId());
        PrintRow("end, quiet again", end, start);
        const bool flat = IsFlat(first, end, noise);
        allFlat = allFlat && flat;
        std::printf("  %s: after the first minute %+.2f MiB, %+ld handles, %+ld windows, %+ld GDI, %+ld USER "
                    "over %d min (idle spread %.2f MiB): %s\n",
                    page, end.committedMiB - first.committedMiB, end.handles - first.handles,
                    end.windows - first.windows, end.gdi - first.gdi, end.user - first.user, minutes - 1, noise,
                    flat ? "flat within noise" : "GROWS");
    }
    CloseAndWait(rig.MainWindow(), rig.Process());
    return allFlat ? 0 : 2;
}
