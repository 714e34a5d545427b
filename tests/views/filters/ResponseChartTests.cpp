// The response charts' filter exchange, the EQ band shapes and the crossover
// curve, and hostile band values that must neither hang the sampling nor put
// a non-finite point into a path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ChartRig.h"

using namespace Gdiplus;
using namespace viewstest;

namespace {


struct ExchangeCase {
    float freq, gain, q;
    double p1, p2, p3;   // what the filter is given
    float readQ;         // Q read back
};

class ExchangeFilterTest : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(ExchangeFilterTest, WritesClampedParametersAndReadsThemBack)
{
    const ExchangeCase c = GetParam();
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 100, 0, 1);
    BandRecord band = PeqBandTable[5];
    band.Freq = c.freq;
    band.Gain = c.gain;
    band.Qfact = c.q;
    chart->ExchangeFilter(&band, TRUE);
    Dsp::Filter* filter = chart->GetFilter();
    EXPECT_EQ(filter->getParam(0), 44100.0);
    EXPECT_NEAR(filter->getParam(1), c.p1, 1e-3);
    EXPECT_NEAR(filter->getParam(2), c.p2, 1e-6);
    EXPECT_NEAR(filter->getParam(3), c.p3, 1e-7);
    BandRecord back = {};
    chart->ExchangeFilter(&back, FALSE);
    EXPECT_NEAR(back.Freq, c.p1, 1e-3);
    EXPECT_NEAR(back.Gain, c.p2, 1e-6);
    EXPECT_NEAR(back.Qfact, c.readQ, 1e-5);
}

// Q becomes the bandwidth 0.01 / (Q / 20), after Q is kept within 0.1 - 20.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeFilterTest,
                         ::testing::Values(ExchangeCase{1000, 6, 2, 1000, 6, 0.1, 2},
                                           ExchangeCase{5, 0, 2, 10, 0, 0.1, 2},
                                           ExchangeCase{25000, -3, 2, 20000, -3, 0.1, 2},
                                           ExchangeCase{kNaN, 0, 0.5f, 10, 0, 0.4, 0.5f},
                                           ExchangeCase{1000, 0, 0, 1000, 0, 2, 0.1f},
                                           ExchangeCase{1000, 0, 1e30f, 1000, 0, 0.01, 20},
                                           ExchangeCase{1000, 0, kNaN, 1000, 0, 2, 0.1f},
                                           ExchangeCase{1000, 0, -4, 1000, 0, 2, 0.1f}));

TEST(ExchangeFilter, ANullRecordIsTheChartsOwn)
{
    auto chart = MakeEqChart<CFilterChartGeq>(GeqBandTable[3], 250, 4.5f, 2);
    BandRecord own = {};
    chart->ExchangeBand(&own, FALSE);
    EXPECT_NEAR(own.Freq, 250, 1e-3);
    EXPECT_NEAR(own.Gain, 4.5f, 1e-6);
    EXPECT_NEAR(own.Qfact, 2, 1e-5);
    EXPECT_NEAR(chart->GetFilter()->getParam(3), 0.1, 1e-7);
    // The parametric record of a graphic chart is not its band.
    EXPECT_EQ(chart->m_peqBand.Freq, 0.0f);
}

TEST(ExchangePoint, StoresAndReadsThePointOfTheBand)
{
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 1000, 6, 1);
    PointF pt;
    chart->ExchangePoint(pt, FALSE);
    EXPECT_NEAR(pt.X, kPlotLeft + 600, 0.01f);
    EXPECT_NEAR(pt.Y, kPlotMiddle - 60, 0.01f);
    PointF moved(kPlotLeft + 300, kPlotMiddle + 30.7f);
    chart->ExchangePoint(moved, TRUE);
    BandRecord band = {};
    chart->ExchangeBand(&band, FALSE);
    EXPECT_NEAR(band.Freq, 100, 0.01f);
    EXPECT_NEAR(band.Gain, -3.0f, 1e-5);   // the row is taken whole
    BandRecord distant = band;
    distant.Freq = 1e30f;
    chart->ExchangeBand(&distant, TRUE);
    chart->ExchangePoint(pt, FALSE);
    EXPECT_EQ(pt.X, kPlotLeft + kPlotWidth);
    PointF hostile(kNaN, kInf);
    chart->ExchangePoint(hostile, TRUE);
    chart->ExchangeBand(&band, FALSE);
    EXPECT_EQ(band.Freq, 10.0f);
    EXPECT_TRUE(std::isfinite(band.Gain));
}

