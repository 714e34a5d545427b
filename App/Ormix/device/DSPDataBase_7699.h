// The one implementation of the parameter image: a flat 11,124-byte block
// laid out as the device keeps it, four channel blocks and a device header.
#pragma once

#include <cstddef>
#include <string>

#include "DSPDataBase.h"

#pragma pack(push, 1)

struct DSPChannelBlock
{
    char           InputName[DSP_NAME_SIZE];
    char           OutputName[DSP_NAME_SIZE];
    float          Level[DSP_SIDE_COUNT];
    float          Mixer[DSP_MIXER_INPUT_COUNT];
    BYTE           Mute[DSP_SIDE_COUNT];
    BYTE           Reserved58[2];
    PeqBand        Peq[DSP_SIDE_COUNT][DSP_PEQ_BAND_COUNT];
    GeqBand        Geq[DSP_GEQ_BAND_COUNT];
    CrossoverParam Crossover;
    DelayParam     Delay[DSP_SIDE_COUNT];
    BYTE           Polarity[DSP_SIDE_COUNT];
    BYTE           Reserved750[2];
    LimiterParam   Limiter;
    BYTE           InputRouting;
    BYTE           Mode;
    BYTE           SubSonic;
    BYTE           Reserved763;
    float          Treble;
    float          Bass;
    MeterLevel     Meter[DSP_SIDE_COUNT];
    BYTE           MeterEnable[DSP_SIDE_COUNT];
    BYTE           Reserved790[2];
};

struct DSPImage
{
    UINT            FirmwareVersion;
    UINT            HeaderValue;
    BYTE            Reserved8[16];
    char            ModelName[DSP_NAME_SIZE];
    char            PresetName[DSP_PRESET_COUNT][DSP_PRESET_NAME_SIZE];
    UINT            CurrentPreset;
    BYTE            UserData[DSP_USER_DATA_SIZE];
    BYTE            PresetUsed[DSP_PRESET_MAP_SIZE];
    DSPChannelBlock Channel[DSP_CHANNEL_COUNT];
    BYTE            Standby;
    StatusEx        Status;
    BYTE            ExtraStatus[3];
    BYTE            Reserved11123;
};

#pragma pack(pop)

// The layout is the device's; any drift here corrupts every page and file.
static_assert(sizeof(DSPChannelBlock) == DSP_CHANNEL_BLOCK_SIZE, "channel block size");
static_assert(offsetof(DSPChannelBlock, InputName) == 0, "InputName");
static_assert(offsetof(DSPChannelBlock, OutputName) == 16, "OutputName");
static_assert(offsetof(DSPChannelBlock, Level) == 32, "Level");
static_assert(offsetof(DSPChannelBlock, Mixer) == 40, "Mixer");
static_assert(offsetof(DSPChannelBlock, Mute) == 56, "Mute");
static_assert(offsetof(DSPChannelBlock, Peq) == 60, "Peq");
static_assert(offsetof(DSPChannelBlock, Geq) == 604, "Geq");
static_assert(offsetof(DSPChannelBlock, Crossover) == 724, "Crossover");
static_assert(offsetof(DSPChannelBlock, Delay) == 740, "Delay");
static_assert(offsetof(DSPChannelBlock, Polarity) == 748, "Polarity");
static_assert(offsetof(DSPChannelBlock, Limiter) == 752, "Limiter");
static_assert(offsetof(DSPChannelBlock, InputRouting) == 760, "InputRouting");
static_assert(offsetof(DSPChannelBlock, Mode) == 761, "Mode");
static_assert(offsetof(DSPChannelBlock, SubSonic) == 762, "SubSonic");
static_assert(offsetof(DSPChannelBlock, Treble) == 764, "Treble");
static_assert(offsetof(DSPChannelBlock, Bass) == 768, "Bass");
static_assert(offsetof(DSPChannelBlock, Meter) == 772, "MeterLevel");
static_assert(offsetof(DSPChannelBlock, MeterEnable) == 788, "MeterEnable");
static_assert(sizeof(DSPImage) == DSP_IMAGE_SIZE, "image size");
static_assert(offsetof(DSPImage, FirmwareVersion) == 0, "FirmwareVersion");
static_assert(offsetof(DSPImage, HeaderValue) == 4, "HeaderValue");
static_assert(offsetof(DSPImage, ModelName) == 24, "ModelName");
static_assert(offsetof(DSPImage, PresetName) == 40, "PresetName");
static_assert(offsetof(DSPImage, CurrentPreset) == 7752, "CurrentPreset");
static_assert(offsetof(DSPImage, UserData) == 7756, "UserData");
static_assert(offsetof(DSPImage, PresetUsed) == 7916, "PresetUsed");
static_assert(offsetof(DSPImage, Channel) == 7948, "channel blocks");
static_assert(offsetof(DSPImage, Standby) == 11116, "Standby");
static_assert(offsetof(DSPImage, Status) == 11117, "StatusEx");
static_assert(offsetof(DSPImage, ExtraStatus) == 11120, "ExtraStatus");

