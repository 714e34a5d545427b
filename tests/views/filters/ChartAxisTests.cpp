// The response charts' frequency axis and level axis: positions of the axis's
// frequencies and back, gains of pixel rows, and an axis without scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChartRig.h"

using namespace Gdiplus;
using namespace viewstest;

namespace {

struct AxisCase {
    float hz;
    float x;   // relative to the plot's left edge
};

class FrequencyAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(FrequencyAxisTest, MapsFrequencyToX)
{
    const AxisCase c = GetParam();
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    float stored = -1.0f;
    EXPECT_NEAR(chart->FrequencyToX(c.hz, &stored), kPlotLeft + c.x, 0.01f) << c.hz;
    EXPECT_NEAR(stored, kPlotLeft + c.x, 0.01f);
}

// Decades 30 % each from 10 Hz, then 10 kHz - 20 kHz linear over the last 10 %.
// A frequency that is not finite or not above 0 is taken as 10 Hz.
INSTANTIATE_TEST_SUITE_P(Table, FrequencyAxisTest,
                         ::testing::Values(AxisCase{10, 0}, AxisCase{100, 300}, AxisCase{1000, 600},
                                           AxisCase{10000, 900}, AxisCase{15000, 950}, AxisCase{20000, 1000},
                                           AxisCase{5, -90.309f}, AxisCase{25000, 1019.382f},
                                           AxisCase{0, 0}, AxisCase{-100, 0}, AxisCase{kNaN, 0},
                                           AxisCase{kInf, 0}, AxisCase{-kInf, 0}));

class FrequencyInverseTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(FrequencyInverseTest, MapsXBackToFrequency)
{
    const AxisCase c = GetParam();
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    EXPECT_NEAR(chart->XToFrequency(kPlotLeft + c.x), c.hz, c.hz * 1e-4f) << c.x;
}

INSTANTIATE_TEST_SUITE_P(Table, FrequencyInverseTest,
                         ::testing::Values(AxisCase{10, 0}, AxisCase{100, 300}, AxisCase{1000, 600},
                                           AxisCase{10000, 900}, AxisCase{15000, 950}, AxisCase{20000, 1000},
                                           AxisCase{10, -1}, AxisCase{10, -500}, AxisCase{20000, 5000},
                                           AxisCase{10, kNaN}, AxisCase{31.6228f, 150}));

// Charts of different widths keep their own axes; the same width gives the same axis.
TEST(FrequencyAxis, EachChartHasItsOwnAxis)
{
    auto wide = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    auto narrow = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    narrow->SetLayout(RectF(0, 0, 555, 350), kChartOffset, kChartMargin, kLevelStep, kLevelDivisions);
    EXPECT_NEAR(narrow->FrequencyToX(1000, nullptr), kPlotLeft + 300, 0.01f);
    EXPECT_NEAR(wide->FrequencyToX(1000, nullptr), kPlotLeft + 600, 0.01f);
    auto same = MakeEqChart<CFilterChartGeq>(GeqBandTable[5], 100, 0, 1);
    for (float hz : {20.0f, 440.0f, 12000.0f})
        EXPECT_EQ(same->FrequencyToX(hz, nullptr), wide->FrequencyToX(hz, nullptr)) << hz;
    EXPECT_EQ(wide->GetAxisTable()[3].x0, 900.0f);
    EXPECT_EQ(narrow->GetAxisTable()[3].x0, 450.0f);
    // The program's table itself is never laid out.
    EXPECT_EQ(FrequencyAxisTable[3].x0, 0.0f);
}

struct LevelCase {
    int row;
    float gain;          // of the base
    float crossover;     // of the crossover's override
};

class LevelAxisTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelAxisTest, MapsARowToGain)
{
    const LevelCase c = GetParam();
    auto peq = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    auto crossover = MakeCrossoverChart(0, 10000, 0);
    EXPECT_NEAR(peq->YToGain(c.row), c.gain, 1e-5f) << c.row;
    EXPECT_NEAR(crossover->YToGain(c.row), c.crossover, 1e-5f) << c.row;
}

// 10 pixels per dB about the middle row 175.
INSTANTIATE_TEST_SUITE_P(Table, LevelAxisTest,
                         ::testing::Values(LevelCase{175, 0, 0}, LevelCase{20, 15, 15.5f},
                                           LevelCase{330, -16, -15.5f}, LevelCase{28, 14.7f, 14.7f},
                                           LevelCase{322, -14.7f, -14.7f}, LevelCase{165, 1, 1},
                                           LevelCase{-1000, 117, 117.5f}));

TEST(LevelAxis, GainAndLevelToY)
{
    auto peq = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    auto crossover = MakeCrossoverChart(0, 10000, 0);
    EXPECT_EQ(peq->GainToY(6), kPlotMiddle - 60);
    EXPECT_EQ(peq->GainToY(-3), kPlotMiddle + 30);
    EXPECT_EQ(peq->GainToY(0), kPlotMiddle);
    EXPECT_EQ(peq->GainToY(kNaN), kPlotMiddle);
    EXPECT_EQ(peq->LevelToY(1), kPlotMiddle);
    EXPECT_EQ(peq->LevelToY(0), kPlotMiddle + kPlotHeight);
    EXPECT_EQ(peq->LevelToY(2), kPlotMiddle - kPlotHeight * 0.125f);
    EXPECT_EQ(crossover->LevelToY(-3), kPlotMiddle + 24);
    EXPECT_EQ(crossover->LevelToY(0), kPlotMiddle);
}

// A level axis without height or without steps has no scale: every gain sits
// on the middle line and every row reads 0 dB, without a division by zero.
TEST(LevelAxis, WithoutHeightOrStepsEverythingIsOnTheMiddle)
{
    struct Case {
        RectF rect;
        float step, divisions;
    } cases[] = {{kChartRect, 0, 6}, {kChartRect, 5, 0}, {RectF(0, 0, 1055, 50), 5, 6},
                 {RectF(0, 0, 1055, 10), 5, 6}, {kChartRect, kNaN, 6}};
    for (const Case& c : cases) {
        auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
        chart->SetLayout(c.rect, kChartOffset, kChartMargin, c.step, c.divisions);
        const float middle = chart->GetPlotRect().Y + chart->GetPlotRect().Height / 2.0f;
        EXPECT_EQ(chart->GainToY(6), middle);
        EXPECT_EQ(chart->YToGain(0), 0.0f);
        EXPECT_EQ(chart->YToGain(400), 0.0f);
        chart->BuildResponse();
        for (const PointF& p : PathPoints(*chart))
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    }
}

} // namespace
