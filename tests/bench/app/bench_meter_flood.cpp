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

#include "AppBench.h"
#include "DevicePeer.h"

namespace
{
const UINT UWM_SWITCH_TAB_WINDOW = 0x590;
const int CANCEL_BUTTON = 1106;
const int CLIENT_TABS = 3001;
// The level page the second half runs on: page id 2, "Input / Level".
const int kLevelPage = 2;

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


// Every device sends one meter reading per period until stop; how many were sent.
void Flood(peer::CDevicePeer& devices, const std::vector<int>& ids, unsigned udpPort, double perSecond,
           std::atomic<bool>& stop, std::atomic<size_t>& sent)
{
    const double periodMs = 1000.0 / perSecond;
    const ULONGLONG start = ::GetTickCount64();
    for (size_t tick = 0; !stop; ++tick)
    {
        for (int id : ids)
        {
            peer::Frame frame = peer::MakeFrame(devices.Header(id), peer::kLetterRead, 0x14, 0, 0);
            const float levels[2] = {-12.5f - static_cast<float>(tick % 20), -40.0f};
            std::memcpy(frame.data() + peer::kValueOffset, levels, sizeof(levels));
            if (devices.SendRawTo(id, frame.data(), frame.size(), "127.0.0.1", static_cast<std::uint16_t>(udpPort)))
                ++sent;
        }
        const double due = (tick + 1) * periodMs - static_cast<double>(::GetTickCount64() - start);
        if (due > 0)
            ::Sleep(static_cast<DWORD>(due));
    }
}

// Waits until the program has caught up with what the last phase left it (its log
// window drains a flood's lines for a while after the flood stops), so that each
// phase measures only itself; how long that took, in seconds.
double Settle(HANDLE process, const std::wstring& marker)
{
    const ULONGLONG start = ::GetTickCount64();
    for (;;)
    {
        const double before = CpuMs(process, marker);
        ::Sleep(500);
        const double busy = CpuMs(process, marker) - before;
        if (busy < 25.0 || ::GetTickCount64() - start > 120000)
            return static_cast<double>(::GetTickCount64() - start) / 1000.0;
    }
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
    peer::CDevicePeer devices;
    const peer::Family families[] = {peer::Family::XeXu9x9, peer::Family::XeXu9x9, peer::Family::XeXu7x9,
                                     peer::Family::XeXu7x9, peer::Family::DigitalAmp, peer::Family::XeXu9x9,
                                     peer::Family::XeXu7x9, peer::Family::DigitalAmp};
    std::vector<int> ids;
    std::vector<ListedDevice> listed;
    for (int i = 0; i < 8; ++i)
    {
        const std::string address = "127.0.0." + std::to_string(110 + i);
        const int id = devices.AddUdpDevice(families[i], address);
        if (id < 0)
        {
            std::fprintf(stderr, "bench_meter_flood: %s\n", devices.LastError().c_str());
            return false;
        }
        devices.FillPages(id, 70 + i);
        ids.push_back(id);
        listed.push_back({peer::FamilyText(families[i]), "M" + std::to_string(i), address, devices.UdpPort(id)});
    }

    CProgramRun run(L"OrmixBenchMeterFlood");
    const unsigned udpPort = peer::CDevicePeer::FreeUdpPort("127.0.0.1");
    run.WriteSettings(udpPort, logging);
    run.WriteDeviceFiles(listed);
    if (!run.Start())
    {
        std::fprintf(stderr, "bench_meter_flood: Ormix.exe could not be started\n");
        return false;
    }
    HWND main = WaitForWindowOf(run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
    if (main == NULL)
    {
        std::fprintf(stderr, "bench_meter_flood: no main window\n");
        return false;
    }
    // Detection finds the eight devices and asks whether to read them: not now.
    HWND box = run.WaitForVisibleWindow(540, 350, 60000);
    if (box != NULL)
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(CANCEL_BUTTON, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(box, CANCEL_BUTTON)));
    WaitUntil([&] { return box == NULL || !::IsWindow(box); }, 10000);

    std::printf("\nsettings [Log]: LogWindow=%d LogFile=%d LogWindowVisible=0 TimeStamp=0 LogMaxLine=1024 (%s)\n",
                logging ? 1 : 0, logging ? 1 : 0, logging ? "logging on" : "logging off, as a first start writes");
    const std::wstring marker = ProgramMarker(run);
    for (int pageRun = 0; pageRun < 2; ++pageRun)
    {
        const char* page = pageRun == 0 ? "Main" : "Input / Level";
        if (pageRun == 1)
        {
            // The channel view of input channel 0 of the first device: its input pages, the
            // level page in front.
            ::PostMessageW(main, UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(0, 0));
            HWND level = ::GetDlgItem(::GetDlgItem(main, CLIENT_TABS), 4000 + kLevelPage);
            if (!WaitUntil([&] { return level != NULL && ::IsWindowVisible(level); }, 10000))
                std::printf("(the level page was not shown)\n");
        }
        const double rates[] = {0, normal, normal * 10};
        const char* names[] = {"idle", "normal rate", "ten times the rate"};
        double idleCpu = 0;
        for (int phase = 0; phase < 3; ++phase)
        {
            const double settled = Settle(run.Process(), marker);
            if (settled > 1.0)
                std::printf("(the program was busy for %.1f s with what came before)\n", settled);
            std::atomic<bool> stop(false);
            std::atomic<size_t> sent(0);
            std::thread flood;
            if (rates[phase] > 0)
                flood = std::thread([&] { Flood(devices, ids, udpPort, rates[phase], stop, sent); });
            Parts parts;
            const ULONGLONG start = ::GetTickCount64();
            const DWORD partMs = static_cast<DWORD>(seconds) * 1000 / 3;
            for (int part = 0; part < 3; ++part)
            {
                const double cpu0 = CpuMs(run.Process(), marker);
                const ULONGLONG t0 = ::GetTickCount64();
                const Answers answers = Probe(main, partMs);
                const double cpu = CpuMs(run.Process(), marker) - cpu0;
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
    CloseAndWait(main, run.Process());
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