class CDSPDataBase_7699 : public CDSPDataBase
{
public:
    CDSPDataBase_7699();
    virtual ~CDSPDataBase_7699();

    // The pointer forms of the base stay visible beside the overrides.
    using CDSPDataBase::GetLevel;
    using CDSPDataBase::SetLevel;
    using CDSPDataBase::GetMixer;
    using CDSPDataBase::SetMixer;
    using CDSPDataBase::GetMute;
    using CDSPDataBase::SetMute;
    using CDSPDataBase::GetPeqBand;
    using CDSPDataBase::SetPeqBand;
    using CDSPDataBase::GetGeqBand;
    using CDSPDataBase::SetGeqBand;
    using CDSPDataBase::GetCrossover;
    using CDSPDataBase::SetCrossover;
    using CDSPDataBase::GetDelay;
    using CDSPDataBase::SetDelay;
    using CDSPDataBase::GetPolarity;
    using CDSPDataBase::SetPolarity;
    using CDSPDataBase::GetLimiter;
    using CDSPDataBase::SetLimiter;
    using CDSPDataBase::GetInputRouting;
    using CDSPDataBase::SetInputRouting;
    using CDSPDataBase::GetStandby;
    using CDSPDataBase::SetStandby;
    using CDSPDataBase::GetStatusEx;
    using CDSPDataBase::SetStatusEx;
    using CDSPDataBase::GetMode;
    using CDSPDataBase::SetMode;
    using CDSPDataBase::GetSubSonic;
    using CDSPDataBase::SetSubSonic;
    using CDSPDataBase::GetTreble;
    using CDSPDataBase::SetTreble;
    using CDSPDataBase::GetBass;
    using CDSPDataBase::SetBass;
    using CDSPDataBase::GetMeterLevel;
    using CDSPDataBase::SetMeterLevel;
    using CDSPDataBase::GetMeterEnable;
    using CDSPDataBase::SetMeterEnable;

