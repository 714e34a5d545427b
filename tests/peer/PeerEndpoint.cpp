#include "PeerEndpoint.h"

#include <chrono>
#include <cmath>

namespace peer {

double NowMs()
{
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    return duration<double, std::milli>(steady_clock::now() - origin).count();
}

CPeerEndpoint::CPeerEndpoint(SentHook onSent) : m_onSent(std::move(onSent))
{
    m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

CPeerEndpoint::~CPeerEndpoint()
{
    StopThread();
    if (m_stop)
        CloseHandle(m_stop);
    if (m_wake)
        CloseHandle(m_wake);
}

bool CPeerEndpoint::StartThread()
{
    if (!m_stop || !m_wake)
        return false;
    ResetEvent(m_stop);
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CPeerEndpoint::StopThread()
{
    if (m_thread.joinable()) {
        SetEvent(m_stop);
        m_thread.join();
    }
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.clear();
}

void CPeerEndpoint::Schedule(std::vector<Outgoing> out)
{
    if (out.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        for (auto& o : out) {
            const double due = o.dueMs;
            m_queue.emplace(due, std::move(o));
        }
    }
    SetEvent(m_wake);  // the thread re-computes its wait
}

bool CPeerEndpoint::WriteNow(const Outgoing& out)
{
    bool ok;
    {
        std::lock_guard<std::mutex> lock(m_writeLock);
        ok = Emit(out);
    }
    if (m_onSent)
        m_onSent(out.device, ok);
    return ok;
}

void CPeerEndpoint::SendDue()
{
    for (;;) {
        Outgoing out;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (m_queue.empty() || m_queue.begin()->first > NowMs())
                return;
            out = std::move(m_queue.begin()->second);
            m_queue.erase(m_queue.begin());
        }
        WriteNow(out);
    }
}

void CPeerEndpoint::Run()
{
    for (;;) {
        BeforeWait();
        DWORD timeout = PollMs();
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (!m_queue.empty()) {
                const double wait = m_queue.begin()->first - NowMs();
                const DWORD ms = wait <= 0 ? 0 : static_cast<DWORD>(std::ceil(wait));
                if (ms < timeout)
                    timeout = ms;
            }
        }
        HANDLE handles[3] = {m_stop, m_wake, IoEvent()};
        const DWORD count = handles[2] ? 3 : 2;
        const DWORD r = WaitForMultipleObjects(count, handles, FALSE, timeout);
        if (r == WAIT_OBJECT_0)
            break;
        if (r == WAIT_FAILED) {
            // Nothing sensible to wait on any more; keep the writes going at a slow pace.
            Sleep(10);
        }
        OnWake(r == WAIT_OBJECT_0 + 2);
        SendDue();
    }
}

}  // namespace peer
