// A COM port of the peer (one end of a pseudo-terminal pair). Every device on the port is
// told apart by its header word; requests are found in the byte stream.
#pragma once

#include "PeerEndpoint.h"
#include "PeerFrameFinder.h"

namespace peer {

class CPeerSerialEndpoint : public CPeerEndpoint {
public:
    using Handler = std::function<std::vector<Outgoing>(const Frame& request)>;

    CPeerSerialEndpoint(Handler onFrame, SentHook onSent);
    ~CPeerSerialEndpoint() override;

    // "COM201": opened as \\.\COM201, 115200 8N1, no flow control.
    bool Open(const std::string& portName, std::string& error);
    void Close();
    void AddHeader(std::uint16_t header);
    std::size_t NoiseBytes() const;

protected:
    HANDLE IoEvent() const override { return m_commOv.hEvent; }
    void BeforeWait() override;
    void OnWake(bool signalled) override;
    bool Emit(const Outgoing& out) override;
    // Comm events are the fast path; a short poll catches bytes whose event was missed.
    DWORD PollMs() const override { return 50; }

private:
    void Drain();

    Handler m_onFrame;
    HANDLE m_port = INVALID_HANDLE_VALUE;
    OVERLAPPED m_commOv{};
    OVERLAPPED m_readOv{};
    OVERLAPPED m_writeOv{};  // used under the write lock only
    DWORD m_mask = 0;
    bool m_waitPending = false;
    std::vector<std::uint16_t> m_headers;
    mutable std::mutex m_finderLock;
    CPeerFrameFinder m_finder;
};

}  // namespace peer
