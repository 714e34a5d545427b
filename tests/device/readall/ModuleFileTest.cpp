// The DSP data module file: export and import give back the same image for
// every family, hand-written files import to the values they hold, and bad
// files are refused without changing anything.

#include "ModuleFixture.h"

#include <cstdlib>
#include <cstring>

namespace
{
const size_t kBlockOffset = 7948;
const size_t kBlockSize = DSP_CHANNEL_BLOCK_SIZE;

std::wstring Fixture(const wchar_t* name)
{
    wchar_t root[MAX_PATH] = {0};
    ::GetEnvironmentVariableW(L"ORMIX_SOURCE_DIR", root, MAX_PATH);
    return std::wstring(root) + L"\\tests\\device\\readall\\fixtures\\" + name;
}

std::vector<BYTE> Block(const std::vector<BYTE>& image, int ch)
{
    const size_t at = kBlockOffset + static_cast<size_t>(ch) * kBlockSize;
    return std::vector<BYTE>(image.begin() + at, image.begin() + at + kBlockSize);
}

struct FamilyCase
{
    const char* family;
    int channels;
    bool speaker;
};

const FamilyCase kFamilies[] = {
    {"XE/XU9x9", 8, false},     {"XE/XU7x9", 6, false}, {"DigitalAmp", 2, false},
    {"ZYR-QT", 4, true},        {"ZYR-QV", 2, true},    {"ActiveSpeaker", 3, true},
};

size_t CountOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
}  // namespace

// Export of all blocks, then import into a device whose file fields differ:
// the whole image comes back, reserved bytes and fields the file does not
// carry included; floats keep every bit.
TEST(ModuleFile, ExportThenImportGivesBackTheImageForEveryFamily)
{
    for (const FamilyCase& c : kFamilies)
    {
        SCOPED_TRACE(c.family);
        CModuleRig rig;
        SetAdminMode(c.speaker ? 1 : 0);  // a speaker exports all blocks only in administrator mode
        const int source = rig.AddDevice(c.family, c.channels);
        const int target = rig.AddDevice(c.family, c.channels);
        std::mt19937 random(1234);
        for (UINT ch = 0; ch < 4; ++ch)
            FillModuleFields(rig.Image(source), ch, random);
        const std::vector<BYTE> expected = rig.ImageBytes(source);
        rig.Image(target)->SetImage(expected.data());
        for (UINT ch = 0; ch < 4; ++ch)
            FillModuleFields(rig.Image(target), ch, random);
        ASSERT_NE(expected, rig.ImageBytes(target));

        const std::wstring path = rig.m_folder + L"all.qdm";
        ASSERT_TRUE(rig.m_agent->WriteDspModule(path.c_str(), rig.Device(source), 0, 0));
        const std::string text = ReadFileText(path);
        EXPECT_NE(std::string::npos, text.find("ApplyMode=ALL"));
        EXPECT_NE(std::string::npos, text.find("TargetChannel=-1"));
        EXPECT_EQ(4u, CountOf(text, "_Treble="));

        EXPECT_EQ(DSP_MODULE_APPLIED, rig.m_agent->ReadDspModule(path.c_str(), rig.Device(target), 0));
        EXPECT_EQ(expected, rig.ImageBytes(target));
        EXPECT_TRUE(RecordedBoxes().empty());
    }
}

// A speaker outside administrator mode exports the selected channel only,
// as "STATIC", and that block comes back to the same block number whatever
// channel is selected at import.
TEST(ModuleFile, SpeakerStaticFileComesBackToItsOwnBlock)
{
    CModuleRig rig;
    const int source = rig.AddDevice("ZYR-QT", 4);
    const int target = rig.AddDevice("ZYR-QT", 4);
    std::mt19937 random(99);
    for (UINT ch = 0; ch < 4; ++ch)
        FillModuleFields(rig.Image(source), ch, random);
    const std::vector<BYTE> before = rig.ImageBytes(target);

    const std::wstring path = rig.m_folder + L"static.qdm";
    ASSERT_TRUE(rig.m_agent->WriteDspModule(path.c_str(), rig.Device(source), 2, 0));
    const std::string text = ReadFileText(path);
    EXPECT_NE(std::string::npos, text.find("ApplyMode=STATIC"));
    EXPECT_NE(std::string::npos, text.find("TargetChannel=2"));
    EXPECT_EQ(std::string::npos, text.find("_0ch_"));
    EXPECT_EQ(std::string::npos, text.find("_3ch_"));

    ASSERT_EQ(DSP_MODULE_APPLIED, rig.m_agent->ReadDspModule(path.c_str(), rig.Device(target), 0));
    const std::vector<BYTE> after = rig.ImageBytes(target);
    EXPECT_EQ(Block(rig.ImageBytes(source), 2), Block(after, 2));
    for (int ch : {0, 1, 3})
        EXPECT_EQ(Block(before, ch), Block(after, ch)) << ch;
    // Speaker, "STATIC": no admin pages for the next write-all.
    EXPECT_EQ(0, rig.m_agent->m_bAdminPages);
}

