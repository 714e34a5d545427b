// Parameter pages of every family: golden page bytes written by hand from the
// layout tables, and a round trip of an image with distinct values in every
// field through all pages of all channels into a fresh image.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
class PagesTest : public ::testing::Test
{
protected:
    void SetUp() override { SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&m_agentStandIn)); }
    void TearDown() override { SetDeviceAgent(nullptr); }
    int m_agentStandIn = 0;
};

DSPImage& Raw(CDSPDataBase_7699& image) { return *reinterpret_cast<DSPImage*>(image.GetImage()); }

std::vector<BYTE> Snapshot(CDSPDataBase& image)
{
    return std::vector<BYTE>(image.GetImage(), image.GetImage() + DSP_IMAGE_SIZE);
}

CDevicePacket FillPage(const std::string& family, int channel, int page, CDSPDataBase* image)
{
    CDevicePacket p;
    p.FillPacketHeader(family, 'W', CODE_PAGE, 0, static_cast<BYTE>(channel), static_cast<BYTE>(page));
    p.FillPacketValue('W', CODE_PAGE, 0, channel, page, image);
    return p;
}

int StorePage(CDevicePacket& p, CDSPDataBase* image)
{
    return p.DecodePacketValue('R', CODE_PAGE, 0, p.GetFrame()[5], p.GetFrame()[4], image);
}

std::vector<BYTE> PageBytes(const CDevicePacket& p)
{
    return std::vector<BYTE>(p.GetFrame() + 8, p.GetFrame() + 64);
}

// Little-endian helpers for writing golden pages.
void Put(std::vector<BYTE>& page, size_t at, std::initializer_list<BYTE> bytes)
{
    for (BYTE b : bytes)
        page[at++] = b;
}

// Every field of the image gets its own value; reserved bytes get 0xAB, which
// no page may carry.
void FillDistinct(CDSPDataBase_7699& image)
{
    DSPImage& m = Raw(image);
    memset(&m, 0xAB, sizeof(m));
    int n = 1;
    auto f = [&n] { return 1.25f * static_cast<float>(n++); };
    auto b = [&n] { return static_cast<BYTE>(n++ % 250 + 1); };
    m.FirmwareVersion = 0x01020304;
    m.HeaderValue = 77;
    for (int slot = 0; slot < DSP_PRESET_COUNT; ++slot)
        for (int i = 0; i < 32; ++i)
            m.PresetName[slot][i] = static_cast<char>('A' + (slot + i) % 26);
    for (int ch = 0; ch < 4; ++ch)
    {
        DSPChannelBlock& c = m.Channel[ch];
        for (int i = 0; i < 16; ++i)
        {
            c.InputName[i] = static_cast<char>('a' + (ch * 3 + i) % 26);
            c.OutputName[i] = static_cast<char>('A' + (ch * 5 + i) % 26);
        }
        for (int s = 0; s < 2; ++s)
        {
            c.Level[s] = -f();
            c.Mute[s] = b();
            c.Delay[s].Delay = static_cast<short>(-1000 * (ch + 1) - 7 * s - 1); // negative: sign extension
            c.Delay[s].ByPass = b();
            c.Polarity[s] = b();
            c.Meter[s].Value[0] = f();
            c.Meter[s].Value[1] = f();
            c.MeterEnable[s] = b();
            for (int band = 0; band < 17; ++band)
            {
                c.Peq[s][band].Freq = f();
                c.Peq[s][band].Qfact = f();
                c.Peq[s][band].Boost = -f();
                c.Peq[s][band].Bypass = b();
            }
        }
        for (int i = 0; i < 4; ++i)
            c.Mixer[i] = -f();
        for (int band = 0; band < 15; ++band)
        {
            c.Geq[band].Boost = f();
            c.Geq[band].Bypass = b();
        }
        c.Crossover.FreqLow = f();
        c.Crossover.FreqHigh = f();
        c.Crossover.Gain = f();
        c.Crossover.Bandtype = b();
        c.Limiter.Decay = b();
        c.Limiter.Attack = static_cast<WORD>(40000 + ch);
        c.Limiter.Threshold = -f();
        c.InputRouting = b();
        c.Mode = b();
        c.SubSonic = b();
        c.Treble = 4.0f + ch;
        c.Bass = -2.0f - ch;
    }
    m.Standby = 0x5C;
    m.Status.Status = 0xC1C2;
    m.Status.Extra = 0xC3;
    m.ExtraStatus[0] = 0xE1;
    m.ExtraStatus[1] = 0xE2;
    m.ExtraStatus[2] = 0xE3;
}

