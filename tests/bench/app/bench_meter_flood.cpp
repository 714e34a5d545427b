// The main program under a flood of level-meter replies: eight devices played by
// the device peer send meter readings (code 0x14) at a normal rate and then at ten
// times that rate, while the main window shows the Main page and then an input
// level page. For each phase: how soon the window thread answers a message
// (median and worst of a probe every 20 ms) and the program's CPU, beside the same
// program idle on that page.
//
//   bench_meter_flood [seconds per phase] [normal readings per second per device]
//                     (defaults 10 and 10)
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

// Probes the window every 20 ms with a sent message until stop.
Answers Probe(HWND window, DWORD seconds)
{
    Answers a;
    const ULONGLONG end = ::GetTickCount64() + seconds * 1000ULL;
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

void Report(const char* page, const char* phase, const Answers& a, double cpuMs, double seconds, size_t frames)
{
    std::vector<double> sorted = a.ms;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0 : sorted.back();
    std::printf("%-14s %-22s answer median %6.2f ms, worst %7.2f ms (%zu probes, %d unanswered); "
                "CPU %5.1f %% of one core; meter frames %.0f/s\n",
                page, phase, Median(a.ms), worst, a.ms.size(), a.unanswered, cpuMs / (seconds * 10.0),
                frames / seconds);
}
}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double normal = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;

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
            return 1;
        }
        devices.FillPages(id, 70 + i);
        ids.push_back(id);
        listed.push_back({peer::FamilyText(families[i]), "M" + std::to_string(i), address, devices.UdpPort(id)});
    }

    CProgramRun run(L"OrmixBenchMeterFlood");
    const unsigned udpPort = peer::CDevicePeer::FreeUdpPort("127.0.0.1");
    run.WriteSettings(udpPort);
    run.WriteDeviceFiles(listed);
    if (!run.Start())
    {
        std::fprintf(stderr, "bench_meter_flood: Ormix.exe could not be started\n");
        return 1;
    }
    HWND main = WaitForWindowOf(run.ProcessId(), L"Ormix Tessal Main Panel", 60000);
    if (main == NULL)
    {
        std::fprintf(stderr, "bench_meter_flood: no main window\n");
        return 1;
    }
    // Detection finds the eight devices and asks whether to read them: not now.
    HWND box = run.WaitForVisibleWindow(540, 350, 60000);
    if (box != NULL)
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(CANCEL_BUTTON, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(box, CANCEL_BUTTON)));
    WaitUntil([&] { return box == NULL || !::IsWindow(box); }, 10000);

    std::printf("eight devices, %d s per phase, normal rate %.0f meter readings/s per device\n", seconds, normal);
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
            const double cpu0 = CpuMs(run.Process(), marker);
            const Answers answers = Probe(main, static_cast<DWORD>(seconds));
            const double cpu = CpuMs(run.Process(), marker) - cpu0;
            stop = true;
            if (flood.joinable())
                flood.join();
            Report(page, names[phase], answers, cpu, seconds, sent);
        }
    }
    CloseAndWait(main, run.Process());
    return 0;
}
