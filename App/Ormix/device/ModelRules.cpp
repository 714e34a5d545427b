#include "ModelRules.h"

#include <cstdio>

#include "AppServices.h"
#include "DevicePacket.h"

namespace
{
const char kZyrQt[] = "ZYR-QT";
const char kZyrQv[] = "ZYR-QV";
const char kActiveSpeaker[] = "ActiveSpeaker";
const char kXeXu7x9[] = "XE/XU7x9";
const char kXeXu9x9[] = "XE/XU9x9";
const char kDigitalAmp[] = "DigitalAmp";

bool IsDigitalAmp(const std::string& family) { return ClassifyModel(family) == FAMILY_DIGITAL_AMP; }
bool Is7x9(const std::string& family) { return ClassifyModel(family) == FAMILY_XE_XU7X9; }

std::string FormatNumbered(const char* format, int n)
{
    char text[32];
    snprintf(text, sizeof(text), format, n);
    return text;
}
} // namespace

WORD ClassifyModel(const std::string& family)
{
    // Exact comparison, whole length, case-sensitive; the first match wins.
    if (family == kZyrQt)
        return FAMILY_ZYR_QT;
    if (family == kZyrQv)
        return FAMILY_ZYR_QV;
    if (family == kActiveSpeaker)
        return FAMILY_ACTIVE_SPEAKER;
    if (family == kXeXu7x9)
        return FAMILY_XE_XU7X9;
    if (family == kDigitalAmp)
        return FAMILY_DIGITAL_AMP;
    return FAMILY_XE_XU9X9;
}

WORD ModelHeaderWord(const std::string& family)
{
    const WORD id = ClassifyModel(family);
    return static_cast<WORD>(((id & 0xFF) << 8) | (id >> 8));
}

BOOL IsSpeakerFamily(const std::string& family)
{
    const WORD id = ClassifyModel(family);
    return id == FAMILY_ACTIVE_SPEAKER || id == FAMILY_ZYR_QV || id == FAMILY_ZYR_QT;
}

BOOL IsZyrFamily(const std::string& family)
{
    const WORD id = ClassifyModel(family);
    return id == FAMILY_ZYR_QV || id == FAMILY_ZYR_QT;
}

BOOL IsOutputChannel(const std::string& family, int channel)
{
    const WORD id = ClassifyModel(family);
    if (id == FAMILY_ZYR_QV || id == FAMILY_ACTIVE_SPEAKER)
        return channel != 0;
    return channel != 3;
}

int GetInputChannel(const std::string& family)
{
    return ClassifyModel(family) == FAMILY_ZYR_QT ? 3 : 0;
}

BOOL IsOutputSideChannel(const std::string& family, int channel)
{
    if (Is7x9(family))
        return channel >= 2 && channel < 6;
    if (IsDigitalAmp(family))
        return TRUE;
    return channel >= 4 && channel < 8;
}

int ToOutputIndex(const std::string& family, int channel)
{
    return Is7x9(family) ? OutputIndex2x4(channel) : OutputIndex4x4(channel);
}

int ToChannelBlockIndex(const std::string& family, int channel, int isBlockIndex)
{
    if (Is7x9(family))
    {
        if (isBlockIndex)
            return channel;
        return (channel >= 2 && channel <= 5) ? channel - 2 : channel;
    }
    if (IsSpeakerFamily(family) || IsDigitalAmp(family))
        return channel;
    return (channel >= 4 && channel <= 7) ? channel % 4 : channel;
}

int GetLevelImageSide(const std::string& family, int side)
{
    return IsDigitalAmp(family) ? 0 : side;
}

bool IsLastReadAllPage(const std::string& family, int channelByte, int page)
{
    switch (ClassifyModel(family))
    {
    case FAMILY_ZYR_QT: return channelByte == 3 && page == 6;
    case FAMILY_ZYR_QV: return channelByte == 0 && page == 6;
    case FAMILY_ACTIVE_SPEAKER: return channelByte == 0 && page == 7;
    case FAMILY_DIGITAL_AMP: return channelByte == 1 && page == 8;
    default: return channelByte == 3 && page == 12;
    }
}

void SplitChannel(const std::string& family, int& channel, int& side)
{
    if (IsSpeakerFamily(family))
    {
        side = IsOutputChannel(family, channel) ? 1 : 0;
        return;
    }
    if (IsDigitalAmp(family))
    {
        side = 1;
        return;
    }
    if (Is7x9(family))
    {
        if (channel >= 2 && channel <= 5)
        {
            channel -= 2;
            side = 1;
        }
        else
            side = 0;
        return;
    }
    if (channel >= 4 && channel <= 7)
    {
        channel %= 4;
        side = 1;
    }
    else
        side = 0;
}

