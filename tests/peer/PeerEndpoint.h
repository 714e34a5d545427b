// One transport endpoint of the peer (a UDP socket or a COM port) with its own thread: it
// takes what arrives, hands it to the peer and writes the replies when they fall due.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peer {

// Milliseconds on one steady clock shared by the peer and its tests.
double NowMs();

struct Outgoing {
    double dueMs = 0;
    std::vector<std::uint8_t> bytes;  // one write (one datagram)
    sockaddr_in to{};                 // UDP destination
    std::string fromAddress;          // UDP: send from this other local address instead
    int device = -1;                  // the device it is counted for
};

class CPeerEndpoint {
public:
    using SentHook = std::function<void(int device, bool ok)>;

    explicit CPeerEndpoint(SentHook onSent);
    virtual ~CPeerEndpoint();
    CPeerEndpoint(const CPeerEndpoint&) = delete;
    CPeerEndpoint& operator=(const CPeerEndpoint&) = delete;

    // Queues writes for the endpoint's thread; any thread.
    void Schedule(std::vector<Outgoing> out);
    // Writes at once on the calling thread, in order with the thread's own writes.
    bool WriteNow(const Outgoing& out);

protected:
    bool StartThread();
    void StopThread();  // joins; derived classes call it before closing their handles

    virtual HANDLE IoEvent() const = 0;
    // Runs on the endpoint thread after every wake-up; signalled tells whether IoEvent was.
    virtual void OnWake(bool signalled) = 0;
    virtual bool Emit(const Outgoing& out) = 0;  // called with the write lock held
    virtual void BeforeWait() {}
    virtual DWORD PollMs() const { return INFINITE; }

private:
    void Run();
    void SendDue();

    SentHook m_onSent;
    HANDLE m_stop = nullptr;  // manual-reset: once set, the thread ends
    HANDLE m_wake = nullptr;  // auto-reset: new writes were scheduled
    std::thread m_thread;
    std::mutex m_queueLock;
    std::multimap<double, Outgoing> m_queue;  // by due time, in order of scheduling
    std::mutex m_writeLock;
};

}  // namespace peer
