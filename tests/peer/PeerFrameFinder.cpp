#include "PeerFrameFinder.h"

#include <algorithm>

namespace peer {

bool CPeerFrameFinder::KnownHeader(std::uint8_t low, std::uint8_t high) const
{
    const std::uint16_t word = static_cast<std::uint16_t>(low | (high << 8));
    return std::find(m_headers.begin(), m_headers.end(), word) != m_headers.end();
}

void CPeerFrameFinder::Feed(const std::uint8_t* bytes, std::size_t count, double nowMs)
{
    if (count == 0)
        return;
    if (!m_buffer.empty() && nowMs - m_lastFeedMs > kStaleMs) {
        m_noise += m_buffer.size();
        m_buffer.clear();
    }
    m_buffer.insert(m_buffer.end(), bytes, bytes + count);
    m_lastFeedMs = nowMs;
}

bool CPeerFrameFinder::Next(Frame& frame)
{
    for (;;) {
        if (m_buffer.size() < 2)
            return false;
        const bool start = KnownHeader(m_buffer[0], m_buffer[1]) &&
                           (m_buffer.size() <= kByteMarker || m_buffer[kByteMarker] == kMarker);
        if (!start) {
            m_buffer.pop_front();
            ++m_noise;
            continue;
        }
        if (m_buffer.size() < kFrameSize)
            return false;  // the rest is on its way
        std::copy(m_buffer.begin(), m_buffer.begin() + kFrameSize, frame.begin());
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kFrameSize);
        return true;
    }
}

}  // namespace peer