// [Channel] of a 4-in/4-out device with output channel 5 selected: block 1
// only, "DYNAMIC", in a fresh file - nothing of an older file survives.
TEST(ModuleFile, ChannelExportWritesAFreshFileOfOneBlock)
{
    CModuleRig rig;
    const int device = rig.AddDevice("XE/XU9x9", 8);
    const std::wstring path = rig.m_folder + L"one.qdm";
    WriteFileText(path, "[Junk]\r\nold=1\r\n[Level]\r\nLevel_3ch_In_Level=99\r\n[Main]\r\nExtra=1\r\n");

    ASSERT_TRUE(rig.m_agent->WriteDspModule(path.c_str(), rig.Device(device), 5, 1));
    const std::string text = ReadFileText(path);
    EXPECT_EQ(std::string::npos, text.find("Junk"));
    EXPECT_EQ(std::string::npos, text.find("Extra"));
    EXPECT_EQ(std::string::npos, text.find("Level_3ch"));
    EXPECT_NE(std::string::npos, text.find("ApplyMode=DYNAMIC"));
    EXPECT_NE(std::string::npos, text.find("TargetChannel=1"));
    EXPECT_NE(std::string::npos, text.find("TotalChannel=4"));
    EXPECT_NE(std::string::npos, text.find("Level_1ch_In_Level=0"));
    EXPECT_EQ(std::string::npos, text.find("_0ch_"));

    // "Main" in its order, then the block sections in theirs.
    const char* order[] = {"[Main]", "Header=Ormix Data Module File", "EOF=27", "Version=67305985",
                           "DeviceName=XE/XU9x9", "DeviceType=type-XE/XU9x9", "TotalChannel=4",
                           "ApplyMode=DYNAMIC", "TargetChannel=1", "[Level]", "[Mixer]", "[Mute]", "[PEQ]",
                           "[GEQ]", "[XOver]", "[Delay]", "[Polarity]", "[Limiter]", "[InputRouting]", "[Mode]",
                           "[SubSonic]", "[Treble]", "[Bass]"};
    size_t at = 0;
    for (const char* item : order)
    {
        const size_t found = text.find(item, at);
        ASSERT_NE(std::string::npos, found) << item;
        at = found;
    }
    // Within a block: side, band, then the keys of the record.
    const size_t in17 = text.find("PEQ_1ch_In_17Band_Bypass");
    const size_t out1 = text.find("PEQ_1ch_Out_1Band_Freq");
    const size_t out1q = text.find("PEQ_1ch_Out_1Band_Qfact");
    EXPECT_TRUE(in17 < out1 && out1 < out1q);
}

