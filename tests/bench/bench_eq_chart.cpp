// The parametric EQ chart of a 1040 x 600 canvas: a full repaint of its 17
// bands with their curves, labels, Q-factor bars, composite and knobs, and
// one drag step of a knob (move, rebuild the band's response, repaint), each
// in milliseconds and as a share of the 16.7 ms of a 60 Hz frame.
#include <windows.h>

#include <cstdio>

#include "BenchClock.h"
#include "UIObjectChartPEQ.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

template <class Round>
double MillisecondsPerRound(Round round, double minSeconds = 1.0)
{
    const TimedRounds timed = RunRounds(round, minSeconds);
    return timed.seconds * 1e3 / static_cast<double>(timed.rounds);
}

const double kFrameMs = 1000.0 / 60.0;

} // namespace

int main()
{
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        std::printf("GDI+ did not start\n");
        return 1;
    }
    {
        const RectF rect(0, 0, 1028, 530);
        CUIObjectChartPEQ* chart = new CUIObjectChartPEQ(rect, DrawShape::ChartPEQ, 17, nullptr);
        chart->Create(DrawShape::ChartPEQ, rect, PointF(0, 0), PointF(40, 80), 6, 5);
        for (int b = 0; b < 17; ++b) {
            float gain = static_cast<float>(b % 7) - 3.0f;
            chart->BandParam(b, gain, CUIObjectChartEq::ParamGain, TRUE);
        }
        Bitmap target(1040, 600, PixelFormat32bppPARGB);
        Graphics graphics(&target);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);

        const double repaint = MillisecondsPerRound([&](long long) { chart->Draw(&graphics); });
        const double drag = MillisecondsPerRound([&](long long round) {
            const float dy = (round / 20) % 2 == 0 ? -3.0f : 3.0f;
            chart->MoveTo(8, PointF(1.0f - 2.0f * static_cast<float>((round / 40) % 2), dy));
            chart->Draw(&graphics);
        });
        const double grid = MillisecondsPerRound([&](long long) { chart->DrawGrid(&graphics); });
        const double composite = MillisecondsPerRound([&](long long) { chart->BuildComposite(); });
        std::printf("parametric EQ chart, 17 bands\n");
        std::printf("  of a repaint: grid and scales %.3f ms, composite merge %.3f ms\n", grid, composite);
        std::printf("  full repaint   %8.3f ms  %6.3f of a 60 Hz frame\n", repaint, repaint / kFrameMs);
        std::printf("  one drag step  %8.3f ms  %6.3f of a 60 Hz frame\n", drag, drag / kFrameMs);
        chart->Abandon();
    }
    GdiplusShutdown(token);
    return 0;
}