// Which fields a layout carries, copied member by member from source into an
// image that starts out zero.
typedef std::function<void(const DSPImage&, DSPImage&)> FieldCopier;

void CopyPeq(const DSPChannelBlock& s, DSPChannelBlock& d, int side)
{
    for (int band = 0; band < 17; ++band)
    {
        d.Peq[side][band].Freq = s.Peq[side][band].Freq;
        d.Peq[side][band].Qfact = s.Peq[side][band].Qfact;
        d.Peq[side][band].Boost = s.Peq[side][band].Boost;
        d.Peq[side][band].Bypass = s.Peq[side][band].Bypass;
    }
}

void CopyDelay(const DSPChannelBlock& s, DSPChannelBlock& d, int side)
{
    d.Delay[side].Delay = s.Delay[side].Delay;
    d.Delay[side].ByPass = s.Delay[side].ByPass;
}

void CopyLimiter(const DSPChannelBlock& s, DSPChannelBlock& d)
{
    d.Limiter.Attack = s.Limiter.Attack;
    d.Limiter.Decay = s.Limiter.Decay;
    d.Limiter.Threshold = s.Limiter.Threshold;
}

void CopyCrossover(const DSPChannelBlock& s, DSPChannelBlock& d, bool all)
{
    d.Crossover.FreqLow = s.Crossover.FreqLow;
    d.Crossover.FreqHigh = s.Crossover.FreqHigh;
    if (all)
    {
        d.Crossover.Gain = s.Crossover.Gain;
        d.Crossover.Bandtype = s.Crossover.Bandtype;
    }
}

struct Family
{
    const char* family;
    int pages;
    FieldCopier copy;
};