int GetChannelPageKind(const std::string& family, int channel)
{
    if (IsDigitalAmp(family))
        return 5;
    if (IsSpeakerFamily(family))
        return IsOutputChannel(family, channel) ? 4 : 3;
    if (Is7x9(family))
        return (channel >= 2 && channel <= 5) ? 2 : 0;
    return (channel >= 4 && channel <= 7) ? 2 : 0;
}

int GetChannelMenuPage(const std::string& family, int channel)
{
    if (Is7x9(family))
        return (channel >= 2 && channel <= 5) ? 16 : 15;
    if (IsDigitalAmp(family))
        return 25;
    return (channel >= 4 && channel <= 7) ? 16 : 15;
}

WCHAR GetChannelLetter(const std::string& family, int channel, int side)
{
    int n = channel;
    switch (ClassifyModel(family))
    {
    case FAMILY_XE_XU7X9:
        if (side == 1 && channel >= 0 && channel < 4)
            n = channel;
        else if (channel >= 2 && channel <= 5)
            n = channel - 2;
        break;
    case FAMILY_DIGITAL_AMP:
        break;
    case FAMILY_ZYR_QT:
        n = IsOutputChannel(family, channel) ? channel : 0;
        break;
    case FAMILY_ACTIVE_SPEAKER:
        if (channel == 1 || channel == 2)
            n = channel - 1;
        break;
    case FAMILY_ZYR_QV:
        n = 0;
        break;
    default:
        if (channel >= 4 && channel <= 7)
            n = channel % 4;
        break;
    }
    return static_cast<WCHAR>(L'A' + n);
}

WCHAR GetChannelTileLetter(const std::string& family, int channel)
{
    switch (ClassifyModel(family))
    {
    case FAMILY_ZYR_QV:
        return L'A';
    case FAMILY_ZYR_QT:
        return IsOutputChannel(family, channel) ? static_cast<WCHAR>(L'A' + channel) : L'A';
    default:
        return static_cast<WCHAR>(L'A' + channel);
    }
}

void FormatFirstChannelCaption(const std::string& family, int channel, std::string& text)
{
    if (channel != 0)
        return;
    text = FormatNumbered(IsSpeakerFamily(family) ? "Input - %d" : "Output - %d", 1);
}

CString GetMixerInputCaption(const std::string& family, int input)
{
    CString caption;
    if (IsDigitalAmp(family))
    {
        if (input == 0 || input == 1)
            caption.Format(L"Anlg%d", input + 1);
        else if (input == 2 || input == 3)
            caption.Format(L"Digt%d", input - 1);
    }
    else
        caption.Format(L"Mixer%d", input + 1);
    caption += L"(dB)";
    return caption;
}

int GetMixerInputCount(const std::string& family, int count)
{
    if (family == kXeXu9x9 || family == kDigitalAmp)
        return count;
    return static_cast<int>(count * 0.5);
}

BYTE GetDefaultCrossoverBandType(const std::string& family)
{
    return IsSpeakerFamily(family) ? 2 : 4;
}

std::string GetUnnamedChannelName(const std::string& family, int channel)
{
    int block = channel;
    int side = 0;
    SplitChannel(family, block, side);
    std::string inputName, outputName;
    GetDefaultChannelNames(family, block, inputName, outputName);
    const std::string& name = side == 0 ? inputName : outputName;
    if (!name.empty())
        return name;
    // The ActiveSpeaker and the ZYR-QV number their outputs from 1 at channel 1.
    const WORD id = ClassifyModel(family);
    const bool fromOne = side == 1 && (id == FAMILY_ACTIVE_SPEAKER || id == FAMILY_ZYR_QV);
    return FormatNumbered(side == 0 ? "InputName_%d" : "OutputName_%d", fromOne ? block : block + 1);
}

BYTE GetDefaultMode(const std::string& family)
{
    return IsDigitalAmp(family) ? 3 : 1;
}

