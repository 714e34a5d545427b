// The demo's description read into each family's pages: names in the devices' code page at
// their places, levels, delays, bands, crossovers, limiters and presets where the page
// layout puts them; a description that cannot be read says which line.
#include "DevicePeer.h"
#include "PeerDemoImage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

using namespace peer;

namespace {

float FloatAt(const Value& v, std::size_t at)
{
    float f = 0;
    std::memcpy(&f, &v[at], 4);
    return f;
}

std::int32_t IntAt(const Value& v, std::size_t at)
{
    std::int32_t i = 0;
    std::memcpy(&i, &v[at], 4);
    return i;
}

std::int16_t ShortAt(const Value& v, std::size_t at)
{
    std::int16_t i = 0;
    std::memcpy(&i, &v[at], 2);
    return i;
}

// A name field read back as the program would: code page 949, up to its first zero.
std::wstring NameAt(const std::uint8_t* bytes, std::size_t field)
{
    std::size_t n = 0;
    while (n < field && bytes[n] != 0)
        ++n;
    wchar_t wide[64] = {};
    const int k = ::MultiByteToWideChar(949, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(n), wide, 63);
    return std::wstring(wide, static_cast<std::size_t>(k > 0 ? k : 0));
}

class DemoImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_image.Load(DEMO_IMAGE, error)) << error;
    }
    Value Page(Family f, int channel, int page) const
    {
        return CPeerDemoImage::Page(f, m_image.Of(f), channel, page);
    }
    CPeerDemoImage m_image;
};

}  // namespace

TEST_F(DemoImage, EveryFamilyIsDescribed)
{
    for (Family f : {Family::ZyrQt, Family::ZyrQv, Family::ActiveSpeaker, Family::XeXu7x9, Family::DigitalAmp,
                     Family::XeXu9x9})
        EXPECT_TRUE(m_image.Has(f)) << FamilyText(f);
}

TEST_F(DemoImage, NamesLieInTheirFieldsInTheDevicesCodePage)
{
    const struct {
        Family family;
        int channel, page;
        std::size_t at;
        const wchar_t* name;
    } cases[] = {
        {Family::XeXu9x9, 0, 12, 19, L"보컬 마이크"},   // default page 12: input name
        {Family::XeXu9x9, 1, 12, 19, L"Pulpit Mic"},
        {Family::XeXu9x9, 2, 2, 39, L"서브우퍼"},       // default page 2: output name
        {Family::XeXu9x9, 0, 2, 7, L"주일 예배"},       // and preset-name slot 0
        {Family::XeXu7x9, 1, 12, 19, L"배경음악"},
        {Family::DigitalAmp, 2, 3, 39, L"발코니"},      // amplifier page 3: output name
        {Family::ZyrQt, 3, 6, 37, L"강단 스피커"},      // ZYR page 6: input name
        {Family::ZyrQv, 0, 6, 37, L"측면 스피커"},
        {Family::ActiveSpeaker, 0, 2, 28, L"무대 모니터"},   // speaker page 2: input name
        {Family::ActiveSpeaker, 2, 9, 8, L"AS Tweeter"},     // speaker page 9: output name
    };
    for (const auto& c : cases) {
        const Value v = Page(c.family, c.channel, c.page);
        EXPECT_EQ(NameAt(&v[c.at], 16), c.name) << FamilyText(c.family) << " page " << c.page;
    }
}