const Family kFamilies[] = {
    {"XE/XU9x9", 12, [](const DSPImage& s, DSPImage& d) {
         memcpy(d.PresetName[0], s.PresetName[0], 32);
         for (int ch = 0; ch < 4; ++ch)
         {
             const DSPChannelBlock& a = s.Channel[ch];
             DSPChannelBlock& z = d.Channel[ch];
             memcpy(z.InputName, a.InputName, 16);
             memcpy(z.OutputName, a.OutputName, 16);
             for (int side = 0; side < 2; ++side)
             {
                 z.Level[side] = a.Level[side];
                 z.Mute[side] = a.Mute[side];
                 CopyDelay(a, z, side);
                 CopyPeq(a, z, side);
             }
             memcpy(z.Mixer, a.Mixer, sizeof(z.Mixer));
             CopyCrossover(a, z, true);
             z.Polarity[0] = a.Polarity[0];
             z.InputRouting = a.InputRouting;
             CopyLimiter(a, z);
             for (int band = 0; band < 15; ++band)
             {
                 z.Geq[band].Boost = a.Geq[band].Boost;
                 z.Geq[band].Bypass = a.Geq[band].Bypass;
             }
         }
     }},
    {"ZYR-QT", 12, [](const DSPImage& s, DSPImage& d) {
         d.Standby = s.Standby;
         d.Status = s.Status;
         d.ExtraStatus[0] = s.ExtraStatus[0];
         for (int ch = 0; ch < 4; ++ch)
         {
             const DSPChannelBlock& a = s.Channel[ch];
             DSPChannelBlock& z = d.Channel[ch];
             memcpy(z.InputName, a.InputName, 16);
             for (int side = 0; side < 2; ++side)
             {
                 z.Level[side] = a.Level[side];
                 z.Polarity[side] = a.Polarity[side];
                 CopyDelay(a, z, side);
                 CopyPeq(a, z, side);
             }
             z.Mute[0] = a.Mute[0];
             CopyCrossover(a, z, false);
         }
     }},
    {"DigitalAmp", 8, [](const DSPImage& s, DSPImage& d) {
         memcpy(d.PresetName[0], s.PresetName[0], 32);
         d.Standby = s.Standby;
         d.Status = s.Status;
         for (int ch = 0; ch < 4; ++ch)
         {
             const DSPChannelBlock& a = s.Channel[ch];
             DSPChannelBlock& z = d.Channel[ch];
             memcpy(z.OutputName, a.OutputName, 16);
             z.Level[0] = a.Level[0];
             z.Mute[0] = a.Mute[0];
             memcpy(z.Mixer, a.Mixer, sizeof(z.Mixer));
             CopyDelay(a, z, 0);
             z.Polarity[0] = a.Polarity[0];
             CopyCrossover(a, z, true);
             CopyPeq(a, z, 1);
             z.Mode = a.Mode;
             CopyLimiter(a, z);
         }
     }},
    {"ActiveSpeaker", 14, [](const DSPImage& s, DSPImage& d) {
         d.ExtraStatus[1] = s.ExtraStatus[1];
         d.ExtraStatus[2] = s.ExtraStatus[2];
         for (int ch = 0; ch < 4; ++ch)
         {
             const DSPChannelBlock& a = s.Channel[ch];
             DSPChannelBlock& z = d.Channel[ch];
             memcpy(z.InputName, a.InputName, 16);
             memcpy(z.OutputName, a.OutputName, 16);
             for (int side = 0; side < 2; ++side)
             {
                 z.Level[side] = a.Level[side];
                 z.Polarity[side] = a.Polarity[side];
                 CopyDelay(a, z, side);
                 CopyPeq(a, z, side);
             }
             z.Mute[0] = a.Mute[0];
             z.Mode = a.Mode;
             z.SubSonic = a.SubSonic;
             z.Treble = a.Treble;
             z.Bass = a.Bass;
             CopyCrossover(a, z, false);
         }
     }},
};
} // namespace

TEST_F(PagesTest, RoundTripCarriesExactlyTheLayoutsFields)
{
    for (const Family& fam : kFamilies)
    {
        SCOPED_TRACE(fam.family);
        CDSPDataBase_7699 source;
        FillDistinct(source);
        CDSPDataBase_7699 decoded;
        for (int ch = 0; ch < 4; ++ch)
            for (int page = 1; page <= fam.pages; ++page)
            {
                CDevicePacket p = FillPage(fam.family, ch, page, &source);
                ASSERT_EQ(1, StorePage(p, &decoded));
            }
        CDSPDataBase_7699 expected;
        fam.copy(Raw(source), Raw(expected));
        const std::vector<BYTE> want = Snapshot(expected), got = Snapshot(decoded);
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(int(want[i]), int(got[i])) << "image byte " << i;

        // Filling and storing every page into the same image changes nothing.
        const std::vector<BYTE> before = Snapshot(source);
        for (int ch = 0; ch < 4; ++ch)
            for (int page = 1; page <= fam.pages; ++page)
            {
                CDevicePacket p = FillPage(fam.family, ch, page, &source);
                StorePage(p, &source);
            }
        EXPECT_EQ(before, Snapshot(source));
    }
}

