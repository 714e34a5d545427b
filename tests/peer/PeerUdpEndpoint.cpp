#include "PeerUdpEndpoint.h"

#include <ws2tcpip.h>

#include <cstdio>

#ifndef SIO_UDP_CONNRESET
#define SIO_UDP_CONNRESET _WSAIOW(IOC_VENDOR, 12)
#endif

namespace peer {

bool ParseAddress(const std::string& address, std::uint16_t port, sockaddr_in& out)
{
    out = sockaddr_in{};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    return inet_pton(AF_INET, address.c_str(), &out.sin_addr) == 1;
}

std::string AddressText(const sockaddr_in& a)
{
    const auto* b = reinterpret_cast<const unsigned char*>(&a.sin_addr);
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", b[0], b[1], b[2], b[3], ntohs(a.sin_port));
    return text;
}

static std::string SocketError(const char* what)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (%d)", what, WSAGetLastError());
    return text;
}

SOCKET OpenUdpSocket(const std::string& address, std::uint16_t port, std::string& error)
{
    sockaddr_in local;
    if (!ParseAddress(address, port, local)) {
        error = "not an IPv4 address: " + address;
        return INVALID_SOCKET;
    }
    // Tests talk to 127.0.0.0/8 only.
    if (reinterpret_cast<const unsigned char*>(&local.sin_addr)[0] != 127) {
        error = "the peer plays devices on 127.0.0.0/8 only: " + address;
        return INVALID_SOCKET;
    }
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
        error = SocketError("socket");
        return s;
    }
    BOOL off = FALSE;
    DWORD returned = 0;
    WSAIoctl(s, SIO_UDP_CONNRESET, &off, sizeof off, nullptr, 0, &returned, nullptr, nullptr);
    int big = 1 << 20;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&big), sizeof big);
    setsockopt(s, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&big), sizeof big);
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        error = SocketError("bind") + " on " + AddressText(local);
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

CPeerUdpEndpoint::CPeerUdpEndpoint(Handler onDatagram, SentHook onSent,
                                   std::shared_ptr<CPeerUdpRelay> relay)
    : CPeerEndpoint(std::move(onSent)), m_onDatagram(std::move(onDatagram)),
      m_relay(std::move(relay))
{
}

CPeerUdpEndpoint::~CPeerUdpEndpoint()
{
    Close();
}

bool CPeerUdpEndpoint::Open(const std::string& address, std::uint16_t port, std::string& error)
{
    sockaddr_in check;
    if (!ParseAddress(address, port, check)) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    if (address != "127.0.0.1") {
        if (reinterpret_cast<const unsigned char*>(&check.sin_addr)[0] != 127) {
            error = "the peer plays devices on 127.0.0.0/8 only: " + address;
            return false;
        }
        if (!m_relay) {
            error = "no relay for " + address;
            return false;
        }
        m_relayId = m_relay->Open(
            address, port,
            [this](const std::uint8_t* b, std::size_t n, const sockaddr_in& from) { Deliver(b, n, from); },
            m_port, error);
        if (m_relayId < 0)
            return false;
    } else {
        m_socket = OpenUdpSocket(address, port, error);
        if (m_socket == INVALID_SOCKET)
            return false;
        sockaddr_in bound{};
        int len = sizeof bound;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &len);
        m_port = ntohs(bound.sin_port);
        m_buffer.resize(kReceiveBuffer);
        m_event = WSACreateEvent();
        if (m_event == WSA_INVALID_EVENT || WSAEventSelect(m_socket, m_event, FD_READ) != 0) {
            error = SocketError("WSAEventSelect");
            Close();
            return false;
        }
    }
    if (!StartThread()) {
        error = "the endpoint thread did not start";
        Close();
        return false;
    }
    return true;
}

void CPeerUdpEndpoint::Close()
{
    // No more deliveries from the relay, then no more writes.
    if (m_relay && m_relayId >= 0)
        m_relay->Close(m_relayId);
    m_relayId = -1;
    StopThread();
    if (m_socket != INVALID_SOCKET) {
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
    if (m_event && m_event != WSA_INVALID_EVENT)
        WSACloseEvent(m_event);
    m_event = nullptr;
    for (auto& f : m_foreign)
        m_relay->Close(f.second);
    m_foreign.clear();
}

void CPeerUdpEndpoint::Deliver(const std::uint8_t* bytes, std::size_t count, const sockaddr_in& from)
{
    Schedule(m_onDatagram(bytes, count, from));
}

void CPeerUdpEndpoint::OnWake(bool signalled)
{
    if (!signalled)
        return;
    WSANETWORKEVENTS events;
    WSAEnumNetworkEvents(m_socket, m_event, &events);
    for (;;) {
        sockaddr_in from{};
        int fromLen = sizeof from;
        const int n = recvfrom(m_socket, reinterpret_cast<char*>(m_buffer.data()),
                               static_cast<int>(m_buffer.size()), 0,
                               reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) {
            const int err = WSAGetLastError();
            if (err == WSAECONNRESET || err == WSAEMSGSIZE)
                continue;  // a report of an earlier send, or a cut datagram: go on
            return;        // WSAEWOULDBLOCK: drained
        }
        Schedule(m_onDatagram(m_buffer.data(), static_cast<std::size_t>(n), from));
    }
}

int CPeerUdpEndpoint::ForeignSocket(const std::string& address)
{
    auto it = m_foreign.find(address);
    if (it != m_foreign.end())
        return it->second;
    if (!m_relay)
        return -1;
    std::string error;
    std::uint16_t bound = 0;
    const int id = m_relay->Open(address, 0, nullptr, bound, error);
    if (id >= 0)
        m_foreign[address] = id;
    return id;
}

bool CPeerUdpEndpoint::Emit(const Outgoing& out)
{
    // Never anything outside 127.0.0.0/8, whatever a test asks for.
    if (reinterpret_cast<const unsigned char*>(&out.to.sin_addr)[0] != 127)
        return false;
    if (!out.fromAddress.empty()) {
        const int id = ForeignSocket(out.fromAddress);
        return id >= 0 && m_relay->Send(id, out.to, out.bytes.data(), out.bytes.size());
    }
    if (m_relayId >= 0)
        return m_relay->Send(m_relayId, out.to, out.bytes.data(), out.bytes.size());
    if (m_socket == INVALID_SOCKET)
        return false;
    const int n = sendto(m_socket, reinterpret_cast<const char*>(out.bytes.data()),
                         static_cast<int>(out.bytes.size()), 0,
                         reinterpret_cast<const sockaddr*>(&out.to), sizeof out.to);
    return n == static_cast<int>(out.bytes.size());
}

}  // namespace peer
