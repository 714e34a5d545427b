// The frame codec: parameter codes, header bytes, values filled from and
// decoded into the image, and the addressing helpers.
#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDataBase_7699.h"
#include "DevicePacket.h"

namespace
{
// FillPacketHeader only fills a frame while a device manager exists; the
// codec never looks inside it.
class DevicePacketTest : public ::testing::Test
{
protected:
    void SetUp() override { SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&m_agentStandIn)); }
    void TearDown() override { SetDeviceAgent(nullptr); }

    int m_agentStandIn = 0;
};

std::vector<BYTE> Bytes(const CDevicePacket& p, size_t from, size_t count)
{
    return std::vector<BYTE>(p.GetFrame() + from, p.GetFrame() + from + count);
}

std::vector<BYTE> Snapshot(CDSPDataBase& image)
{
    return std::vector<BYTE>(image.GetImage(), image.GetImage() + DSP_IMAGE_SIZE);
}

CDevicePacket Reply(BYTE code, BYTE index, BYTE channel, const std::vector<BYTE>& value)
{
    BYTE frame[64] = {0x28, 0x60, 'R', code, index, channel, 0, 2};
    memcpy(frame + 8, value.data(), value.size() < 56 ? value.size() : 56);
    CDevicePacket p;
    p.SetFrame(frame);
    return p;
}

int Decode(CDevicePacket& p, CDSPDataBase& image)
{
    const UINT code = p.GetFrame()[3];
    const int side = IsOutputParamCode(p.GetFrame()[3]) ? 1 : 0;
    const int channel = p.GetFrame()[5];
    const int index = p.GetFrame()[4];
    return p.DecodePacketValue('R', code, side, channel, index, &image);
}
} // namespace

TEST(DevicePacketCodes, EncodeParamCode)
{
    struct Case { UINT block; int side; BYTE code; };
    const Case cases[] = {
        {1, 1, 0x41}, {1, 0, 0x01}, {2, 1, 0x42}, {3, 1, 0x03}, {4, 1, 0x44}, {5, 1, 0x05},
        {7, 1, 0x47}, {8, 1, 0x08}, {11, 1, 0x4B}, {11, 0, 0x0B}, {12, 0, 0x0C},
        {16, 0, 0x10}, {16, 1, 0x00}, {17, 0, 0x11}, {17, 1, 0x01}, {18, 0, 0x12}, {18, 1, 0x02},
        {19, 0, 0x13}, {19, 1, 0x53}, {19, 2, 0x03}, {20, 0, 0x14}, {20, 1, 0x54},
        {13, 0, 0x0D}, {13, 1, 0x0D}, {0, 1, 0x00}, {21, 1, 0x15}, {0x85, 1, 0x85}, {0xF0, 0, 0xF0},
        {9, 5, 0x09}, {1, 5, 0x01}, {1, -1, 0x01},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, EncodeParamCode(c.block, c.side)) << "block " << c.block << " side " << c.side;
}

TEST(DevicePacketCodes, IsOutputParamCode)
{
    const BYTE outputs[] = {0x41, 0x42, 0x44, 0x47, 0x4B, 0x53, 0x54};
    for (int code = 0; code < 256; ++code)
    {
        bool expected = false;
        for (BYTE o : outputs)
            expected = expected || code == o;
        EXPECT_EQ(expected ? TRUE : FALSE, IsOutputParamCode(static_cast<BYTE>(code))) << std::hex << code;
    }
}