TEST_F(PagesTest, PagesAndChannelsOutOfRange)
{
    for (const Family& fam : kFamilies)
    {
        SCOPED_TRACE(fam.family);
        CDSPDataBase_7699 image;
        FillDistinct(image);
        const std::vector<BYTE> before = Snapshot(image);
        const int pages[][2] = {{0, 0}, {fam.pages + 1, 0}, {255, 0}, {-1, 0}, {1, 4}, {1, -1}, {1, 255}};
        for (const auto& pc : pages)
        {
            CDevicePacket p;
            p.FillPacketHeader(fam.family, 'W', CODE_PAGE, 0, 0, 0);
            memset(p.GetFrame() + 8, 0x3E, 56);
            EXPECT_EQ(0, p.FillPacketValue('W', CODE_PAGE, 0, pc[1], pc[0], &image));
            EXPECT_EQ(std::vector<BYTE>(56, 0x3E), PageBytes(p)) << pc[0] << "/" << pc[1];
            EXPECT_EQ(1, p.DecodePacketValue('R', CODE_PAGE, 0, pc[1], pc[0], &image));
            EXPECT_EQ(before, Snapshot(image));
        }
    }
}

TEST_F(PagesTest, GoldenDefaultPage1)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("XE/XU9x9");
    image.SetLevel(1, 0, -6.0f);
    CDevicePacket p = FillPage("XE/XU9x9", 1, 1, &image);
    std::vector<BYTE> page(56, 0);
    Put(page, 0, {0x00, 0x00, 0xC0, 0xC0});                         // level side 0: -6 dB
    Put(page, 8, {0x00, 0x00, 0xA0, 0xC2});                         // mixer input 0: -80 dB
    Put(page, 16, {0x00, 0x00, 0xA0, 0xC2, 0x00, 0x00, 0xA0, 0xC2}); // inputs 2 and 3
    Put(page, 26, {0x00, 0x00, 0xC8, 0x42});                        // FreqLow 100
    Put(page, 30, {0x00, 0x40, 0x1C, 0x46});                        // FreqHigh 10000
    Put(page, 34, {0x00, 0x00, 0x20, 0x41});                        // Gain 10
    Put(page, 38, {0x04, 0x14, 0x00, 0x01, 0x14, 0x00, 0x01, 0x00, 0x01}); // band type, delays, polarity, routing 1
    EXPECT_EQ(page, PageBytes(p));
    EXPECT_EQ(std::vector<BYTE>({0x28, 0x60, 'W', 0xF0, 0x01, 0x01, 0x00, 0x02}),
              std::vector<BYTE>(p.GetFrame(), p.GetFrame() + 8));
}

TEST_F(PagesTest, GoldenZyrPage5AndNegativeDelay)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("ZYR-QT");
    PeqBand band6 = {};
    image.GetPeqBand(0, 0, 6, band6);
    band6.Bypass = 1;
    image.SetPeqBand(0, 0, 6, band6);
    image.SetPolarity(0, 0, BYTE(1));
    const DelayParam delay = {-1, 1, 0};
    image.SetDelay(0, 0, delay);
    CDevicePacket p = FillPage("ZYR-QT", 0, 5, &image);
    std::vector<BYTE> page(56, 0);
    Put(page, 0, {0x01, 0x00, 0x00, 0x00});  // band 6 bypass slot
    Put(page, 40, {0x01, 0x00, 0x00, 0x00}); // polarity side 0
    Put(page, 44, {0xFF, 0xFF, 0xFF, 0xFF}); // delay -1, sign-extended
    Put(page, 48, {0x01, 0x00, 0x00, 0x00}); // delay bypass
    EXPECT_EQ(page, PageBytes(p));

    CDSPDataBase_7699 back;
    EXPECT_EQ(1, StorePage(p, &back));
    DelayParam got = {};
    back.GetDelay(0, 0, got);
    EXPECT_EQ(-1, got.Delay);
    EXPECT_EQ(1, got.ByPass);
}

