// The three default band tables, and a new parameter image taking its PEQ and
// GEQ defaults from the same rows.
#include <gtest/gtest.h>

#include "BandTables.h"
#include "DSPDataBase_7699.h"

namespace {

struct TableCase {
    const char* name;
    const BandRecord* rows;
    uint32_t alpha;
};

class BandTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(BandTableTest, EveryRowHasTheCommonLimitsAndNoObjects)
{
    const TableCase c = GetParam();
    for (int i = 0; i < kBandTableRows; ++i) {
        const BandRecord& r = c.rows[i];
        SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(i + 1));
        EXPECT_EQ(r.Index, i + 1);
        EXPECT_EQ(r.AltGain, r.Gain);
        EXPECT_EQ(r.FreqMin, 10.0f);
        EXPECT_EQ(r.FreqMax, 20000.0f);
        EXPECT_EQ(r.QfactMin, 0.1f);
        EXPECT_EQ(r.QfactMax, 20.0f);
        EXPECT_EQ(r.AltGainMin, -15.0f);
        EXPECT_EQ(r.AltGainMax, 15.0f);
        EXPECT_EQ(r.GainMin, -15.0f);
        EXPECT_EQ(r.GainMax, 15.0f);
        EXPECT_EQ(r.Color >> 24, c.alpha);
        EXPECT_GE(r.Freq, r.FreqMin);
        EXPECT_LE(r.Freq, r.FreqMax);
        EXPECT_EQ(r.Chart, nullptr);
        EXPECT_EQ(r.Knob, nullptr);
        EXPECT_EQ(r.Label, nullptr);
        EXPECT_EQ(r.QBar, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, BandTableTest,
                         ::testing::Values(TableCase{"crossover", CrossoverBandTable, 0x9B},
                                           TableCase{"geq", GeqBandTable, 0x7D},
                                           TableCase{"peq", PeqBandTable, 0x7D}));

TEST(BandTables, TheCrossoverHasItsLowAndHighPassBandsFirst)
{
    EXPECT_EQ(CrossoverBandTable[0].Freq, 10000.0f);
    EXPECT_EQ(CrossoverBandTable[0].Type, 2);
    EXPECT_EQ(CrossoverBandTable[0].Kind, 1);
    EXPECT_EQ(CrossoverBandTable[1].Freq, 50.0f);
    EXPECT_EQ(CrossoverBandTable[1].Type, 2);
    EXPECT_EQ(CrossoverBandTable[1].Kind, 2);
    EXPECT_EQ(CrossoverBandTable[0].Qfact, 0.0f);
    EXPECT_EQ(CrossoverBandTable[1].Gain, 5.0f);
    for (int i = 2; i < kBandTableRows; ++i) {
        EXPECT_EQ(CrossoverBandTable[i].Type, 1) << i;
        EXPECT_EQ(CrossoverBandTable[i].Kind, 8) << i;
    }
    EXPECT_EQ(CrossoverBandTable[10].Qfact, 0.1f);
    EXPECT_EQ(CrossoverBandTable[12].Qfact, 5.2f);
    EXPECT_EQ(CrossoverBandTable[3].Gain, 2.5f);
}

// The EQ bands run upward in frequency; the graphic chart's fifteen bands
// span 25 Hz to 16 kHz and start bypassed, the parametric bands active at 0 dB
// with shelves at both ends.
TEST(BandTables, TheEqBandsRiseInFrequencyWithTheirDefaults)
{
    for (int i = 1; i < kBandTableRows; ++i) {
        EXPECT_GT(GeqBandTable[i].Freq, GeqBandTable[i - 1].Freq) << i;
        EXPECT_GT(PeqBandTable[i].Freq, PeqBandTable[i - 1].Freq) << i;
    }
    EXPECT_EQ(GeqBandTable[0].Freq, 25.0f);
    EXPECT_EQ(GeqBandTable[14].Freq, 16000.0f);
    EXPECT_EQ(PeqBandTable[0].Freq, 20.0f);
    EXPECT_EQ(PeqBandTable[16].Freq, 18000.0f);
    for (int i = 0; i < kBandTableRows; ++i) {
        EXPECT_EQ(GeqBandTable[i].Qfact, 2.134f) << i;
        EXPECT_EQ(GeqBandTable[i].Gain, 0.0f) << i;
        EXPECT_EQ(GeqBandTable[i].Bypass, 1) << i;
        EXPECT_EQ(GeqBandTable[i].Kind, 8) << i;
        EXPECT_EQ(PeqBandTable[i].Qfact, 0.5f) << i;
        EXPECT_EQ(PeqBandTable[i].Gain, 0.0f) << i;
        EXPECT_EQ(PeqBandTable[i].Bypass, 0) << i;
        EXPECT_EQ(PeqBandTable[i].Type, 1) << i;
        EXPECT_EQ(PeqBandTable[i].Kind, i == 0 ? 6 : (i == kBandTableRows - 1 ? 7 : 8)) << i;
    }
}

TEST(BandTables, ANewImageTakesItsEqDefaultsFromTheTables)
{
    for (const char* family : {"DigitalAmp", "ZYR-QT", "XE/XU7x9"}) {
        CDSPDataBase_7699 image;
        image.ResetDefaults(family);
        for (UINT ch = 0; ch < DSP_CHANNEL_COUNT; ++ch) {
            for (UINT side = 0; side < DSP_SIDE_COUNT; ++side) {
                for (UINT band = 0; band < DSP_PEQ_BAND_COUNT; ++band) {
                    PeqBand p = {};
                    image.GetPeqBand(ch, side, band, p);
                    const BandRecord& r = PeqBandTable[band];
                    EXPECT_EQ(p.Freq, r.Freq) << family << " " << ch << "/" << side << "/" << band;
                    EXPECT_EQ(p.Qfact, r.Qfact);
                    EXPECT_EQ(p.Boost, r.Gain);
                    EXPECT_EQ(p.Bypass, r.Bypass);
                }
            }
            for (UINT band = 0; band < DSP_GEQ_BAND_COUNT; ++band) {
                GeqBand g = {};
                image.GetGeqBand(ch, 0, band, g);
                EXPECT_EQ(g.Boost, GeqBandTable[band].Gain) << family << " " << ch << "/" << band;
                EXPECT_EQ(g.Bypass, GeqBandTable[band].Bypass);
            }
        }
    }
}

} // namespace
