// One played device: its parameter store, user data, name and firmware version, and how it
// answers a well-formed request. No I/O and no lock: the peer guards it.
#pragma once

#include "PeerProtocol.h"

#include <map>
#include <tuple>

namespace peer {

class CPeerDevice {
public:
    explicit CPeerDevice(Family family);

    Family GetFamily() const { return m_family; }
    std::uint16_t GetHeader() const { return m_header; }

    // A request this device takes: exactly 64 bytes, its own header word, 0x02 in byte 7.
    bool Accepts(const std::uint8_t* bytes, std::size_t count) const;

    // Applies a taken request (a write changes the store) and builds the reply. False when a
    // device would not answer: an unknown letter, a page it does not have, user data out of
    // its 160 bytes.
    bool Answer(const Frame& request, Frame& reply);

    void SetValue(std::uint8_t code, std::uint8_t index, std::uint8_t channel,
                  const std::uint8_t* bytes, std::size_t count);
    Value GetValue(std::uint8_t code, std::uint8_t index, std::uint8_t channel) const;

    // Every page of every channel byte gets the pattern of PatternPage.
    void FillPages(std::uint32_t seed);
    static Value PatternPage(std::uint32_t seed, int channel, int page);
    bool HasPage(int channel, int page) const;

    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void SetFirmwareVersion(std::uint16_t version) { m_firmware = version; }

    void SetUserData(std::size_t offset, const std::uint8_t* bytes, std::size_t count);
    const std::array<std::uint8_t, kUserDataSize>& GetUserData() const { return m_userData; }

    int StoreCount(std::uint8_t code) const;
    int PageEndCount() const { return m_pageEnds; }

private:
    using Key = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>;  // code, index, channel

    Family m_family;
    std::uint16_t m_header;
    std::string m_name;
    std::uint16_t m_firmware = 0x0201;
    std::array<std::uint8_t, kUserDataSize> m_userData{};
    std::map<Key, Value> m_store;
    std::map<std::uint8_t, int> m_stores;
    int m_pageEnds = 0;
};

}  // namespace peer
