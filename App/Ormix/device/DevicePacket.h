// One 64-byte device frame with its addressing, as it travels through the
// device layer's queues, and the codec between frames and the parameter image.
#pragma once

#include <winsock2.h>
#include <afx.h>
#include <string>

class CDSPDataBase;

enum
{
    DEVICE_FRAME_SIZE = 64,
    DEVICE_VALUE_OFFSET = 8,
    DEVICE_VALUE_SIZE = 56,
    DEVICE_PAGE_SIZE = 56,
};

// Transport kinds.
enum
{
    TRANSPORT_NONE = 0,
    TRANSPORT_UDP = 1,
    TRANSPORT_TCP = 2,
    TRANSPORT_SERIAL = 3,
    TRANSPORT_USB = 4,
};

// Frame letters (byte 2).
enum : BYTE
{
    PACKET_READ = 'R',
    PACKET_WRITE = 'W',
    PACKET_STORE = 'S',
};

// Request tags (byte 6).
enum : BYTE
{
    REQUEST_TAG_PARAMETER = 0x00,
    REQUEST_TAG_IDENTIFY = 0x0B,
    REQUEST_TAG_READ_UUID = 0x0C,
    REQUEST_TAG_WRITE_UUID = 0x0D,
    REQUEST_TAG_READ_VERSION = 0x0E,
};

// Block codes of the DSP blocks.
enum
{
    BLOCK_LEVEL = 1,
    BLOCK_PEQ = 2,
    BLOCK_GEQ = 3,
    BLOCK_DELAY = 4,
    BLOCK_MIXER = 5,
    BLOCK_XOVER = 6,
    BLOCK_MUTE = 7,
    BLOCK_POLARITY = 8,
    BLOCK_LIMITER = 9,
    BLOCK_INPUTROUTING = 10,
    BLOCK_PEQ_EDGE = 11,
    BLOCK_MODE = 12,
    BLOCK_SUBSONIC = 14,
    BLOCK_TREBLE = 15,
    BLOCK_BASS = 16,
    BLOCK_STANDBY = 17,
    BLOCK_STANDBY_EX = 18,
    BLOCK_METER_ENABLE = 19,
    BLOCK_METER_LEVEL = 20,
};

// Limiter parts (byte 4 of block 9).
enum
{
    LIMITER_PART_ATTACK = 1,
    LIMITER_PART_DECAY = 2,
    LIMITER_PART_THRESHOLD = 3,
};

// Device codes.
enum
{
    CODE_PRESET_RECALL = 0x80,
    CODE_PRESET_STORE = 0x81,
    CODE_PRESET_DELETE = 0x82,
    CODE_HEADER_VALUE = 0x83,
    CODE_CHANNEL_LABEL = 0x84,
    CODE_PRESET_NAME = 0x85,
    CODE_IDENTIFY = 0x86,
    CODE_VERSION = 0x87,
    CODE_PRESET_MAP = 0x88,
    CODE_CURRENT_PRESET = 0x89,
    CODE_CHANNEL_NAME = 0x8A,
    CODE_USER_DATA = 0xA0,
    CODE_FIND = 0xB0,
    CODE_PAGE = 0xF0,
    CODE_PAGE_END = 0xF1,
};

// Treble and bass travel as whole dB plus this bias. The range is the
// block's, for the views to keep what they show and set within; the codec
// carries any value.
enum
{
    TONE_BIAS = 11,
    TONE_MIN_DB = -10,
    TONE_MAX_DB = 10,
};

BYTE EncodeParamCode(UINT blockCode, int dbIndex);
BOOL IsOutputParamCode(BYTE code);
// Treble or bass in dB as sent: whole dB (toward zero) plus the bias,
// saturated at the 32-bit range; NaN is sent as 0 dB.
int EncodeToneValue(float dB);
// A received tone value, signed, back to dB (0 is -11 dB, -1 is -12 dB).
float DecodeToneValue(int raw);

class CDevicePacket
{
public:
    CDevicePacket();

    void ClearFrame();

    int FillPacketHeader(const std::string& family, BYTE letter, UINT blockCode, int dbIndex,
                         BYTE channel, BYTE index);
    int FillPacketValue(BYTE letter, UINT blockCode, int dbIndex, int channel, int index,
                        CDSPDataBase* image);
    int DecodePacketValue(BYTE letter, const UINT& code, const int& dbIndex, const int& channel,
                          const int& index, CDSPDataBase* image);

    // Parameter pages of code 0xF0, one pair per layout.
    int FillPage_Default(const int& channel, const int& page, CDSPDataBase* image);
    int DecodePage_Default(const int& channel, const int& page, CDSPDataBase* image);
    int FillPage_ZYR(const int& channel, const int& page, CDSPDataBase* image);
    int DecodePage_ZYR(const int& channel, const int& page, CDSPDataBase* image);
    int FillPage_DigitalAmp(const int& channel, const int& page, CDSPDataBase* image);
    int DecodePage_DigitalAmp(const int& channel, const int& page, CDSPDataBase* image);
    int FillPage_ActiveSpeaker(const int& channel, const int& page, CDSPDataBase* image);
    int DecodePage_ActiveSpeaker(const int& channel, const int& page, CDSPDataBase* image);

    void GetAddressAndPort(CString& address, UINT& port) const;
    void GetSockAddr(sockaddr_in& out) const;
    void GetAddress(CString& out) const;
    void GetAddressA(std::string& out) const;
    void GetPort(UINT& out) const;
    void GetPortName(CString& out) const;
    void GetPortNameA(std::string& out) const;
    void SetFrame(const BYTE frame[DEVICE_FRAME_SIZE]);
    void SetSockAddr(const sockaddr_in& addr);
    void SetAddress(std::string address, USHORT port);
    void SetPort(USHORT port);
    void SetPortName(const wchar_t* name);

    const BYTE* GetFrame() const { return m_frame; }
    BYTE* GetFrame() { return m_frame; }
    WORD GetHeaderWord() const { return static_cast<WORD>(m_frame[0] | (m_frame[1] << 8)); }

    BYTE m_frame[DEVICE_FRAME_SIZE];
    UINT m_nTransport;          // TRANSPORT_*
    sockaddr_in m_sockAddr;     // port word in host byte order
    CString m_strPortName;
    UINT m_nUsbDeviceIndex;
    UINT m_nSendClass;          // pacing class of the device manager's send step

    // The image entry FillPacketValue took the value bytes from, so that a value
    // the device never took can be put back from what it does hold: the frame's
    // own code byte does not always tell the side. Reset by a new header.
    struct ValueSource
    {
        int block = -1;         // block code; -1: the bytes are no image entry
        int side = 0;
        int channel = 0;
        int index = 0;
        bool IsSet() const { return block >= 0; }
    };
    ValueSource m_valueSource;
};
