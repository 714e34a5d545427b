// The parameter image: its byte layout as the setters write it, the range
// checks of every accessor, texts cut on a character boundary, defaults per
// family and whole-image serialisation.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DSPDataBase_7699.h"

namespace
{
const size_t kChannelBase = 7948;
const size_t kBlock = 792;

size_t ChannelOffset(int ch, size_t field) { return kChannelBase + ch * kBlock + field; }

float FloatAt(CDSPDataBase& image, size_t offset)
{
    float v;
    memcpy(&v, image.GetImage() + offset, 4);
    return v;
}

template <class T>
T At(CDSPDataBase& image, size_t offset)
{
    T v;
    memcpy(&v, image.GetImage() + offset, sizeof(T));
    return v;
}

// Which bytes of the image differ from a snapshot.
std::vector<size_t> ChangedBytes(CDSPDataBase& image, const std::vector<BYTE>& before)
{
    std::vector<size_t> changed;
    for (size_t i = 0; i < DSP_IMAGE_SIZE; ++i)
        if (image.GetImage()[i] != before[i])
            changed.push_back(i);
    return changed;
}

std::vector<BYTE> Snapshot(CDSPDataBase& image)
{
    return std::vector<BYTE>(image.GetImage(), image.GetImage() + DSP_IMAGE_SIZE);
}
} // namespace

TEST(DSPDataBase, NewImageIsZero)
{
    CDSPDataBase_7699 image;
    EXPECT_EQ(std::vector<BYTE>(DSP_IMAGE_SIZE, 0), Snapshot(image));
}