// ------------------------------------------------------------ EQ shapes

float MinY(const std::vector<PointF>& points)
{
    float y = kInf;
    for (const PointF& p : points)
        y = std::min(y, p.Y);
    return y;
}

float MaxY(const std::vector<PointF>& points)
{
    float y = -kInf;
    for (const PointF& p : points)
        y = std::max(y, p.Y);
    return y;
}

TEST(EqShape, ABellRisesToItsGainAndIsFlatAtZero)
{
    auto up = MakeEqChart<CFilterChartPEQ>(PeqBandTable[9], 1000, 6, 1);
    const auto points = PathPoints(*up);
    EXPECT_NEAR(MinY(points), kPlotMiddle - 60, 0.5f);
    EXPECT_EQ(MaxY(points), kPlotMiddle);
    EXPECT_EQ(points.front().X, kPlotLeft);
    EXPECT_EQ(points.back().X, kPlotLeft + kPlotWidth);
    // Half width W / (2 Q 10) = 50 pixels either side of 1 kHz.
    for (const PointF& p : points)
        if (p.Y < kPlotMiddle - 0.01f) {
            EXPECT_GE(p.X, kPlotLeft + 600 - 50.01f);
            EXPECT_LE(p.X, kPlotLeft + 600 + 50.01f);
        }

    auto flat = MakeEqChart<CFilterChartPEQ>(PeqBandTable[9], 1000, 0, 1);
    for (const PointF& p : PathPoints(*flat))
        EXPECT_EQ(p.Y, kPlotMiddle);

    auto dip = MakeEqChart<CFilterChartPEQ>(PeqBandTable[9], 1000, -9, 1);
    const auto down = PathPoints(*dip);
    EXPECT_NEAR(MaxY(down), kPlotMiddle + 90, 0.5f);
    EXPECT_EQ(MinY(down), kPlotMiddle);
}

TEST(EqShape, ShelvesRunFlatToTheirEdge)
{
    auto low = MakeEqChart<CFilterChartPEQ>(PeqBandTable[0], 100, 6, 1);
    const auto lp = PathPoints(*low);
    ASSERT_GE(lp.size(), 3u);
    EXPECT_EQ(lp[1].X, kPlotLeft);
    EXPECT_NEAR(lp[1].Y, kPlotMiddle - 60, 0.01f);
    EXPECT_EQ(lp.back().X, kPlotLeft + kPlotWidth);
    EXPECT_EQ(lp.back().Y, kPlotMiddle);

    auto high = MakeEqChart<CFilterChartPEQ>(PeqBandTable[16], 10000, -6, 1);
    const auto hp = PathPoints(*high);
    ASSERT_GE(hp.size(), 3u);
    const PointF edge = hp[hp.size() - 2];
    EXPECT_EQ(edge.X, kPlotLeft + kPlotWidth);
    EXPECT_NEAR(edge.Y, kPlotMiddle + 60, 0.01f);
    EXPECT_EQ(MinY(hp), kPlotMiddle);
}

// A band reaching past the plot's edge is cut at the edge, the cut point on
// the line to its inner neighbour.
TEST(EqShape, ABandAtTheEdgeIsCutThere)
{
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[1], 12, 8, 0.1f);
    const auto points = PathPoints(*chart);
    for (const PointF& p : points) {
        EXPECT_GE(p.X, kPlotLeft);
        EXPECT_LE(p.X, kPlotLeft + kPlotWidth);
    }
    // The bell's closing line starts a pixel right of its last point.
    auto right = MakeEqChart<CFilterChartPEQ>(PeqBandTable[15], 19000, 8, 0.1f);
    for (const PointF& p : PathPoints(*right))
        EXPECT_LE(p.X, kPlotLeft + kPlotWidth + 1.0f);
}

