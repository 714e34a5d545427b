#include "DeviceHandlerBase.h"

#include "AppServices.h"
#include "PacketMatch.h"

namespace
{
// Holds one queue mutex for a scope.
class CMutexHold
{
public:
    explicit CMutexHold(HANDLE mutex) : m_mutex(mutex)
    {
        if (m_mutex != NULL)
            ::WaitForSingleObject(m_mutex, INFINITE);
    }
    ~CMutexHold()
    {
        if (m_mutex != NULL)
            ::ReleaseMutex(m_mutex);
    }

private:
    HANDLE m_mutex;
};

void PushBounded(std::deque<CDevicePacket>& queue, const CDevicePacket& packet)
{
    while (queue.size() >= CDeviceHandlerBase::QUEUE_LIMIT)
        queue.pop_front();
    queue.push_back(packet);
}

void SignalEvent(HANDLE event, BOOL set)
{
    if (event == NULL || event == INVALID_HANDLE_VALUE)
        return;
    if (set)
        ::SetEvent(event);
    else
        ::ResetEvent(event);
}
}  // namespace

CDeviceHandlerBase::CDeviceHandlerBase()
    : m_nKind(-1),
      m_hSendQueueEvent(NULL),
      m_hReceiveQueueEvent(NULL),
      m_hSendMutex(::CreateMutexW(NULL, FALSE, NULL)),
      m_hReceiveMutex(::CreateMutexW(NULL, FALSE, NULL))
{
}

CDeviceHandlerBase::~CDeviceHandlerBase()
{
    if (m_hSendMutex != NULL)
        ::CloseHandle(m_hSendMutex);
    if (m_hReceiveMutex != NULL)
        ::CloseHandle(m_hReceiveMutex);
}

// The events follow the queues' fill state while the mutex is held, so that a
// pop that sees the queue empty can never reset the event of a push that came
// just after it.
BOOL CDeviceHandlerBase::PushSend(const CDevicePacket& packet)
{
    CMutexHold hold(m_hSendMutex);
    PushBounded(m_sendQueue, packet);
    SignalEvent(m_hSendQueueEvent, TRUE);
    return TRUE;
}

BOOL CDeviceHandlerBase::PopSend(CDevicePacket& out, BOOL remove)
{
    CMutexHold hold(m_hSendMutex);
    BOOL copied = FALSE;
    if (!m_sendQueue.empty())
    {
        out = m_sendQueue.front();
        if (remove)
            m_sendQueue.pop_front();
        copied = TRUE;
    }
    if (m_sendQueue.empty())
        SignalEvent(m_hSendQueueEvent, FALSE);
    return copied;
}

void CDeviceHandlerBase::ClearSend()
{
    CMutexHold hold(m_hSendMutex);
    m_sendQueue.clear();
    SignalEvent(m_hSendQueueEvent, FALSE);
}

BOOL CDeviceHandlerBase::ReplaceSupersededSend(const CDevicePacket& packet)
{
    CMutexHold hold(m_hSendMutex);
    for (auto it = m_sendQueue.begin(); it != m_sendQueue.end();)
    {
        if (IsSupersededBy(*it, packet))
            it = m_sendQueue.erase(it);
        else
            ++it;
    }
    PushBounded(m_sendQueue, packet);
    SignalEvent(m_hSendQueueEvent, TRUE);
    return TRUE;
}

// Group writes: a burst of knob moves for a group must not queue stale values.
// A queued write to the same parameter of the same device behind the first
// frame of the group's first member is overwritten in place.
BOOL CDeviceHandlerBase::PushSendCoalesced(const CDevicePacket& packet)
{
    CMutexHold hold(m_hSendMutex);
    if (m_sendQueue.size() >= QUEUE_LIMIT)
        m_sendQueue.pop_front();

    // Without a main window no group can be selected: the address stays
    // empty and the packet is appended like any other.
    std::string groupAddress;
    if (GetMainDlg() != NULL)
        groupAddress = GetGroupUdpAddress();

    BOOL replaced = FALSE;
    if (!groupAddress.empty())
    {
        auto anchor = m_sendQueue.begin();
        for (; anchor != m_sendQueue.end(); ++anchor)
        {
            if (GetPacketAddressText(*anchor) == groupAddress)
                break;
        }
        if (anchor != m_sendQueue.end())
        {
            const std::string destination = GetPacketAddressText(packet);
            for (auto it = anchor + 1; it != m_sendQueue.end(); ++it)
            {
                const BYTE* q = it->m_frame;
                const BYTE* n = packet.m_frame;
                if (GetPacketAddressText(*it) == destination && q[0] == n[0] && q[1] == n[1] &&
                    q[2] == n[2] && q[3] == n[3] && q[4] == n[4] && q[5] == n[5])
                {
                    *it = packet;
                    replaced = TRUE;
                    break;
                }
            }
        }
    }
    if (!replaced)
        m_sendQueue.push_back(packet);
    SignalEvent(m_hSendQueueEvent, TRUE);
    return TRUE;
}

BOOL CDeviceHandlerBase::PushReceive(const CDevicePacket& packet)
{
    CMutexHold hold(m_hReceiveMutex);
    PushBounded(m_receiveQueue, packet);
    SignalEvent(m_hReceiveQueueEvent, TRUE);
    return TRUE;
}

BOOL CDeviceHandlerBase::PopReceive(CDevicePacket& out, BOOL remove)
{
    CMutexHold hold(m_hReceiveMutex);
    BOOL copied = FALSE;
    if (!m_receiveQueue.empty())
    {
        out = m_receiveQueue.front();
        if (remove)
            m_receiveQueue.pop_front();
        copied = TRUE;
    }
    if (m_receiveQueue.empty())
        SignalEvent(m_hReceiveQueueEvent, FALSE);
    return copied;
}

void CDeviceHandlerBase::ClearReceive()
{
    CMutexHold hold(m_hReceiveMutex);
    m_receiveQueue.clear();
    SignalEvent(m_hReceiveQueueEvent, FALSE);
}

void CDeviceHandlerBase::AttachSendEvent(HANDLE event)
{
    CMutexHold hold(m_hSendMutex);
    m_hSendQueueEvent = event;
    if (event != NULL && !m_sendQueue.empty())
        SignalEvent(event, TRUE);
}

void CDeviceHandlerBase::AttachReceiveEvent(HANDLE event)
{
    CMutexHold hold(m_hReceiveMutex);
    m_hReceiveQueueEvent = event;
    if (event != NULL && !m_receiveQueue.empty())
        SignalEvent(event, TRUE);
}

size_t CDeviceHandlerBase::GetSendCount()
{
    CMutexHold hold(m_hSendMutex);
    return m_sendQueue.size();
}

size_t CDeviceHandlerBase::GetReceiveCount()
{
    CMutexHold hold(m_hReceiveMutex);
    return m_receiveQueue.size();
}
