#include "PeerDevice.h"

#include <algorithm>
#include <cstring>

namespace peer {

CPeerDevice::CPeerDevice(Family family)
    : m_family(family), m_header(HeaderWord(family)), m_name(FamilyText(family))
{
}

bool CPeerDevice::Accepts(const std::uint8_t* bytes, std::size_t count) const
{
    return count == kFrameSize && FrameHeader(bytes) == m_header && bytes[kByteMarker] == kMarker;
}

bool CPeerDevice::HasPage(int channel, int page) const
{
    return channel >= 0 && channel < kChannelBlocks && page >= 1 && page <= LastPage(m_family);
}

static bool UserDataInRange(std::size_t offset, std::size_t length)
{
    return length <= kValueSize && offset + length <= kUserDataSize;
}

bool CPeerDevice::Answer(const Frame& request, Frame& reply)
{
    // The reply echoes bytes 0-7 (header, letter, code, index, channel, tag, marker).
    reply = request;
    const std::uint8_t letter = request[kByteLetter];
    const std::uint8_t code = request[kByteCode];
    const std::uint8_t index = request[kByteIndex];
    const std::uint8_t channel = request[kByteChannel];
    std::uint8_t* value = reply.data() + kValueOffset;

    switch (letter) {
    case kLetterRead:
        std::memset(value, 0, kValueSize);
        if (code == kCodeIdentify) {
            std::memcpy(value, m_name.data(), std::min(m_name.size(), kNameSize));
        } else if (code == kCodeVersion) {
            value[0] = static_cast<std::uint8_t>(m_firmware & 0xFF);
            value[1] = static_cast<std::uint8_t>(m_firmware >> 8);
        } else if (code == kCodeUserData) {
            // index = length, channel = offset
            if (!UserDataInRange(channel, index))
                return false;
            std::memcpy(value, m_userData.data() + channel, index);
        } else {
            if (code == kCodePage && !HasPage(channel, index))
                return false;
            const Value v = GetValue(code, index, channel);
            std::memcpy(value, v.data(), kValueSize);
        }
        return true;

    case kLetterWrite:
        if (code == kCodeUserData) {
            if (!UserDataInRange(channel, index))
                return false;
            std::memcpy(m_userData.data() + channel, request.data() + kValueOffset, index);
        } else if (code == kCodePageEnd) {
            ++m_pageEnds;
        } else {
            if (code == kCodePage && !HasPage(channel, index))
                return false;
            SetValue(code, index, channel, request.data() + kValueOffset, kValueSize);
        }
        return true;  // the acknowledgement is the request itself

    case kLetterStore:
        ++m_stores[code];
        return true;

    default:
        return false;
    }
}

void CPeerDevice::SetValue(std::uint8_t code, std::uint8_t index, std::uint8_t channel,
                           const std::uint8_t* bytes, std::size_t count)
{
    Value v{};
    std::memcpy(v.data(), bytes, std::min(count, kValueSize));
    m_store[Key(code, index, channel)] = v;
}

Value CPeerDevice::GetValue(std::uint8_t code, std::uint8_t index, std::uint8_t channel) const
{
    auto it = m_store.find(Key(code, index, channel));
    return it == m_store.end() ? Value{} : it->second;
}

Value CPeerDevice::PatternPage(std::uint32_t seed, int channel, int page)
{
    Value v{};
    std::uint32_t x = seed * 2654435761u ^ (static_cast<std::uint32_t>(channel) << 8) ^
                      (static_cast<std::uint32_t>(page) << 16);
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 16);
    }
    return v;
}

void CPeerDevice::FillPages(std::uint32_t seed)
{
    for (int ch = 0; ch < kChannelBlocks; ++ch) {
        for (int page = 1; page <= LastPage(m_family); ++page) {
            const Value v = PatternPage(seed, ch, page);
            SetValue(kCodePage, static_cast<std::uint8_t>(page), static_cast<std::uint8_t>(ch),
                     v.data(), v.size());
        }
    }
}

void CPeerDevice::SetUserData(std::size_t offset, const std::uint8_t* bytes, std::size_t count)
{
    if (offset >= kUserDataSize)
        return;
    std::memcpy(m_userData.data() + offset, bytes, std::min(count, kUserDataSize - offset));
}

int CPeerDevice::StoreCount(std::uint8_t code) const
{
    auto it = m_stores.find(code);
    return it == m_stores.end() ? 0 : it->second;
}

}  // namespace peer