TEST(DevicePacketCodes, ToneValues)
{
    // Sent: truncated toward zero plus 11, saturated at the 32-bit range only.
    struct Case { float dB; int sent; };
    const Case cases[] = {{-3.7f, 8}, {0.0f, 11}, {-10.0f, 1}, {10.0f, 21}, {4.6f, 15}, {-0.4f, 11},
                          {-10.9f, 1}, {-11.0f, 0}, {-12.0f, -1}, {25.0f, 36}, {2147483636.0f, INT_MAX},
                          {-2147483648.0f, -2147483637}, {-1e30f, INT_MIN}, {1e30f, INT_MAX}, {NAN, 11},
                          {INFINITY, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(c.sent, EncodeToneValue(c.dB)) << c.dB;
    // Received: signed, without a range; what a device holds goes back unchanged.
    struct Back { int raw; float dB; };
    const Back backs[] = {{21, 10.0f}, {11, 0.0f}, {1, -10.0f}, {0, -11.0f}, {-1, -12.0f}, {8, -3.0f},
                          {1000, 989.0f}, {0x7FFFFFFF, 2147483636.0f},
                          {static_cast<int>(0x80000000u), -2147483659.0f}};
    for (const Back& b : backs)
        EXPECT_EQ(b.dB, DecodeToneValue(b.raw)) << b.raw;
    for (int raw : {0, -1, 1, 11, 21, 22, -100, 1000, 16777216})
        EXPECT_EQ(raw, EncodeToneValue(DecodeToneValue(raw))) << raw;
}

TEST_F(DevicePacketTest, HeaderBytes)
{
    struct Case { std::string family; BYTE letter; UINT block; int side; BYTE channel; BYTE index; std::vector<BYTE> bytes; };
    const Case cases[] = {
        {"ZYR-QT", 'W', 1, 1, 2, 0, {0x28, 0x37, 0x57, 0x41, 0x00, 0x02, 0x00, 0x02}},
        {"ZYR-QV", 'R', 0xF0, 0, 3, 12, {0x24, 0x9D, 0x52, 0xF0, 0x0C, 0x03, 0x00, 0x02}},
        {"ActiveSpeaker", 'S', 7, 1, 1, 0, {0x24, 0x62, 0x53, 0x47, 0x00, 0x01, 0x00, 0x02}},
        {"XE/XU7x9", 'W', 16, 0, 0, 0, {0x28, 0x4C, 0x57, 0x10, 0x00, 0x00, 0x00, 0x02}},
        {"DigitalAmp", 'W', 0xB0, 0, 0, 0, {0x28, 0xB8, 0x57, 0xB0, 0x00, 0x00, 0x00, 0x02}},
        {"anything", 'R', 20, 1, 3, 0, {0x28, 0x60, 0x52, 0x54, 0x00, 0x03, 0x00, 0x02}},
    };
    for (const Case& c : cases)
    {
        CDevicePacket p;
        memset(p.GetFrame(), 0xEE, 64);
        p.GetFrame()[6] = 0x0B;
        EXPECT_EQ(1, p.FillPacketHeader(c.family, c.letter, c.block, c.side, c.channel, c.index));
        EXPECT_EQ(c.bytes, Bytes(p, 0, 8)) << c.family;
        EXPECT_EQ(std::vector<BYTE>(56, 0xEE), Bytes(p, 8, 56)) << "value bytes are not touched";
    }

    // Without a device manager the frame stays as it was.
    SetDeviceAgent(nullptr);
    CDevicePacket p;
    EXPECT_EQ(1, p.FillPacketHeader("ZYR-QT", 'W', 1, 1, 2, 0));
    EXPECT_EQ(std::vector<BYTE>(64, 0), Bytes(p, 0, 64));
}

TEST_F(DevicePacketTest, NewPacketAndCopies)
{
    CDevicePacket p;
    EXPECT_EQ(std::vector<BYTE>(64, 0), Bytes(p, 0, 64));
    EXPECT_EQ(1u, p.m_nTransport);
    EXPECT_EQ(0u, p.m_nSendClass);
    EXPECT_EQ(0u, p.m_nUsbDeviceIndex);
    EXPECT_TRUE(p.m_strPortName.IsEmpty());

    p.FillPacketHeader("ZYR-QV", 'W', 1, 0, 1, 0);
    p.SetAddress("127.0.0.5", 9090);
    p.SetPortName(L"COM7");
    p.m_nSendClass = 6;
    p.m_nTransport = TRANSPORT_SERIAL;
    p.m_nUsbDeviceIndex = 3;
    CDevicePacket copy(p);
    CDevicePacket assigned;
    assigned = p;
    for (const CDevicePacket* q : {&copy, &assigned})
    {
        EXPECT_EQ(Bytes(p, 0, 64), Bytes(*q, 0, 64));
        std::string address;
        q->GetAddressA(address);
        EXPECT_EQ("127.0.0.5", address);
        EXPECT_EQ(CString(L"COM7"), q->m_strPortName);
        EXPECT_EQ(6u, q->m_nSendClass);
        EXPECT_EQ(3u, q->m_nTransport);
        EXPECT_EQ(3u, q->m_nUsbDeviceIndex);
    }
    p.ClearFrame();
    EXPECT_EQ(std::vector<BYTE>(64, 0), Bytes(p, 0, 64));
}

TEST_F(DevicePacketTest, FillValues)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("XE/XU9x9");
    image.SetTreble(1, 0, -3.7f);
    image.SetBass(1, 0, 10.0f);
    image.SetLevel(2, 1, -6.0f);
    const PeqBand edge = {33.0f, 1.5f, -2.0f, 1, {4, 5, 6}};
    image.SetPeqBand(0, 1, 16, edge);
    image.SetLimiterAttack(3, 0, 0x1234);
    image.SetLimiterDecay(3, 0, 9);
    image.SetLimiterThreshold(3, 0, -1.0f);
    const StatusEx status = {0x0102, 0x03};
    image.SetStandby(0, 0, BYTE(1));
    image.SetStatusEx(0, 0, status);
    image.SetHeaderValue(0x1FF);
    image.SetFirmwareVersion(0x12345678);
    image.SetCurrentPreset(0xA1B2C3D4u);
    image.SetOutputName(2, "Speaker L");
    image.SetPresetName(7, "Evening");

    struct Case { const char* name; UINT block; int side; int channel; int index; std::vector<BYTE> value; };
    auto floatBytes = [](float f) { std::vector<BYTE> v(4); memcpy(v.data(), &f, 4); return v; };
    const std::vector<BYTE> minus6 = floatBytes(-6.0f);
    const std::vector<BYTE> minus1 = floatBytes(-1.0f);
    std::vector<BYTE> edgeBytes(16);
    memcpy(edgeBytes.data(), &edge, 16);
    const Case cases[] = {
        {"treble -3.7 dB", BLOCK_TREBLE, 0, 1, 0, {8, 0, 0, 0}},
        {"bass +10 dB", BLOCK_BASS, 0, 1, 0, {21, 0, 0, 0}},
        {"bass on side 1 is no value", BLOCK_BASS, 1, 1, 0, {0, 0, 0, 0}},
        {"level side 1", BLOCK_LEVEL, 1, 2, 0, minus6},
        {"edge band 16", BLOCK_PEQ_EDGE, 1, 0, 5, edgeBytes},
        {"limiter attack", BLOCK_LIMITER, 0, 3, 1, {0x34, 0x12, 0, 0}},
        {"limiter decay", BLOCK_LIMITER, 0, 3, 2, {9, 0, 0, 0}},
        {"limiter threshold", BLOCK_LIMITER, 0, 3, 3, minus1},
        {"limiter part 4", BLOCK_LIMITER, 0, 3, 4, {0, 0, 0, 0}},
        {"standby ex", BLOCK_STANDBY_EX, 0, 0, 0, {1, 0x02, 0x01, 0x03}},
        {"header value", CODE_HEADER_VALUE, 0, 0, 0, {0xFF, 0}},
        {"version", CODE_VERSION, 0, 0, 0, {0x78, 0x56, 0}},
        {"current preset", CODE_CURRENT_PRESET, 0, 0, 0, {0xD4, 0xC3, 0xB2, 0xA1}},
        {"channel label", CODE_CHANNEL_LABEL, 0, 2, 0, {'S', 'p', 'e', 'a', 'k', 'e', 'r', ' ', 'L', 0}},
        {"label of channel 4", CODE_CHANNEL_LABEL, 0, 4, 0, std::vector<BYTE>(16, 0)},
        {"preset name", CODE_PRESET_NAME, 0, 0, 7, {'E', 'v', 'e', 'n', 'i', 'n', 'g', 0}},
        {"preset slot 241", CODE_PRESET_NAME, 0, 0, 241, std::vector<BYTE>(32, 0)},
        {"identify", CODE_IDENTIFY, 0, 0, 0, {'X', 'E', '/', 'X', 'U', '9', 'x', '9', 0}},
        {"find", CODE_FIND, 0, 0, 0, std::vector<BYTE>(56, 0)},
        {"code 13", 13, 0, 0, 0, std::vector<BYTE>(56, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDevicePacket p;
        EXPECT_EQ(0, p.FillPacketValue('W', c.block, c.side, c.channel, c.index, &image));
        EXPECT_EQ(c.value, Bytes(p, 8, c.value.size()));
        EXPECT_EQ(std::vector<BYTE>(8, 0), Bytes(p, 0, 8)) << "the header is not the value's";
    }
}

TEST_F(DevicePacketTest, DecodeValues)
{
    CDSPDataBase_7699 image;
    image.ResetDefaults("XE/XU9x9");

    // Treble and bass replies are signed and stored as they are, without a range.
    struct Tone { int raw; float dB; };
    for (const Tone& t : {Tone{0, -11.0f}, Tone{21, 10.0f}, Tone{8, -3.0f}, Tone{-1, -12.0f}, Tone{1000, 989.0f}})
    {
        std::vector<BYTE> v(4);
        memcpy(v.data(), &t.raw, 4);
        CDevicePacket treble = Reply(BLOCK_TREBLE, 0, 1, v);
        EXPECT_EQ(1, Decode(treble, image));
        CDevicePacket bass = Reply(BLOCK_BASS, 0, 2, v);
        EXPECT_EQ(1, Decode(bass, image));
        float got = 99;
        image.GetTreble(1, 0, got);
        EXPECT_EQ(t.dB, got) << t.raw;
        image.GetBass(2, 0, got);
        EXPECT_EQ(t.dB, got) << t.raw;
    }

    // A limiter reply with part 2 changes only the decay.
    {
        std::vector<BYTE> before = Snapshot(image);
        CDevicePacket p = Reply(BLOCK_LIMITER, 2, 1, {0x55, 0x66, 0x77, 0x88});
        EXPECT_EQ(1, Decode(p, image));
        EXPECT_EQ(0x55, image.GetLimiterDecay(1, 0));
        EXPECT_EQ(12800, image.GetLimiterAttack(1, 0));
        before[7948 + 792 + 752] = 0x55;
        EXPECT_EQ(before, Snapshot(image));
        CDevicePacket part5 = Reply(BLOCK_LIMITER, 5, 1, {1, 2, 3, 4});
        EXPECT_EQ(1, Decode(part5, image));
        EXPECT_EQ(before, Snapshot(image));
    }

    // 0x41 and the other output-side codes but 0x54 are not decoded.
    {
        const std::vector<BYTE> before = Snapshot(image);
        for (BYTE code : {0x41, 0x42, 0x44, 0x47, 0x4B, 0x53, 0x00, 0x0D, 0x15, 0x90, 0xF2})
        {
            CDevicePacket p = Reply(code, 0, 1, std::vector<BYTE>(56, 0x3C));
            EXPECT_EQ(0, Decode(p, image)) << std::hex << int(code);
        }
        EXPECT_EQ(before, Snapshot(image));
        for (BYTE code : {0x80, 0x81, 0x82, 0xB0, 0xF1})
        {
            CDevicePacket p = Reply(code, 0, 1, std::vector<BYTE>(56, 0x3C));
            EXPECT_EQ(1, Decode(p, image)) << std::hex << int(code);
        }
        EXPECT_EQ(before, Snapshot(image));
    }
    {
        CDevicePacket p = Reply(0x54, 0, 2, {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40});
        EXPECT_EQ(1, Decode(p, image));
        MeterLevel m = {};
        image.GetMeterLevel(2, 1, m);
        EXPECT_EQ(1.0f, m.Value[0]);
        EXPECT_EQ(2.0f, m.Value[1]);
    }
    // A polarity reply (no side bit) sets the side 0 byte.
    {
        CDevicePacket p = Reply(BLOCK_POLARITY, 0, 3, {1});
        EXPECT_EQ(1, Decode(p, image));
        BYTE pol0 = 0, pol1 = 9;
        image.GetPolarity(3, 0, pol0);
        image.GetPolarity(3, 1, pol1);
        EXPECT_EQ(1, pol0);
        EXPECT_EQ(0, pol1);
    }
    // Device codes.
    {
        CDevicePacket header = Reply(CODE_HEADER_VALUE, 0, 0, {0x99, 0x11});
        CDevicePacket version = Reply(CODE_VERSION, 0, 0, {0x34, 0x12, 0x77});
        CDevicePacket preset = Reply(CODE_CURRENT_PRESET, 0, 0, {1, 2, 3, 4});
        std::vector<BYTE> map(32);
        map[31] = 0x80;
        map[0] = 0x01;
        CDevicePacket presetMap = Reply(CODE_PRESET_MAP, 0, 0, map);
        for (CDevicePacket* p : {&header, &version, &preset, &presetMap})
            EXPECT_EQ(1, Decode(*p, image));
        EXPECT_EQ(0x99u, image.GetHeaderValue());
        EXPECT_EQ(0x1234u, image.GetFirmwareVersion());
        UINT current = 0;
        image.GetCurrentPreset(current);
        EXPECT_EQ(0x04030201u, current);
        EXPECT_EQ(1u, image.IsPresetUsed(0));
    }
}

TEST_F(DevicePacketTest, DecodeNamesByFieldLength)
{
    CDSPDataBase_7699 image;
    // 40 characters without a zero byte: the first 32 are the preset name.
    std::vector<BYTE> forty;
    for (int i = 0; i < 40; ++i)
        forty.push_back(static_cast<BYTE>('a' + i % 26));
    CDevicePacket preset = Reply(CODE_PRESET_NAME, 4, 0, forty);
    EXPECT_EQ(1, Decode(preset, image));
    EXPECT_EQ(std::string(forty.begin(), forty.begin() + 32), image.GetPresetNameA(4));
    EXPECT_EQ(0, image.GetImage()[40 + 5 * 32]);

    // A 16-byte name filling the field, with the rest of the frame not zero.
    std::vector<BYTE> full(56, 'Z');
    memcpy(full.data(), "ABCDEFGHIJKLMNOP", 16);
    CDevicePacket label = Reply(CODE_CHANNEL_LABEL, 0, 1, full);
    EXPECT_EQ(1, Decode(label, image));
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", image.GetOutputNameA(1));
    CDevicePacket name = Reply(CODE_CHANNEL_NAME, 0, 1, {'i', 'n', 0, 'x', 'x'});
    EXPECT_EQ(1, Decode(name, image));
    EXPECT_STREQ("in", image.GetInputNameA(1));
    CDevicePacket model = Reply(CODE_IDENTIFY, 0, 0, full);
    EXPECT_EQ(1, Decode(model, image));
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", image.GetModelNameA());

    // A Hangul name whose last character would be cut in half stops before it.
    std::vector<BYTE> hangul(16);
    char narrow[64] = {};
    WideCharToMultiByte(949, 0, L"A가나다라마바사아", -1, narrow, sizeof(narrow), NULL, NULL);
    memcpy(hangul.data(), narrow, 16); // 'A' and 7.5 characters
    CDevicePacket cut = Reply(CODE_CHANNEL_NAME, 0, 2, hangul);
    EXPECT_EQ(1, Decode(cut, image));
    EXPECT_EQ(CString(L"A가나다라마바사"), image.GetInputName(2));

    // Names for a channel beyond the image change nothing.
    const std::vector<BYTE> before = Snapshot(image);
    CDevicePacket beyond = Reply(CODE_CHANNEL_LABEL, 0, 4, full);
    EXPECT_EQ(1, Decode(beyond, image));
    CDevicePacket slot = Reply(CODE_PRESET_NAME, 241, 0, forty);
    EXPECT_EQ(1, Decode(slot, image));
    EXPECT_EQ(before, Snapshot(image));
}

TEST_F(DevicePacketTest, UserDataWindow)
{
    CDSPDataBase_7699 image;
    BYTE area[160];
    for (int i = 0; i < 160; ++i)
        area[i] = static_cast<BYTE>(i);
    image.SetUserData(area, 0, 160);

    // Fill: length in byte 4 (index), offset in byte 5 (channel).
    struct Case { int offset; int length; bool accepted; };
    const Case cases[] = {{0, 16, true}, {104, 56, true}, {0, 57, false}, {110, 56, false},
                          {150, 11, false}, {159, 1, true}, {160, 1, false}, {-1, 4, false}, {3, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.length));
        CDevicePacket p;
        memset(p.GetFrame() + 8, 0xEE, 56);
        p.FillPacketValue('W', CODE_USER_DATA, 0, c.offset, c.length, &image);
        if (c.accepted)
        {
            for (int i = 0; i < c.length; ++i)
                ASSERT_EQ(area[c.offset + i], p.GetFrame()[8 + i]);
            for (int i = c.length; i < 56; ++i)
                ASSERT_EQ(0xEE, p.GetFrame()[8 + i]);
        }
        else
            EXPECT_EQ(std::vector<BYTE>(56, 0xEE), Bytes(p, 8, 56));

        // Decode: the same window rules.
        CDSPDataBase_7699 target;
        CDevicePacket reply;
        memset(reply.GetFrame() + 8, 0x5A, 56);
        EXPECT_EQ(1, reply.DecodePacketValue('R', CODE_USER_DATA, 0, c.offset, c.length, &target));
        BYTE got[160];
        memcpy(got, target.GetImage() + 7756, 160);
        for (int i = 0; i < 160; ++i)
        {
            const bool inWindow = c.accepted && i >= c.offset && i < c.offset + c.length;
            ASSERT_EQ(inWindow ? 0x5A : 0, got[i]) << i;
        }
        EXPECT_EQ(0, target.GetImage()[7756 + 160]); // nothing past the area
    }
}

TEST_F(DevicePacketTest, Addresses)
{
    CDevicePacket p;
    p.SetAddress("127.0.0.9", 30360);
    CString address;
    UINT port = 0;
    p.GetAddressAndPort(address, port);
    EXPECT_EQ(CString(L"127.0.0.9"), address);
    EXPECT_EQ(30360u, port);
    sockaddr_in sa;
    p.GetSockAddr(sa);
    EXPECT_EQ(30360, sa.sin_port); // the port word holds the number as given
    EXPECT_EQ(0, sa.sin_family);   // SetAddress leaves the family
    EXPECT_EQ(127, reinterpret_cast<BYTE*>(&sa.sin_addr)[0]);
    EXPECT_EQ(9, reinterpret_cast<BYTE*>(&sa.sin_addr)[3]);

    // A text that is no address never turns into the broadcast address.
    std::string text;
    p.SetAddress("not an address", 1);
    p.GetAddressA(text);
    EXPECT_EQ("0.0.0.0", text);
    p.SetAddress("", 1);
    p.GetAddressA(text);
    EXPECT_EQ("0.0.0.0", text);

    sa.sin_family = AF_INET;
    sa.sin_port = 5;
    p.SetSockAddr(sa);
    p.SetPort(77);
    p.GetPort(port);
    EXPECT_EQ(77u, port);
    p.GetSockAddr(sa);
    EXPECT_EQ(AF_INET, sa.sin_family);

    p.SetPortName(L"COM12");
    std::string narrowPort;
    p.GetPortNameA(narrowPort);
    EXPECT_EQ("COM12", narrowPort);
    CString widePort;
    p.GetPortName(widePort);
    EXPECT_EQ(CString(L"COM12"), widePort);
    p.SetPortName(nullptr);
    p.GetPortNameA(narrowPort);
    EXPECT_EQ("", narrowPort);
}

TEST_F(DevicePacketTest, NoImageFillsAndDecodesNothing)
{
    CDevicePacket p;
    p.FillPacketHeader("ZYR-QT", 'W', 1, 0, 0, 0);
    const std::vector<BYTE> before = Bytes(p, 0, 64);
    EXPECT_EQ(0, p.FillPacketValue('W', 1, 0, 0, 0, nullptr));
    EXPECT_EQ(0, p.FillPacketValue('W', CODE_PAGE, 0, 0, 1, nullptr));
    EXPECT_EQ(before, Bytes(p, 0, 64));
    EXPECT_EQ(0, p.DecodePacketValue('R', 1, 0, 0, 0, nullptr));
    EXPECT_EQ(0, p.DecodePage_ZYR(0, 1, nullptr));
}
