// A fader drag with the real pointer: the level fader of a device played by
// the device test peer over UDP (through the real device manager), dragged
// for 2 s at 60 moves a second (up and down its scale, the last moves to a
// value the drag did not pass before), then released. Printed: when the
// device received the value of the pointer's final position, after the
// release, beside one pacing interval of the live writes (40 ms over UDP,
// written into this benchmark), as a ratio; how many writes the drag sent for
// its moves (the values a newer one made stale are dropped); min / median /
// max over the drags.
//
//   bench_fader_drag [drags]     (default 3)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchClock.h"
#include "PeerCanvasRig.h"
#include "PeerEndpoint.h"
#include "UICanvasLevel.h"
#include "UIObjectButtonMeterKnob.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"
#include "BenchSpread.h"

using namespace UXK;

namespace
{
// The pause the device manager owes after a live value write (send class 1)
// to a device reached over UDP.
const double kPacingIntervalMs = 40.0;
const int kMoves = 120;
const double kMoveMs = 1000.0 / 60;

void SendMouse(DWORD flags, POINT screen)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL + (w - 1) / 2) / (w - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL + (h - 1) / 2) / (h - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(input));
}


// The value that drag step i takes the fader to: up and down between -60 and
// -20 dB, the last ten steps on to -5 dB, where it had not been.
float StepValue(int i)
{
    if (i >= kMoves - 10)
        return -20.0f + 15.0f * static_cast<float>(i - (kMoves - 11)) / 10.0f;
    const int period = 40;
    const int phase = i % period;
    const float t = phase < period / 2 ? phase / (period / 2.0f) : (period - phase) / (period / 2.0f);
    return -60.0f + 40.0f * t;
}

struct Drag
{
    double finalAfterRelease = 0;   // ms from the release until the device had the final value
    double finalAfterLastMove = 0;  // ms from the last move
    int writes = 0;                 // level writes the device received from press to release
    bool found = false;
};
}  // namespace

int main(int argc, char** argv)
{
    const int drags = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    SetCurrentTabAlias(L"Main");
    viewsrig::CPeerCanvasRig rig(L"faderdrag");
    rig.Start(1);
    canvastest::CHostWindow host(true, 400, 640);
    CUICanvasLevel canvas;
    if (!canvas.Create(viewsrig::CanvasClass(), L"Level(dB)", WS_CHILD | WS_VISIBLE, CRect(40, 20, 50, 30), host.Wnd(),
                       5000))
    {
        std::printf("bench_fader_drag: the level canvas could not be made\n");
        return 1;
    }
    canvas.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(rig.Number(0)), MAKELPARAM(0, 0));
    ::SetForegroundWindow(host.Hwnd());
    canvastest::PumpUntil([] { return false; }, 300);
    auto* chart = static_cast<CUIObjectChartSeroMeter*>(canvas.GetChart());
    if (chart == NULL || chart->GetKnob() == NULL)
    {
        std::printf("bench_fader_drag: no fader\n");
        return 1;
    }
    auto screen = [&](float value) {
        const Gdiplus::RectF knob = chart->GetKnob()->GetPosition();
        POINT p = {static_cast<LONG>(std::lround(knob.X + knob.Width / 2)),
                   static_cast<LONG>(std::lround(chart->ValueToPoint(value).Y))};
        ::ClientToScreen(canvas.GetSafeHwnd(), &p);
        return p;
    };

    std::printf("fader drag with the real pointer: %d moves at 60 a second (%.0f ms), then the release;\n"
                "after the release the canvas settles 250 ms and commits (write and store) as it always does.\n"
                "pacing interval of a live write over UDP: %.0f ms (the goal: the final value within it after the "
                "release)\n",
                kMoves, kMoves * kMoveMs, kPacingIntervalMs);
    std::vector<double> afterRelease, afterLastMove, writes;
    int missing = 0;
    for (int d = 0; d < drags; ++d)
    {
        // From a known value, the knob under the pointer.
        chart->SetValue(-40.0f);
        canvas.Invalidate();
        canvastest::PumpUntil([] { return false; }, 200);
        const size_t before = rig.Frames(0).size();
        const float start = chart->GetValue();
        SendMouse(0, screen(start));
        canvastest::PumpUntil([] { return false; }, 50);
        SendMouse(MOUSEEVENTF_LEFTDOWN, screen(start));
        canvastest::PumpUntil([] { return false; }, 50);

        const double t0 = Now();
        double lastMoveMs = 0;
        for (int i = 0; i < kMoves; ++i)
        {
            const double due = t0 + (i * kMoveMs) / 1000.0;
            while (Now() < due)
                canvastest::PumpUntil([] { return false; }, 1);
            SendMouse(0, screen(StepValue(i)));
            lastMoveMs = peer::NowMs();
        }
        canvastest::PumpUntil([] { return false; }, static_cast<DWORD>(kMoveMs));
        SendMouse(MOUSEEVENTF_LEFTUP, screen(StepValue(kMoves - 1)));
        const double releaseMs = peer::NowMs();
        // The commit: a write and a store after the settling pause.
        canvastest::PumpUntil([&] {
            const std::vector<peer::ReceivedFrame> f = rig.Frames(0);
            for (size_t k = before; k < f.size(); ++k)
                if (f[k].atMs > releaseMs && f[k].bytes[2] == 'S')
                    return true;
            return false;
        }, 5000);
        canvastest::PumpUntil([] { return false; }, 100);

        const float finalValue = chart->GetValue();
        const std::vector<peer::ReceivedFrame> frames = rig.Frames(0);
        Drag drag;
        for (size_t k = before; k < frames.size(); ++k)
        {
            const peer::ReceivedFrame& f = frames[k];
            if (f.bytes[2] != 'W')
                continue;
            if (f.atMs <= releaseMs)
                ++drag.writes;
            if (!drag.found && std::fabs(viewsrig::FrameValue<float>(f) - finalValue) < 0.01f)
            {
                drag.found = true;
                drag.finalAfterRelease = f.atMs - releaseMs;
                drag.finalAfterLastMove = f.atMs - lastMoveMs;
            }
        }
        if (!drag.found)
        {
            ++missing;
            continue;
        }
        afterRelease.push_back(drag.finalAfterRelease);
        afterLastMove.push_back(drag.finalAfterLastMove);
        writes.push_back(drag.writes);
    }
    const Spread r = SpreadOf(afterRelease), m = SpreadOf(afterLastMove), w = SpreadOf(writes);
    std::printf("%d drags%s\n", drags, missing ? " (the final value never reached the device in some)" : "");
    std::printf("final value at the device after the release: %.0f / %.0f / %.0f ms; ratio to the pacing interval "
                "%.2f / %.2f / %.2f (goal <= 1)\n",
                r.min, r.median, r.max, r.min / kPacingIntervalMs, r.median / kPacingIntervalMs,
                r.max / kPacingIntervalMs);
    std::printf("final value at the device after the pointer's last move: %.0f / %.0f / %.0f ms\n", m.min, m.median,
                m.max);
    std::printf("writes received during the drag: %.0f / %.0f / %.0f for %d moves (at most one a pacing interval: "
                "%.0f)\n",
                w.min, w.median, w.max, kMoves, kMoves * kMoveMs / kPacingIntervalMs + 1);
    canvas.DestroyWindow();
    return missing ? 1 : 0;
}
