// The response curves of one parametric EQ chart (its seventeen bands on a
// 1000-pixel plot) and of the crossover's two curves, in microseconds per
// curve; then the crossover, limiter and graphic EQ charts painted as their
// canvases paint them, beside the floor (one BitBlt of the chart's size from
// a kept picture): the whole chart drawn at every paint, a first paint (every
// kept layer and knob drawn), a repaint with the layers kept, and a drag step (the
// dragged value set as a drag sets it, then a repaint), in milliseconds over
// five runs, as frames of 60 Hz and multiples of the floor.
#include "ChartRig.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "ChartBench.h"
#include "GlyphText.h"
#include "KeptPicture.h"
#include "UIObjectChartCrossover.h"
#include "UIObjectChartGeq.h"
#include "UIObjectChartLimiter.h"

using namespace Gdiplus;
using namespace UXK;
using namespace viewstest;
using namespace chartbench;

namespace {

// Runs the round until at least minSeconds have passed; microseconds per curve.
template <class Round>
double MicrosecondsPerCurve(Round round, int curvesPerRound, double minSeconds = 0.5)
{
    const TimedRounds timed = RunRounds([&](long long) { round(); }, minSeconds);
    return timed.seconds * 1e6 / static_cast<double>(timed.rounds * curvesPerRound);
}

void Curves()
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

// How a chart is painted: its kept layers and its front, or all of it at once.
struct Painting {
    std::function<std::vector<CanvasPicture::Layer>()> kept;
    CanvasPicture::Draw front;
    CanvasPicture::Draw whole;
    std::function<void(long long)> dragStep;   // the dragged value changed as one drag step changes it
};

void PaintFigures(const char* title, int width, int height, int chartWidth, int chartHeight, const Painting& p)
{
    Canvas canvas(width, height), whole(width, height);
    Surface floorTarget(width, height);
    const ARGB black = 0xFF000000;
    auto paint = [&] { canvas.Paint(black, p.kept(), p.front); };
    paint();
    std::vector<Figure> figures;
    char floorName[64];
    std::snprintf(floorName, sizeof floorName, "floor: one BitBlt of %d x %d", chartWidth, chartHeight);
    figures.push_back({floorName, FloorRound(canvas.surface, floorTarget, chartWidth, chartHeight)});
    figures.push_back({"whole chart drawn at every paint", [&](long long) {
                           CKeptPicture::ForgetAll();
                           ForgetGlyphs();
                           whole.Paint(black, {}, p.whole);
                       }});
    figures.push_back({"first paint, every layer drawn", [&](long long) {
                           canvas.picture.Forget();
                           CKeptPicture::ForgetAll();
                           ForgetGlyphs();
                           paint();
                       }});
    figures.push_back({"repaint, layers kept", [&](long long) { paint(); }});
    figures.push_back({"drag step", [&](long long round) {
                           p.dragStep(round);
                           paint();
                       }});
    Measure(figures);
    Print(title, figures);
    PrintGoal(figures[4], 0.5);
    PrintGoal(figures[2], 1.0);
}

// The crossover canvas's chart on a 1000 x 560 canvas in the mode given.
void CrossoverFigures(BYTE mode, const char* title)
{
    RectF rect(0, 0, 988, 560);
    std::shared_ptr<CUIObjectChartCrossover> chart(new CUIObjectChartCrossover(rect, DrawShape::Symbol, 2, nullptr),
                                                   [](CUIObjectChartCrossover* c) { c->Release(); });
    chart->Create(DrawShape::Symbol, rect, PointF(0, 0), PointF(40, 80), 6, 5);
    CrossoverParam values = {};
    values.FreqHigh = 120;
    values.FreqLow = 4000;
    values.Bandtype = mode;
    chart->SetCrossover(values);
    Painting p;
    p.kept = [chart] {
        return std::vector<CanvasPicture::Layer>{{chart->BaseKey(), [chart](Graphics* g) { chart->DrawBase(g); }}};
    };
    p.front = [chart](Graphics* g) { chart->DrawFront(g); };
    p.whole = [chart](Graphics* g) { chart->Draw(g); };
    // A drag moves one marker a few pixels: here the high-pass one, back and forth.
    p.dragStep = [chart, values](long long round) mutable {
        const int step = static_cast<int>(round % 40);
        values.FreqHigh = 120.0f * (1.0f + 0.01f * static_cast<float>(step < 20 ? step : 40 - step));
        chart->SetCrossover(values);
    };
    PaintFigures(title, 1000, 560, 988, 560, p);
}

// The limiter canvas's chart (520 x 472 at the origin) on its 520 x 600 canvas.
void LimiterFigures()
{
    RectF rect(0, 0, 520, 472);
    std::shared_ptr<CUIObjectChartLimiter> chart(new CUIObjectChartLimiter(rect, DrawShape::Symbol, 0, nullptr),
                                                 [](CUIObjectChartLimiter* c) { c->Release(); });
    PointF offset(0, 0);
    SizeF labelSize(40, 20);
    chart->SetLayout(DrawShape::Symbol, rect, offset, labelSize, 5, 1);
    chart->SetValue(0);
    Painting p;
    p.kept = [chart] {
        return std::vector<CanvasPicture::Layer>{{chart->ScaleKey(), [chart](Graphics* g) { chart->DrawScale(g); }}};
    };
    p.front = [chart](Graphics* g) { chart->DrawParts(g); };
    p.whole = [chart](Graphics* g) { chart->Draw(g); };
    p.dragStep = [chart](long long round) {
        const int step = static_cast<int>(round % 40);
        chart->SetValue(static_cast<float>(step < 20 ? step : 40 - step) - 10.0f);
    };
    PaintFigures("limiter chart, 520 x 472 on a 520 x 600 canvas, 5 runs", 520, 600, 520, 472, p);
}

// The graphic EQ canvas's chart of a 1040 x 640 canvas; a drag raises and lowers band 8.
void GraphicEqFigures()
{
    const RectF rect(0, 0, 1028, 640);
    std::shared_ptr<CUIObjectChartEq> chart(new CUIObjectChartGeq(rect, DrawShape::ChartPEQ, 15, nullptr),
                                            [](CUIObjectChartEq* c) { c->Abandon(); });
    chart->Create(DrawShape::ChartPEQ, rect, PointF(0, 0), PointF(40, 80), 6, 5);
    for (int b = 0; b < 15; ++b) {
        chart->SetBandBypass(b, 0);
        float gain = static_cast<float>(b % 7) - 3.0f;
        chart->BandParam(b, gain, CUIObjectChartEq::ParamGain, TRUE);
    }
    // A press on band 8's knob and the first move: the drag has begun.
    PointF at = chart->GetHandlePoint(7);
    chart->OnLButtonDown(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
    chart->OnMouseMove(nullptr, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.X, at.Y + 1));
    Painting p;
    p.kept = [chart] {
        return std::vector<CanvasPicture::Layer>{
            {chart->BaseKey(), [chart](Graphics* g) { chart->DrawBase(g); }},
            {chart->BandsKey(), [chart](Graphics* g) { chart->DrawBands(g); }}};
    };
    p.front = [chart](Graphics* g) { chart->DrawFront(g); };
    p.whole = [chart](Graphics* g) { chart->Draw(g); };
    p.dragStep = [chart, at](long long round) mutable {
        at.Y += (round / 20) % 2 == 0 ? -3.0f : 3.0f;
        chart->OnMouseMove(nullptr, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
    };
    PaintFigures("graphic EQ chart, 15 bands, 1028 x 640 on a 1040 x 640 canvas, 5 runs", 1040, 640, 1028, 640, p);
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
    Curves();
    CrossoverFigures(2, "crossover chart, band pass, 988 x 560 on a 1000 x 560 canvas, 5 runs");
    CrossoverFigures(3, "crossover chart, high pass, 988 x 560 on a 1000 x 560 canvas, 5 runs");
    LimiterFigures();
    GraphicEqFigures();
    GdiplusShutdown(token);
    return 0;
}
