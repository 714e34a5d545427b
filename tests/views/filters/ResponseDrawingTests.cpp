// The response curves and their fills drawn in a real window: seventeen
// parametric bands, the crossover's low- and high-pass curves and a graphic
// EQ, each saved as a screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ChartRig.h"
#include "PaintWindow.h"

using namespace Gdiplus;
using namespace viewstest;

namespace {

const ARGB kPlotBack = 0xFF202020;

// The plot's background with the grid of the chart's own frequency axis and
// the level lines every 5 dB.
void DrawPlot(Graphics& g, OrmixFilterChart& chart)
{
    const RectF plot = chart.GetPlotRect();
    SolidBrush back((Color(kPlotBack)));
    g.FillRectangle(&back, plot);
    Pen grid(Color(0xFF505050), 1.0f);
    const FrequencySegment* axis = chart.GetAxisTable();
    for (int s = 0; s < kFrequencySegments; ++s) {
        if (axis[s].widthPercent <= 0.0f)
            continue;
        for (int k = static_cast<int>(axis[s].firstGridMultiple); k <= 10; ++k) {
            const float x = plot.X + axis[s].x0 + std::log10(static_cast<float>(k)) * (axis[s].x1 - axis[s].x0);
            g.DrawLine(&grid, x, plot.Y, x, plot.Y + plot.Height);
        }
    }
    for (int db = -15; db <= 15; db += 5) {
        const float y = chart.GainToY(static_cast<float>(db));
        g.DrawLine(&grid, plot.X, y, plot.X + plot.Width, y);
    }
}

bool Painted(Bitmap& shot, float x, float y)
{
    const Color c = PixelAt(shot, static_cast<int>(x), static_cast<int>(y));
    return !Near(c, 0x20, 0x20, 0x20, 6) && !Near(c, 0x50, 0x50, 0x50, 6);
}

TEST(ResponseDrawing, SeventeenParametricBandsWithTheirFills)
{
    struct Band {
        float gain, q;
    } bands[17] = {{4, 0.7f}, {0, 0.5f}, {0, 0.5f}, {-4, 2}, {0, 0.5f}, {0, 0.5f}, {3, 1}, {0, 0.5f}, {0, 0.5f},
                   {6, 1}, {0, 0.5f}, {0, 0.5f}, {-6, 1}, {0, 0.5f}, {9, 5}, {0, 0.5f}, {-5, 0.7f}};
    std::vector<ChartPtr<CFilterChartPEQ>> charts;
    for (int i = 0; i < 17; ++i)
        charts.push_back(MakeEqChart<CFilterChartPEQ>(PeqBandTable[i], PeqBandTable[i].Freq, bands[i].gain,
                                                      bands[i].q));
    PaintWindow window(1100, 400, [&](Graphics& g) {
        DrawPlot(g, *charts[0]);
        for (int i = 0; i < 17; ++i) {
            if (i == 9)
                charts[i]->Draw(g);
            else
                charts[i]->DrawColored(g, PeqBandTable[i].Color | 0xFF000000);
        }
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_response_peq"));

    // 1 kHz at +6 dB: filled below its peak, not above it.
    const float x1k = kPlotLeft + 600;
    EXPECT_TRUE(Painted(*shot, x1k, kPlotMiddle - 30));
    EXPECT_FALSE(Painted(*shot, x1k, kPlotMiddle - 75));
    // 4 kHz at -6 dB: filled above its dip, down to it.
    const float x4k = charts[12]->FrequencyToX(4000, nullptr);
    EXPECT_TRUE(Painted(*shot, x4k, kPlotMiddle + 30));
    EXPECT_FALSE(Painted(*shot, x4k, kPlotMiddle - 30));
    // The low shelf runs flat to the left edge; a flat band leaves its part of the plot alone.
    EXPECT_TRUE(Painted(*shot, kPlotLeft + 3, kPlotMiddle - 20));
    const float x160 = charts[5]->FrequencyToX(160, nullptr);
    EXPECT_FALSE(Painted(*shot, x160, kPlotMiddle - 20));
}

TEST(ResponseDrawing, CrossoverCurvesFillBelowTheirResponse)
{
    auto low = MakeCrossoverChart(0, 8000, 0);
    auto high = MakeCrossoverChart(1, 100, -3);
    PaintWindow window(1100, 400, [&](Graphics& g) {
        DrawPlot(g, *low);
        low->Draw(g);
        high->DrawColored(g, 0xFF65406B);
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_response_crossover"));
    // Within the pass band of both, the plot is filled below the centre line.
    EXPECT_TRUE(Painted(*shot, kPlotLeft + 500, kPlotMiddle + 40));
    EXPECT_FALSE(Painted(*shot, kPlotLeft + 500, kPlotMiddle - 40));
    // Past the low-pass knee only the high-pass band is left, 3 dB down; below
    // the high-pass knee only the low-pass band's blue.
    EXPECT_FALSE(Painted(*shot, kPlotLeft + 995, kPlotMiddle + 5));
    EXPECT_TRUE(Painted(*shot, kPlotLeft + 995, kPlotMiddle + 40));
    const Color lowOnly = PixelAt(*shot, static_cast<int>(kPlotLeft + 100), static_cast<int>(kPlotMiddle + 20));
    EXPECT_GT(lowOnly.GetB(), lowOnly.GetR() + 40);
    // The fill is clipped to the plot.
    EXPECT_TRUE(IsWhite(PixelAt(*shot, static_cast<int>(kPlotLeft + kPlotWidth + 5), static_cast<int>(kPlotMiddle + 40))));
}

TEST(ResponseDrawing, GraphicBandsBypassedAndBoosted)
{
    std::vector<ChartPtr<CFilterChartGeq>> charts;
    for (int i = 0; i < 15; ++i)
        charts.push_back(MakeEqChart<CFilterChartGeq>(GeqBandTable[i], GeqBandTable[i].Freq,
                                                      static_cast<float>((i % 5) * 3 - 6), GeqBandTable[i].Qfact));
    PaintWindow window(1100, 400, [&](Graphics& g) {
        DrawPlot(g, *charts[0]);
        for (auto& chart : charts)
            chart->Draw(g);
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_response_geq"));
    // Band 5 (160 Hz) at +6 dB is filled at its centre above the middle line.
    EXPECT_TRUE(Painted(*shot, charts[4]->FrequencyToX(160, nullptr), kPlotMiddle - 30));
}

} // namespace
