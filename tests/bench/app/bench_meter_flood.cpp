// The main program under a flood of level-meter replies: eight devices played by
// the device peer send meter readings (code 0x14) at a normal rate and then at ten
// times that rate, while the main window shows the Main page and then an input
// level page. For each phase: how soon the window thread answers a message
// (median and worst of a probe every 20 ms) and the program's CPU, beside the same
// program idle on that page; each figure min / median / max over three equal
// parts of the phase. Twice: with logging off (the settings of a first start)
// and on (log window hidden, as a user switches it on to find a fault, and
// the log file).
//
//   bench_meter_flood [seconds per phase] [normal readings per second per device]
//                     (defaults 9 and 10)
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "MeterFloodRig.h"  // before AppBench.h: it brings the sockets library's header first
#include "AppBench.h"

namespace
{
struct Answers
{
    std::vector<double> ms;
    int unanswered = 0;
};

// Probes the window every 20 ms with a sent message for that long.
Answers Probe(HWND window, DWORD ms)
{
    Answers a;
    const ULONGLONG end = ::GetTickCount64() + ms;
    while (::GetTickCount64() < end)
    {
        LARGE_INTEGER f, t0, t1;
        ::QueryPerformanceFrequency(&f);
        ::QueryPerformanceCounter(&t0);
        DWORD_PTR result = 0;
        if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result))
            ++a.unanswered;
        ::QueryPerformanceCounter(&t1);
        a.ms.push_back((t1.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart);
        ::Sleep(20);
    }
    return a;
}


const double kFrameMs = 1000.0 / 60;

// One phase's parts: CPU in % of one core, the median and the worst answer of each part.
struct Parts
{
    std::vector<double> cpu, median, worst;
    int probes = 0, unanswered = 0;
    double framesPerSecond = 0;
};

void Report(const char* page, const char* phase, const Parts& p, double idleCpu, const char* goal)
{
    const Spread c = SpreadOf(p.cpu), m = SpreadOf(p.median), w = SpreadOf(p.worst);
    std::printf("%-14s %-19s CPU %5.1f %5.1f %5.1f %% (x%.1f idle)  answer median %5.2f  worst %6.1f %6.1f %6.1f ms "
                "(%.2f frames)  %4.0f frames/s%s%s\n",
                page, phase, c.min, c.median, c.max, idleCpu > 0 ? c.median / idleCpu : 0.0, m.median, w.min,
                w.median, w.max, w.max / kFrameMs, p.framesPerSecond, p.unanswered ? "  UNANSWERED" : "", goal);
}

// Meter replies from the devices to the program's port while the program runs
// with those log settings: both pages, the three phases each.
bool RunProgram(bool logging, int seconds, double normal)
{
    CMeterFloodRig rig(L"OrmixBenchMeterFlood");
    if (!rig.Start("bench_meter_flood", logging))
        return false;
    HWND main = rig.MainWindow();

    std::printf("\nsettings [Log]: LogWindow=%d LogFile=%d LogWindowVisible=0 TimeStamp=0 LogMaxLine=1024 (%s)\n",
                logging ? 1 : 0, logging ? 1 : 0, logging ? "logging on" : "logging off, as a first start writes");
    const std::wstring marker = rig.Marker();
    for (int pageRun = 0; pageRun < 2; ++pageRun)
    {
        const char* page = pageRun == 0 ? "Main" : "Input / Level";
        if (pageRun == 1 && !rig.ShowInputLevelPage())
            std::printf("(the level page was not shown)\n");
        const double rates[] = {0, normal, normal * 10};
        const char* names[] = {"idle", "normal rate", "ten times the rate"};
        double idleCpu = 0;
        for (int phase = 0; phase < 3; ++phase)
        {
            const double settled = WaitUntilQuiet(rig.Process(), marker);
            if (settled > 1.0)
                std::printf("(the program was busy for %.1f s with what came before)\n", settled);
            std::atomic<bool> stop(false);
            std::atomic<size_t> sent(0);
            std::thread flood;
            if (rates[phase] > 0)
                flood = std::thread([&] { rig.Flood(rates[phase], stop, sent); });
            Parts parts;
            const ULONGLONG start = ::GetTickCount64();
            const DWORD partMs = static_cast<DWORD>(seconds) * 1000 / 3;
            for (int part = 0; part < 3; ++part)
            {
                const double cpu0 = CpuMs(rig.Process(), marker);
                const ULONGLONG t0 = ::GetTickCount64();
                const Answers answers = Probe(main, partMs);
                const double cpu = CpuMs(rig.Process(), marker) - cpu0;
                parts.cpu.push_back(cpu * 100.0 / static_cast<double>(::GetTickCount64() - t0));
                const Spread a = SpreadOf(answers.ms);
                parts.median.push_back(a.median);
                parts.worst.push_back(a.max);
                parts.probes += static_cast<int>(answers.ms.size());
                parts.unanswered += answers.unanswered;
            }
            parts.framesPerSecond = sent * 1000.0 / static_cast<double>(::GetTickCount64() - start);
            stop = true;
            if (flood.joinable())
                flood.join();
            if (phase == 0)
                idleCpu = SpreadOf(parts.cpu).median;
            const char* goal = "";
            if (logging && phase == 1)
                goal = "  (goal with logging on: CPU <= 5 %, worst <= 1 frame)";
            else if (logging && phase == 2)
                goal = "  (goal with logging on: CPU <= 25 %, worst <= 1 frame)";
            Report(page, names[phase], parts, idleCpu, goal);
        }
    }
    CloseAndWait(main, rig.Process());
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    const double normal = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
    std::printf("eight devices, %d s per phase in three parts, normal rate %.0f meter readings/s per device;\n"
                "CPU of Ormix.exe in %% of one core, min / median / max over the parts, beside the idle program;\n"
                "answer: a sent message every 20 ms, the median and the worst of each part (a frame is %.1f ms)\n",
                seconds, normal, kFrameMs);
    for (bool logging : {false, true})
    {
        if (!RunProgram(logging, seconds, normal))
            return 1;
        std::fflush(stdout);
    }
    return 0;
}
