#include "DSPDataBase_7699.h"

#include <cstdio>
#include <cstring>

#include "BandTables.h"
#include "ModelRules.h"
#include "TextField.h"

namespace
{
// Texts of the image are in the system ANSI code page.
const UINT kImageCodePage = CP_ACP;

bool ValidSide(UINT side) { return side < DSP_SIDE_COUNT; }

// The user-data window [offset, offset + length) must lie inside the area.
bool ValidUserDataRange(int offset, int length)
{
    return offset >= 0 && length >= 1 && offset <= DSP_USER_DATA_SIZE &&
           length <= DSP_USER_DATA_SIZE - offset;
}

static_assert(DSP_PEQ_BAND_COUNT <= kBandTableRows && DSP_GEQ_BAND_COUNT <= kBandTableRows,
              "the default band tables cover every band of the image");
} // namespace

CDSPDataBase_7699::CDSPDataBase_7699()
{
    memset(&m_image, 0, sizeof(m_image));
    memset(m_textBuffer, 0, sizeof(m_textBuffer));
}

CDSPDataBase_7699::~CDSPDataBase_7699() {}

DSPChannelBlock* CDSPDataBase_7699::Block(UINT ch)
{
    return ch < DSP_CHANNEL_COUNT ? &m_image.Channel[ch] : NULL;
}

const char* CDSPDataBase_7699::CopyToTextBuffer(const char* field, size_t size)
{
    memset(m_textBuffer, 0, sizeof(m_textBuffer));
    const size_t n = TextFieldLength(field, size < DSP_PRESET_NAME_SIZE ? size : DSP_PRESET_NAME_SIZE);
    memcpy(m_textBuffer, field, n);
    return m_textBuffer;
}

BYTE* CDSPDataBase_7699::GetImage()
{
    return reinterpret_cast<BYTE*>(&m_image);
}

void CDSPDataBase_7699::SetImage(const BYTE* image)
{
    if (image)
        memmove(&m_image, image, DSP_IMAGE_SIZE);
}

UINT CDSPDataBase_7699::GetFirmwareVersion() { return m_image.FirmwareVersion; }
UINT CDSPDataBase_7699::GetHeaderValue() { return m_image.HeaderValue; }

CString CDSPDataBase_7699::GetModelName()
{
    return TextFieldToWide(m_image.ModelName, DSP_NAME_SIZE, kImageCodePage);
}

const char* CDSPDataBase_7699::GetModelNameA()
{
    return CopyToTextBuffer(m_image.ModelName, DSP_NAME_SIZE);
}

CString CDSPDataBase_7699::GetPresetName(UINT slot)
{
    if (slot >= DSP_PRESET_COUNT)
        return CString();
    return TextFieldToWide(m_image.PresetName[slot], DSP_PRESET_NAME_SIZE, kImageCodePage);
}

const char* CDSPDataBase_7699::GetPresetNameA(UINT slot)
{
    if (slot >= DSP_PRESET_COUNT)
        return NULL;
    return CopyToTextBuffer(m_image.PresetName[slot], DSP_PRESET_NAME_SIZE);
}

UINT CDSPDataBase_7699::IsPresetUsed(UINT slot)
{
    if (slot >= DSP_PRESET_COUNT)
        return 0;
    return (m_image.PresetUsed[slot / 8] >> (slot % 8)) & 1;
}

void CDSPDataBase_7699::GetPresetUsedMap(BYTE out[DSP_PRESET_MAP_SIZE])
{
    if (out)
        memcpy(out, m_image.PresetUsed, DSP_PRESET_MAP_SIZE);
}

void CDSPDataBase_7699::GetCurrentPreset(UINT& out) { out = m_image.CurrentPreset; }

void CDSPDataBase_7699::GetUserData(BYTE* out, int offset, int length)
{
    if (out && ValidUserDataRange(offset, length))
        memcpy(out, m_image.UserData + offset, static_cast<size_t>(length));
}

CString CDSPDataBase_7699::GetOutputName(UINT ch)
{
    DSPChannelBlock* b = Block(ch);
    return b ? TextFieldToWide(b->OutputName, DSP_NAME_SIZE, kImageCodePage) : CString();
}

const char* CDSPDataBase_7699::GetOutputNameA(UINT ch)
{
    DSPChannelBlock* b = Block(ch);
    return b ? CopyToTextBuffer(b->OutputName, DSP_NAME_SIZE) : NULL;
}

void CDSPDataBase_7699::GetLevel(UINT ch, UINT side, float& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->Level[side];
}

void CDSPDataBase_7699::GetMixer(UINT ch, UINT input, float& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (input < DSP_MIXER_INPUT_COUNT)
            out = b->Mixer[input];
}

void CDSPDataBase_7699::GetMute(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->Mute[side];
}