TEST(DSPDataBase, SettersWriteTheFieldOffsets)
{
    // Each setter on channel 2 (side 1 where a side applies) must change
    // exactly the bytes of its field, at the layout's offset.
    CDSPDataBase_7699 image;
    PeqBand peq = {1000.0f, 0.7f, -3.0f, 1, {9, 9, 9}};
    GeqBand geq = {2.5f, 1, {7, 7, 7}};
    CrossoverParam xo = {80.0f, 12000.0f, 1.5f, 3, {1, 2, 3}};
    DelayParam delay = {-123, 1, 5};
    LimiterParam limiter = {7, 8, 0x1234, -6.5f};
    MeterLevel meter = {{-1.0f, -2.0f}};
    StatusEx status = {0xBEEF, 0x42};
    const BYTE map[32] = {1, 2, 3};
    const BYTE user[4] = {0xDE, 0xAD, 0xBE, 0xEF};

    struct Case { const char* name; std::function<void()> set; size_t offset; size_t size; };
    const Case cases[] = {
        {"FirmwareVersion", [&] { image.SetFirmwareVersion(0x01020304); }, 0, 4},
        {"HeaderValue", [&] { image.SetHeaderValue(0x0A0B0C0D); }, 4, 4},
        {"ModelName", [&] { image.SetModelName("ModelXYZ"); }, 24, 16},
        {"PresetName 240", [&] { image.SetPresetName(240, "Last"); }, 40 + 240 * 32, 32},
        {"CurrentPreset", [&] { image.SetCurrentPreset(0x11223344u); }, 7752, 4},
        {"UserData", [&] { image.SetUserData(user, 156, 4); }, 7756 + 156, 4},
        {"PresetUsedMap", [&] { image.SetPresetUsedMap(map); }, 7916, 32},
        {"InputName", [&] { image.SetInputName(2, "In"); }, ChannelOffset(2, 0), 16},
        {"OutputName", [&] { image.SetOutputName(2, "Out"); }, ChannelOffset(2, 16), 16},
        {"Level", [&] { image.SetLevel(2, 1, -6.0f); }, ChannelOffset(2, 36), 4},
        {"Mixer 3", [&] { image.SetMixer(2, 3, -12.0f); }, ChannelOffset(2, 52), 4},
        {"Mute", [&] { image.SetMute(2, 1, BYTE(1)); }, ChannelOffset(2, 57), 1},
        {"Peq side 1 band 16", [&] { image.SetPeqBand(2, 1, 16, peq); }, ChannelOffset(2, 60 + (17 + 16) * 16), 16},
        {"Geq band 14", [&] { image.SetGeqBand(2, 0, 14, geq); }, ChannelOffset(2, 604 + 14 * 8), 8},
        {"Crossover", [&] { image.SetCrossover(2, 0, xo); }, ChannelOffset(2, 724), 16},
        {"Delay", [&] { image.SetDelay(2, 1, delay); }, ChannelOffset(2, 744), 4},
        {"Polarity", [&] { image.SetPolarity(2, 1, BYTE(1)); }, ChannelOffset(2, 749), 1},
        {"Limiter", [&] { image.SetLimiter(2, 0, limiter); }, ChannelOffset(2, 752), 8},
        {"InputRouting", [&] { image.SetInputRouting(2, 0, BYTE(3)); }, ChannelOffset(2, 760), 1},
        {"Mode", [&] { image.SetMode(2, 0, BYTE(3)); }, ChannelOffset(2, 761), 1},
        {"SubSonic", [&] { image.SetSubSonic(2, 0, BYTE(2)); }, ChannelOffset(2, 762), 1},
        {"Treble", [&] { image.SetTreble(2, 0, 4.0f); }, ChannelOffset(2, 764), 4},
        {"Bass", [&] { image.SetBass(2, 0, -4.0f); }, ChannelOffset(2, 768), 4},
        {"MeterLevel", [&] { image.SetMeterLevel(2, 1, meter); }, ChannelOffset(2, 780), 8},
        {"MeterEnable", [&] { image.SetMeterEnable(2, 1, BYTE(1)); }, ChannelOffset(2, 789), 1},
        {"Standby", [&] { image.SetStandby(2, 0, BYTE(1)); }, 11116, 1},
        {"StatusEx", [&] { image.SetStatusEx(2, 0, status); }, 11117, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<BYTE> before = Snapshot(image);
        c.set();
        const std::vector<size_t> changed = ChangedBytes(image, before);
        ASSERT_FALSE(changed.empty());
        EXPECT_GE(changed.front(), c.offset);
        EXPECT_LT(changed.back(), c.offset + c.size);
        image.SetImage(before.data()); // back to zero for the next field
    }

    image.SetLevel(1, 0, -6.0f);
    EXPECT_EQ(-6.0f, FloatAt(image, ChannelOffset(1, 32)));
    image.SetLimiter(3, 0, limiter);
    EXPECT_EQ(0x1234, At<WORD>(image, ChannelOffset(3, 754)));
    EXPECT_EQ(-6.5f, FloatAt(image, ChannelOffset(3, 756)));
    image.SetDelay(0, 0, delay);
    EXPECT_EQ(-123, At<short>(image, ChannelOffset(0, 740)));
    EXPECT_EQ(5, image.GetImage()[ChannelOffset(0, 743)]); // reserved byte travels with the record
    image.SetStatusEx(0, 0, status);
    EXPECT_EQ(0xEF, image.GetImage()[11117]);
    EXPECT_EQ(0xBE, image.GetImage()[11118]);
    EXPECT_EQ(0x42, image.GetImage()[11119]);
}

TEST(DSPDataBase, OutOfRangeIndexesChangeAndReadNothing)
{
    CDSPDataBase_7699 image;
    std::vector<BYTE> pattern(DSP_IMAGE_SIZE);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<BYTE>(i * 7 + 3);
    image.SetImage(pattern.data());

    const PeqBand peq = {};
    const GeqBand geq = {};
    const CrossoverParam xo = {};
    const DelayParam delay = {};
    const LimiterParam limiter = {};
    const MeterLevel meter = {};
    const StatusEx status = {};
    const BYTE b = 0x77;
    const float f = 1.0f;
    const BYTE data[200] = {};
    const UINT bad[] = {4, 100, 0xFFFFFFFFu};

    std::vector<std::function<void()>> setters;
    for (UINT x : bad)
    {
        setters.push_back([&, x] { image.SetLevel(x, 0, f); image.SetLevel(0, x, f); });
        setters.push_back([&, x] { image.SetMixer(x, 0, f); image.SetMixer(0, x, f); });
        setters.push_back([&, x] { image.SetMute(x, 0, b); image.SetMute(0, 2 + x % 2, b); });
        setters.push_back([&, x] { image.SetPeqBand(x, 0, 0, peq); image.SetPeqBand(0, x, 0, peq); image.SetPeqBand(0, 0, 17 + x % 3, peq); });
        setters.push_back([&, x] { image.SetGeqBand(x, 0, 0, geq); image.SetGeqBand(0, 1, 0, geq); image.SetGeqBand(0, 0, 15 + x % 3, geq); });
        setters.push_back([&, x] { image.SetCrossover(x, 0, xo); image.SetCrossover(0, 1, xo); });
        setters.push_back([&, x] { image.SetDelay(x, 0, delay); image.SetDelay(0, x, delay); });
        setters.push_back([&, x] { image.SetPolarity(x, 0, b); image.SetPolarity(0, x, b); });
        setters.push_back([&, x] { image.SetLimiter(x, 0, limiter); image.SetLimiter(0, 1, limiter); });
        setters.push_back([&, x] { image.SetLimiterAttack(x, 0, 1); image.SetLimiterDecay(0, 1, 1); image.SetLimiterThreshold(0, x, 1); });
        setters.push_back([&, x] { image.StoreLimiterAttack(0, 1, 1); image.StoreLimiterDecay(x, 0, 1); image.StoreLimiterThreshold(0, 1, 1); });
        setters.push_back([&, x] { image.SetInputRouting(x, 0, b); image.SetInputRouting(0, 1, b); });
        setters.push_back([&, x] { image.SetStandby(x, 0, b); image.SetStandby(0, 1, b); });
        setters.push_back([&, x] { image.SetStatusEx(x, 0, status); image.SetStatusEx(0, 1, status); });
        setters.push_back([&, x] { image.SetMode(x, 0, b); image.SetMode(0, 1, b); });
        setters.push_back([&, x] { image.SetSubSonic(x, 0, b); image.SetSubSonic(0, 1, b); });
        setters.push_back([&, x] { image.SetTreble(x, 0, f); image.SetTreble(0, 1, f); });
        setters.push_back([&, x] { image.SetBass(x, 0, f); image.SetBass(0, 1, f); });
        setters.push_back([&, x] { image.SetMeterLevel(x, 0, meter); image.SetMeterLevel(0, x, meter); });
        setters.push_back([&, x] { image.SetMeterEnable(x, 0, b); image.SetMeterEnable(0, x, b); });
        setters.push_back([&, x] { image.SetInputName(x, "x"); image.SetOutputName(x, "x"); });
        setters.push_back([&, x] { image.SetInputName(x, CString(L"x")); image.SetOutputName(x, CString(L"x")); });
        setters.push_back([&, x] { image.SetPresetName(241 + x % 3, "x"); image.SetPresetName(241 + x % 3, CString(L"x")); image.SetPresetUsed(241 + x % 3, TRUE); });
    }
    // User-data windows outside the area, with and without integer overflow.
    const int windows[][2] = {{150, 11}, {-1, 4}, {0, 0}, {0, 161}, {160, 1}, {0x7FFFFFFF, 2}, {10, 0x7FFFFFFF}, {0, -5}};
    for (const auto& w : windows)
        setters.push_back([&, w] { image.SetUserData(data, w[0], w[1]); });
    setters.push_back([&] { image.SetModelName(static_cast<const char*>(nullptr)); image.SetUserData(nullptr, 0, 16); image.SetImage(nullptr); });

    for (size_t i = 0; i < setters.size(); ++i)
    {
        setters[i]();
        ASSERT_EQ(pattern, Snapshot(image)) << "setter case " << i;
    }

    // Getters leave the caller's variable as it was.
    for (UINT x : bad)
    {
        float fo = 42.0f;
        BYTE bo = 42;
        WORD wo = 42;
        PeqBand po = {42};
        GeqBand go = {42};
        CrossoverParam co = {42};
        DelayParam dOut = {42};
        LimiterParam lo = {42};
        MeterLevel mo = {{42}};
        StatusEx so = {42};
        image.GetLevel(x, 0, fo); image.GetLevel(0, x, fo);
        image.GetMixer(x, 0, fo); image.GetMixer(0, x, fo);
        image.GetTreble(0, 1, fo); image.GetBass(x, 0, fo); image.GetLimiterThreshold(0, 1, fo);
        image.GetMute(x, 0, bo); image.GetPolarity(0, x, bo); image.GetMode(0, 1, bo);
        image.GetSubSonic(x, 0, bo); image.GetInputRouting(0, 1, bo); image.GetStandby(0, 1, bo);
        image.GetStandby(x, 0, bo); image.GetMeterEnable(0, x, bo); image.GetLimiterDecay(0, 1, bo);
        image.GetLimiterAttack(x, 0, wo);
        image.GetPeqBand(0, 0, 17 + x % 3, po); image.GetPeqBand(x, 0, 0, po);
        image.GetGeqBand(0, 1, 0, go); image.GetGeqBand(0, 0, 15 + x % 3, go);
        image.GetCrossover(0, 1, co); image.GetDelay(0, x, dOut); image.GetLimiter(0, 1, lo);
        image.GetMeterLevel(x, 1, mo); image.GetStatusEx(0, 1, so);
        EXPECT_EQ(42.0f, fo);
        EXPECT_EQ(42, bo);
        EXPECT_EQ(42, wo);
        EXPECT_EQ(42.0f, po.Freq);
        EXPECT_EQ(42.0f, go.Boost);
        EXPECT_EQ(42.0f, co.FreqLow);
        EXPECT_EQ(42, dOut.Delay);
        EXPECT_EQ(42, lo.Decay);
        EXPECT_EQ(42.0f, mo.Value[0]);
        EXPECT_EQ(42, so.Status);
        EXPECT_EQ(0, image.GetLimiterAttack(x, 0));
        EXPECT_EQ(0, image.GetLimiterDecay(0, 1));
        EXPECT_EQ(0.0f, image.GetLimiterThreshold(0, x));
        EXPECT_EQ(nullptr, image.GetOutputNameA(x));
        EXPECT_EQ(nullptr, image.GetInputNameA(x));
        EXPECT_TRUE(image.GetOutputName(x).IsEmpty());
        EXPECT_TRUE(image.GetInputName(x).IsEmpty());
    }
    BYTE out[200];
    memset(out, 0x42, sizeof(out));
    for (const auto& w : windows)
        image.GetUserData(out, w[0], w[1]);
    EXPECT_EQ(std::vector<BYTE>(200, 0x42), std::vector<BYTE>(out, out + 200));
    EXPECT_EQ(pattern, Snapshot(image));
}

TEST(DSPDataBase, Presets)
{
    CDSPDataBase_7699 image;
    image.SetPresetUsed(9, TRUE);
    image.SetPresetUsed(10, TRUE);
    image.SetPresetUsed(9, FALSE);
    BYTE map[32] = {};
    image.GetPresetUsedMap(map);
    EXPECT_EQ(0x04, map[1]);
    EXPECT_EQ(1u, image.IsPresetUsed(10));
    EXPECT_EQ(0u, image.IsPresetUsed(9));
    image.SetPresetUsed(240, TRUE);
    EXPECT_EQ(0x01, image.GetImage()[7916 + 30]);
    EXPECT_EQ(0u, image.IsPresetUsed(241));
    EXPECT_EQ(nullptr, image.GetPresetNameA(241));
    EXPECT_TRUE(image.GetPresetName(241).IsEmpty());

    // A 40-character name keeps its first 32 bytes, without a terminating zero.
    image.SetPresetName(5, "0123456789012345678901234567890123456789");
    EXPECT_STREQ("01234567890123456789012345678901", image.GetPresetNameA(5));
    EXPECT_EQ('1', image.GetImage()[40 + 5 * 32 + 31]);
    EXPECT_EQ(0, image.GetImage()[40 + 6 * 32]);
}

TEST(DSPDataBase, UserData)
{
    CDSPDataBase_7699 image;
    BYTE in[160];
    for (int i = 0; i < 160; ++i)
        in[i] = static_cast<BYTE>(i + 1);
    image.SetUserData(in, 0, 160);
    BYTE out[16] = {};
    image.GetUserData(out, 0, 16);
    EXPECT_EQ(0, memcmp(out, in, 16));
    BYTE untouched[11];
    memset(untouched, 0xCC, sizeof(untouched));
    image.GetUserData(untouched, 150, 11);
    EXPECT_EQ(0xCC, untouched[0]);
    image.GetUserData(untouched, 150, 10);
    EXPECT_EQ(151, untouched[0]);
}

TEST(DSPDataBase, TextFields)
{
    CDSPDataBase_7699 image;
    // 19 characters: the first 16 are stored and fill the field.
    image.SetOutputName(0, CString(L"ABCDEFGHIJKLMNOPQRS"));
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", image.GetOutputNameA(0));
    EXPECT_EQ(0, image.GetImage()[ChannelOffset(0, 32)]); // the next field is untouched
    EXPECT_EQ(CString(L"ABCDEFGHIJKLMNOP"), image.GetOutputName(0));

    // Hangul in code page 949 takes two bytes a character: 9 characters are 18
    // bytes, so a 16-byte field holds 8 of them and never half of the ninth.
    ASSERT_EQ(949u, GetACP());
    const CString hangul(L"가나다라마바사아자");
    image.SetInputName(1, hangul);
    EXPECT_EQ(CString(L"가나다라마바사아"), image.GetInputName(1));
    // "A" + 8 Hangul = 17 bytes: the cut falls before the 8th character.
    image.SetInputName(2, CString(L"A가나다라마바사아"));
    EXPECT_EQ(CString(L"A가나다라마바사"), image.GetInputName(2));
    EXPECT_EQ(0, image.GetImage()[ChannelOffset(2, 15)]);
    // The same from narrow text in the ANSI code page.
    char narrow[64];
    WideCharToMultiByte(949, 0, L"A가나다라마바사아", -1, narrow, sizeof(narrow), NULL, NULL);
    image.SetModelName(narrow);
    EXPECT_EQ(CString(L"A가나다라마바사"), image.GetModelName());

    // A text that does not convert into 260 bytes leaves the field unchanged.
    CString longText;
    for (int i = 0; i < 300; ++i)
        longText += L"x";
    image.SetModelName(longText);
    EXPECT_EQ(CString(L"A가나다라마바사"), image.GetModelName());

    // Shorter text clears the rest of the field.
    image.SetOutputName(0, "ab");
    EXPECT_STREQ("ab", image.GetOutputNameA(0));
    EXPECT_EQ(0, image.GetImage()[ChannelOffset(0, 16 + 2)]);
    EXPECT_EQ(0, image.GetImage()[ChannelOffset(0, 16 + 15)]);
}

TEST(DSPDataBase, ResetDefaultsDigitalAmp)
{
    CDSPDataBase_7699 image;
    image.SetPolarity(1, 1, BYTE(1));
    image.SetPresetUsed(3, TRUE);
    image.GetImage()[8] = 0x5A;
    image.ResetDefaults("DigitalAmp");

    BYTE mode = 0, routing = 0;
    CrossoverParam xo = {};
    image.GetMode(2, 0, mode);
    image.GetInputRouting(2, 0, routing);
    image.GetCrossover(2, 0, xo);
    EXPECT_EQ(3, mode);
    EXPECT_EQ(2, routing);
    EXPECT_EQ(4, xo.Bandtype);
    EXPECT_EQ(100.0f, xo.FreqLow);
    EXPECT_EQ(10000.0f, xo.FreqHigh);
    EXPECT_EQ(10.0f, xo.Gain);
    const float expectedMixer[4] = {-80, -80, 0, -80};
    for (UINT input = 0; input < 4; ++input)
    {
        float m = 1;
        image.GetMixer(2, input, m);
        EXPECT_EQ(expectedMixer[input], m);
    }
    EXPECT_STREQ("Default_1", image.GetPresetNameA(0));
    EXPECT_STREQ("Default_241", image.GetPresetNameA(240));
    EXPECT_STREQ("DigitalAmp", image.GetModelNameA());
    EXPECT_STREQ("InputName_2", image.GetInputNameA(1));
    EXPECT_STREQ("", image.GetInputNameA(2));
    EXPECT_STREQ("", image.GetOutputNameA(3));
    EXPECT_EQ(40u, image.GetHeaderValue());

    PeqBand peq = {};
    image.GetPeqBand(3, 1, 16, peq);
    EXPECT_EQ(18000.0f, peq.Freq);
    EXPECT_EQ(0.5f, peq.Qfact);
    image.GetPeqBand(0, 0, 9, peq);
    EXPECT_EQ(1000.0f, peq.Freq);
    GeqBand geq = {};
    image.GetGeqBand(1, 0, 14, geq);
    EXPECT_EQ(1, geq.Bypass);
    DelayParam delay = {};
    image.GetDelay(1, 1, delay);
    EXPECT_EQ(20, delay.Delay);
    EXPECT_EQ(1, delay.ByPass);
    LimiterParam limiter = {};
    image.GetLimiter(0, 0, limiter);
    EXPECT_EQ(12, limiter.Decay);
    EXPECT_EQ(12800, limiter.Attack);
    BYTE subsonic = 0;
    image.GetSubSonic(3, 0, subsonic);
    EXPECT_EQ(1, subsonic);

    // What the defaults leave alone.
    BYTE polarity = 0;
    image.GetPolarity(1, 1, polarity);
    EXPECT_EQ(1, polarity);
    EXPECT_EQ(1u, image.IsPresetUsed(3));
    EXPECT_EQ(0x5A, image.GetImage()[8]);
}

TEST(DSPDataBase, ResetDefaultsPerFamily)
{
    struct Case { const char* family; BYTE bandType; BYTE mode; const char* in0; const char* out0; const char* in3; const char* out3; };
    const Case cases[] = {
        {"ZYR-QV", 2, 1, "InputName_1", "", "", ""},
        {"ZYR-QT", 2, 1, "", "OutputName_1", "InputName_1", ""},
        {"ActiveSpeaker", 2, 1, "InputName_1", "", "", ""},
        {"XE/XU7x9", 4, 1, "InputName_1", "OutputName_1", "InputName_4", "OutputName_4"},
        {"XE/XU9x9", 4, 1, "InputName_1", "OutputName_1", "InputName_4", "OutputName_4"},
        {"DigitalAmp", 4, 3, "InputName_1", "OutputName_1", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family);
        CDSPDataBase_7699 image;
        image.ResetDefaults(c.family);
        for (UINT ch = 0; ch < 4; ++ch)
        {
            CrossoverParam xo = {};
            BYTE mode = 0;
            image.GetCrossover(ch, 0, xo);
            image.GetMode(ch, 0, mode);
            EXPECT_EQ(c.bandType, xo.Bandtype);
            EXPECT_EQ(c.mode, mode);
        }
        EXPECT_STREQ(c.family, image.GetModelNameA());
        EXPECT_STREQ(c.in0, image.GetInputNameA(0));
        EXPECT_STREQ(c.out0, image.GetOutputNameA(0));
        EXPECT_STREQ(c.in3, image.GetInputNameA(3));
        EXPECT_STREQ(c.out3, image.GetOutputNameA(3));
    }

    CDSPDataBase_7699 untouched;
    untouched.ResetDefaults("");
    EXPECT_EQ(std::vector<BYTE>(DSP_IMAGE_SIZE, 0), Snapshot(untouched));

    CDSPDataBase_7699 longName;
    longName.ResetDefaults("ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", longName.GetModelNameA());
}

TEST(DSPDataBase, TextBufferIsSharedAndOverwritten)
{
    CDSPDataBase_7699 image;
    image.SetInputName(0, "first");
    image.SetOutputName(0, "second");
    const char* a = image.GetInputNameA(0);
    const char* b = image.GetOutputNameA(0);
    EXPECT_EQ(a, b);
    EXPECT_STREQ("second", a);
}

TEST(DSPDataBase, SerializeWholeImageAndOneChannel)
{
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"dsp", 0, path);

    CDSPDataBase_7699 source;
    source.ResetDefaults("XE/XU9x9");
    source.SetLevel(2, 1, -3.5f);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
        source.SerializeChannel(ar, 2);
        ar.Close();
        file.Close();
    }
    {
        CDSPDataBase_7699 loaded;
        CFile file(path, CFile::modeRead);
        EXPECT_EQ(ULONGLONG(DSP_IMAGE_SIZE + DSP_CHANNEL_BLOCK_SIZE), file.GetLength());
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        EXPECT_EQ(Snapshot(source), Snapshot(loaded));
        CDSPDataBase_7699 channel;
        channel.SerializeChannel(ar, 2);
        float level = 0;
        channel.GetLevel(2, 1, level);
        EXPECT_EQ(-3.5f, level);
        channel.GetLevel(1, 1, level);
        EXPECT_EQ(0.0f, level); // only channel 2 was read into this image
        ar.Close();
        file.Close();
    }
    DeleteFileW(path);
}