TEST_F(DemoImage, ValuesLieWhereTheLayoutPutsThem)
{
    // Default layout, output 3 ("서브우퍼"): level, crossover low pass 35-90 Hz, delay
    // 4.8 ms = 231 samples (+1 as the device holds it), not bypassed, limiter -6 dB.
    const Value p1 = Page(Family::XeXu9x9, 2, 1);
    EXPECT_FLOAT_EQ(FloatAt(p1, 4), 0.0f);
    EXPECT_FLOAT_EQ(FloatAt(p1, 26), 35.0f);
    EXPECT_FLOAT_EQ(FloatAt(p1, 30), 90.0f);
    EXPECT_EQ(p1[38], 1);
    EXPECT_EQ(ShortAt(p1, 42), 232);
    EXPECT_EQ(p1[44], 0);
    const Value p2 = Page(Family::XeXu9x9, 2, 2);
    EXPECT_EQ(ShortAt(p2, 0), 20);
    EXPECT_EQ(p2[2], 10);
    EXPECT_FLOAT_EQ(FloatAt(p2, 3), -6.0f);
    // Input 1: band 11 at 3200 Hz, +3 dB on page 3 (frequency), 5 (Q) and 6 (gain).
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::XeXu9x9, 0, 3), 4 * 11), 3200.0f);
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::XeXu9x9, 0, 5), 0), 1.6f);   // Q of band 11
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::XeXu9x9, 0, 6), 4 * 3), 3.0f); // gain of band 11
    // The GEQ is on and shaped.
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::XeXu9x9, 0, 11), 4 * 8), 2.0f);
    EXPECT_EQ(Page(Family::XeXu9x9, 0, 12)[4 + 8], 0);
    // A band not described keeps the reset table: band 9 of input 1 at 1000 Hz.
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::XeXu9x9, 0, 3), 4 * 9), 1000.0f);

    // ZYR-QT input (block 3): level, delay in its slot, band 13 gain on page 4.
    const Value z1 = Page(Family::ZyrQt, 3, 1);
    EXPECT_FLOAT_EQ(FloatAt(z1, 0), -2.0f);
    EXPECT_EQ(IntAt(Page(Family::ZyrQt, 3, 5), 44), 74);   // 1.5 ms
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::ZyrQt, 3, 4), 4 * (13 - 8)), 2.5f);

    // ActiveSpeaker: mode, subsonic, treble +2 and bass -1 as the device counts them.
    const Value a1 = Page(Family::ActiveSpeaker, 0, 1);
    EXPECT_EQ(IntAt(a1, 8), 2);
    EXPECT_EQ(IntAt(a1, 12), 3);
    EXPECT_EQ(IntAt(a1, 16), 13);
    EXPECT_EQ(IntAt(a1, 20), 10);

    // Amplifier channel 1: mode on page 2, limiter on page 3.
    EXPECT_EQ(Page(Family::DigitalAmp, 0, 2)[32], 3);
    EXPECT_FLOAT_EQ(FloatAt(Page(Family::DigitalAmp, 0, 3), 3), -3.0f);
}

TEST_F(DemoImage, ThePeerAnswersWithTheDescribedPagesNamesAndPresets)
{
    CDevicePeer p;
    const int id = p.AddUdpDevice(Family::XeXu9x9, "127.0.0.1");
    ASSERT_GE(id, 0) << p.LastError();
    m_image.ApplyTo(p, id, Family::XeXu9x9);
    for (int ch = 0; ch < kChannelBlocks; ++ch)
        for (int page = 1; page <= LastPage(Family::XeXu9x9); ++page)
            EXPECT_EQ(p.GetPage(id, ch, page), Page(Family::XeXu9x9, ch, page)) << ch << "/" << page;
    EXPECT_EQ(NameAt(p.GetValue(id, 0x8A, 0, 3).data(), 16), L"BGM Player");
    EXPECT_EQ(NameAt(p.GetValue(id, 0x84, 0, 3).data(), 16), L"모니터");
    EXPECT_EQ(NameAt(p.GetValue(id, 0x85, 3, 0).data(), 32), L"결혼식");
    EXPECT_EQ(p.GetValue(id, 0x88, 0, 0)[0], 0x1F);   // slots 0-4 in use
}

TEST(DemoImageText, ALineThatCannotBeReadIsNamed)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"in 1 level -3\n", "line 1: a statement before the first [family]"},
        {"[XE/XU9x9]\nin 5 level 0\n", "line 2: expected [family], in N, out N, preset or current"},
        {"[XE/XU9x9]\n\nin 1 peq 3:100\n", "line 3: peq BAND:FREQ/Q/GAIN[/BYPASS]"},
        {"[Nothing]\n", "line 1: unknown family [Nothing]"},
        {"[ZYR-QV]\nout 2 level\n", "line 2: level without a value"},
    };
    for (const auto& c : cases) {
        CPeerDemoImage image;
        std::string error;
        EXPECT_FALSE(image.Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