void CDSPDataBase_7699::GetPeqBand(UINT ch, UINT side, UINT band, PeqBand& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side) && band < DSP_PEQ_BAND_COUNT)
            out = b->Peq[side][band];
}

void CDSPDataBase_7699::GetGeqBand(UINT ch, UINT side, UINT band, GeqBand& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0 && band < DSP_GEQ_BAND_COUNT)
            out = b->Geq[band];
}

void CDSPDataBase_7699::GetCrossover(UINT ch, UINT side, CrossoverParam& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Crossover;
}

void CDSPDataBase_7699::GetDelay(UINT ch, UINT side, DelayParam& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->Delay[side];
}

void CDSPDataBase_7699::GetPolarity(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->Polarity[side];
}

void CDSPDataBase_7699::GetLimiterThreshold(UINT ch, UINT side, float& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Limiter.Threshold;
}

void CDSPDataBase_7699::GetLimiterDecay(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Limiter.Decay;
}

void CDSPDataBase_7699::GetLimiterAttack(UINT ch, UINT side, WORD& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Limiter.Attack;
}

void CDSPDataBase_7699::GetLimiter(UINT ch, UINT side, LimiterParam& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Limiter;
}

WORD CDSPDataBase_7699::GetLimiterAttack(UINT ch, UINT side)
{
    WORD value = 0;
    GetLimiterAttack(ch, side, value);
    return value;
}

BYTE CDSPDataBase_7699::GetLimiterDecay(UINT ch, UINT side)
{
    BYTE value = 0;
    GetLimiterDecay(ch, side, value);
    return value;
}

float CDSPDataBase_7699::GetLimiterThreshold(UINT ch, UINT side)
{
    float value = 0.0f;
    GetLimiterThreshold(ch, side, value);
    return value;
}

void CDSPDataBase_7699::SetFirmwareVersion(UINT value) { m_image.FirmwareVersion = value; }
void CDSPDataBase_7699::SetHeaderValue(UINT value) { m_image.HeaderValue = value; }

void CDSPDataBase_7699::SetModelName(const CString& name)
{
    StoreWideTextField(m_image.ModelName, DSP_NAME_SIZE, name, kImageCodePage);
}

void CDSPDataBase_7699::SetModelName(const char* name)
{
    if (name)
        StoreTextField(m_image.ModelName, DSP_NAME_SIZE, name, strlen(name), kImageCodePage);
}

void CDSPDataBase_7699::SetPresetName(UINT slot, const CString& name)
{
    if (slot < DSP_PRESET_COUNT)
        StoreWideTextField(m_image.PresetName[slot], DSP_PRESET_NAME_SIZE, name, kImageCodePage);
}

void CDSPDataBase_7699::SetPresetName(UINT slot, const char* name)
{
    if (slot < DSP_PRESET_COUNT && name)
        StoreTextField(m_image.PresetName[slot], DSP_PRESET_NAME_SIZE, name, strlen(name),
                       kImageCodePage);
}

void CDSPDataBase_7699::SetPresetUsed(UINT slot, BOOL used)
{
    if (slot >= DSP_PRESET_COUNT)
        return;
    const BYTE bit = static_cast<BYTE>(1u << (slot % 8));
    if (used)
        m_image.PresetUsed[slot / 8] |= bit;
    else
        m_image.PresetUsed[slot / 8] &= static_cast<BYTE>(~bit);
}

void CDSPDataBase_7699::SetPresetUsedMap(const BYTE in[DSP_PRESET_MAP_SIZE])
{
    if (in)
        memmove(m_image.PresetUsed, in, DSP_PRESET_MAP_SIZE);
}

void CDSPDataBase_7699::SetCurrentPreset(const UINT& in) { m_image.CurrentPreset = in; }

void CDSPDataBase_7699::SetUserData(const BYTE* in, int offset, int length)
{
    if (in && ValidUserDataRange(offset, length))
        memmove(m_image.UserData + offset, in, static_cast<size_t>(length));
}

void CDSPDataBase_7699::SetOutputName(UINT ch, const CString& name)
{
    if (DSPChannelBlock* b = Block(ch))
        StoreWideTextField(b->OutputName, DSP_NAME_SIZE, name, kImageCodePage);
}

void CDSPDataBase_7699::SetOutputName(UINT ch, const char* name)
{
    if (DSPChannelBlock* b = Block(ch))
        if (name)
            StoreTextField(b->OutputName, DSP_NAME_SIZE, name, strlen(name), kImageCodePage);
}

void CDSPDataBase_7699::SetLevel(UINT ch, UINT side, const float& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->Level[side] = in;
}

void CDSPDataBase_7699::SetMixer(UINT ch, UINT input, const float& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (input < DSP_MIXER_INPUT_COUNT)
            b->Mixer[input] = in;
}