void GetDefaultChannelNames(const std::string& family, int channel, std::string& inputName,
                            std::string& outputName)
{
    switch (ClassifyModel(family))
    {
    case FAMILY_DIGITAL_AMP:
        if (channel == 0 || channel == 1)
        {
            inputName = FormatNumbered("InputName_%d", channel + 1);
            outputName = FormatNumbered("OutputName_%d", channel + 1);
        }
        else if (channel >= 2)
        {
            inputName.clear();
            outputName.clear();
        }
        break;
    case FAMILY_ZYR_QT:
        if (channel == 3)
            inputName = FormatNumbered("InputName_%d", 4 - channel);
        else if (channel >= 0 && channel <= 2)
            outputName = FormatNumbered("OutputName_%d", channel + 1);
        break;
    case FAMILY_ACTIVE_SPEAKER:
        if (channel == 0)
            inputName = FormatNumbered("InputName_%d", 1);
        else if (channel == 1 || channel == 2)
            outputName = FormatNumbered("OutputName_%d", channel);
        else if (channel == 3)
            outputName.clear();
        break;
    case FAMILY_ZYR_QV:
        if (channel == 0)
            inputName = FormatNumbered("InputName_%d", 1);
        else if (channel == 1)
            outputName = FormatNumbered("OutputName_%d", 1);
        else if (channel == 2 || channel == 3)
            outputName.clear();
        break;
    default:
        inputName = FormatNumbered("InputName_%d", channel + 1);
        outputName = FormatNumbered("OutputName_%d", channel + 1);
        break;
    }
}

void GetLevelMeterRange(const std::string&, float& maximum, float& minimum)
{
    maximum = 20.0f;
    minimum = -40.0f;
}

float GetLevelMaximum(const std::string& family)
{
    return IsSpeakerFamily(family) ? 15.0f : 10.0f;
}

void GetRoutingRowLayout(const std::string& family, const std::string& modelCode,
                         const std::string& prefix1, const std::string& prefix2, int& first,
                         int& second, int& third)
{
    const bool contains = modelCode.find(prefix1) != std::string::npos ||
                          modelCode.find(prefix2) != std::string::npos;
    if (family == kXeXu9x9)
    {
        first = 68;
        second = contains ? 132 : 68;
        third = contains ? 132 : 68;
    }
    else
    {
        first = 132;
        second = contains ? 132 : 68;
        third = 132;
    }
}

int FillPageByFamilyWord(CDevicePacket& packet, WORD headerWord, const int& channel,
                         const int& page, CDSPDataBase* image)
{
    switch (headerWord)
    {
    case 0x3728:
    case 0x9D24: return packet.FillPage_ZYR(channel, page, image);
    case 0x6224: return packet.FillPage_ActiveSpeaker(channel, page, image);
    case 0xB828: return packet.FillPage_DigitalAmp(channel, page, image);
    default: return packet.FillPage_Default(channel, page, image);
    }
}

int DecodePageByFamilyWord(CDevicePacket& packet, WORD headerWord, const int& channel,
                           const int& page, CDSPDataBase* image)
{
    switch (headerWord)
    {
    case 0x3728:
    case 0x9D24: return packet.DecodePage_ZYR(channel, page, image);
    case 0x6224: return packet.DecodePage_ActiveSpeaker(channel, page, image);
    case 0xB828: return packet.DecodePage_DigitalAmp(channel, page, image);
    default: return packet.DecodePage_Default(channel, page, image);
    }
}

namespace
{
// Copy-side ids per family group and side, in creation order.
const int kInputItems[] = {1001, 1002, 1004, 1012, 1013};
const int kOutputItems[] = {1003, 1002, 1004, 1005, 1010, 1011, 1013};
const int kZyrInputItems[] = {1002, 1004, 1013};
const int kSpeakerOutputItems[] = {1002, 1004, 1005, 1010, 1013};
const int kActiveSpeakerInputItems[] = {1006, 1007, 1008, 1009, 1002, 1004, 1013};

const int kPasteOrder[COPY_ITEM_COUNT] = {2001, 2012, 2003, 2005, 2006, 2007, 2008,
                                          2009, 2010, 2011, 2002, 2004, 2013};

const wchar_t* const kItemLabels[COPY_ITEM_COUNT] = {
    L"INPUT ROUTING", L"LEVEL", L"MIXER", L"DELAY", L"POLARITY", L"MODE", L"SUBSONIC",
    L"TREBLE", L"BASS", L"CROSSOVER", L"LIMITER", L"GEQ", L"PEQ"};

template <size_t N>
int CopyIds(const int (&from)[N], int* to)
{
    for (size_t i = 0; i < N; ++i)
        to[i] = from[i];
    return static_cast<int>(N);
}

// The paste items (as copy ids) available on a channel of the family and side.
int GetAvailableItems(const std::string& family, int side, int ids[COPY_ITEM_COUNT])
{
    const WORD id = ClassifyModel(family);
    if (id == FAMILY_ZYR_QT || id == FAMILY_ZYR_QV)
        return side == 0 ? CopyIds(kZyrInputItems, ids) : CopyIds(kSpeakerOutputItems, ids);
    if (id == FAMILY_ACTIVE_SPEAKER)
        return side == 0 ? CopyIds(kActiveSpeakerInputItems, ids) : CopyIds(kSpeakerOutputItems, ids);
    return side == 0 ? CopyIds(kInputItems, ids) : CopyIds(kOutputItems, ids);
}
} // namespace

