// Page switches with the real pointer: the program with a processor read
// from the device peer and one of its input channels opened, then a click on
// a client tab of that channel's pages after another (the other tabs are
// disabled while a channel is open), each timed from
// the click until the new page is shown and painted: the page and every
// window on it visible, none with anything left to paint, and the window
// thread done with its last paint. Beside the goal
// of six 60 Hz frames (100 ms), min / median / max over the rounds.
//
//   bench_tab_switch [rounds]     (default 3)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AppBench.h"
#include "Journey.h"

namespace
{
const int CLIENT_TABS = 3001;
const int INPUT_LEVEL_PAGE = 4002;
const double kGoalMs = 100;
const wchar_t* const kChannelTour[] = {L"Geq", L"Input Peq", L"Input / Level", L"Input Peq", L"Geq", L"Input / Level"};

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

BOOL CALLBACK CheckChild(HWND child, LPARAM painted)
{
    if (::IsWindowVisible(child) && ::GetUpdateRect(child, NULL, FALSE))
        *reinterpret_cast<bool*>(painted) = false;
    return TRUE;
}

// The page and what stands on it are on the screen with nothing left to paint.
bool Painted(HWND page)
{
    if (page == NULL || !::IsWindowVisible(page) || ::GetUpdateRect(page, NULL, FALSE))
        return false;
    bool painted = true;
    ::EnumChildWindows(page, CheckChild, reinterpret_cast<LPARAM>(&painted));
    return painted;
}

void Click(POINT at)
{
    INPUT input[3] = {};
    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    for (INPUT& i : input)
    {
        i.type = INPUT_MOUSE;
        i.mi.dx = static_cast<LONG>((at.x * 65535LL + (w - 1) / 2) / (w - 1));
        i.mi.dy = static_cast<LONG>((at.y * 65535LL + (h - 1) / 2) / (h - 1));
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(3, input, sizeof(INPUT));
}

double NowMs()
{
    LARGE_INTEGER f, t;
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&t);
    return t.QuadPart * 1000.0 / f.QuadPart;
}
}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    CJourney journey(L"benchtabs");
    const int processor = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.51", 21);
    if (processor < 0)
    {
        std::fprintf(stderr, "bench_tab_switch: %s\n", journey.Peer().LastError().c_str());
        return 1;
    }
    journey.WriteFiles();
    journey.PlaceTiles(processor, 0, 4);
    if (!journey.Start() || !journey.AnswerQuestionAndReadAll({processor}, 60000))
    {
        std::fprintf(stderr, "bench_tab_switch: the program did not start or read the device\n");
        return 1;
    }
    std::map<std::wstring, std::vector<double>> times;
    std::vector<double> all;
    int missed = 0;
    // Clicks on the tabs of a tour, each timed until its page is painted.
    auto tour = [&](const wchar_t* const* captions, size_t count) {
        for (int r = 0; r < rounds; ++r)
        {
            for (size_t c = 0; c < count; ++c)
            {
                POINT at;
                HWND page = journey.Page(captions[c]);
                if (!journey.ClientTabPoint(captions[c], 0, at) || page == NULL)
                {
                    ++missed;
                    continue;
                }
                ::ClientToScreen(::GetDlgItem(journey.MainWindow(), CLIENT_TABS), &at);
                ::Sleep(300);  // a user's pause between clicks; the last page settles
                const double t0 = NowMs();
                Click(at);
                double took = -1;
                while (NowMs() - t0 < 5000)
                {
                    // A window's paint takes its update region at its start: the
                    // window thread's answer to a sent message tells that the last
                    // paint has ended, and nothing is left to paint after it.
                    DWORD_PTR result = 0;
                    if (Painted(page) &&
                        ::SendMessageTimeoutW(journey.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) &&
                        Painted(page))
                    {
                        took = NowMs() - t0;
                        break;
                    }
                    ::Sleep(1);
                }
                if (took < 0)
                {
                    ++missed;
                    continue;
                }
                times[captions[c]].push_back(took);
                all.push_back(took);
            }
        }
    };
    // The processor's input channel 1: its input pages become the tabs to click.
    const POINT tile = Centre(CJourney::ChannelTileRect(0, 1));
    CJourney::DoubleClickClient(journey.MainCanvas(), tile.x, tile.y);
    HWND level = ::GetDlgItem(::GetDlgItem(journey.MainWindow(), CLIENT_TABS), INPUT_LEVEL_PAGE);
    if (!WaitUntil([&] { return Painted(level); }, 10000))
    {
        std::fprintf(stderr, "bench_tab_switch: the channel's level page was not shown\n");
        return 1;
    }
    tour(kChannelTour, sizeof(kChannelTour) / sizeof(kChannelTour[0]));

    std::printf("tab click to the page painted, %d rounds of a channel's tabs (min / median / max, ms)\n",
                rounds);
    for (const auto& entry : times)
    {
        const Spread s = SpreadOf(entry.second);
        std::printf("  %-16ls %7.0f %7.0f %7.0f   ratio to the goal %.2f\n", entry.first.c_str(), s.min, s.median,
                    s.max, s.max / kGoalMs);
    }
    const Spread s = SpreadOf(all);
    std::printf("every switch: %.0f / %.0f / %.0f ms; worst / goal (%.0f ms, six frames) = %.2f%s\n", s.min,
                s.median, s.max, kGoalMs, s.max / kGoalMs, missed ? "  (some clicks showed no page)" : "");
    journey.Quit();
    return 0;
}