void CDSPDataBase_7699::SetMute(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->Mute[side] = in;
}

void CDSPDataBase_7699::SetPeqBand(UINT ch, UINT side, UINT band, const PeqBand& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side) && band < DSP_PEQ_BAND_COUNT)
            b->Peq[side][band] = in;
}

void CDSPDataBase_7699::SetGeqBand(UINT ch, UINT side, UINT band, const GeqBand& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0 && band < DSP_GEQ_BAND_COUNT)
            b->Geq[band] = in;
}

void CDSPDataBase_7699::SetCrossover(UINT ch, UINT side, const CrossoverParam& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Crossover = in;
}

void CDSPDataBase_7699::SetDelay(UINT ch, UINT side, const DelayParam& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->Delay[side] = in;
}

void CDSPDataBase_7699::SetPolarity(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->Polarity[side] = in;
}

void CDSPDataBase_7699::SetLimiterThreshold(UINT ch, UINT side, float value)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Limiter.Threshold = value;
}

void CDSPDataBase_7699::SetLimiterDecay(UINT ch, UINT side, BYTE value)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Limiter.Decay = value;
}

void CDSPDataBase_7699::SetLimiterAttack(UINT ch, UINT side, WORD value)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Limiter.Attack = value;
}

void CDSPDataBase_7699::SetLimiter(UINT ch, UINT side, const LimiterParam& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Limiter = in;
}

void CDSPDataBase_7699::StoreLimiterAttack(UINT ch, UINT side, WORD value) { SetLimiterAttack(ch, side, value); }
void CDSPDataBase_7699::StoreLimiterDecay(UINT ch, UINT side, BYTE value) { SetLimiterDecay(ch, side, value); }
void CDSPDataBase_7699::StoreLimiterThreshold(UINT ch, UINT side, float value) { SetLimiterThreshold(ch, side, value); }

void CDSPDataBase_7699::GetInputRouting(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->InputRouting;
}

void CDSPDataBase_7699::GetStandby(UINT ch, UINT side, BYTE& out)
{
    if (ch < DSP_CHANNEL_COUNT && side == 0)
        out = m_image.Standby;
}

void CDSPDataBase_7699::GetStatusEx(UINT ch, UINT side, StatusEx& out)
{
    if (ch < DSP_CHANNEL_COUNT && side == 0)
        out = m_image.Status;
}

void CDSPDataBase_7699::GetMode(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Mode;
}

void CDSPDataBase_7699::GetSubSonic(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->SubSonic;
}

void CDSPDataBase_7699::GetTreble(UINT ch, UINT side, float& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Treble;
}

void CDSPDataBase_7699::GetBass(UINT ch, UINT side, float& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            out = b->Bass;
}

void CDSPDataBase_7699::GetMeterLevel(UINT ch, UINT side, MeterLevel& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->Meter[side];
}

void CDSPDataBase_7699::GetMeterEnable(UINT ch, UINT side, BYTE& out)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            out = b->MeterEnable[side];
}

void CDSPDataBase_7699::SetInputRouting(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->InputRouting = in;
}

void CDSPDataBase_7699::SetStandby(UINT ch, UINT side, const BYTE& in)
{
    if (ch < DSP_CHANNEL_COUNT && side == 0)
        m_image.Standby = in;
}

void CDSPDataBase_7699::SetStatusEx(UINT ch, UINT side, const StatusEx& in)
{
    if (ch < DSP_CHANNEL_COUNT && side == 0)
        m_image.Status = in;
}

void CDSPDataBase_7699::SetMode(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Mode = in;
}

void CDSPDataBase_7699::SetSubSonic(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->SubSonic = in;
}

void CDSPDataBase_7699::SetTreble(UINT ch, UINT side, const float& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Treble = in;
}

void CDSPDataBase_7699::SetBass(UINT ch, UINT side, const float& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (side == 0)
            b->Bass = in;
}

void CDSPDataBase_7699::SetMeterLevel(UINT ch, UINT side, const MeterLevel& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->Meter[side] = in;
}

void CDSPDataBase_7699::SetMeterEnable(UINT ch, UINT side, const BYTE& in)
{
    if (DSPChannelBlock* b = Block(ch))
        if (ValidSide(side))
            b->MeterEnable[side] = in;
}

CString CDSPDataBase_7699::GetInputName(UINT ch)
{
    DSPChannelBlock* b = Block(ch);
    return b ? TextFieldToWide(b->InputName, DSP_NAME_SIZE, kImageCodePage) : CString();
}

const char* CDSPDataBase_7699::GetInputNameA(UINT ch)
{
    DSPChannelBlock* b = Block(ch);
    return b ? CopyToTextBuffer(b->InputName, DSP_NAME_SIZE) : NULL;
}

