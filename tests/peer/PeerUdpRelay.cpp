#include "PeerUdpRelay.h"

#include "PeerEndpoint.h"
#include "PeerUdpEndpoint.h"

#include <chrono>
#include <cstring>
#include <cwchar>
#include <vector>

#ifndef DEVICE_PEER_RELAY_SCRIPT
#define DEVICE_PEER_RELAY_SCRIPT "udp-relay.pl"
#endif

namespace peer {

namespace {

constexpr unsigned kStartMs = 10000;   // perl start-up on a busy machine
constexpr unsigned kOpenMs = 5000;
constexpr double kKeepAliveMs = 500;  // the relay quits after 3 s without a word

std::string Id16(int id)
{
    return std::string{static_cast<char>((id >> 8) & 0xFF), static_cast<char>(id & 0xFF)};
}

int Read16(const std::uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

}  // namespace

std::string CPeerUdpRelay::ScriptPath()
{
    return DEVICE_PEER_RELAY_SCRIPT;
}

CPeerUdpRelay::~CPeerUdpRelay()
{
    Stop();
}

bool CPeerUdpRelay::StartLocked(std::string& error)
{
    m_tunnel = OpenUdpSocket("127.0.0.1", 0, error);
    if (m_tunnel == INVALID_SOCKET)
        return false;
    sockaddr_in bound{};
    int len = sizeof bound;
    getsockname(m_tunnel, reinterpret_cast<sockaddr*>(&bound), &len);
    m_event = WSACreateEvent();
    m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (m_event == WSA_INVALID_EVENT || !m_stop || WSAEventSelect(m_tunnel, m_event, FD_READ) != 0) {
        error = "the UDP relay's tunnel could not be set up";
        return false;
    }
    m_thread = std::thread([this] { Run(); });

    // A Unix program: Wine runs it natively.
    std::wstring command = L"/usr/bin/perl \"";
    for (char c : ScriptPath())
        command += static_cast<wchar_t>(static_cast<unsigned char>(c));
    command += L"\" " + std::to_wstring(ntohs(bound.sin_port));
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(0);
    // The test's Korean locale is not installed on the Linux side; perl would complain of it.
    std::vector<wchar_t> env;
    if (wchar_t* block = GetEnvironmentStringsW()) {
        for (const wchar_t* v = block; *v; v += wcslen(v) + 1) {
            if (_wcsnicmp(v, L"LC_", 3) == 0 || _wcsnicmp(v, L"LANG", 4) == 0)
                continue;
            env.insert(env.end(), v, v + wcslen(v) + 1);
        }
        FreeEnvironmentStringsW(block);
    }
    for (const wchar_t* v : {L"LC_ALL=C", L"PERL_BADLANG=0"})
        env.insert(env.end(), v, v + wcslen(v) + 1);
    env.push_back(0);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        env.data(), nullptr, &si, &pi)) {
        error = "the UDP relay could not be started: /usr/bin/perl " + ScriptPath();
        return false;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

int CPeerUdpRelay::Open(const std::string& address, std::uint16_t port, Receiver onDatagram,
                        std::uint16_t& bound, std::string& error)
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_started) {
        m_started = true;
        std::string why;
        if (!StartLocked(why)) {
            m_failure = why;
        } else if (!m_changed.wait_for(lock, std::chrono::milliseconds(kStartMs),
                                       [this] { return m_ready; })) {
            m_failure = "the UDP relay did not answer (/usr/bin/perl " + ScriptPath() + ")";
        }
    }
    if (!m_ready) {
        error = m_failure;
        return -1;
    }
    const int id = m_nextId++;
    {
        std::lock_guard<std::mutex> r(m_receiversLock);
        m_receivers[id] = std::move(onDatagram);
    }
    m_replies[id] = Reply();
    SendToRelay("O" + Id16(id) + address + ":" + std::to_string(port));
    const bool answered = m_changed.wait_for(lock, std::chrono::milliseconds(kOpenMs),
                                             [&] { return m_replies[id].done; });
    const Reply reply = m_replies[id];
    m_replies.erase(id);
    if (!answered || !reply.error.empty()) {
        error = answered ? "the UDP relay could not open " + address + ":" + std::to_string(port) +
                               ": " + reply.error
                         : "the UDP relay did not open " + address;
        std::lock_guard<std::mutex> r(m_receiversLock);
        m_receivers.erase(id);
        return -1;
    }
    bound = reply.port;
    return id;
}

void CPeerUdpRelay::SendToRelay(const std::string& message)
{
    // Called with m_lock held or from the relay thread, which reads m_relay only once ready.
    sendto(m_tunnel, message.data(), static_cast<int>(message.size()), 0,
           reinterpret_cast<const sockaddr*>(&m_relay), sizeof m_relay);
}