TEST_F(PagesTest, GoldenDigitalAmpPage2)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("DigitalAmp");
    image.SetStandby(0, 0, BYTE(1));
    const StatusEx status = {0x0A0B, 0x0C};
    image.SetStatusEx(0, 0, status);
    CDevicePacket p = FillPage("DigitalAmp", 2, 2, &image);
    std::vector<BYTE> page(56, 0);
    Put(page, 0, {0x00, 0x00, 0xA0, 0x41, 0x00, 0x00, 0x00, 0x3F});  // side 1 band 0: 20 Hz, Q 0.5
    Put(page, 16, {0x00, 0xA0, 0x8C, 0x46, 0x00, 0x00, 0x00, 0x3F}); // band 16: 18000 Hz, Q 0.5
    Put(page, 32, {0x03, 0x01, 0x0B, 0x0A, 0x0C});                   // mode, standby, status
    EXPECT_EQ(page, PageBytes(p));

    // The amplifier has eight pages.
    CDevicePacket nine;
    nine.FillPacketHeader("DigitalAmp", 'W', CODE_PAGE, 0, 0, 9);
    nine.FillPacketValue('W', CODE_PAGE, 0, 0, 9, &image);
    EXPECT_EQ(std::vector<BYTE>(56, 0), PageBytes(nine));
}

TEST_F(PagesTest, GoldenActiveSpeakerPage1)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("ActiveSpeaker");
    image.SetTreble(0, 0, 4.6f);
    image.SetBass(0, 0, -0.4f);
    CDevicePacket p = FillPage("ActiveSpeaker", 0, 1, &image);
    std::vector<BYTE> page(56, 0);
    Put(page, 8, {0x01, 0, 0, 0, 0x01, 0, 0, 0}); // mode 1, subsonic 1
    Put(page, 16, {15, 0, 0, 0, 11, 0, 0, 0});     // treble +4.6 -> 15, bass -0.4 -> 11
    Put(page, 24, {0x14, 0, 0, 0, 0x01, 0, 0, 0}); // delay 20, bypass 1
    Put(page, 36, {0x00, 0x00, 0xA0, 0x41, 0x00, 0x00, 0x00, 0x3F}); // band 0: 20 Hz, Q 0.5
    EXPECT_EQ(page, PageBytes(p));

    // A reply's mode, subsonic, treble and bass are taken, the tones in whole dB.
    CDSPDataBase_7699 target;
    target.ResetDefaults("ActiveSpeaker");
    BYTE frame[64];
    memcpy(frame, p.GetFrame(), 64);
    frame[8 + 8] = 2;   // mode
    frame[8 + 12] = 3;  // subsonic
    frame[8 + 16] = 16; // treble +5
    frame[8 + 20] = 6;  // bass -5
    CDevicePacket reply;
    reply.SetFrame(frame);
    EXPECT_EQ(1, StorePage(reply, &target));
    BYTE mode = 0, subsonic = 0;
    float treble = 1, bass = 1;
    target.GetMode(0, 0, mode);
    target.GetSubSonic(0, 0, subsonic);
    target.GetTreble(0, 0, treble);
    target.GetBass(0, 0, bass);
    EXPECT_EQ(2, mode);
    EXPECT_EQ(3, subsonic);
    EXPECT_EQ(5.0f, treble);
    EXPECT_EQ(-5.0f, bass);
}

TEST_F(PagesTest, EmptyNamesInRepliesKeepTheStoredName)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("XE/XU9x9");
    image.SetInputName(2, "Keep me");
    CDevicePacket p = FillPage("XE/XU9x9", 2, 12, &image);
    p.GetFrame()[8 + 19] = 0; // page byte 19: first byte of the input name
    CDSPDataBase_7699 target;
    target.SetInputName(2, "Old name");
    EXPECT_EQ(1, StorePage(p, &target));
    EXPECT_STREQ("Old name", target.GetInputNameA(2));

    // Output name in ActiveSpeaker page 9 likewise; a non-empty one is taken.
    CDevicePacket q = FillPage("ActiveSpeaker", 1, 9, &image);
    q.GetFrame()[8 + 8] = 0;
    target.SetOutputName(1, "Old label");
    StorePage(q, &target);
    EXPECT_STREQ("Old label", target.GetOutputNameA(1));
    q.GetFrame()[8 + 8] = 'N';
    StorePage(q, &target);
    EXPECT_EQ('N', target.GetOutputNameA(1)[0]);
}
