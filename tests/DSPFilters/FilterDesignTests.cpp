// The designs of the filter layer against their analytic responses, the kinds
// CreateFilter hands out, and parameters set, clamped and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "DSPFilters.h"

namespace {

const double kRate = 44100.0;

double Db(const Dsp::Filter& filter, double hz)
{
    return 20.0 * std::log10(std::abs(filter.response(hz / kRate)));
}

std::unique_ptr<Dsp::Filter> Make(int type, int kind)
{
    Dsp::Filter* filter = nullptr;
    Dsp::Filter* second = nullptr;
    CreateFilter(type, kind, &filter, &second);
    delete second;
    return std::unique_ptr<Dsp::Filter>(filter);
}

// A Butterworth design through the bilinear transform with a prewarped cutoff
// has |H|^2 = 1 / (1 + (W/Wc)^2N) exactly, with W = tan(pi f / fs).
double ButterworthDb(bool highPass, int order, double cutoff, double hz)
{
    double ratio = std::tan(M_PI * hz / kRate) / std::tan(M_PI * cutoff / kRate);
    if (highPass)
        ratio = 1.0 / ratio;
    return -10.0 * std::log10(1.0 + std::pow(ratio, 2.0 * order));
}

struct PassCase {
    int kind;
    int order;
    double cutoff;
    double hz;
};

class ButterworthTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(ButterworthTest, MatchesTheAnalyticMagnitude)
{
    const PassCase c = GetParam();
    auto filter = Make(FilterTypeCrossover, c.kind);
    filter->setParam(0, kRate);
    filter->setParam(1, c.order);
    filter->setParam(2, c.cutoff);
    const bool highPass = c.kind == FilterKindHighPass;
    EXPECT_NEAR(Db(*filter, c.hz), ButterworthDb(highPass, c.order, c.cutoff, c.hz), 1e-6);
    if (c.hz == c.cutoff) {
        EXPECT_NEAR(Db(*filter, c.hz), -3.0103, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ButterworthTest,
                         ::testing::Values(PassCase{FilterKindLowPass, 2, 1000, 1000},
                                           PassCase{FilterKindLowPass, 2, 1000, 100},
                                           PassCase{FilterKindLowPass, 2, 1000, 4000},
                                           PassCase{FilterKindLowPass, 2, 20000, 20000},
                                           PassCase{FilterKindLowPass, 3, 500, 500},
                                           PassCase{FilterKindLowPass, 4, 2000, 6000},
                                           PassCase{FilterKindHighPass, 2, 2000, 2000},
                                           PassCase{FilterKindHighPass, 2, 2000, 500},
                                           PassCase{FilterKindHighPass, 2, 2000, 15000},
                                           PassCase{FilterKindHighPass, 5, 300, 100}));

// Well below the sample rate the warping is negligible: a second-order design
// falls by 12 dB for each octave past its cutoff and passes 0 dB far inside.
TEST(Butterworth, TwelveDecibelsPerOctaveBeyondTheCutoff)
{
    auto low = Make(FilterTypeCrossover, FilterKindLowPass);
    low->setParam(2, 100.0);
    EXPECT_NEAR(Db(*low, 800) - Db(*low, 400), -12.0, 0.1);
    EXPECT_NEAR(Db(*low, 1600) - Db(*low, 800), -12.0, 0.1);
    EXPECT_NEAR(Db(*low, 5), 0.0, 1e-3);

    auto high = Make(FilterTypeCrossover, FilterKindHighPass);
    high->setParam(2, 1600.0);
    EXPECT_NEAR(Db(*high, 100) - Db(*high, 200), -12.0, 0.1);
    EXPECT_NEAR(Db(*high, 200) - Db(*high, 400), -12.0, 0.1);
    EXPECT_NEAR(Db(*high, 20000), 0.0, 0.05);
}

struct EqCase {
    int kind;
    double centre;
    double gain;
    double bandwidth;
    double hz;
    double expected;
    double tolerance;
};

class EqTest : public ::testing::TestWithParam<EqCase> {};

TEST_P(EqTest, ReachesItsGainWhereItActsAndZeroElsewhere)
{
    const EqCase c = GetParam();
    auto filter = Make(FilterTypeEq, c.kind);
    Dsp::Params p = filter->getDefaultParams();
    p.set(0, kRate);
    p.set(1, c.centre);
    p.set(2, c.gain);
    p.set(3, c.bandwidth);
    filter->setParams(p);
    EXPECT_NEAR(Db(*filter, c.hz), c.expected, c.tolerance);
}

// Frequencies of "DC" and "Nyquist" rows are 0.001 Hz and half the rate.
INSTANTIATE_TEST_SUITE_P(Table, EqTest,
                         ::testing::Values(EqCase{FilterKindBand, 1000, 6, 1, 1000, 6, 1e-9},
                                           EqCase{FilterKindBand, 1000, -12, 0.3, 1000, -12, 1e-9},
                                           EqCase{FilterKindBand, 250, 15, 2, 250, 15, 1e-9},
                                           EqCase{FilterKindBand, 1000, 6, 1, 20, 0, 0.01},
                                           EqCase{FilterKindBand, 1000, 6, 1, 20000, 0, 0.05},
                                           EqCase{FilterKindBand, 1000, 0, 1, 1000, 0, 1e-12},
                                           EqCase{FilterKindBand, 1000, 0, 0.01, 3000, 0, 1e-12},
                                           EqCase{FilterKindLowEdge, 100, 9, 1, 0.001, 9, 1e-6},
                                           EqCase{FilterKindLowEdge, 100, 9, 1, 22050, 0, 1e-6},
                                           EqCase{FilterKindLowEdge, 100, -6, 1, 0.001, -6, 1e-6},
                                           EqCase{FilterKindHighEdge, 8000, 9, 1, 22050, 9, 1e-6},
                                           EqCase{FilterKindHighEdge, 8000, 9, 1, 0.001, 0, 1e-6},
                                           EqCase{FilterKindHighEdge, 8000, -4.5, 1, 22050, -4.5, 1e-6}));

// The midpoint of a shelf (gain / 2 in dB) lies at its corner frequency.
TEST(Shelf, HalfItsGainAtTheCorner)
{
    for (int kind : {FilterKindLowEdge, FilterKindHighEdge}) {
        auto filter = Make(FilterTypeEq, kind);
        filter->setParam(1, 1000.0);
        filter->setParam(2, 12.0);
        EXPECT_NEAR(Db(*filter, 1000), 6.0, 1e-6) << kind;
    }
}

struct KindCase {
    int type;
    int kind;
    int answers;
    int result;
};

class CreateFilterTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(CreateFilterTest, HandsOutTwoFiltersOfTheDesign)
{
    const KindCase c = GetParam();
    Dsp::Filter* filter = nullptr;
    Dsp::Filter* second = nullptr;
    EXPECT_EQ(CreateFilter(c.type, c.kind, &filter, &second), c.result);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(filter, second);
    EXPECT_EQ(filter->getKind(), c.answers);
    EXPECT_EQ(second->getKind(), c.answers);
    // The default set is what a new filter holds.
    const Dsp::Params defaults = filter->getDefaultParams();
    second->setParams(defaults);
    for (int i = 0; i < filter->getNumParams(); ++i) {
        EXPECT_EQ(second->getParam(i), defaults.get(i)) << i;
    }
    EXPECT_EQ(filter->getParam(0), 44100.0);
    EXPECT_TRUE(std::isfinite(std::abs(filter->response(0.1))));
    delete filter;
    delete second;
}

INSTANTIATE_TEST_SUITE_P(Table, CreateFilterTest,
                         ::testing::Values(KindCase{2, 1, Dsp::KindLowPass, 1},
                                           KindCase{2, 2, Dsp::KindHighPass, 1},
                                           KindCase{1, 6, Dsp::KindLowShelf, 1},
                                           KindCase{1, 7, Dsp::KindHighShelf, 1},
                                           KindCase{1, 8, Dsp::KindBell, 1},
                                           KindCase{0, 0, Dsp::KindOther, 0},
                                           KindCase{1, 1, Dsp::KindOther, 0},
                                           KindCase{2, 8, Dsp::KindOther, 0},
                                           KindCase{-1, 99, Dsp::KindOther, 0}));

TEST(CreateFilter, SkipsAMissingOutPointer)
{
    Dsp::Filter* filter = nullptr;
    EXPECT_EQ(CreateFilter(1, 8, &filter, nullptr), 1);
    ASSERT_NE(filter, nullptr);
    delete filter;
    EXPECT_EQ(CreateFilter(1, 8, nullptr, nullptr), 1);
}

struct ParamCase {
    int index;
    double value;
    double readBack;
};

class ParamTest : public ::testing::TestWithParam<ParamCase> {};

// An EQ band starts from sample rate 44100, 1000 Hz, 0 dB and one octave.
TEST_P(ParamTest, IsSetAndReadBackByIndex)
{
    const ParamCase c = GetParam();
    auto filter = Make(FilterTypeEq, FilterKindBand);
    filter->setParam(c.index, c.value);
    EXPECT_EQ(filter->getParam(c.index), c.readBack);
    for (double hz : {10.0, 1000.0, 22050.0}) {
        EXPECT_TRUE(std::isfinite(Db(*filter, hz))) << hz;
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Table, ParamTest,
                         ::testing::Values(ParamCase{0, 48000, 48000},
                                           ParamCase{1, 2500, 2500},
                                           ParamCase{2, -7.5, -7.5},
                                           ParamCase{3, 0.1, 0.1},
                                           ParamCase{2, 1e30, 48},
                                           ParamCase{2, -kInf, -48},
                                           ParamCase{3, 0, 1e-3},
                                           ParamCase{3, kInf, 10},
                                           ParamCase{0, 0, 1},
                                           ParamCase{1, -5, 1e-3},
                                           ParamCase{1, 1e30, 1e6},
                                           ParamCase{1, kNaN, 1000},
                                           ParamCase{2, kNaN, 0},
                                           ParamCase{4, 3, 0},
                                           ParamCase{-1, 3, 0}));

// A frequency at or above the Nyquist frequency is designed just below it.
TEST(Designs, StayFiniteAtTheEdgesOfTheirRanges)
{
    for (int kind : {FilterKindLowPass, FilterKindHighPass}) {
        auto filter = Make(FilterTypeCrossover, kind);
        for (double cutoff : {1e-3, 22050.0, 1e6}) {
            filter->setParam(2, cutoff);
            for (double f : {0.0, 0.25, 0.5}) {
                EXPECT_TRUE(std::isfinite(std::abs(filter->response(f)))) << kind << " " << cutoff << " " << f;
            }
        }
        filter->setParam(1, 100.0);   // order clamped to 16
        EXPECT_EQ(filter->getParam(1), 16.0);
        EXPECT_TRUE(std::isfinite(std::abs(filter->response(0.2))));
    }
    for (int kind : {FilterKindLowEdge, FilterKindHighEdge, FilterKindBand}) {
        auto filter = Make(FilterTypeEq, kind);
        for (double f : {1e-3, 22049.0, 1e6}) {
            filter->setParam(1, f);
            filter->setParam(3, 10.0);
            EXPECT_TRUE(std::isfinite(std::abs(filter->response(0.3)))) << kind << " " << f;
        }
    }
}

} // namespace
