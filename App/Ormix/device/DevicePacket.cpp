#include "DevicePacket.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DottedQuad.h"
#include "ModelRules.h"
#include "TextField.h"

namespace
{
// Names in frames are narrow text in the system ANSI code page.
const UINT kFrameCodePage = CP_ACP;

template <class T>
void PutValue(BYTE* frame, const T& value)
{
    memcpy(frame + DEVICE_VALUE_OFFSET, &value, sizeof(T));
}

template <class T>
T GetValue(const BYTE* frame)
{
    T value;
    memcpy(&value, frame + DEVICE_VALUE_OFFSET, sizeof(T));
    return value;
}

// Copies a text (as a getter returns it) into a name field of the value area;
// an index the image refused (no text) gives a zero field.
void PutName(BYTE* frame, const char* text, size_t fieldSize)
{
    char* field = reinterpret_cast<char*>(frame + DEVICE_VALUE_OFFSET);
    StoreTextField(field, fieldSize, text, TextFieldLength(text, fieldSize), kFrameCodePage);
}

// A name field of the value area as a terminated text: the field may fill its
// whole length without a terminating zero.
void GetName(const BYTE* frame, size_t fieldSize, char* text)
{
    const char* field = reinterpret_cast<const char*>(frame + DEVICE_VALUE_OFFSET);
    const size_t n = TextFieldLength(field, fieldSize);
    memcpy(text, field, n);
    text[n] = 0;
}

bool ValidUserDataWindow(int offset, int length)
{
    return offset >= 0 && length >= 1 && length <= DEVICE_VALUE_SIZE && offset <= DSP_USER_DATA_SIZE &&
           length <= DSP_USER_DATA_SIZE - offset;
}

UINT PeqEdgeBand(int index)
{
    return index == 0 ? 0 : DSP_PEQ_BAND_COUNT - 1;
}
} // namespace

BYTE EncodeParamCode(UINT blockCode, int dbIndex)
{
    if (blockCode < 1 || blockCode > 20 || blockCode == 13)
        return static_cast<BYTE>(blockCode);
    UINT sub = 0;
    switch (blockCode)
    {
    case BLOCK_LEVEL:
    case BLOCK_PEQ:
    case BLOCK_DELAY:
    case BLOCK_MUTE:
    case BLOCK_PEQ_EDGE:
        sub = dbIndex == 1 ? 4 : 0;
        break;
    case BLOCK_BASS:
    case BLOCK_STANDBY:
    case BLOCK_STANDBY_EX:
        sub = dbIndex == 0 ? 1 : 0;
        break;
    case BLOCK_METER_ENABLE:
    case BLOCK_METER_LEVEL:
        sub = dbIndex == 0 ? 1 : (dbIndex == 1 ? 5 : 0);
        break;
    default:
        break;
    }
    return static_cast<BYTE>((sub << 4) | (blockCode & 0x0F));
}

BOOL IsOutputParamCode(BYTE code)
{
    const BYTE base = static_cast<BYTE>(code & ~0x40);
    if (base < 1 || base > 20)
        return FALSE;
    const BYTE high = static_cast<BYTE>(code >> 4);
    switch (base)
    {
    case 1:
    case 2:
    case 4:
    case 7:
    case 11:
        return high == 4;
    case 19:
    case 20:
        return high == 5;
    default:
        return FALSE;
    }
}

