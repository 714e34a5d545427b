// The model rules: what a device's family text means for the rest of the
// system - family id and frame header word, channel numbering and its folding
// onto the image's four channel blocks, defaults, captions, copy/paste items,
// per-family dispatch, the module file's export name and the group flag.
// All free functions without state of their own.
#pragma once

#include <afx.h>
#include <string>

class CWnd;
class CDevicePacket;
class CDSPDataBase;

enum ModelFamily : WORD
{
    FAMILY_ZYR_QT = 0x2837,
    FAMILY_ZYR_QV = 0x249D,
    FAMILY_ACTIVE_SPEAKER = 0x2462,
    FAMILY_XE_XU7X9 = 0x284C,
    FAMILY_DIGITAL_AMP = 0x28B8,
    FAMILY_XE_XU9X9 = 0x2860,
};

// Copy/paste items: copy ids 1001-1013, paste ids the same + 1000.
enum
{
    COPY_ITEM_INPUT_ROUTING = 1001,
    COPY_ITEM_LEVEL,
    COPY_ITEM_MIXER,
    COPY_ITEM_DELAY,
    COPY_ITEM_POLARITY,
    COPY_ITEM_MODE,
    COPY_ITEM_SUBSONIC,
    COPY_ITEM_TREBLE,
    COPY_ITEM_BASS,
    COPY_ITEM_CROSSOVER,
    COPY_ITEM_LIMITER,
    COPY_ITEM_GEQ,
    COPY_ITEM_PEQ,
    COPY_ITEM_FIRST = COPY_ITEM_INPUT_ROUTING,
    COPY_ITEM_LAST = COPY_ITEM_PEQ,
    PASTE_ITEM_OFFSET = 1000,
    PASTE_ITEM_FIRST = COPY_ITEM_FIRST + PASTE_ITEM_OFFSET,
    PASTE_ITEM_LAST = COPY_ITEM_LAST + PASTE_ITEM_OFFSET,
    COPY_ITEM_COUNT = 13,
};

// Apply modes of a DSP data module file.
enum
{
    APPLY_MODE_ALL = 1000,
    APPLY_MODE_CHANNEL = 1001,
};

// Classification and channel mapping.
WORD ClassifyModel(const std::string& family);
WORD ModelHeaderWord(const std::string& family);
BOOL IsSpeakerFamily(const std::string& family);
BOOL IsZyrFamily(const std::string& family);
BOOL IsOutputChannel(const std::string& family, int channel);
int GetInputChannel(const std::string& family);
BOOL IsOutputSideChannel(const std::string& family, int channel);
int ToOutputIndex(const std::string& family, int channel);
int ToChannelBlockIndex(const std::string& family, int channel, int isBlockIndex);
void SplitChannel(const std::string& family, int& channel, int& side);
// The side of the image on which a channel side keeps its level, mute, delay
// and the rest of what the level pages show: the amplifier's pages carry its
// channels' level, mute, delay and polarity on side 0 (its equaliser alone
// lives on side 1); every other family keeps them on the side itself.
int GetLevelImageSide(const std::string& family, int side);
// The page a read-all of the family asks for last (channel byte, page number):
// once its reply is in, the image holds the whole read.
bool IsLastReadAllPage(const std::string& family, int channelByte, int page);
int GetChannelPageKind(const std::string& family, int channel);
int GetChannelMenuPage(const std::string& family, int channel);

// Captions and letters.
WCHAR GetChannelLetter(const std::string& family, int channel, int side);
WCHAR GetChannelTileLetter(const std::string& family, int channel);
void FormatFirstChannelCaption(const std::string& family, int channel, std::string& text);
CString GetMixerInputCaption(const std::string& family, int input);
int GetMixerInputCount(const std::string& family, int count);

// Defaults of a fresh parameter image.
BYTE GetDefaultCrossoverBandType(const std::string& family);
BYTE GetDefaultMode(const std::string& family);
void GetDefaultChannelNames(const std::string& family, int channel, std::string& inputName,
                            std::string& outputName);
// The name a flat channel shows while the image holds none for it: its default
// name, and for a channel the defaults leave unnamed (the amplifier's third and
// fourth) a name of the same form, numbered as its family numbers that side.
std::string GetUnnamedChannelName(const std::string& family, int channel);
void GetLevelMeterRange(const std::string& family, float& maximum, float& minimum);
float GetLevelMaximum(const std::string& family);
void GetRoutingRowLayout(const std::string& family, const std::string& modelCode,
                         const std::string& prefix1, const std::string& prefix2, int& first,
                         int& second, int& third);

