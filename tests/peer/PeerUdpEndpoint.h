// The UDP socket of one played device, bound to its own 127.0.0.x address and port: a socket
// of this process for 127.0.0.1, one held by the native relay for every other address (Wine
// would bind those to all addresses and send from 127.0.0.1).
#pragma once

#include "PeerEndpoint.h"
#include "PeerUdpRelay.h"

#include <memory>

namespace peer {

class CPeerUdpEndpoint : public CPeerEndpoint {
public:
    // Called on the endpoint thread for every datagram, whatever its size.
    using Handler = std::function<std::vector<Outgoing>(const std::uint8_t* bytes,
                                                        std::size_t count,
                                                        const sockaddr_in& from)>;

    CPeerUdpEndpoint(Handler onDatagram, SentHook onSent, std::shared_ptr<CPeerUdpRelay> relay);
    ~CPeerUdpEndpoint() override;

    bool Open(const std::string& address, std::uint16_t port, std::string& error);
    void Close();
    std::uint16_t GetPort() const { return m_port; }

    // Datagrams larger than this are not expected; bigger ones are received cut.
    static constexpr std::size_t kReceiveBuffer = 65536;

protected:
    HANDLE IoEvent() const override { return m_event; }
    void OnWake(bool signalled) override;
    bool Emit(const Outgoing& out) override;

private:
    int ForeignSocket(const std::string& address);
    void Deliver(const std::uint8_t* bytes, std::size_t count, const sockaddr_in& from);

    Handler m_onDatagram;
    std::shared_ptr<CPeerUdpRelay> m_relay;
    int m_relayId = -1;  // the relay's socket, when the address is not 127.0.0.1
    SOCKET m_socket = INVALID_SOCKET;
    WSAEVENT m_event = nullptr;
    std::uint16_t m_port = 0;
    std::map<std::string, int> m_foreign;  // relay sockets by address; under the write lock
    std::vector<std::uint8_t> m_buffer;
};

// Opens a socket of this process that ignores the port-unreachable reports of earlier sends, which Windows
// otherwise turns into WSAECONNRESET on the next receive.
SOCKET OpenUdpSocket(const std::string& address, std::uint16_t port, std::string& error);
bool ParseAddress(const std::string& address, std::uint16_t port, sockaddr_in& out);
std::string AddressText(const sockaddr_in& a);  // "127.0.0.1:30360"

}  // namespace peer
