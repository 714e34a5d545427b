// The device frame protocol as a device sees it, written for the test peer on its own.
// Nothing here is shared with the program's codec on purpose: a fault in one must not be
// mirrored in the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace peer {

constexpr std::size_t kFrameSize = 64;   // every request and every reply
constexpr std::size_t kValueOffset = 8;  // bytes 8-63 carry the value
constexpr std::size_t kValueSize = 56;
constexpr std::size_t kUserDataSize = 160;
constexpr std::size_t kIdentitySize = 16;  // the identity lives in the first 16 bytes of user data
constexpr std::size_t kNameSize = 16;

using Frame = std::array<std::uint8_t, kFrameSize>;
using Value = std::array<std::uint8_t, kValueSize>;

// Frame byte positions.
enum : std::size_t {
    kByteHeaderLow = 0,
    kByteHeaderHigh = 1,
    kByteLetter = 2,
    kByteCode = 3,
    kByteIndex = 4,
    kByteChannel = 5,
    kByteTag = 6,
    kByteMarker = 7,
};

constexpr std::uint8_t kMarker = 0x02;  // byte 7 of every request and reply

constexpr std::uint8_t kLetterRead = 'R';
constexpr std::uint8_t kLetterWrite = 'W';
constexpr std::uint8_t kLetterStore = 'S';

// Device-level codes the peer treats specially; every other code is a plain parameter
// whose 56 value bytes are kept as they were written.
constexpr std::uint8_t kCodeIdentify = 0x86;
constexpr std::uint8_t kCodeVersion = 0x87;
constexpr std::uint8_t kCodeUserData = 0xA0;
constexpr std::uint8_t kCodePage = 0xF0;
constexpr std::uint8_t kCodePageEnd = 0xF1;

// Request tags (byte 6), echoed in the reply.
constexpr std::uint8_t kTagParam = 0x00;
constexpr std::uint8_t kTagIdentify = 0x0B;
constexpr std::uint8_t kTagReadIdentity = 0x0C;
constexpr std::uint8_t kTagWriteIdentity = 0x0D;
constexpr std::uint8_t kTagVersion = 0x0E;

constexpr int kChannelBlocks = 4;  // channel bytes 0-3

enum class Family { ZyrQt, ZyrQv, ActiveSpeaker, XeXu7x9, DigitalAmp, XeXu9x9 };

// The header word as the frame carries it: byte 0 its low byte, byte 1 its high byte.
std::uint16_t HeaderWord(Family family);
// The family's own text ("ZYR-QT", ...); also what a fresh device names itself.
const char* FamilyText(Family family);
// Exact, case-sensitive; any other text is the XE/XU9x9 family.
Family FamilyFromText(const std::string& text);
// Parameter pages 1..LastPage exist for every channel byte 0-3.
int LastPage(Family family);

std::uint16_t FrameHeader(const std::uint8_t* frame);
void SetFrameHeader(std::uint8_t* frame, std::uint16_t header);

// A request as the program builds one: header, letter, code, index, channel, tag, marker.
Frame MakeFrame(std::uint16_t header, std::uint8_t letter, std::uint8_t code,
                std::uint8_t index = 0, std::uint8_t channel = 0, std::uint8_t tag = kTagParam);

// "28 37 52 ..." for log lines and test messages.
std::string HexBytes(const std::uint8_t* bytes, std::size_t count);

}  // namespace peer
