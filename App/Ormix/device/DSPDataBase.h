// The DSP parameter image of one device, as the views, the frame and page
// codecs and the module file see it: an abstract set of getters and setters
// over a flat, device-shaped byte image.
#pragma once

#include <afx.h>

// Records of the image; the very same bytes travel in frames and pages, so
// every record is packed and its size is fixed.
#pragma pack(push, 1)

struct PeqBand
{
    float Freq;         // Hz
    float Qfact;
    float Boost;        // dB
    BYTE  Bypass;
    BYTE  Reserved[3];
};

struct GeqBand
{
    float Boost;        // dB
    BYTE  Bypass;
    BYTE  Reserved[3];
};

struct CrossoverParam
{
    float FreqLow;      // Hz
    float FreqHigh;     // Hz
    float Gain;
    BYTE  Bandtype;     // 1 low pass, 2 band pass, 3 high pass, 4 all pass
    BYTE  Reserved[3];
};

struct DelayParam
{
    short Delay;
    BYTE  ByPass;
    BYTE  Reserved;
};

struct LimiterParam
{
    BYTE  Decay;
    BYTE  Reserved;
    WORD  Attack;
    float Threshold;    // dB
};

struct MeterLevel
{
    float Value[2];     // as the device reports them
};

struct StatusEx
{
    WORD Status;
    BYTE Extra;
};

#pragma pack(pop)

static_assert(sizeof(PeqBand) == 16, "PeqBand is 16 bytes on the wire");
static_assert(sizeof(GeqBand) == 8, "GeqBand is 8 bytes on the wire");
static_assert(sizeof(CrossoverParam) == 16, "CrossoverParam is 16 bytes on the wire");
static_assert(sizeof(DelayParam) == 4, "DelayParam is 4 bytes on the wire");
static_assert(sizeof(LimiterParam) == 8, "LimiterParam is 8 bytes on the wire");
static_assert(sizeof(MeterLevel) == 8, "MeterLevel is 8 bytes on the wire");
static_assert(sizeof(StatusEx) == 3, "StatusEx is 3 bytes on the wire");

enum
{
    DSP_IMAGE_SIZE = 11124,
    DSP_CHANNEL_COUNT = 4,
    DSP_SIDE_COUNT = 2,
    DSP_PEQ_BAND_COUNT = 17,
    DSP_GEQ_BAND_COUNT = 15,
    DSP_MIXER_INPUT_COUNT = 4,
    DSP_PRESET_COUNT = 241,
    DSP_NAME_SIZE = 16,
    DSP_PRESET_NAME_SIZE = 32,
    DSP_USER_DATA_SIZE = 160,
    DSP_PRESET_MAP_SIZE = 32,
    DSP_CHANNEL_BLOCK_SIZE = 792,
};

class CDSPDataBase
{
public:
    CDSPDataBase() {}
    virtual ~CDSPDataBase() {}

