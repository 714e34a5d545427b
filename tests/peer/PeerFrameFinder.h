// Finds 64-byte request frames in the byte stream of a serial port: a frame starts with a
// known header word and has 0x02 in byte 7; whatever lies before one is noise.
#pragma once

#include "PeerProtocol.h"

#include <deque>
#include <vector>

namespace peer {

class CPeerFrameFinder {
public:
    // A partial frame older than this when more bytes arrive was abandoned by its sender.
    static constexpr double kStaleMs = 500.0;

    void SetHeaders(std::vector<std::uint16_t> headers) { m_headers = std::move(headers); }
    void Feed(const std::uint8_t* bytes, std::size_t count, double nowMs);
    bool Next(Frame& frame);
    std::size_t NoiseBytes() const { return m_noise; }
    std::size_t Buffered() const { return m_buffer.size(); }

private:
    bool KnownHeader(std::uint8_t low, std::uint8_t high) const;

    std::vector<std::uint16_t> m_headers;
    std::deque<std::uint8_t> m_buffer;
    std::size_t m_noise = 0;
    double m_lastFeedMs = 0;
};

}  // namespace peer