TEST(EqShape, AFilterOfAnotherKindGivesTheMiddleLine)
{
    BandRecord odd = PeqBandTable[5];
    odd.Kind = 3;   // no design: a flat filter
    auto chart = MakeEqChart<CFilterChartPEQ>(odd, 1000, 6, 1);
    for (const PointF& p : PathPoints(*chart))
        EXPECT_EQ(p.Y, kPlotMiddle);
}

TEST(EqShape, WithoutAFilterThePathKeepsItsShape)
{
    auto chart = MakeEqChart<CFilterChartPEQ>(PeqBandTable[5], 1000, 6, 1);
    const size_t before = PathPoints(*chart).size();
    delete chart->GetFilter();
    chart->SetFilter(nullptr);
    chart->BuildResponse();
    EXPECT_EQ(PathPoints(*chart).size(), before);
}

// ------------------------------------------------------------ crossover

TEST(CrossoverCurve, HoldsTheTrueResponseOfItsDesign)
{
    auto low = MakeCrossoverChart(0, 20000, 0);
    const uint32_t columns = low->GetPlotWidthPixels();
    ASSERT_EQ(columns, 1000u);
    EXPECT_EQ(low->GetLevels().size(), 2000u);
    EXPECT_NEAR(low->GetLevels()[0], 0.0f, 1e-4f);
    // The column of 20 kHz on the linear 0 - 22.05 kHz scale of the design.
    const double at20k = 20000.0 / 22050.0 * columns;
    const size_t i = static_cast<size_t>(at20k);
    const double expected = -10.0 * std::log10(1.0 + std::pow(std::tan(M_PI * (0.5 * i / columns)) /
                                                                  std::tan(M_PI * 20000.0 / 44100.0), 4.0));
    EXPECT_NEAR(low->GetLevels()[i], expected, 1e-3);
    EXPECT_EQ(low->GetFilter()->getParam(2), 20000.0);

    auto high = MakeCrossoverChart(1, 50, 0);
    EXPECT_EQ(high->GetFilter()->getParam(2), 2000.0);
    EXPECT_EQ(high->GetFilter()->getParam(1), 2.0);
    EXPECT_LT(high->GetLevels()[1], -40.0f);
    EXPECT_NEAR(high->GetLevels()[columns - 1], 0.0f, 0.01f);
}

// The curve is moved onto the marker: the low-pass curve's knee follows the
// frequency and the whole curve the gain.
TEST(CrossoverCurve, IsMovedOntoTheMarker)
{
    auto at10k = MakeCrossoverChart(0, 10000, 0);
    auto at1k = MakeCrossoverChart(0, 1000, 0);
    auto raised = MakeCrossoverChart(0, 1000, 5);
    RectF b10k, b1k, braised;
    at10k->GetPath()->GetBounds(&b10k);
    at1k->GetPath()->GetBounds(&b1k);
    raised->GetPath()->GetBounds(&braised);
    EXPECT_NEAR(b10k.GetRight() - b1k.GetRight(), 300.0f, 0.5f);
    EXPECT_NEAR(b1k.Y - braised.Y, 50.0f, 0.5f);
    // The same marker from the image clamped to the axis first.
    auto hostile = MakeCrossoverChart(0, kInf, kNaN);
    auto low = MakeCrossoverChart(0, 10, 0);
    RectF bh, bl;
    hostile->GetPath()->GetBounds(&bh);
    low->GetPath()->GetBounds(&bl);
    EXPECT_EQ(bh.X, bl.X);
    EXPECT_EQ(bh.Y, bl.Y);
}

TEST(CrossoverCurve, ANarrowPlotHasNoLevelsAndOnlyItsClosingLines)
{
    auto chart = MakeCrossoverChart(0, 1000, 0);
    chart->SetRect(RectF(0, 0, 40.0f + 15.0f + 0.5f, 350));
    EXPECT_EQ(chart->GetPlotWidthPixels(), 0u);
    EXPECT_TRUE(chart->GetLevels().empty());
    EXPECT_LE(PathPoints(*chart).size(), 8u);
    EXPECT_GT(PathPoints(*chart).size(), 0u);
    chart->SetRect(RectF(0, 0, 10, 10));   // smaller than its margins
    EXPECT_EQ(chart->GetPlotWidthPixels(), 0u);
    for (const PointF& p : PathPoints(*chart))
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
}