// Page codec dispatch by the frame's header word.
int FillPageByFamilyWord(CDevicePacket& packet, WORD headerWord, const int& channel,
                         const int& page, CDSPDataBase* image);
int DecodePageByFamilyWord(CDevicePacket& packet, WORD headerWord, const int& channel,
                           const int& page, CDSPDataBase* image);

// Read-all and write-all dispatch: the device manager's routine for the
// device's family. Written as templates so that the rules do not depend on
// the device manager's declaration.
template <class Agent, class Device>
auto ReadAllByFamily(Agent* agent, const Device& device) -> decltype(agent->ReadAllDSP_Default(device))
{
    switch (ClassifyModel(device.DeviceName))
    {
    case FAMILY_ZYR_QT: return agent->ReadAllDSP_ZYR_QT(device);
    case FAMILY_ZYR_QV: return agent->ReadAllDSP_ZYR_QV(device);
    case FAMILY_ACTIVE_SPEAKER: return agent->ReadAllDSP_ActiveSpeaker(device);
    case FAMILY_DIGITAL_AMP: return agent->ReadAllDSP_DigitalAmp(device);
    default: return agent->ReadAllDSP_Default(device);
    }
}

template <class Agent, class Device>
auto WriteAllByFamily(Agent* agent, const Device& device) -> decltype(agent->WriteAllDSP_Default(device))
{
    switch (ClassifyModel(device.DeviceName))
    {
    case FAMILY_ZYR_QT: return agent->WriteAllDSP_ZYR_QT(device);
    case FAMILY_ZYR_QV: return agent->WriteAllDSP_ZYR_QV(device);
    case FAMILY_ACTIVE_SPEAKER: return agent->WriteAllDSP_ActiveSpeaker(device);
    case FAMILY_DIGITAL_AMP: return agent->WriteAllDSP_DigitalAmp(device);
    default: return agent->WriteAllDSP_Default(device);
    }
}

// Copy items.
BOOL IsBlockCopyable(const std::string& family, int side, int item);
// The copy-side ids a source channel offers, in creation order; returns the count
// (at most COPY_ITEM_COUNT).
int GetCopyItemIds(const std::string& family, int side, int ids[COPY_ITEM_COUNT]);
// The paste-side ids in the order of the popup's slots 0-12.
const int* GetPasteItemIds();
// The label of a copy or paste item id; NULL for any other id.
LPCWSTR GetCopyItemLabel(int item);

// Creates the check buttons (empty caption, the given style, rectangle and
// parent, the item id as control id) into boxes[0], boxes[1], ...; Button is
// the popup's button class (a CButton).
template <class Button>
int CreateCopyItemButtons(const std::string& family, int side, Button* boxes, DWORD style,
                          const RECT& area, CWnd* parent)
{
    int ids[COPY_ITEM_COUNT];
    const int count = GetCopyItemIds(family, side, ids);
    if (!boxes)
        return 0;
    for (int i = 0; i < count; ++i)
        boxes[i].Create(L"", style, area, parent, static_cast<UINT>(ids[i]));
    return count;
}

template <class Button>
int CreatePasteItemButtons(Button* boxes, DWORD style, const RECT& area, CWnd* parent)
{
    if (!boxes)
        return 0;
    const int* ids = GetPasteItemIds();
    for (int i = 0; i < COPY_ITEM_COUNT; ++i)
        boxes[i].Create(L"", style, area, parent, static_cast<UINT>(ids[i]));
    return COPY_ITEM_COUNT;
}

// DSP data module export and import.
void GetExportChannelRange(const std::string& family, int channel, int speakerAll, int mode,
                           int& applyMode, int& targetChannel, int& firstBlock, int& endBlock);
BOOL IsSpeakerUserApplyAll(const std::string& family, int applyMode);
// Proposes the export file name in the data folder: 0 all channels, 1 the
// selected channel, -1 cancelled or no device manager.
int BuildExportFileName(const std::string& family, CString& fileName);
// The file name part formed from a family text: characters that a file name
// cannot hold (path separators first of all) become '_'.
CString MakeFileNameSafe(const CString& text);

// Group selection and pacing.
BOOL IsGroupSelected();
void PaceRepeatedDevice(int transportKind, int instance, int& lastInstance);