// A write that fails is reported and leaves the old file whole.
TEST(ModuleFile, FailedExportIsReportedAndKeepsTheOldFile)
{
    CModuleRig rig;
    const int device = rig.AddDevice("XE/XU9x9", 4);
    EXPECT_FALSE(rig.m_agent->WriteDspModule((rig.m_folder + L"no such folder\\x.qdm").c_str(), rig.Device(device), 0, 0));

    // Through the dialog: the [All] answer, a path that cannot be written.
    SetBoxAnswer(1);
    SetChosenPath(rig.m_folder + L"missing\\x.qdm");
    rig.m_agent->ExportDspModule(rig.Device(device));
    ASSERT_EQ(2u, RecordedBoxes().size());
    EXPECT_EQ(L"3Button Information", RecordedBoxes()[0].kind);
    EXPECT_EQ(L"Error", RecordedBoxes()[1].kind);

    // A read-only module file is not replaced (Wine would move over it), and the
    // export's box says which file and why.
    const std::wstring path = rig.m_folder + L"kept.qdm";
    WriteFileText(path, "[Main]\r\nHeader=old\r\n");
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(rig.m_agent->WriteDspModule(path.c_str(), rig.Device(device), 0, 0));
    EXPECT_EQ("[Main]\r\nHeader=old\r\n", ReadFileText(path));
    SetBoxAnswer(1);
    SetChosenPath(path);
    rig.m_agent->ExportDspModule(rig.Device(device));
    ASSERT_EQ(4u, RecordedBoxes().size());
    EXPECT_EQ(L"Error", RecordedBoxes()[3].kind);
    EXPECT_NE(std::wstring::npos, RecordedBoxes()[3].message.find(L"kept.qdm"));
    EXPECT_NE(std::wstring::npos, RecordedBoxes()[3].message.find(L"읽기 전용 파일"));
    EXPECT_EQ("[Main]\r\nHeader=old\r\n", ReadFileText(path));
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The export's flow: the three-button question, the dialog with the proposed
// name, and a wrong extension that ends it without a word.
TEST(ModuleFile, ExportDialogFlow)
{
    CModuleRig rig;
    const int device = rig.AddDevice("XE/XU9x9", 8);
    rig.m_agent->m_nSelectedChannel = 5;

    SetBoxAnswer(5);  // [Channel]
    const std::wstring path = rig.m_folder + L"chosen.QDM";
    SetChosenPath(path);
    rig.m_agent->ExportDspModule(rig.Device(device));
    ASSERT_EQ(1u, DialogFileNames().size());
    EXPECT_EQ(0u, DialogFileNames()[0].find(rig.m_folder));
    EXPECT_NE(std::wstring::npos, DialogFileNames()[0].find(L"CH.qdm"));
    EXPECT_NE(std::string::npos, ReadFileText(path).find("ApplyMode=DYNAMIC"));

    SetBoxAnswer(2);  // [Cancel]: no dialog at all
    rig.m_agent->ExportDspModule(rig.Device(device));
    EXPECT_EQ(1u, DialogFileNames().size());

    SetBoxAnswer(1);
    const std::wstring wrong = rig.m_folder + L"chosen.ini";
    SetChosenPath(wrong);
    rig.m_agent->ExportDspModule(rig.Device(device));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(wrong.c_str()));
}