BOOL IsBlockCopyable(const std::string& family, int side, int item)
{
    if (item < PASTE_ITEM_FIRST || item > PASTE_ITEM_LAST)
        return FALSE;
    int ids[COPY_ITEM_COUNT];
    const int count = GetAvailableItems(family, side, ids);
    for (int i = 0; i < count; ++i)
        if (ids[i] + PASTE_ITEM_OFFSET == item)
            return TRUE;
    return FALSE;
}

int GetCopyItemIds(const std::string& family, int side, int ids[COPY_ITEM_COUNT])
{
    // The amplifier offers its output set on either side.
    if (IsDigitalAmp(family))
        return CopyIds(kOutputItems, ids);
    return GetAvailableItems(family, side, ids);
}

const int* GetPasteItemIds()
{
    return kPasteOrder;
}

LPCWSTR GetCopyItemLabel(int item)
{
    if (item >= PASTE_ITEM_FIRST && item <= PASTE_ITEM_LAST)
        item -= PASTE_ITEM_OFFSET;
    if (item < COPY_ITEM_FIRST || item > COPY_ITEM_LAST)
        return NULL;
    return kItemLabels[item - COPY_ITEM_FIRST];
}

void GetExportChannelRange(const std::string& family, int channel, int speakerAll, int mode,
                           int& applyMode, int& targetChannel, int& firstBlock, int& endBlock)
{
    if (!IsSpeakerFamily(family))
    {
        if (mode == 1)
        {
            applyMode = APPLY_MODE_CHANNEL;
            targetChannel = firstBlock = ToChannelBlockIndex(family, channel, 0);
            endBlock = firstBlock + 1;
        }
        else
        {
            applyMode = APPLY_MODE_ALL;
            targetChannel = -1;
            firstBlock = 0;
            endBlock = 4;
        }
        return;
    }
    if (speakerAll)
    {
        applyMode = APPLY_MODE_ALL;
        targetChannel = -1;
        firstBlock = 0;
        endBlock = 4;
    }
}

BOOL IsSpeakerUserApplyAll(const std::string& family, int applyMode)
{
    return IsSpeakerFamily(family) && applyMode == APPLY_MODE_ALL && GetAdminMode() == 0;
}

CString MakeFileNameSafe(const CString& text)
{
    CString safe(text);
    for (int i = 0; i < safe.GetLength(); ++i)
    {
        const wchar_t c = safe[i];
        if (c < 0x20 || wcschr(L"\\/:*?\"<>|", c) != NULL)
            safe.SetAt(i, L'_');
    }
    return safe;
}

int BuildExportFileName(const std::string& family, CString& fileName)
{
    SYSTEMTIME local;
    GetLocalTime(&local);
    CString date;
    date.Format(L"%04u%02u%02u", local.wYear, local.wMonth, local.wDay);

    wchar_t wideFamily[128];
    if (!AnsiToWide(wideFamily, family.c_str(), 128, CP_THREAD_ACP))
        wideFamily[0] = 0;
    // The family text names a model, not a folder: "XE/XU7x9" stays one name.
    const CString familyPart = MakeFileNameSafe(CString(wideFamily));
    const CString base = GetDataFolder() + date + L"_" + familyPart + L"_";

    if (IsSpeakerFamily(family))
    {
        fileName = base + (GetAdminMode() ? L"ADMIN" : L"USER") + L".qdm";
        return 0;
    }
    if (!GetDeviceAgent())
        return -1;

    const int channel = GetSelectedChannel() + 1;
    CString message;
    message.Format(L"[All]는 해당 장비의 전체 채널에 대한 DSP정보를 저장합니다.\n\n"
                   L"[Channel]은 해당 장비의 %d번 채널에 대한 DSP정보를 저장합니다.\n\n"
                   L"[Cancel]은 Export 파일 생성을 취소합니다.",
                   channel);
    const INT_PTR answer = ShowLayeredMessageBox(L"3Button Information", message, 255, NULL);
    if (answer == 1)
    {
        fileName = base + L"USER_ALL.qdm";
        return 0;
    }
    if (answer == 5)
    {
        CString part;
        part.Format(L"USER_%dCH.qdm", channel);
        fileName = base + part;
        return 1;
    }
    return -1;
}

BOOL IsGroupSelected()
{
    return IsGroupTabSelected();
}

void PaceRepeatedDevice(int transportKind, int instance, int& lastInstance)
{
    if (instance == lastInstance)
        WaitOrPump(transportKind, FALSE, 80);
    else
        lastInstance = instance;
}