void CDSPDataBase_7699::SetInputName(UINT ch, const CString& name)
{
    if (DSPChannelBlock* b = Block(ch))
        StoreWideTextField(b->InputName, DSP_NAME_SIZE, name, kImageCodePage);
}

void CDSPDataBase_7699::SetInputName(UINT ch, const char* name)
{
    if (DSPChannelBlock* b = Block(ch))
        if (name)
            StoreTextField(b->InputName, DSP_NAME_SIZE, name, strlen(name), kImageCodePage);
}

void CDSPDataBase_7699::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_image, DSP_IMAGE_SIZE);
        return;
    }
    // A short read leaves the image as it was instead of half-loaded.
    DSPImage loaded;
    if (ar.Read(&loaded, DSP_IMAGE_SIZE) == DSP_IMAGE_SIZE)
        m_image = loaded;
}

void CDSPDataBase_7699::SerializeChannel(CArchive& ar, UINT ch)
{
    DSPChannelBlock* b = Block(ch);
    if (!b)
        return;
    if (ar.IsStoring())
    {
        ar.Write(b, DSP_CHANNEL_BLOCK_SIZE);
        return;
    }
    DSPChannelBlock loaded;
    if (ar.Read(&loaded, DSP_CHANNEL_BLOCK_SIZE) == DSP_CHANNEL_BLOCK_SIZE)
        *b = loaded;
}

void CDSPDataBase_7699::ResetDefaults(const std::string& family)
{
    if (family.empty())
        return;

    const BYTE bandType = GetDefaultCrossoverBandType(family);
    const BYTE mode = GetDefaultMode(family);
    for (UINT ch = 0; ch < DSP_CHANNEL_COUNT; ++ch)
    {
        DSPChannelBlock& b = m_image.Channel[ch];
        for (int side = 0; side < DSP_SIDE_COUNT; ++side)
        {
            b.Level[side] = 0.0f;
            for (int band = 0; band < DSP_PEQ_BAND_COUNT; ++band)
            {
                PeqBand& p = b.Peq[side][band];
                p.Freq = PeqBandTable[band].Freq;
                p.Qfact = PeqBandTable[band].Qfact;
                p.Boost = PeqBandTable[band].Gain;
                p.Bypass = PeqBandTable[band].Bypass;
            }
            b.Delay[side].Delay = 20;
            b.Delay[side].ByPass = 1;
            b.Mute[side] = 0;
        }
        for (int band = 0; band < DSP_GEQ_BAND_COUNT; ++band)
        {
            b.Geq[band].Boost = GeqBandTable[band].Gain;
            b.Geq[band].Bypass = GeqBandTable[band].Bypass;
        }
        for (UINT input = 0; input < DSP_MIXER_INPUT_COUNT; ++input)
            b.Mixer[input] = input == ch ? 0.0f : -80.0f;
        b.Crossover.FreqLow = 100.0f;
        b.Crossover.FreqHigh = 10000.0f;
        b.Crossover.Gain = 10.0f;
        b.Crossover.Bandtype = bandType;
        b.Polarity[0] = 0;
        b.Limiter.Decay = 12;
        b.Limiter.Attack = 12800;
        b.Limiter.Threshold = 0.0f;

        std::string inputName, outputName;
        GetDefaultChannelNames(family, static_cast<int>(ch), inputName, outputName);
        StoreTextField(b.InputName, DSP_NAME_SIZE, inputName.c_str(), inputName.size(), kImageCodePage);
        StoreTextField(b.OutputName, DSP_NAME_SIZE, outputName.c_str(), outputName.size(), kImageCodePage);

        b.InputRouting = static_cast<BYTE>(ch);
        b.Mode = mode;
        b.SubSonic = 1;
        b.Treble = 0.0f;
        b.Bass = 0.0f;
    }

    m_image.FirmwareVersion = 0;
    m_image.HeaderValue = 40;
    StoreTextField(m_image.ModelName, DSP_NAME_SIZE, family.c_str(), family.size(), kImageCodePage);
    for (UINT slot = 0; slot < DSP_PRESET_COUNT; ++slot)
    {
        char name[DSP_PRESET_NAME_SIZE + 1];
        snprintf(name, sizeof(name), "Default_%u", slot + 1);
        StoreTextField(m_image.PresetName[slot], DSP_PRESET_NAME_SIZE, name, strlen(name), kImageCodePage);
    }
    m_image.CurrentPreset = 0;
    memset(m_image.UserData, 0, sizeof(m_image.UserData));
    m_image.Standby = 0;
    memset(&m_image.Status, 0, sizeof(m_image.Status));
    memset(m_image.ExtraStatus, 0, sizeof(m_image.ExtraStatus));
}