    // The order of the virtual operations is part of the image's contract.
    virtual BYTE* GetImage() = 0;
    virtual void SetImage(const BYTE* image) = 0;
    virtual UINT GetFirmwareVersion() = 0;
    virtual UINT GetHeaderValue() = 0;
    virtual CString GetModelName() = 0;
    virtual const char* GetModelNameA() = 0;
    virtual CString GetPresetName(UINT slot) = 0;
    virtual const char* GetPresetNameA(UINT slot) = 0;
    virtual UINT IsPresetUsed(UINT slot) = 0;
    virtual void GetPresetUsedMap(BYTE out[DSP_PRESET_MAP_SIZE]) = 0;
    virtual void GetCurrentPreset(UINT& out) = 0;
    virtual void GetUserData(BYTE* out, int offset, int length) = 0;
    virtual CString GetOutputName(UINT ch) = 0;
    virtual const char* GetOutputNameA(UINT ch) = 0;
    virtual void GetLevel(UINT ch, UINT side, float& out) = 0;
    virtual void GetMixer(UINT ch, UINT input, float& out) = 0;
    virtual void GetMute(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetPeqBand(UINT ch, UINT side, UINT band, PeqBand& out) = 0;
    virtual void GetGeqBand(UINT ch, UINT side, UINT band, GeqBand& out) = 0;
    virtual void GetCrossover(UINT ch, UINT side, CrossoverParam& out) = 0;
    virtual void GetDelay(UINT ch, UINT side, DelayParam& out) = 0;
    virtual void GetPolarity(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetLimiterThreshold(UINT ch, UINT side, float& out) = 0;
    virtual void GetLimiterDecay(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetLimiterAttack(UINT ch, UINT side, WORD& out) = 0;
    virtual void GetLimiter(UINT ch, UINT side, LimiterParam& out) = 0;
    virtual WORD GetLimiterAttack(UINT ch, UINT side) = 0;
    virtual BYTE GetLimiterDecay(UINT ch, UINT side) = 0;
    virtual float GetLimiterThreshold(UINT ch, UINT side) = 0;
    virtual void SetFirmwareVersion(UINT value) = 0;
    virtual void SetHeaderValue(UINT value) = 0;
    virtual void SetModelName(const CString& name) = 0;
    virtual void SetModelName(const char* name) = 0;
    virtual void SetPresetName(UINT slot, const CString& name) = 0;
    virtual void SetPresetName(UINT slot, const char* name) = 0;
    virtual void SetPresetUsed(UINT slot, BOOL used) = 0;
    virtual void SetPresetUsedMap(const BYTE in[DSP_PRESET_MAP_SIZE]) = 0;
    virtual void SetCurrentPreset(const UINT& in) = 0;
    virtual void SetUserData(const BYTE* in, int offset, int length) = 0;
    virtual void SetOutputName(UINT ch, const CString& name) = 0;
    virtual void SetOutputName(UINT ch, const char* name) = 0;
    virtual void SetLevel(UINT ch, UINT side, const float& in) = 0;
    virtual void SetMixer(UINT ch, UINT input, const float& in) = 0;
    virtual void SetMute(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetPeqBand(UINT ch, UINT side, UINT band, const PeqBand& in) = 0;
    virtual void SetGeqBand(UINT ch, UINT side, UINT band, const GeqBand& in) = 0;
    virtual void SetCrossover(UINT ch, UINT side, const CrossoverParam& in) = 0;
    virtual void SetDelay(UINT ch, UINT side, const DelayParam& in) = 0;
    virtual void SetPolarity(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetLimiterThreshold(UINT ch, UINT side, float value) = 0;
    virtual void SetLimiterDecay(UINT ch, UINT side, BYTE value) = 0;
    virtual void SetLimiterAttack(UINT ch, UINT side, WORD value) = 0;
    virtual void SetLimiter(UINT ch, UINT side, const LimiterParam& in) = 0;
    virtual void StoreLimiterAttack(UINT ch, UINT side, WORD value) = 0;
    virtual void StoreLimiterDecay(UINT ch, UINT side, BYTE value) = 0;
    virtual void StoreLimiterThreshold(UINT ch, UINT side, float value) = 0;
    virtual void GetInputRouting(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetStandby(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetStatusEx(UINT ch, UINT side, StatusEx& out) = 0;
    virtual void GetMode(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetSubSonic(UINT ch, UINT side, BYTE& out) = 0;
    virtual void GetTreble(UINT ch, UINT side, float& out) = 0;
    virtual void GetBass(UINT ch, UINT side, float& out) = 0;
    virtual void GetMeterLevel(UINT ch, UINT side, MeterLevel& out) = 0;
    virtual void GetMeterEnable(UINT ch, UINT side, BYTE& out) = 0;
    virtual void SetInputRouting(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetStandby(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetStatusEx(UINT ch, UINT side, const StatusEx& in) = 0;
    virtual void SetMode(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetSubSonic(UINT ch, UINT side, const BYTE& in) = 0;
    virtual void SetTreble(UINT ch, UINT side, const float& in) = 0;
    virtual void SetBass(UINT ch, UINT side, const float& in) = 0;
    virtual void SetMeterLevel(UINT ch, UINT side, const MeterLevel& in) = 0;
    virtual void SetMeterEnable(UINT ch, UINT side, const BYTE& in) = 0;
    virtual CString GetInputName(UINT ch) = 0;
    virtual const char* GetInputNameA(UINT ch) = 0;
    virtual void SetInputName(UINT ch, const CString& name) = 0;
    virtual void SetInputName(UINT ch, const char* name) = 0;
    virtual void Serialize(CArchive& ar) = 0;
    virtual void SerializeChannel(CArchive& ar, UINT ch) = 0;

    // Pointer forms of the value accessors, as the views call them: a null
    // pointer reads or writes nothing.
    void GetLevel(UINT ch, UINT side, float* out) { if (out) GetLevel(ch, side, *out); }
    void SetLevel(UINT ch, UINT side, const float* in) { if (in) SetLevel(ch, side, *in); }
    void GetMixer(UINT ch, UINT input, float* out) { if (out) GetMixer(ch, input, *out); }
    void SetMixer(UINT ch, UINT input, const float* in) { if (in) SetMixer(ch, input, *in); }
    void GetMute(UINT ch, UINT side, BYTE* out) { if (out) GetMute(ch, side, *out); }
    void SetMute(UINT ch, UINT side, const BYTE* in) { if (in) SetMute(ch, side, *in); }
    void GetPeqBand(UINT ch, UINT side, UINT band, PeqBand* out) { if (out) GetPeqBand(ch, side, band, *out); }
    void SetPeqBand(UINT ch, UINT side, UINT band, const PeqBand* in) { if (in) SetPeqBand(ch, side, band, *in); }
    void GetGeqBand(UINT ch, UINT side, UINT band, GeqBand* out) { if (out) GetGeqBand(ch, side, band, *out); }
    void SetGeqBand(UINT ch, UINT side, UINT band, const GeqBand* in) { if (in) SetGeqBand(ch, side, band, *in); }
    void GetCrossover(UINT ch, UINT side, CrossoverParam* out) { if (out) GetCrossover(ch, side, *out); }
    void SetCrossover(UINT ch, UINT side, const CrossoverParam* in) { if (in) SetCrossover(ch, side, *in); }
    void GetDelay(UINT ch, UINT side, DelayParam* out) { if (out) GetDelay(ch, side, *out); }
    void SetDelay(UINT ch, UINT side, const DelayParam* in) { if (in) SetDelay(ch, side, *in); }
    void GetPolarity(UINT ch, UINT side, BYTE* out) { if (out) GetPolarity(ch, side, *out); }
    void SetPolarity(UINT ch, UINT side, const BYTE* in) { if (in) SetPolarity(ch, side, *in); }
    void GetLimiter(UINT ch, UINT side, LimiterParam* out) { if (out) GetLimiter(ch, side, *out); }
    void SetLimiter(UINT ch, UINT side, const LimiterParam* in) { if (in) SetLimiter(ch, side, *in); }
    void GetInputRouting(UINT ch, UINT side, BYTE* out) { if (out) GetInputRouting(ch, side, *out); }
    void SetInputRouting(UINT ch, UINT side, const BYTE* in) { if (in) SetInputRouting(ch, side, *in); }
    void GetStandby(UINT ch, UINT side, BYTE* out) { if (out) GetStandby(ch, side, *out); }
    void SetStandby(UINT ch, UINT side, const BYTE* in) { if (in) SetStandby(ch, side, *in); }
    void GetStatusEx(UINT ch, UINT side, StatusEx* out) { if (out) GetStatusEx(ch, side, *out); }
    void SetStatusEx(UINT ch, UINT side, const StatusEx* in) { if (in) SetStatusEx(ch, side, *in); }
    void GetMode(UINT ch, UINT side, BYTE* out) { if (out) GetMode(ch, side, *out); }
    void SetMode(UINT ch, UINT side, const BYTE* in) { if (in) SetMode(ch, side, *in); }
    void GetSubSonic(UINT ch, UINT side, BYTE* out) { if (out) GetSubSonic(ch, side, *out); }
    void SetSubSonic(UINT ch, UINT side, const BYTE* in) { if (in) SetSubSonic(ch, side, *in); }
    void GetTreble(UINT ch, UINT side, float* out) { if (out) GetTreble(ch, side, *out); }
    void SetTreble(UINT ch, UINT side, const float* in) { if (in) SetTreble(ch, side, *in); }
    void GetBass(UINT ch, UINT side, float* out) { if (out) GetBass(ch, side, *out); }
    void SetBass(UINT ch, UINT side, const float* in) { if (in) SetBass(ch, side, *in); }
    void GetMeterLevel(UINT ch, UINT side, MeterLevel* out) { if (out) GetMeterLevel(ch, side, *out); }
    void SetMeterLevel(UINT ch, UINT side, const MeterLevel* in) { if (in) SetMeterLevel(ch, side, *in); }
    void GetMeterEnable(UINT ch, UINT side, BYTE* out) { if (out) GetMeterEnable(ch, side, *out); }
    void SetMeterEnable(UINT ch, UINT side, const BYTE* in) { if (in) SetMeterEnable(ch, side, *in); }

    // The views' names for the two channel names: label is the output side,
    // name the input side.
    void SetChannelLabelText(UINT ch, const CString& text) { SetOutputName(ch, text); }
    void SetChannelNameText(UINT ch, const CString& text) { SetInputName(ch, text); }
};