bool CPeerUdpRelay::Send(int id, const sockaddr_in& to, const std::uint8_t* bytes,
                         std::size_t count)
{
    std::string message = "S" + Id16(id);
    message.append(reinterpret_cast<const char*>(&to.sin_addr), 4);
    const std::uint16_t port = ntohs(to.sin_port);
    message += static_cast<char>(port >> 8);
    message += static_cast<char>(port & 0xFF);
    message.append(reinterpret_cast<const char*>(bytes), count);
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_ready)
        return false;
    const int n = sendto(m_tunnel, message.data(), static_cast<int>(message.size()), 0,
                         reinterpret_cast<const sockaddr*>(&m_relay), sizeof m_relay);
    return n == static_cast<int>(message.size());
}

void CPeerUdpRelay::Close(int id)
{
    {
        std::lock_guard<std::mutex> r(m_receiversLock);
        m_receivers.erase(id);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_ready)
        SendToRelay("C" + Id16(id));
}

void CPeerUdpRelay::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_ready)
            SendToRelay("Q");
        if (m_stop)
            SetEvent(m_stop);
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_tunnel != INVALID_SOCKET)
        closesocket(m_tunnel);
    m_tunnel = INVALID_SOCKET;
    if (m_event && m_event != WSA_INVALID_EVENT)
        WSACloseEvent(m_event);
    m_event = nullptr;
    if (m_stop)
        CloseHandle(m_stop);
    m_stop = nullptr;
    m_started = m_ready = false;
    m_failure.clear();
    m_replies.clear();
    std::lock_guard<std::mutex> r(m_receiversLock);
    m_receivers.clear();
}

void CPeerUdpRelay::KeepAlive(double& last)
{
    if (NowMs() - last < kKeepAliveMs)
        return;
    last = NowMs();
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_ready)
        SendToRelay("K");
}

void CPeerUdpRelay::Run()
{
    std::vector<std::uint8_t> buf(70000);
    double lastKeepAlive = NowMs();
    for (;;) {
        HANDLE handles[2] = {m_stop, m_event};
        const DWORD r = WaitForMultipleObjects(2, handles, FALSE, static_cast<DWORD>(kKeepAliveMs));
        if (r == WAIT_OBJECT_0)
            return;
        KeepAlive(lastKeepAlive);
        if (r != WAIT_OBJECT_0 + 1)
            continue;
        WSANETWORKEVENTS events;
        WSAEnumNetworkEvents(m_tunnel, m_event, &events);
        for (;;) {
            KeepAlive(lastKeepAlive);  // also while datagrams keep coming
            sockaddr_in from{};
            int fromLen = sizeof from;
            const int n = recvfrom(m_tunnel, reinterpret_cast<char*>(buf.data()),
                                   static_cast<int>(buf.size()), 0,
                                   reinterpret_cast<sockaddr*>(&from), &fromLen);
            if (n < 0) {
                const int err = WSAGetLastError();
                if (err == WSAECONNRESET || err == WSAEMSGSIZE)
                    continue;
                break;
            }
            if (n < 1 || reinterpret_cast<const unsigned char*>(&from.sin_addr)[0] != 127)
                continue;
            const std::uint8_t op = buf[0];
            if (op == 'H') {
                std::lock_guard<std::mutex> lock(m_lock);
                if (!m_ready) {
                    m_relay = from;
                    m_ready = true;
                }
                m_changed.notify_all();
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (!m_ready || from.sin_port != m_relay.sin_port)
                    continue;  // only the relay speaks on the tunnel
            }
            if ((op == 'o' && n >= 5) || (op == 'e' && n >= 3)) {
                const int id = Read16(buf.data() + 1);
                std::lock_guard<std::mutex> lock(m_lock);
                auto it = m_replies.find(id);
                if (it != m_replies.end()) {
                    it->second.done = true;
                    if (op == 'o')
                        it->second.port = static_cast<std::uint16_t>(Read16(buf.data() + 3));
                    else
                        it->second.error.assign(reinterpret_cast<const char*>(buf.data() + 3), n - 3);
                }
                m_changed.notify_all();
            } else if (op == 'D' && n >= 9) {
                const int id = Read16(buf.data() + 1);
                sockaddr_in sender{};
                sender.sin_family = AF_INET;
                std::memcpy(&sender.sin_addr, buf.data() + 3, 4);
                sender.sin_port = htons(static_cast<std::uint16_t>(Read16(buf.data() + 7)));
                std::lock_guard<std::mutex> r(m_receiversLock);
                auto it = m_receivers.find(id);
                if (it != m_receivers.end() && it->second)
                    it->second(buf.data() + 9, static_cast<std::size_t>(n - 9), sender);
            }
        }
    }
}

}  // namespace peer