// What a device holds goes back to it unchanged: no range is imposed here
// (the views keep what they show and what the user sets within the block's
// range). Only the 32-bit range of the field bounds the value.
int EncodeToneValue(float dB)
{
    if (std::isnan(dB))
        return TONE_BIAS;
    const double value = std::trunc(static_cast<double>(dB)) + TONE_BIAS;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

float DecodeToneValue(int raw)
{
    return static_cast<float>(static_cast<long long>(raw) - TONE_BIAS);
}

CDevicePacket::CDevicePacket()
    : m_nTransport(TRANSPORT_UDP), m_nUsbDeviceIndex(0), m_nSendClass(0)
{
    memset(m_frame, 0, sizeof(m_frame));
    memset(&m_sockAddr, 0, sizeof(m_sockAddr));
}

void CDevicePacket::ClearFrame()
{
    memset(m_frame, 0, sizeof(m_frame));
    m_valueSource = ValueSource();
}

int CDevicePacket::FillPacketHeader(const std::string& family, BYTE letter, UINT blockCode,
                                    int dbIndex, BYTE channel, BYTE index)
{
    if (!GetDeviceAgent())
        return 1;
    m_valueSource = ValueSource();
    const WORD word = ModelHeaderWord(family);
    m_frame[0] = static_cast<BYTE>(word & 0xFF);
    m_frame[1] = static_cast<BYTE>(word >> 8);
    m_frame[2] = letter;
    m_frame[3] = EncodeParamCode(blockCode, dbIndex);
    m_frame[4] = index;
    m_frame[5] = channel;
    m_frame[6] = REQUEST_TAG_PARAMETER;
    m_frame[7] = 0x02;
    return 1;
}

int CDevicePacket::FillPacketValue(BYTE, UINT blockCode, int dbIndex, int channel, int index,
                                   CDSPDataBase* image)
{
    if (!image)
        return 0;
    m_valueSource.block = static_cast<int>(blockCode);
    m_valueSource.side = dbIndex;
    m_valueSource.channel = channel;
    m_valueSource.index = index;
    // Negative numbers become huge unsigned ones, which every accessor refuses.
    const UINT ch = static_cast<UINT>(channel);
    const UINT side = static_cast<UINT>(dbIndex);
    const UINT idx = static_cast<UINT>(index);
    BYTE* f = m_frame;

    switch (blockCode)
    {
    case BLOCK_LEVEL: { float v = 0; image->GetLevel(ch, side, v); PutValue(f, v); break; }
    case BLOCK_PEQ: { PeqBand v = {}; image->GetPeqBand(ch, side, idx, v); PutValue(f, v); break; }
    case BLOCK_PEQ_EDGE: { PeqBand v = {}; image->GetPeqBand(ch, side, PeqEdgeBand(index), v); PutValue(f, v); break; }
    case BLOCK_GEQ: { GeqBand v = {}; image->GetGeqBand(ch, side, idx, v); PutValue(f, v); break; }
    case BLOCK_DELAY: { DelayParam v = {}; image->GetDelay(ch, side, v); PutValue(f, v); break; }
    case BLOCK_MIXER: { float v = 0; image->GetMixer(ch, idx, v); PutValue(f, v); break; }
    case BLOCK_XOVER: { CrossoverParam v = {}; image->GetCrossover(ch, side, v); PutValue(f, v); break; }
    case BLOCK_MUTE: { BYTE v = 0; image->GetMute(ch, side, v); PutValue(f, v); break; }
    case BLOCK_POLARITY: { BYTE v = 0; image->GetPolarity(ch, side, v); PutValue(f, v); break; }
    case BLOCK_LIMITER:
        if (index == LIMITER_PART_ATTACK) { WORD v = 0; image->GetLimiterAttack(ch, side, v); PutValue(f, v); }
        else if (index == LIMITER_PART_DECAY) { BYTE v = 0; image->GetLimiterDecay(ch, side, v); PutValue(f, v); }
        else if (index == LIMITER_PART_THRESHOLD) { float v = 0; image->GetLimiterThreshold(ch, side, v); PutValue(f, v); }
        break;
    case BLOCK_INPUTROUTING: { BYTE v = 0; image->GetInputRouting(ch, side, v); PutValue(f, v); break; }
    case BLOCK_MODE: { BYTE v = 0; image->GetMode(ch, side, v); PutValue(f, v); break; }
    case BLOCK_SUBSONIC: { BYTE v = 0; image->GetSubSonic(ch, side, v); PutValue(f, v); break; }
    case BLOCK_TREBLE:
    case BLOCK_BASS:
    {
        // Only a side-0 channel has tone values; otherwise the value is zero.
        if (ch >= DSP_CHANNEL_COUNT || side != 0)
        {
            PutValue(f, static_cast<int>(0));
            break;
        }
        float v = 0;
        if (blockCode == BLOCK_TREBLE)
            image->GetTreble(ch, side, v);
        else
            image->GetBass(ch, side, v);
        PutValue(f, static_cast<int>(EncodeToneValue(v)));
        break;
    }
    case BLOCK_STANDBY: { BYTE v = 0; image->GetStandby(ch, side, v); PutValue(f, v); break; }
    case BLOCK_STANDBY_EX:
    {
        BYTE standby = 0;
        StatusEx status = {};
        image->GetStandby(ch, side, standby);
        image->GetStatusEx(ch, side, status);
        f[8] = standby;
        memcpy(f + 9, &status, sizeof(status));
        break;
    }
    case BLOCK_METER_ENABLE: { BYTE v = 0; image->GetMeterEnable(ch, side, v); PutValue(f, v); break; }
    case BLOCK_METER_LEVEL: { MeterLevel v = {}; image->GetMeterLevel(ch, side, v); PutValue(f, v); break; }
    case CODE_HEADER_VALUE: f[8] = static_cast<BYTE>(image->GetHeaderValue() & 0xFF); break;
    case CODE_VERSION: PutValue(f, static_cast<WORD>(image->GetFirmwareVersion() & 0xFFFF)); break;
    case CODE_CURRENT_PRESET: { UINT v = 0; image->GetCurrentPreset(v); PutValue(f, v); break; }
    case CODE_PRESET_MAP:
    {
        BYTE map[DSP_PRESET_MAP_SIZE] = {};
        image->GetPresetUsedMap(map);
        memcpy(f + DEVICE_VALUE_OFFSET, map, sizeof(map));
        break;
    }
    case CODE_CHANNEL_LABEL: PutName(f, image->GetOutputNameA(ch), DSP_NAME_SIZE); break;
    case CODE_CHANNEL_NAME: PutName(f, image->GetInputNameA(ch), DSP_NAME_SIZE); break;
    case CODE_IDENTIFY: PutName(f, image->GetModelNameA(), DSP_NAME_SIZE); break;
    case CODE_PRESET_NAME: PutName(f, image->GetPresetNameA(idx), DSP_PRESET_NAME_SIZE); break;
    case CODE_USER_DATA:
    {
        // Length in byte 4, offset in byte 5: a window the frame cannot carry,
        // or one outside the area, is refused whole.
        if (!ValidUserDataWindow(channel, index))
            break;
        BYTE area[DSP_USER_DATA_SIZE] = {};
        image->GetUserData(area, channel, index);
        memcpy(f + DEVICE_VALUE_OFFSET, area, static_cast<size_t>(index));
        break;
    }
    case CODE_PAGE:
        FillPageByFamilyWord(*this, GetHeaderWord(), channel, index, image);
        break;
    default:
        break; // no value (13, 0x80-0x82, 0xB0, 0xF1) or not a known code
    }
    return 0;
}

int CDevicePacket::DecodePacketValue(BYTE, const UINT& code, const int& dbIndex, const int& channel,
                                     const int& index, CDSPDataBase* image)
{
    if (!image)
        return 0;
    const UINT ch = static_cast<UINT>(channel);
    const UINT side = static_cast<UINT>(dbIndex);
    const UINT idx = static_cast<UINT>(index);
    const BYTE* f = m_frame;

    switch (code)
    {
    case BLOCK_LEVEL: image->SetLevel(ch, side, GetValue<float>(f)); return 1;
    case BLOCK_PEQ: image->SetPeqBand(ch, side, idx, GetValue<PeqBand>(f)); return 1;
    case BLOCK_PEQ_EDGE: image->SetPeqBand(ch, side, PeqEdgeBand(index), GetValue<PeqBand>(f)); return 1;
    case BLOCK_GEQ: image->SetGeqBand(ch, side, idx, GetValue<GeqBand>(f)); return 1;
    case BLOCK_DELAY: image->SetDelay(ch, side, GetValue<DelayParam>(f)); return 1;
    case BLOCK_MIXER: image->SetMixer(ch, idx, GetValue<float>(f)); return 1;
    case BLOCK_XOVER: image->SetCrossover(ch, side, GetValue<CrossoverParam>(f)); return 1;
    case BLOCK_MUTE: image->SetMute(ch, side, f[8]); return 1;
    case BLOCK_POLARITY: image->SetPolarity(ch, side, f[8]); return 1;
    case BLOCK_LIMITER:
        if (index == LIMITER_PART_ATTACK)
            image->StoreLimiterAttack(ch, side, GetValue<WORD>(f));
        else if (index == LIMITER_PART_DECAY)
            image->StoreLimiterDecay(ch, side, f[8]);
        else if (index == LIMITER_PART_THRESHOLD)
            image->StoreLimiterThreshold(ch, side, GetValue<float>(f));
        return 1;
    case BLOCK_INPUTROUTING: image->SetInputRouting(ch, side, f[8]); return 1;
    case BLOCK_MODE: image->SetMode(ch, side, f[8]); return 1;
    case BLOCK_SUBSONIC: image->SetSubSonic(ch, side, f[8]); return 1;
    case BLOCK_TREBLE: image->SetTreble(ch, side, DecodeToneValue(GetValue<int>(f))); return 1;
    case BLOCK_BASS: image->SetBass(ch, side, DecodeToneValue(GetValue<int>(f))); return 1;
    case BLOCK_STANDBY: image->SetStandby(ch, side, f[8]); return 1;
    case BLOCK_STANDBY_EX:
    {
        StatusEx status;
        memcpy(&status, f + 9, sizeof(status));
        image->SetStandby(ch, side, f[8]);
        image->SetStatusEx(ch, side, status);
        return 1;
    }
    case BLOCK_METER_ENABLE: image->SetMeterEnable(ch, side, f[8]); return 1;
    case BLOCK_METER_LEVEL: image->SetMeterLevel(ch, side, GetValue<MeterLevel>(f)); return 1;
    case 0x54: image->SetMeterLevel(ch, 1, GetValue<MeterLevel>(f)); return 1;
    case CODE_HEADER_VALUE: image->SetHeaderValue(f[8]); return 1;
    case CODE_VERSION: image->SetFirmwareVersion(GetValue<WORD>(f)); return 1;
    case CODE_CURRENT_PRESET: image->SetCurrentPreset(GetValue<UINT>(f)); return 1;
    case CODE_PRESET_MAP: image->SetPresetUsedMap(f + DEVICE_VALUE_OFFSET); return 1;
    case CODE_CHANNEL_LABEL:
    case CODE_CHANNEL_NAME:
    case CODE_IDENTIFY:
    {
        char name[DSP_NAME_SIZE + 1];
        GetName(f, DSP_NAME_SIZE, name);
        if (code == CODE_CHANNEL_LABEL)
            image->SetOutputName(ch, name);
        else if (code == CODE_CHANNEL_NAME)
            image->SetInputName(ch, name);
        else
            image->SetModelName(name);
        return 1;
    }
    case CODE_PRESET_NAME:
    {
        char name[DSP_PRESET_NAME_SIZE + 1];
        GetName(f, DSP_PRESET_NAME_SIZE, name);
        image->SetPresetName(idx, name);
        return 1;
    }
    case CODE_USER_DATA:
        if (ValidUserDataWindow(channel, index))
            image->SetUserData(f + DEVICE_VALUE_OFFSET, channel, index);
        return 1;
    case CODE_PAGE:
        DecodePageByFamilyWord(*this, GetHeaderWord(), channel, index, image);
        return 1;
    case CODE_PRESET_RECALL:
    case CODE_PRESET_STORE:
    case CODE_PRESET_DELETE:
    case CODE_FIND:
    case CODE_PAGE_END:
        return 1;
    default:
        return 0; // output-side codes other than 0x54, 0x00, 13 and unknown codes
    }
}

void CDevicePacket::GetAddressAndPort(CString& address, UINT& port) const
{
    GetAddress(address);
    GetPort(port);
}

void CDevicePacket::GetSockAddr(sockaddr_in& out) const
{
    out = m_sockAddr;
}

void CDevicePacket::GetAddress(CString& out) const
{
    const BYTE* a = reinterpret_cast<const BYTE*>(&m_sockAddr.sin_addr);
    out.Format(L"%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
}

void CDevicePacket::GetAddressA(std::string& out) const
{
    const BYTE* a = reinterpret_cast<const BYTE*>(&m_sockAddr.sin_addr);
    char text[16];
    snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    out = text;
}

void CDevicePacket::GetPort(UINT& out) const
{
    out = m_sockAddr.sin_port;
}

void CDevicePacket::GetPortName(CString& out) const
{
    out = m_strPortName;
}

void CDevicePacket::GetPortNameA(std::string& out) const
{
    out.clear();
    const int wideLength = m_strPortName.GetLength();
    if (wideLength == 0)
        return;
    const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, static_cast<LPCWSTR>(m_strPortName), wideLength,
                                         NULL, 0, NULL, NULL);
    if (size <= 0)
        return;
    std::string narrow(static_cast<size_t>(size), '\0');
    if (WideCharToMultiByte(CP_THREAD_ACP, 0, static_cast<LPCWSTR>(m_strPortName), wideLength, &narrow[0],
                            size, NULL, NULL) == size)
        out = narrow;
}

void CDevicePacket::SetFrame(const BYTE frame[DEVICE_FRAME_SIZE])
{
    if (frame)
        memmove(m_frame, frame, DEVICE_FRAME_SIZE);
    m_valueSource = ValueSource();
}

void CDevicePacket::SetSockAddr(const sockaddr_in& addr)
{
    m_sockAddr = addr;
}

void CDevicePacket::SetAddress(std::string address, USHORT port)
{
    // A text that is no dotted quad gives 0.0.0.0, which nothing can reach.
    ULONG value = 0;
    if (!ParseDottedQuad(address, &value))
        value = 0;
    m_sockAddr.sin_addr.s_addr = value;
    m_sockAddr.sin_port = port;
}

void CDevicePacket::SetPort(USHORT port)
{
    m_sockAddr.sin_port = port;
}

void CDevicePacket::SetPortName(const wchar_t* name)
{
    m_strPortName = name ? name : L"";
}
