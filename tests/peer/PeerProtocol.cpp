#include "PeerProtocol.h"

#include <cstdio>

namespace peer {

std::uint16_t HeaderWord(Family family)
{
    switch (family) {
    case Family::ZyrQt: return 0x3728;
    case Family::ZyrQv: return 0x9D24;
    case Family::ActiveSpeaker: return 0x6224;
    case Family::XeXu7x9: return 0x4C28;
    case Family::DigitalAmp: return 0xB828;
    case Family::XeXu9x9: break;
    }
    return 0x6028;
}

const char* FamilyText(Family family)
{
    switch (family) {
    case Family::ZyrQt: return "ZYR-QT";
    case Family::ZyrQv: return "ZYR-QV";
    case Family::ActiveSpeaker: return "ActiveSpeaker";
    case Family::XeXu7x9: return "XE/XU7x9";
    case Family::DigitalAmp: return "DigitalAmp";
    case Family::XeXu9x9: break;
    }
    return "XE/XU9x9";
}

Family FamilyFromText(const std::string& text)
{
    for (Family f : {Family::ZyrQt, Family::ZyrQv, Family::ActiveSpeaker, Family::XeXu7x9,
                     Family::DigitalAmp}) {
        if (text == FamilyText(f))
            return f;
    }
    return Family::XeXu9x9;
}

int LastPage(Family family)
{
    switch (family) {
    case Family::DigitalAmp: return 8;
    case Family::ActiveSpeaker: return 14;
    default: return 12;
    }
}

std::uint16_t FrameHeader(const std::uint8_t* frame)
{
    return static_cast<std::uint16_t>(frame[kByteHeaderLow] | (frame[kByteHeaderHigh] << 8));
}

void SetFrameHeader(std::uint8_t* frame, std::uint16_t header)
{
    frame[kByteHeaderLow] = static_cast<std::uint8_t>(header & 0xFF);
    frame[kByteHeaderHigh] = static_cast<std::uint8_t>(header >> 8);
}

Frame MakeFrame(std::uint16_t header, std::uint8_t letter, std::uint8_t code, std::uint8_t index,
                std::uint8_t channel, std::uint8_t tag)
{
    Frame f{};
    SetFrameHeader(f.data(), header);
    f[kByteLetter] = letter;
    f[kByteCode] = code;
    f[kByteIndex] = index;
    f[kByteChannel] = channel;
    f[kByteTag] = tag;
    f[kByteMarker] = kMarker;
    return f;
}

std::string HexBytes(const std::uint8_t* bytes, std::size_t count)
{
    std::string out;
    out.reserve(count * 3);
    char buf[4];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
        out += buf;
    }
    return out;
}

}  // namespace peer
