// The peer's device logic and its serial frame finder, without any I/O.
#include "PeerDevice.h"
#include "PeerFrameFinder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace peer;

namespace {

const std::uint16_t kQt = HeaderWord(Family::ZyrQt);

Frame WithValue(Frame f, std::initializer_list<std::uint8_t> value)
{
    std::copy(value.begin(), value.end(), f.begin() + kValueOffset);
    return f;
}

}  // namespace

TEST(PeerDevice, HeaderWordsAreTheFamiliesOwn)
{
    EXPECT_EQ(0x3728, HeaderWord(Family::ZyrQt));
    EXPECT_EQ(0x9D24, HeaderWord(Family::ZyrQv));
    EXPECT_EQ(0x6224, HeaderWord(Family::ActiveSpeaker));
    EXPECT_EQ(0x4C28, HeaderWord(Family::XeXu7x9));
    EXPECT_EQ(0xB828, HeaderWord(Family::DigitalAmp));
    EXPECT_EQ(0x6028, HeaderWord(Family::XeXu9x9));
    EXPECT_EQ(Family::XeXu9x9, FamilyFromText("zyr-qt"));  // exact, case-sensitive
    EXPECT_EQ(Family::ZyrQt, FamilyFromText("ZYR-QT"));
    const Frame f = MakeFrame(kQt, kLetterWrite, 0x41, 0, 2);
    EXPECT_EQ("28 37 57 41 00 02 00 02", HexBytes(f.data(), 8));
}

TEST(PeerDevice, TakesOnlyWholeFramesOfItsFamily)
{
    CPeerDevice dev(Family::ZyrQt);
    Frame f = MakeFrame(kQt, kLetterRead, 0x01);
    EXPECT_TRUE(dev.Accepts(f.data(), 64));
    EXPECT_FALSE(dev.Accepts(f.data(), 63));
    EXPECT_FALSE(dev.Accepts(f.data(), 65));
    Frame other = MakeFrame(HeaderWord(Family::ZyrQv), kLetterRead, 0x01);
    EXPECT_FALSE(dev.Accepts(other.data(), 64));
    f[kByteMarker] = 0x03;
    EXPECT_FALSE(dev.Accepts(f.data(), 64));
}

TEST(PeerDevice, WriteIsEchoedAndReadBackPerCodeIndexAndChannel)
{
    CPeerDevice dev(Family::XeXu9x9);
    const std::uint16_t h = HeaderWord(Family::XeXu9x9);
    Frame reply;
    const Frame w = WithValue(MakeFrame(h, kLetterWrite, 0x02, 5, 1), {0x00, 0x00, 0x7A, 0x44});
    ASSERT_TRUE(dev.Answer(w, reply));
    EXPECT_EQ(w, reply);

    ASSERT_TRUE(dev.Answer(MakeFrame(h, kLetterRead, 0x02, 5, 1), reply));
    EXPECT_EQ(0x7A, reply[10]);
    EXPECT_EQ(0x44, reply[11]);
    EXPECT_EQ('R', reply[kByteLetter]);
    // Another band, another channel: untouched, zero.
    ASSERT_TRUE(dev.Answer(MakeFrame(h, kLetterRead, 0x02, 6, 1), reply));
    EXPECT_EQ(0, reply[11]);
    ASSERT_TRUE(dev.Answer(MakeFrame(h, kLetterRead, 0x02, 5, 2), reply));
    EXPECT_EQ(0, reply[11]);

    // 'S' is acknowledged as sent and counted by code.
    const Frame s = MakeFrame(h, kLetterStore, 0x02, 5, 1);
    ASSERT_TRUE(dev.Answer(s, reply));
    EXPECT_EQ(s, reply);
    EXPECT_EQ(1, dev.StoreCount(0x02));
    EXPECT_EQ(0, dev.StoreCount(0xF0));
    // An unknown letter gets no answer.
    EXPECT_FALSE(dev.Answer(MakeFrame(h, 'X', 0x02), reply));
}

TEST(PeerDevice, PagesExistPerFamily)
{
    const struct {
        Family family;
        int last;
    } cases[] = {{Family::XeXu9x9, 12}, {Family::XeXu7x9, 12}, {Family::ZyrQt, 12},
                 {Family::ZyrQv, 12},   {Family::DigitalAmp, 8}, {Family::ActiveSpeaker, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FamilyText(c.family));
        CPeerDevice dev(c.family);
        dev.FillPages(9);
        const std::uint16_t h = HeaderWord(c.family);
        Frame reply;
        for (int ch = 0; ch < 4; ++ch) {
            ASSERT_TRUE(dev.Answer(MakeFrame(h, kLetterRead, kCodePage, c.last, ch), reply));
            const Value expect = CPeerDevice::PatternPage(9, ch, c.last);
            EXPECT_EQ(0, std::memcmp(expect.data(), reply.data() + kValueOffset, kValueSize));
        }
        EXPECT_FALSE(dev.Answer(MakeFrame(h, kLetterRead, kCodePage, c.last + 1, 0), reply));
        EXPECT_FALSE(dev.Answer(MakeFrame(h, kLetterRead, kCodePage, 0, 0), reply));
        EXPECT_FALSE(dev.Answer(MakeFrame(h, kLetterRead, kCodePage, 1, 4), reply));
        EXPECT_FALSE(dev.Answer(MakeFrame(h, kLetterWrite, kCodePage, c.last + 1, 0), reply));
    }
    // Patterns differ between pages and channels, so a page put in the wrong place shows.
    EXPECT_NE(CPeerDevice::PatternPage(9, 0, 1), CPeerDevice::PatternPage(9, 0, 2));
    EXPECT_NE(CPeerDevice::PatternPage(9, 0, 1), CPeerDevice::PatternPage(9, 1, 1));
}