TEST(CrossoverCurve, WithoutAFilterThePathIsEmpty)
{
    CFilterChartCrossover* chart = new CFilterChartCrossover(nullptr);
    chart->SetLayout(kChartRect, kChartOffset, kChartMargin, kLevelStep, kLevelDivisions);
    chart->BuildResponse();
    EXPECT_EQ(chart->GetPath()->GetPointCount(), 0);
    float hz = 0, gain = 0;
    chart->SetFrequencyGain(440, 3);
    chart->GetFrequencyGain(hz, gain);
    EXPECT_EQ(hz, 440.0f);
    EXPECT_EQ(gain, 3.0f);
    chart->Destroy();
}

// ------------------------------------------------------------ hostile values

// Frequencies and Q of every kind of trouble, on every kind of chart: each
// build ends, every point of the path is finite and lies in reach of the
// plot, and the chart draws.
TEST(HostileBands, BuildAndDrawWithoutHangOrNonFinitePoint)
{
    const float values[] = {kNaN, kInf, -kInf, 0.0f, -1.0f, 1e-30f, 1e30f, 1e-7f, 15.0f};
    Bitmap bitmap(1100, 400, PixelFormat32bppARGB);
    Graphics g(&bitmap);
    int builds = 0;
    for (float freq : values) {
        for (float q : values) {
            for (float gain : {0.0f, 6.0f, kNaN, 1e30f}) {
                for (const BandRecord* row : {&PeqBandTable[0], &PeqBandTable[7], &PeqBandTable[16], &GeqBandTable[4]}) {
                    auto chart = MakeEqChart<CFilterChartPEQ>(*row, freq, gain, q);
                    const auto points = PathPoints(*chart);
                    EXPECT_LE(points.size(), 80u);
                    for (const PointF& p : points) {
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << freq << " " << q << " " << gain;
                        EXPECT_GE(p.X, kPlotLeft - 1.0f);
                        EXPECT_LE(p.X, kPlotLeft + kPlotWidth + 1.0f);
                    }
                    chart->Draw(g);
                    chart->DrawColored(g, row->Color);
                    ++builds;
                }
                auto crossover = MakeCrossoverChart(freq > 0 ? 0 : 1, freq, gain);
                for (const PointF& p : PathPoints(*crossover))
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << freq << " " << gain;
                crossover->Draw(g);
            }
        }
    }
    EXPECT_EQ(builds, 9 * 9 * 4 * 4);
}

// --------------------------------------------------------- lifecycle

// Counts its own deletions, to see that Destroy deletes both filters.
int g_deletedFilters = 0;
class CountedFilter : public Dsp::FlatFilter {
public:
    ~CountedFilter() override { ++g_deletedFilters; }
};

TEST(ChartLifecycle, RegistersItselfAndDestroyDeletesItsFilters)
{
    FilterChartRegistry registry;
    auto* a = new CFilterChartPEQ(&registry);
    auto* b = new CFilterChartGeq(&registry);
    auto* c = new CFilterChartCrossover(&registry);
    EXPECT_EQ(registry.count(CString(L"OrmixFilterChart")), 3u);
    EXPECT_EQ(a->GetName(), CString(L"OrmixFilterChart"));
    Dsp::Filter* counted = new CountedFilter();
    EXPECT_EQ(b->SetFilter(counted), counted);
    EXPECT_EQ(b->GetFilter(), counted);
    b->SetSecondFilter(new CountedFilter());
    g_deletedFilters = 0;
    b->Destroy();
    EXPECT_EQ(g_deletedFilters, 2);
    EXPECT_EQ(registry.size(), 2u);
    for (const auto& entry : registry)
        EXPECT_NE(entry.second, static_cast<OrmixFilterChart*>(b));
    a->Destroy();
    c->Destroy();
    EXPECT_TRUE(registry.empty());
}

} // namespace
