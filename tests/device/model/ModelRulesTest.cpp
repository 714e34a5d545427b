// Model rules: classification, channel folding, captions, defaults, copy
// items and the export file name, as tables of golden values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppServices.h"
#include "ModelRules.h"

namespace
{
const std::string kQT = "ZYR-QT";
const std::string kQV = "ZYR-QV";
const std::string kAS = "ActiveSpeaker";
const std::string k7x9 = "XE/XU7x9";
const std::string k9x9 = "XE/XU9x9";
const std::string kAmp = "DigitalAmp";

std::string Narrow(const CString& s)
{
    std::string out;
    for (int i = 0; i < s.GetLength(); ++i)
        out += static_cast<char>(s[i]);
    return out;
}
} // namespace

TEST(ModelRules, ClassifyAndHeaderWord)
{
    struct Case { std::string family; WORD id; WORD word; BOOL speaker; BOOL zyr; };
    const Case cases[] = {
        {kQT, 0x2837, 0x3728, TRUE, TRUE},
        {kQV, 0x249D, 0x9D24, TRUE, TRUE},
        {kAS, 0x2462, 0x6224, TRUE, FALSE},
        {k7x9, 0x284C, 0x4C28, FALSE, FALSE},
        {kAmp, 0x28B8, 0xB828, FALSE, FALSE},
        {k9x9, 0x2860, 0x6028, FALSE, FALSE},
        {"", 0x2860, 0x6028, FALSE, FALSE},
        {"zyr-qt", 0x2860, 0x6028, FALSE, FALSE},
        {"ZYR-QT ", 0x2860, 0x6028, FALSE, FALSE},
        {"ZYR-Q", 0x2860, 0x6028, FALSE, FALSE},
        {"Unknown", 0x2860, 0x6028, FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(c.id, ClassifyModel(c.family));
        EXPECT_EQ(c.word, ModelHeaderWord(c.family));
        EXPECT_EQ(c.speaker, IsSpeakerFamily(c.family));
        EXPECT_EQ(c.zyr, IsZyrFamily(c.family));
    }
}

TEST(ModelRules, SplitChannelPerFamily)
{
    struct Case { std::string family; int channel; int block; int side; };
    const Case cases[] = {
        {k7x9, 0, 0, 0}, {k7x9, 1, 1, 0}, {k7x9, 2, 0, 1}, {k7x9, 5, 3, 1}, {k7x9, 6, 6, 0},
        {k9x9, 3, 3, 0}, {k9x9, 4, 0, 1}, {k9x9, 7, 3, 1}, {k9x9, 8, 8, 0}, {"Other", 5, 1, 1},
        {kAmp, 0, 0, 1}, {kAmp, 2, 2, 1}, {kAmp, 3, 3, 1},
        {kQT, 3, 3, 0}, {kQT, 0, 0, 1}, {kQT, 2, 2, 1},
        {kQV, 0, 0, 0}, {kQV, 1, 1, 1}, {kAS, 0, 0, 0}, {kAS, 3, 3, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " " + std::to_string(c.channel));
        int channel = c.channel, side = -1;
        SplitChannel(c.family, channel, side);
        EXPECT_EQ(c.block, channel);
        EXPECT_EQ(c.side, side);
    }
}

TEST(ModelRules, ChannelNumbering)
{
    // IsOutputChannel, GetInputChannel, IsOutputSideChannel, page kind, menu page.
    struct Case { std::string family; int channel; BOOL output; BOOL outputSide; int kind; int menu; };
    const Case cases[] = {
        {kQV, 0, FALSE, FALSE, 3, 15}, {kQV, 1, TRUE, FALSE, 4, 15},
        {kAS, 0, FALSE, FALSE, 3, 15}, {kAS, 4, TRUE, TRUE, 4, 16},
        {kQT, 3, FALSE, FALSE, 3, 15}, {kQT, 0, TRUE, FALSE, 4, 15},
        {k7x9, 1, TRUE, FALSE, 0, 15}, {k7x9, 2, TRUE, TRUE, 2, 16}, {k7x9, 5, TRUE, TRUE, 2, 16},
        {k7x9, 6, TRUE, FALSE, 0, 15},
        {k9x9, 3, FALSE, FALSE, 0, 15}, {k9x9, 4, TRUE, TRUE, 2, 16}, {k9x9, 8, TRUE, FALSE, 0, 15},
        {kAmp, 0, TRUE, TRUE, 5, 25}, {kAmp, 3, FALSE, TRUE, 5, 25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " " + std::to_string(c.channel));
        EXPECT_EQ(c.output, IsOutputChannel(c.family, c.channel));
        EXPECT_EQ(c.outputSide, IsOutputSideChannel(c.family, c.channel));
        EXPECT_EQ(c.kind, GetChannelPageKind(c.family, c.channel));
        EXPECT_EQ(c.menu, GetChannelMenuPage(c.family, c.channel));
    }
    EXPECT_EQ(3, GetInputChannel(kQT));
    EXPECT_EQ(0, GetInputChannel(kQV));
    EXPECT_EQ(0, GetInputChannel(k9x9));
}

TEST(ModelRules, OutputAndBlockIndexes)
{
    struct Case { std::string family; int channel; int isBlock; int output; int block; };
    const Case cases[] = {
        {k7x9, 2, 0, 0, 0}, {k7x9, 5, 0, 3, 3}, {k7x9, 1, 0, -1, 1}, {k7x9, 5, 1, 3, 5},
        {k9x9, 5, 0, 1, 1}, {k9x9, 4, 0, 0, 0}, {k9x9, 3, 0, 3, 3}, {k9x9, -1, 0, -1, -1},
        {k9x9, -5, 0, -1, -5}, {k9x9, 9, 0, 1, 9},
        {kAmp, 6, 0, 2, 6}, {kQT, 2, 0, 2, 2}, {kAS, 7, 0, 3, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " " + std::to_string(c.channel));
        EXPECT_EQ(c.output, ToOutputIndex(c.family, c.channel));
        EXPECT_EQ(c.block, ToChannelBlockIndex(c.family, c.channel, c.isBlock));
    }
}

TEST(ModelRules, Letters)
{
    struct Case { std::string family; int channel; int side; WCHAR page; WCHAR tile; };
    const Case cases[] = {
        {kAS, 1, 1, L'A', L'B'}, {kAS, 2, 1, L'B', L'C'}, {kAS, 3, 1, L'D', L'D'}, {kAS, 0, 0, L'A', L'A'},
        {kQV, 0, 0, L'A', L'A'}, {kQV, 3, 1, L'A', L'A'},
        {kQT, 3, 0, L'A', L'A'}, {kQT, 2, 1, L'C', L'C'},
        {k7x9, 1, 1, L'B', L'B'}, {k7x9, 4, 1, L'C', L'E'}, {k7x9, 4, 0, L'C', L'E'}, {k7x9, 1, 0, L'B', L'B'},
        {kAmp, 3, 1, L'D', L'D'},
        {k9x9, 6, 1, L'C', L'G'}, {k9x9, 2, 0, L'C', L'C'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " " + std::to_string(c.channel));
        EXPECT_EQ(c.page, GetChannelLetter(c.family, c.channel, c.side));
        EXPECT_EQ(c.tile, GetChannelTileLetter(c.family, c.channel));
    }
}

TEST(ModelRules, CaptionsAndCounts)
{
    std::string text = "keep";
    FormatFirstChannelCaption(kQV, 0, text);
    EXPECT_EQ("Input - 1", text);
    FormatFirstChannelCaption(k9x9, 0, text);
    EXPECT_EQ("Output - 1", text);
    text = "keep";
    FormatFirstChannelCaption(k9x9, 1, text);
    EXPECT_EQ("keep", text);

    struct Caption { std::string family; int input; const char* text; };
    const Caption captions[] = {
        {kAmp, 0, "Anlg1(dB)"}, {kAmp, 1, "Anlg2(dB)"}, {kAmp, 2, "Digt1(dB)"}, {kAmp, 3, "Digt2(dB)"},
        {kAmp, 4, "(dB)"}, {kAmp, -1, "(dB)"}, {k9x9, 2, "Mixer3(dB)"}, {kQT, 0, "Mixer1(dB)"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(c.text, Narrow(GetMixerInputCaption(c.family, c.input))) << c.family << c.input;

    EXPECT_EQ(2, GetMixerInputCount(k7x9, 4));
    EXPECT_EQ(2, GetMixerInputCount(k7x9, 5));
    EXPECT_EQ(5, GetMixerInputCount(k9x9, 5));
    EXPECT_EQ(4, GetMixerInputCount(kAmp, 4));
    EXPECT_EQ(2, GetMixerInputCount("Other", 4)); // only the exact text keeps the count
    EXPECT_EQ(-1, GetMixerInputCount(kQV, -3));
}

TEST(ModelRules, DefaultsPerFamily)
{
    struct Case { std::string family; BYTE bandType; BYTE mode; float levelMax; };
    const Case cases[] = {
        {kQT, 2, 1, 15.0f}, {kQV, 2, 1, 15.0f}, {kAS, 2, 1, 15.0f},
        {k7x9, 4, 1, 10.0f}, {k9x9, 4, 1, 10.0f}, {kAmp, 4, 3, 10.0f}, {"", 4, 1, 10.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(c.bandType, GetDefaultCrossoverBandType(c.family));
        EXPECT_EQ(c.mode, GetDefaultMode(c.family));
        EXPECT_EQ(c.levelMax, GetLevelMaximum(c.family));
        float maximum = 0, minimum = 0;
        GetLevelMeterRange(c.family, maximum, minimum);
        EXPECT_EQ(20.0f, maximum);
        EXPECT_EQ(-40.0f, minimum);
    }
}

TEST(ModelRules, DefaultChannelNames)
{
    // "=" stands for "left untouched".
    struct Case { std::string family; int channel; const char* input; const char* output; };
    const Case cases[] = {
        {k9x9, 0, "InputName_1", "OutputName_1"}, {k7x9, 3, "InputName_4", "OutputName_4"},
        {kAmp, 1, "InputName_2", "OutputName_2"}, {kAmp, 2, "", ""}, {kAmp, 3, "", ""},
        {kQT, 3, "InputName_1", "="}, {kQT, 0, "=", "OutputName_1"}, {kQT, 2, "=", "OutputName_3"},
        {kAS, 0, "InputName_1", "="}, {kAS, 1, "=", "OutputName_1"}, {kAS, 2, "=", "OutputName_2"},
        {kAS, 3, "=", ""},
        {kQV, 0, "InputName_1", "="}, {kQV, 1, "=", "OutputName_1"}, {kQV, 2, "=", ""}, {kQV, 3, "=", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " " + std::to_string(c.channel));
        std::string input = "=", output = "=";
        GetDefaultChannelNames(c.family, c.channel, input, output);
        EXPECT_EQ(c.input, input);
        EXPECT_EQ(c.output, output);
    }
}

TEST(ModelRules, UnnamedChannelsShowTheirFamilysNameForThem)
{
    // Flat channels: the default name of the channel's side, and the same form
    // where the defaults leave a channel unnamed.
    struct Case { std::string family; int channel; const char* name; };
    const Case cases[] = {
        {k9x9, 2, "InputName_3"}, {k9x9, 6, "OutputName_3"}, {k7x9, 2, "OutputName_1"},
        {kAmp, 1, "OutputName_2"}, {kAmp, 2, "OutputName_3"}, {kAmp, 3, "OutputName_4"},
        {kQT, 3, "InputName_1"}, {kQT, 0, "OutputName_1"},
        {kAS, 0, "InputName_1"}, {kAS, 2, "OutputName_2"}, {kAS, 3, "OutputName_3"},
        {kQV, 1, "OutputName_1"}, {kQV, 3, "OutputName_3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, GetUnnamedChannelName(c.family, c.channel)) << c.family << " " << c.channel;
}

TEST(ModelRules, RoutingRowLayout)
{
    struct Case { std::string family; std::string code; int a, b, c; };
    const Case cases[] = {
        {k9x9, "XE-909", 68, 132, 132}, {k9x9, "XA-909", 68, 132, 132}, {k9x9, "QX-909", 68, 68, 68},
        {k7x9, "QX-709", 132, 68, 132}, {k7x9, "XE-709", 132, 132, 132}, {"Other", "XA", 132, 132, 132},
    };
    for (const Case& c : cases)
    {
        int a = 0, b = 0, d = 0;
        GetRoutingRowLayout(c.family, c.code, "XE", "XA", a, b, d);
        EXPECT_EQ(c.a, a) << c.family << " " << c.code;
        EXPECT_EQ(c.b, b) << c.family << " " << c.code;
        EXPECT_EQ(c.c, d) << c.family << " " << c.code;
    }
}

TEST(ModelRules, CopyAvailabilityAndButtonOrder)
{
    struct Case { std::string family; int side; std::vector<int> paste; std::vector<int> copy; };
    const std::vector<int> in = {2001, 2002, 2004, 2012, 2013};
    const std::vector<int> out = {2002, 2003, 2004, 2005, 2010, 2011, 2013};
    const std::vector<int> outCopy = {1003, 1002, 1004, 1005, 1010, 1011, 1013};
    const Case cases[] = {
        {k9x9, 0, in, {1001, 1002, 1004, 1012, 1013}},
        {k7x9, 1, out, outCopy},
        {kAmp, 0, in, outCopy},
        {kAmp, 1, out, outCopy},
        {kQT, 0, {2002, 2004, 2013}, {1002, 1004, 1013}},
        {kQV, 1, {2002, 2004, 2005, 2010, 2013}, {1002, 1004, 1005, 1010, 1013}},
        {kAS, 0, {2002, 2004, 2006, 2007, 2008, 2009, 2013}, {1006, 1007, 1008, 1009, 1002, 1004, 1013}},
        {kAS, 1, {2002, 2004, 2005, 2010, 2013}, {1002, 1004, 1005, 1010, 1013}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " side " + std::to_string(c.side));
        std::vector<int> available;
        for (int item = 1990; item <= 2020; ++item)
            if (IsBlockCopyable(c.family, c.side, item))
                available.push_back(item);
        EXPECT_EQ(c.paste, available);
        int ids[COPY_ITEM_COUNT] = {};
        const int n = GetCopyItemIds(c.family, c.side, ids);
        EXPECT_EQ(c.copy, std::vector<int>(ids, ids + n));
    }
    EXPECT_FALSE(IsBlockCopyable(kQT, 1, 2011)); // LIMITER on a ZYR-QT output
    EXPECT_TRUE(IsBlockCopyable(k9x9, 0, 2012)); // GEQ on a XE/XU9x9 input
    EXPECT_FALSE(IsBlockCopyable(k9x9, 0, 1001)); // copy ids are not paste ids

    const int* paste = GetPasteItemIds();
    const std::vector<int> order = {2001, 2012, 2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2002, 2004, 2013};
    EXPECT_EQ(order, std::vector<int>(paste, paste + COPY_ITEM_COUNT));
    EXPECT_STREQ(L"INPUT ROUTING", GetCopyItemLabel(1001));
    EXPECT_STREQ(L"PEQ", GetCopyItemLabel(2013));
    EXPECT_STREQ(L"LIMITER", GetCopyItemLabel(1011));
    EXPECT_EQ(nullptr, GetCopyItemLabel(1014));
}

TEST(ModelRules, ExportChannelRange)
{
    int applyMode = -7, target = -7, first = -7, end = -7;
    GetExportChannelRange(k9x9, 6, 0, 1, applyMode, target, first, end);
    EXPECT_EQ(1001, applyMode);
    EXPECT_EQ(2, target);
    EXPECT_EQ(2, first);
    EXPECT_EQ(3, end);
    GetExportChannelRange(k7x9, 3, 0, 0, applyMode, target, first, end);
    EXPECT_EQ(1000, applyMode);
    EXPECT_EQ(-1, target);
    EXPECT_EQ(0, first);
    EXPECT_EQ(4, end);

    applyMode = target = first = end = -7;
    GetExportChannelRange(kQV, 2, 0, 1, applyMode, target, first, end);
    EXPECT_EQ(-7, applyMode); // speakers without the flag keep the caller's values
    EXPECT_EQ(-7, end);
    GetExportChannelRange(kQV, 2, 1, 1, applyMode, target, first, end);
    EXPECT_EQ(1000, applyMode);
    EXPECT_EQ(4, end);

    SetAdminMode(0);
    EXPECT_TRUE(IsSpeakerUserApplyAll(kAS, 1000));
    EXPECT_FALSE(IsSpeakerUserApplyAll(kAS, 1001));
    EXPECT_FALSE(IsSpeakerUserApplyAll(k9x9, 1000));
    SetAdminMode(5);
    EXPECT_EQ(1, GetAdminMode());
    EXPECT_FALSE(IsSpeakerUserApplyAll(kAS, 1000));
    SetAdminMode(0);
}

namespace
{
INT_PTR g_answer = 0;
int g_asked = 0;
std::wstring g_lastMessage;
INT_PTR FakeBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
{
    ++g_asked;
    g_lastMessage = message;
    EXPECT_STREQ(L"3Button Information", kind);
    return g_answer;
}
int SelectedChannelIs2(CDSPDeviceAgent*) { return 2; }

CString Today()
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    CString s;
    s.Format(L"%04u%02u%02u", t.wYear, t.wMonth, t.wDay);
    return s;
}
} // namespace

TEST(ModelRules, ExportFileName)
{
    gDataFolder = L"C:\\Ormix\\Data\\";
    SetDeviceAgent(nullptr);
    SetLayeredMessageBoxHandler(FakeBox);
    SetSelectedChannelReader(SelectedChannelIs2);
    g_asked = 0;

    CString name = L"untouched";
    SetAdminMode(0);
    EXPECT_EQ(0, BuildExportFileName(kQV, name));
    EXPECT_EQ(CString(L"C:\\Ormix\\Data\\") + Today() + L"_ZYR-QV_USER.qdm", name);
    SetAdminMode(1);
    EXPECT_EQ(0, BuildExportFileName(kAS, name));
    EXPECT_EQ(CString(L"C:\\Ormix\\Data\\") + Today() + L"_ActiveSpeaker_ADMIN.qdm", name);
    SetAdminMode(0);

    // Non-speaker families need the device manager; without one nothing is asked.
    name = L"untouched";
    EXPECT_EQ(-1, BuildExportFileName(k7x9, name));
    EXPECT_EQ(CString(L"untouched"), name);
    EXPECT_EQ(0, g_asked);

    int fakeAgent = 0;
    SetDeviceAgent(reinterpret_cast<CDSPDeviceAgent*>(&fakeAgent));
    g_answer = 2;
    EXPECT_EQ(-1, BuildExportFileName(k7x9, name));
    EXPECT_EQ(CString(L"untouched"), name);
    EXPECT_EQ(1, g_asked);
    EXPECT_NE(std::wstring::npos, g_lastMessage.find(L"해당 장비의 3번 채널"));

    g_answer = 1;
    EXPECT_EQ(0, BuildExportFileName(k9x9, name));
    EXPECT_EQ(CString(L"C:\\Ormix\\Data\\") + Today() + L"_XE_XU9x9_USER_ALL.qdm", name);

    // The family text "XE/XU7x9" must not turn into a sub-folder.
    g_answer = 5;
    EXPECT_EQ(1, BuildExportFileName(k7x9, name));
    EXPECT_EQ(CString(L"C:\\Ormix\\Data\\") + Today() + L"_XE_XU7x9_USER_3CH.qdm", name);
    EXPECT_EQ(-1, name.Find(L'/'));

    EXPECT_EQ(CString(L"a_b_c_d_e_f_g_h_i_"), MakeFileNameSafe(L"a\\b/c:d*e?f\"g<h>i|"));

    SetDeviceAgent(nullptr);
    SetLayeredMessageBoxHandler(nullptr);
    SetSelectedChannelReader(nullptr);
}

TEST(ModelRules, GroupSelection)
{
    SetCurrentTabAlias(L"AGroup_1");
    EXPECT_TRUE(IsGroupSelected());
    SetCurrentTabAlias(L"group 1");
    EXPECT_FALSE(IsGroupSelected());
    SetCurrentTabAlias(L"Group_{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_TRUE(IsGroupSelected());
    SetCurrentTabAlias(L"Main");
    EXPECT_FALSE(IsGroupSelected());
    EXPECT_EQ(CString(L"Main"), GetCurrentTabAlias());
    EXPECT_STREQ(L"Group", GetGroupKeyword());
}

TEST(ModelRules, PaceRepeatedDevicePumpsOnlyForTheSameDevice)
{
    // A thread message shows whether the call pumped the queue.
    MSG msg;
    PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE);
    int last = -1;
    PostThreadMessageW(GetCurrentThreadId(), WM_APP + 5, 0, 0);
    PaceRepeatedDevice(4, 7, last);
    EXPECT_EQ(7, last);
    EXPECT_TRUE(PeekMessageW(&msg, NULL, WM_APP + 5, WM_APP + 5, PM_NOREMOVE)); // not pumped

    const DWORD start = GetTickCount();
    PaceRepeatedDevice(4, 7, last);
    EXPECT_FALSE(PeekMessageW(&msg, NULL, WM_APP + 5, WM_APP + 5, PM_NOREMOVE)); // pumped
    EXPECT_GE(GetTickCount() - start, 70u); // the 80 ms pause, within the tick's resolution
    EXPECT_EQ(7, last);
}