    BYTE* GetImage() override;
    void SetImage(const BYTE* image) override;
    UINT GetFirmwareVersion() override;
    UINT GetHeaderValue() override;
    CString GetModelName() override;
    const char* GetModelNameA() override;
    CString GetPresetName(UINT slot) override;
    const char* GetPresetNameA(UINT slot) override;
    UINT IsPresetUsed(UINT slot) override;
    void GetPresetUsedMap(BYTE out[DSP_PRESET_MAP_SIZE]) override;
    void GetCurrentPreset(UINT& out) override;
    void GetUserData(BYTE* out, int offset, int length) override;
    CString GetOutputName(UINT ch) override;
    const char* GetOutputNameA(UINT ch) override;
    void GetLevel(UINT ch, UINT side, float& out) override;
    void GetMixer(UINT ch, UINT input, float& out) override;
    void GetMute(UINT ch, UINT side, BYTE& out) override;
    void GetPeqBand(UINT ch, UINT side, UINT band, PeqBand& out) override;
    void GetGeqBand(UINT ch, UINT side, UINT band, GeqBand& out) override;
    void GetCrossover(UINT ch, UINT side, CrossoverParam& out) override;
    void GetDelay(UINT ch, UINT side, DelayParam& out) override;
    void GetPolarity(UINT ch, UINT side, BYTE& out) override;
    void GetLimiterThreshold(UINT ch, UINT side, float& out) override;
    void GetLimiterDecay(UINT ch, UINT side, BYTE& out) override;
    void GetLimiterAttack(UINT ch, UINT side, WORD& out) override;
    void GetLimiter(UINT ch, UINT side, LimiterParam& out) override;
    WORD GetLimiterAttack(UINT ch, UINT side) override;
    BYTE GetLimiterDecay(UINT ch, UINT side) override;
    float GetLimiterThreshold(UINT ch, UINT side) override;
    void SetFirmwareVersion(UINT value) override;
    void SetHeaderValue(UINT value) override;
    void SetModelName(const CString& name) override;
    void SetModelName(const char* name) override;
    void SetPresetName(UINT slot, const CString& name) override;
    void SetPresetName(UINT slot, const char* name) override;
    void SetPresetUsed(UINT slot, BOOL used) override;
    void SetPresetUsedMap(const BYTE in[DSP_PRESET_MAP_SIZE]) override;
    void SetCurrentPreset(const UINT& in) override;
    void SetUserData(const BYTE* in, int offset, int length) override;
    void SetOutputName(UINT ch, const CString& name) override;
    void SetOutputName(UINT ch, const char* name) override;
    void SetLevel(UINT ch, UINT side, const float& in) override;
    void SetMixer(UINT ch, UINT input, const float& in) override;
    void SetMute(UINT ch, UINT side, const BYTE& in) override;
    void SetPeqBand(UINT ch, UINT side, UINT band, const PeqBand& in) override;
    void SetGeqBand(UINT ch, UINT side, UINT band, const GeqBand& in) override;
    void SetCrossover(UINT ch, UINT side, const CrossoverParam& in) override;
    void SetDelay(UINT ch, UINT side, const DelayParam& in) override;
    void SetPolarity(UINT ch, UINT side, const BYTE& in) override;
    void SetLimiterThreshold(UINT ch, UINT side, float value) override;
    void SetLimiterDecay(UINT ch, UINT side, BYTE value) override;
    void SetLimiterAttack(UINT ch, UINT side, WORD value) override;
    void SetLimiter(UINT ch, UINT side, const LimiterParam& in) override;
    void StoreLimiterAttack(UINT ch, UINT side, WORD value) override;
    void StoreLimiterDecay(UINT ch, UINT side, BYTE value) override;
    void StoreLimiterThreshold(UINT ch, UINT side, float value) override;
    void GetInputRouting(UINT ch, UINT side, BYTE& out) override;
    void GetStandby(UINT ch, UINT side, BYTE& out) override;
    void GetStatusEx(UINT ch, UINT side, StatusEx& out) override;
    void GetMode(UINT ch, UINT side, BYTE& out) override;
    void GetSubSonic(UINT ch, UINT side, BYTE& out) override;
    void GetTreble(UINT ch, UINT side, float& out) override;
    void GetBass(UINT ch, UINT side, float& out) override;
    void GetMeterLevel(UINT ch, UINT side, MeterLevel& out) override;
    void GetMeterEnable(UINT ch, UINT side, BYTE& out) override;
    void SetInputRouting(UINT ch, UINT side, const BYTE& in) override;
    void SetStandby(UINT ch, UINT side, const BYTE& in) override;
    void SetStatusEx(UINT ch, UINT side, const StatusEx& in) override;
    void SetMode(UINT ch, UINT side, const BYTE& in) override;
    void SetSubSonic(UINT ch, UINT side, const BYTE& in) override;
    void SetTreble(UINT ch, UINT side, const float& in) override;
    void SetBass(UINT ch, UINT side, const float& in) override;
    void SetMeterLevel(UINT ch, UINT side, const MeterLevel& in) override;
    void SetMeterEnable(UINT ch, UINT side, const BYTE& in) override;
    CString GetInputName(UINT ch) override;
    const char* GetInputNameA(UINT ch) override;
    void SetInputName(UINT ch, const CString& name) override;
    void SetInputName(UINT ch, const char* name) override;
    void Serialize(CArchive& ar) override;
    void SerializeChannel(CArchive& ar, UINT ch) override;

    // Defaults of a fresh image for the device's family text.
    void ResetDefaults(const std::string& family);

private:
    DSPChannelBlock* Block(UINT ch);
    const char* CopyToTextBuffer(const char* field, size_t size);

    DSPImage m_image;
    char m_textBuffer[DSP_PRESET_NAME_SIZE + 1];
};