// The hand-written file of block 1 goes into block 3 when input channel 3
// is selected; keys missing from it read as zero; booleans "Yes", "y" and
// "2" read as 1, 1 and 2; names match without regard to case.
TEST(ModuleFile, HandWrittenDynamicFileImportsToItsValues)
{
    CModuleRig rig;
    const int device = rig.AddDevice("XE/XU9x9", 8);
    std::mt19937 random(5);
    for (UINT ch = 0; ch < 4; ++ch)
        FillModuleFields(rig.Image(device), ch, random);
    const std::vector<BYTE> before = rig.ImageBytes(device);

    ASSERT_EQ(DSP_MODULE_APPLIED, rig.m_agent->ReadDspModule(Fixture(L"hand_dynamic_4x4.qdm").c_str(), rig.Device(device), 3));
    CDSPDataBase* image = rig.Image(device);
    float f = 1;
    image->GetLevel(3, 0, f);
    EXPECT_EQ(-12.5f, f);
    image->GetLevel(3, 1, f);
    EXPECT_EQ(3.0f, f);
    image->GetMixer(3, 2, f);
    EXPECT_EQ(-6.25f, f);
    BYTE b = 9;
    image->GetMute(3, 0, b);
    EXPECT_EQ(1, b);
    image->GetMute(3, 1, b);
    EXPECT_EQ(0, b);
    PeqBand peq;
    image->GetPeqBand(3, 0, 0, peq);
    EXPECT_EQ(20.0f, peq.Freq);
    EXPECT_EQ(0.7f, peq.Qfact);
    EXPECT_EQ(-3.0f, peq.Boost);
    EXPECT_EQ(0, peq.Bypass);
    image->GetPeqBand(3, 1, 16, peq);
    EXPECT_EQ(18000.0f, peq.Freq);
    EXPECT_EQ(1, peq.Bypass);
    image->GetPeqBand(3, 0, 5, peq);  // not in the file
    EXPECT_EQ(0.0f, peq.Freq);
    EXPECT_EQ(0.0f, peq.Qfact);
    EXPECT_EQ(0, peq.Bypass);
    GeqBand geq;
    image->GetGeqBand(3, 0, 0, geq);
    EXPECT_EQ(1.5f, geq.Boost);
    EXPECT_EQ(1, geq.Bypass);
    image->GetGeqBand(3, 0, 14, geq);
    EXPECT_EQ(-12.0f, geq.Boost);
    EXPECT_EQ(2, geq.Bypass);
    CrossoverParam xover;
    image->GetCrossover(3, 0, xover);
    EXPECT_EQ(120.0f, xover.FreqLow);
    EXPECT_EQ(8000.0f, xover.FreqHigh);
    EXPECT_EQ(10.0f, xover.Gain);
    EXPECT_EQ(2, xover.Bandtype);
    DelayParam delay;
    image->GetDelay(3, 0, delay);
    EXPECT_EQ(480, delay.Delay);
    EXPECT_EQ(0, delay.ByPass);
    image->GetDelay(3, 1, delay);
    EXPECT_EQ(-5, delay.Delay);
    EXPECT_EQ(1, delay.ByPass);
    image->GetPolarity(3, 1, b);
    EXPECT_EQ(1, b);
    LimiterParam limiter;
    image->GetLimiter(3, 0, limiter);
    EXPECT_EQ(12, limiter.Decay);
    EXPECT_EQ(12800, limiter.Attack);
    EXPECT_EQ(-6.5f, limiter.Threshold);
    image->GetInputRouting(3, 0, b);
    EXPECT_EQ(2, b);
    image->GetMode(3, 0, b);
    EXPECT_EQ(1, b);
    image->GetSubSonic(3, 0, b);
    EXPECT_EQ(3, b);
    image->GetTreble(3, 0, f);
    EXPECT_EQ(2.0f, f);
    image->GetBass(3, 0, f);
    EXPECT_EQ(-4.0f, f);

    const std::vector<BYTE> after = rig.ImageBytes(device);
    for (int ch : {0, 1, 2})
        EXPECT_EQ(Block(before, ch), Block(after, ch)) << ch;
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST(ModuleFile, HandWrittenStaticSpeakerFileGoesToItsBlock)
{
    CModuleRig rig;
    const int device = rig.AddDevice("ActiveSpeaker", 3);
    ASSERT_EQ(DSP_MODULE_APPLIED,
              rig.m_agent->ReadDspModule(Fixture(L"hand_static_speaker.qdm").c_str(), rig.Device(device), 0));
    CDSPDataBase* image = rig.Image(device);
    float f = 0;
    image->GetLevel(2, 1, f);
    EXPECT_EQ(-1.5f, f);
    image->GetLevel(2, 0, f);
    EXPECT_EQ(0.0f, f);
    PeqBand peq;
    image->GetPeqBand(2, 1, 8, peq);
    EXPECT_EQ(1000.0f, peq.Freq);
    EXPECT_EQ(1.41f, peq.Qfact);
    EXPECT_EQ(-2.5f, peq.Boost);
    CrossoverParam xover;
    image->GetCrossover(2, 0, xover);
    EXPECT_EQ(3, xover.Bandtype);
    EXPECT_EQ(20000.0f, xover.FreqHigh);
    BYTE mode = 0;
    image->GetMode(2, 0, mode);
    EXPECT_EQ(2, mode);
    image->GetBass(2, 0, f);
    EXPECT_EQ(5.0f, f);
}

// Every bad file is refused with the module file error; the image and the
// admin-pages flag stay as they were and nothing is sent.
TEST(ModuleFile, BadFilesAreRefusedWithoutChangingAnything)
{
    const std::string good = ReadFileText(Fixture(L"hand_dynamic_4x4.qdm"));
    ASSERT_FALSE(good.empty());
    struct Bad
    {
        const char* what;
        const char* find;
        const char* replace;
    };
    const Bad table[] = {
        {"header in other case", "Header=Ormix Data Module File", "Header=ormix data module file"},
        {"no header", "Header=Ormix Data Module File", "Heading=Ormix Data Module File"},
        {"EOF 26", "EOF=27", "EOF=26"},
        {"EOF not a number", "EOF=27", "EOF=27x"},
        {"other version", "Version=67305985", "Version=67305986"},
        {"other channel count", "TotalChannel=4", "TotalChannel=2"},
        {"no Main section", "[Main]", "[Mainly]"},
        {"target not a number", "TargetChannel=1", "TargetChannel=one"},
        {"target beyond the blocks", "TargetChannel=1", "TargetChannel=9"},
        {"missing section", "[Delay]", "[Delays]"},
        {"level not a number", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level=abc"},
        {"level empty", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level="},
        {"level NaN", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level=nan"},
        {"level infinite", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level=inf"},
        {"level beyond a float", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level=1e39"},
        {"level in hex", "Level_1ch_In_Level=-12.5", "Level_1ch_In_Level=0x10"},
        {"band type above a byte", "XOver_1ch_Out_Bandtype=2", "XOver_1ch_Out_Bandtype=256"},
        {"band type negative", "XOver_1ch_Out_Bandtype=2", "XOver_1ch_Out_Bandtype=-1"},
        {"delay beyond 16 bits", "Delay_1ch_In_Delay=480", "Delay_1ch_In_Delay=40000"},
        {"attack beyond 16 bits", "Limiter_1ch_Out_Attack=12800", "Limiter_1ch_Out_Attack=70000"},
        {"decay fractional", "Limiter_1ch_Out_Decay=12", "Limiter_1ch_Out_Decay=12.5"},
        {"boolean not a word", "Mute_1ch_In_Mute=TRUE", "Mute_1ch_In_Mute=maybe"},
        {"boolean above a byte", "Mute_1ch_In_Mute=TRUE", "Mute_1ch_In_Mute=300"},
        {"last section bad", "Bass_1ch_In_Bass=-4", "Bass_1ch_In_Bass=-4dB"},
    };
    for (const Bad& bad : table)
    {
        SCOPED_TRACE(bad.what);
        CModuleRig rig;
        const int device = rig.AddDevice("XE/XU9x9", 8);
        std::mt19937 random(7);
        for (UINT ch = 0; ch < 4; ++ch)
            FillModuleFields(rig.Image(device), ch, random);
        const std::vector<BYTE> before = rig.ImageBytes(device);
        rig.m_agent->m_bAdminPages = 1;

        std::string text = good;
        const size_t at = text.find(bad.find);
        ASSERT_NE(std::string::npos, at);
        text.replace(at, strlen(bad.find), bad.replace);
        const std::wstring path = rig.m_folder + L"bad.qdm";
        WriteFileText(path, text);

        CDeviceInstanceEx connected = rig.Device(device);
        connected.Udp.Usage = true;
        connected.Udp.Connection = true;
        EXPECT_EQ(DSP_MODULE_REFUSED, rig.m_agent->ReadDspModule(path.c_str(), connected, 3));
        EXPECT_EQ(before, rig.ImageBytes(device));
        EXPECT_EQ(1, rig.m_agent->m_bAdminPages);
        EXPECT_EQ(0, rig.m_agent->GetPassThreadCount());
        ASSERT_EQ(1u, RecordedBoxes().size());
        EXPECT_EQ(L"Error", RecordedBoxes()[0].kind);
        EXPECT_EQ(L"파일 내부 오류!\n\n파일의 버전이 맞지 않습니다.", RecordedBoxes()[0].message);
    }
}

// A file of another family with the same channel count is taken.
TEST(ModuleFile, OtherFamilyWithTheSameChannelCountIsAccepted)
{
    CModuleRig rig;
    const int device = rig.AddDevice("ZYR-QT", 4);
    EXPECT_EQ(DSP_MODULE_APPLIED,
              rig.m_agent->ReadDspModule(Fixture(L"hand_dynamic_4x4.qdm").c_str(), rig.Device(device), 1));
    EXPECT_TRUE(RecordedBoxes().empty());
}

// The question and the mode applied use the same test of the apply mode: a
// text that merely contains "ALL" is asked and applied as "STATIC".
TEST(ModuleFile, ImportAsksAndAppliesTheSameMode)
{
    CModuleRig rig;
    const int device = rig.AddDevice("XE/XU9x9", 8);
    const int source = rig.AddDevice("XE/XU9x9", 8);
    std::mt19937 random(3);
    for (UINT ch = 0; ch < 4; ++ch)
        FillModuleFields(rig.Image(source), ch, random);
    const std::wstring path = rig.m_folder + L"mode.qdm";
    ASSERT_TRUE(rig.m_agent->WriteDspModule(path.c_str(), rig.Device(source), 0, 0));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Main", L"ApplyMode", L"xALLx", path.c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Main", L"TargetChannel", L"2", path.c_str()));
    const std::vector<BYTE> before = rig.ImageBytes(device);

    rig.m_agent->m_nSelectedChannel = 0;
    SetChosenPath(path);
    SetBoxAnswer(2);  // the question is cancelled: nothing happens
    rig.m_agent->ImportDspModule(rig.Device(device));
    ASSERT_EQ(1u, RecordedBoxes().size());
    EXPECT_EQ(L"Warning", RecordedBoxes()[0].kind);
    EXPECT_EQ(L"현재 장치의 3번 채널에 DSP Module 정보를 적용하겠습니까?", RecordedBoxes()[0].message);
    EXPECT_EQ(before, rig.ImageBytes(device));
    ASSERT_EQ(1u, DialogFileNames().size());
    EXPECT_EQ(rig.m_folder + L"*.qdm", DialogFileNames()[0]);

    SetBoxAnswer(1);
    rig.m_agent->ImportDspModule(rig.Device(device));
    const std::vector<BYTE> after = rig.ImageBytes(device);
    EXPECT_EQ(Block(rig.ImageBytes(source), 2), Block(after, 2));
    for (int ch : {0, 1, 3})
        EXPECT_EQ(Block(before, ch), Block(after, ch)) << ch;

    // "ALL" and "DYNAMIC" questions.
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Main", L"ApplyMode", L"ALL", path.c_str()));
    rig.m_agent->ImportDspModule(rig.Device(device));
    EXPECT_EQ(L"현재 장치의 전체 채널에 DSP Module 정보를 적용하겠습니까?", RecordedBoxes().back().message);
    EXPECT_EQ(rig.ImageBytes(source), rig.ImageBytes(device));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Main", L"ApplyMode", L"DYNAMIC", path.c_str()));
    rig.m_agent->m_nSelectedChannel = 6;
    SetBoxAnswer(2);
    rig.m_agent->ImportDspModule(rig.Device(device));
    EXPECT_EQ(L"현재 장치의 7번 채널에 DSP Module 정보를 적용하겠습니까?", RecordedBoxes().back().message);

    // A wrong extension ends the import without a word.
    const size_t boxes = RecordedBoxes().size();
    SetChosenPath(rig.m_folder + L"mode.txt");
    rig.m_agent->ImportDspModule(rig.Device(device));
    EXPECT_EQ(boxes, RecordedBoxes().size());
}

// The admin-pages flag: set by a speaker "ALL" import outside administrator
// mode; a connected device gets a write-all, an unconnected one none.
TEST(ModuleFile, ImportSetsTheAdminPagesFlagAndStartsTheWriteAll)
{
    CModuleRig rig;
    const int speaker = rig.AddDevice("ActiveSpeaker", 3);
    const int mixer = rig.AddDevice("XE/XU9x9", 8);
    const std::wstring speakerFile = rig.m_folder + L"speaker.qdm";
    SetAdminMode(1);
    ASSERT_TRUE(rig.m_agent->WriteDspModule(speakerFile.c_str(), rig.Device(speaker), 0, 0));
    SetAdminMode(0);

    EXPECT_EQ(DSP_MODULE_APPLIED, rig.m_agent->ReadDspModule(speakerFile.c_str(), rig.Device(speaker), 0));
    EXPECT_EQ(1, rig.m_agent->m_bAdminPages);

    const std::wstring mixerFile = rig.m_folder + L"mixer.qdm";
    ASSERT_TRUE(rig.m_agent->WriteDspModule(mixerFile.c_str(), rig.Device(mixer), 0, 0));
    CDeviceInstanceEx connected = rig.Device(mixer);
    connected.Serial.Usage = true;
    connected.Serial.Connection = true;
    EXPECT_EQ(DSP_MODULE_WRITING, rig.m_agent->ReadDspModule(mixerFile.c_str(), connected, 0));
    EXPECT_EQ(0, rig.m_agent->m_bAdminPages);
    // No worker here: the write-all thread ends at once.
    for (int i = 0; i < 1000 && rig.m_agent->GetPassThreadCount() != 0; ++i)
        ::Sleep(10);
    EXPECT_EQ(0, rig.m_agent->GetPassThreadCount());

    // Usage alone is not a connection.
    connected.Serial.Connection = false;
    EXPECT_EQ(DSP_MODULE_APPLIED, rig.m_agent->ReadDspModule(mixerFile.c_str(), connected, 0));
}

TEST(ModuleFile, FloatTextIsShortAndExact)
{
    EXPECT_EQ(CString(L"0.1"), FormatModuleFloat(0.1f));
    EXPECT_EQ(CString(L"-12.5"), FormatModuleFloat(-12.5f));
    EXPECT_EQ(CString(L"20000"), FormatModuleFloat(20000.0f));
    for (float value : {1234.567f, 3.14159274f, 1.0e-7f, 123456789.0f})
        EXPECT_EQ(value, static_cast<float>(wcstod(FormatModuleFloat(value), NULL))) << value;
}
