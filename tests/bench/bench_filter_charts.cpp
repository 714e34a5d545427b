// Building and drawing the response curves of one parametric EQ chart (its
// seventeen bands on a 1000-pixel plot), and of the crossover's two curves,
// in microseconds per curve.
#include "ChartRig.h"

#include <cstdio>
#include <vector>

#include "BenchClock.h"

using namespace Gdiplus;
using namespace viewstest;

namespace {

// Runs the round until at least minSeconds have passed; microseconds per curve.
template <class Round>
double MicrosecondsPerCurve(Round round, int curvesPerRound, double minSeconds = 0.5)
{
    const TimedRounds timed = RunRounds([&](long long) { round(); }, minSeconds);
    return timed.seconds * 1e6 / static_cast<double>(timed.rounds * curvesPerRound);
}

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
        std::vector<ChartPtr<CFilterChartPEQ>> peq;
        for (int i = 0; i < kBandTableRows; ++i)
            peq.push_back(MakeEqChart<CFilterChartPEQ>(PeqBandTable[i], PeqBandTable[i].Freq,
                                                       static_cast<float>(i % 7) - 3.0f, 0.5f + 0.3f * i));
        int turn = 0;
        const double build = MicrosecondsPerCurve([&] {
            ++turn;
            for (auto& chart : peq) {
                BandRecord band = {};
                chart->ExchangeBand(&band, FALSE);
                band.Gain = static_cast<float>(turn % 13) - 6.0f;
                chart->ExchangeBand(&band, TRUE);
                chart->ExchangeFilter(nullptr, TRUE);
                chart->ExchangeFilter(nullptr, FALSE);
                chart->BuildResponse();
            }
        }, kBandTableRows);

        Bitmap bitmap(1100, 400, PixelFormat32bppARGB);
        Graphics graphics(&bitmap);
        const double draw = MicrosecondsPerCurve([&] {
            for (int i = 0; i < kBandTableRows; ++i)
                peq[i]->DrawColored(graphics, PeqBandTable[i].Color);
        }, kBandTableRows);

        auto low = MakeCrossoverChart(0, 8000, 0);
        auto high = MakeCrossoverChart(1, 100, 0);
        const double crossoverBuild = MicrosecondsPerCurve([&] {
            low->BuildResponse();
            high->BuildResponse();
        }, 2);
        const double crossoverDraw = MicrosecondsPerCurve([&] {
            low->Draw(graphics);
            high->Draw(graphics);
        }, 2);

        std::printf("PEQ chart, 17 curves on a %u-pixel plot:\n", peq[0]->GetPlotWidthPixels());
        std::printf("  build (filter exchange + shape)  %8.1f us per curve, %8.1f us per chart\n", build,
                    build * kBandTableRows);
        std::printf("  draw (gradient fill)             %8.1f us per curve, %8.1f us per chart\n", draw,
                    draw * kBandTableRows);
        std::printf("Crossover, 2 curves of one response per pixel column:\n");
        std::printf("  build                            %8.1f us per curve\n", crossoverBuild);
        std::printf("  draw                             %8.1f us per curve\n", crossoverDraw);
    }
    GdiplusShutdown(token);
    return 0;
}
