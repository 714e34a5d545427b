// UDP sockets on 127.0.0.x addresses other than 127.0.0.1, held by a native relay process.
//
// Wine binds a UDP socket asked for such an address to all addresses, so its datagrams leave
// from 127.0.0.1 and a device could not be told from another by its address, nor a foreign
// sender be played. The relay (udp-relay.pl, run by the system's perl) holds those sockets and
// passes their datagrams through one tunnel socket on 127.0.0.1; see the script for the format.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace peer {

class CPeerUdpRelay {
public:
    using Receiver = std::function<void(const std::uint8_t* bytes, std::size_t count,
                                        const sockaddr_in& from)>;

    CPeerUdpRelay() = default;
    ~CPeerUdpRelay();
    CPeerUdpRelay(const CPeerUdpRelay&) = delete;
    CPeerUdpRelay& operator=(const CPeerUdpRelay&) = delete;

    // Opens a socket bound to address:port (port 0: a free one) and returns its id, or -1.
    // Starts the relay at the first call. onDatagram runs on the relay's thread.
    int Open(const std::string& address, std::uint16_t port, Receiver onDatagram,
             std::uint16_t& bound, std::string& error);
    bool Send(int id, const sockaddr_in& to, const std::uint8_t* bytes, std::size_t count);
    // After Close returns, the socket's receiver is not called any more.
    void Close(int id);
    void Stop();

    // Where the script lives (a Unix path); set by the build.
    static std::string ScriptPath();

private:
    bool StartLocked(std::string& error);
    void Run();
    void SendToRelay(const std::string& message);
    void KeepAlive(double& last);

    std::mutex m_lock;  // state below; never held while a receiver runs
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_ready = false;  // the relay said hello
    std::string m_failure;  // why it did not start
    SOCKET m_tunnel = INVALID_SOCKET;
    WSAEVENT m_event = nullptr;
    HANDLE m_stop = nullptr;
    sockaddr_in m_relay{};
    std::thread m_thread;
    int m_nextId = 1;
    struct Reply {
        bool done = false;
        std::uint16_t port = 0;
        std::string error;
    };
    std::map<int, Reply> m_replies;

    std::mutex m_receiversLock;  // held while a receiver runs, so Close can wait for it
    std::map<int, Receiver> m_receivers;
};

}  // namespace peer