TEST(PeerDevice, HandshakeCodes)
{
    CPeerDevice dev(Family::ZyrQt);
    Frame reply;

    // Identify: the name in bytes 8-23, the tag echoed; a long name is cut to 16 bytes.
    dev.SetName("A-NAME-LONGER-THAN-16");
    ASSERT_TRUE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeIdentify, 0, 0, kTagIdentify), reply));
    EXPECT_EQ(kTagIdentify, reply[kByteTag]);
    EXPECT_EQ(std::string("A-NAME-LONGER-TH"),
              std::string(reinterpret_cast<const char*>(reply.data() + 8), 16));
    EXPECT_EQ(0, reply[24]);

    // Version: low byte first.
    dev.SetFirmwareVersion(0x0281);
    ASSERT_TRUE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeVersion, 16, 0, kTagVersion), reply));
    EXPECT_EQ(0x81, reply[8]);
    EXPECT_EQ(0x02, reply[9]);

    // Identity: a fresh device holds none (zeros); a write of 16 bytes at offset 0 is kept.
    ASSERT_TRUE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeUserData, 16, 0, kTagReadIdentity), reply));
    for (int i = 8; i < 24; ++i)
        EXPECT_EQ(0, reply[i]);
    Frame w = MakeFrame(kQt, kLetterWrite, kCodeUserData, 16, 0, kTagWriteIdentity);
    for (int i = 0; i < 16; ++i)
        w[8 + i] = static_cast<std::uint8_t>(0xC0 + i);
    ASSERT_TRUE(dev.Answer(w, reply));
    EXPECT_EQ(w, reply);
    EXPECT_EQ(0xC0, dev.GetUserData()[0]);
    EXPECT_EQ(0xCF, dev.GetUserData()[15]);
    EXPECT_EQ(0, dev.GetUserData()[16]);
    ASSERT_TRUE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeUserData, 4, 14), reply));
    EXPECT_EQ(0xCE, reply[8]);
    EXPECT_EQ(0xCF, reply[9]);
    EXPECT_EQ(0x00, reply[10]);

    // User data beyond 56 bytes a frame or beyond the 160-byte area is refused.
    EXPECT_FALSE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeUserData, 57, 0), reply));
    EXPECT_FALSE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeUserData, 56, 105), reply));
    EXPECT_TRUE(dev.Answer(MakeFrame(kQt, kLetterRead, kCodeUserData, 56, 104), reply));
    EXPECT_FALSE(dev.Answer(MakeFrame(kQt, kLetterWrite, kCodeUserData, 20, 150), reply));

    // Page end is acknowledged and counted.
    ASSERT_TRUE(dev.Answer(MakeFrame(kQt, kLetterWrite, kCodePageEnd), reply));
    EXPECT_EQ(1, dev.PageEndCount());
}

TEST(PeerFrameFinder, FindsRequestsInTheByteStream)
{
    const Frame a = WithValue(MakeFrame(kQt, kLetterRead, 0x01, 0, 1), {1, 2, 3});
    const Frame b = WithValue(MakeFrame(kQt, kLetterWrite, 0x01, 0, 2), {4, 5, 6});
    auto bytes = [](const Frame& f) { return std::vector<std::uint8_t>(f.begin(), f.end()); };
    auto join = [](std::vector<std::uint8_t> x, const std::vector<std::uint8_t>& y) {
        x.insert(x.end(), y.begin(), y.end());
        return x;
    };
    const std::vector<std::uint8_t> broken{0xFF, 0x28, 0x37, 0x00, 0x00, 0x00, 0x00};

    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> chunks;  // one Feed each, 1 ms apart
        std::vector<Frame> frames;
        std::size_t noise;
    };
    const Case cases[] = {
        {"whole", {bytes(a)}, {a}, 0},
        {"split in three",
         {std::vector<std::uint8_t>(a.begin(), a.begin() + 5),
          std::vector<std::uint8_t>(a.begin() + 5, a.begin() + 40),
          std::vector<std::uint8_t>(a.begin() + 40, a.end())},
         {a},
         0},
        {"two in one chunk", {join(bytes(a), bytes(b))}, {a, b}, 0},
        {"noise before", {join(broken, bytes(a))}, {a}, broken.size()},
        {"noise between", {join(join(bytes(a), broken), bytes(b))}, {a, b}, broken.size()},
        {"other family is noise",
         {join(bytes(MakeFrame(HeaderWord(Family::ZyrQv), kLetterRead, 1)), bytes(b))},
         {b},
         64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPeerFrameFinder finder;
        finder.SetHeaders({kQt});
        std::vector<Frame> got;
        double t = 1000;
        for (const auto& chunk : c.chunks) {
            finder.Feed(chunk.data(), chunk.size(), t += 1);
            Frame f;
            while (finder.Next(f))
                got.push_back(f);
        }
        EXPECT_EQ(c.frames, got);
        EXPECT_EQ(c.noise, finder.NoiseBytes());
        EXPECT_EQ(0u, finder.Buffered());
    }
}

TEST(PeerFrameFinder, AbandonedPartialFrameDoesNotSwallowTheNext)
{
    const Frame a = MakeFrame(kQt, kLetterRead, 0x01);
    CPeerFrameFinder finder;
    finder.SetHeaders({kQt});
    finder.Feed(a.data(), 30, 0);
    Frame f;
    EXPECT_FALSE(finder.Next(f));
    finder.Feed(a.data(), a.size(), CPeerFrameFinder::kStaleMs + 1);
    ASSERT_TRUE(finder.Next(f));
    EXPECT_EQ(a, f);
    EXPECT_EQ(30u, finder.NoiseBytes());
}
