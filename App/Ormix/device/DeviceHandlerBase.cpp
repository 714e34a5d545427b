#include "DeviceHandlerBase.h"

#include "AppServices.h"
#include "LockMgr.h"
#include "PacketMatch.h"

namespace
{
typedef CLockMgr<CCSWrapper> CHold;

// Appends and, on a full queue, drops the oldest; returns the number dropped.
LONG PushBounded(std::deque<CDevicePacket>& queue, const CDevicePacket& packet, size_t limit)
{
    LONG dropped = 0;
    while (queue.size() >= limit)
    {
        queue.pop_front();
        ++dropped;
    }
    queue.push_back(packet);
    return dropped;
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
// With the queue's lock held: the event is set when the queue turns
// non-empty and reset when it turns empty, never once per frame.
LONG PushSignalled(std::deque<CDevicePacket>& queue, HANDLE event, const CDevicePacket& packet, size_t limit)
{
    const BOOL wasEmpty = queue.empty();
    const LONG dropped = PushBounded(queue, packet, limit);
    if (wasEmpty)
        SignalEvent(event, TRUE);
    return dropped;
}

BOOL PopSignalled(std::deque<CDevicePacket>& queue, HANDLE event, CDevicePacket& out, BOOL remove)
{
    if (queue.empty())
    {
        SignalEvent(event, FALSE);
        return FALSE;
    }
    out = queue.front();
    if (remove)
    {
        queue.pop_front();
        if (queue.empty())
            SignalEvent(event, FALSE);
    }
    return TRUE;
}
}  // namespace

CDeviceHandlerBase::CDeviceHandlerBase()
    : m_nKind(-1),
      m_nSendOverflow(0),
      m_nReceiveOverflow(0),
      m_hSendQueueEvent(NULL),
      m_hReceiveQueueEvent(NULL),
      m_receiveDrops(L"CDeviceHandler")
{
}

CDeviceHandlerBase::~CDeviceHandlerBase()
{
}

// The events follow the queues' fill state while the lock is held, so that a
// pop that sees the queue empty can never reset the event of a push that came
// just after it. An event is set only when its queue turns non-empty and
// reset only when it turns empty: a flood costs no event call per frame.
BOOL CDeviceHandlerBase::PushSend(const CDevicePacket& packet)
{
    CHold hold(m_csSend, TRUE);
    m_nSendOverflow += PushSignalled(m_sendQueue, m_hSendQueueEvent, packet, QUEUE_LIMIT);
    return TRUE;
}

BOOL CDeviceHandlerBase::PopSend(CDevicePacket& out, BOOL remove)
{
    CHold hold(m_csSend, TRUE);
    return PopSignalled(m_sendQueue, m_hSendQueueEvent, out, remove);
}

void CDeviceHandlerBase::ClearSend()
{
    CHold hold(m_csSend, TRUE);
    m_sendQueue.clear();
    SignalEvent(m_hSendQueueEvent, FALSE);
}

BOOL CDeviceHandlerBase::ReplaceSupersededSend(const CDevicePacket& packet)
{
    CHold hold(m_csSend, TRUE);
    const BOOL wasEmpty = m_sendQueue.empty();
    for (auto it = m_sendQueue.begin(); it != m_sendQueue.end();)
    {
        if (IsSupersededBy(*it, packet))
            it = m_sendQueue.erase(it);
        else
            ++it;
    }
    m_nSendOverflow += PushBounded(m_sendQueue, packet, QUEUE_LIMIT);
    if (wasEmpty)
        SignalEvent(m_hSendQueueEvent, TRUE);
    return TRUE;
}

// Group writes: a burst of knob moves for a group must not queue stale values.
// A queued write to the same parameter of the same device behind the first
// frame of the group's first member is overwritten in place.
BOOL CDeviceHandlerBase::PushSendCoalesced(const CDevicePacket& packet)
{
    CHold hold(m_csSend, TRUE);
    const BOOL wasEmpty = m_sendQueue.empty();
    if (m_sendQueue.size() >= QUEUE_LIMIT)
    {
        m_sendQueue.pop_front();
        ++m_nSendOverflow;
    }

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
    if (wasEmpty)
        SignalEvent(m_hSendQueueEvent, TRUE);
    return TRUE;
}

BOOL CDeviceHandlerBase::PushReceive(const CDevicePacket& packet)
{
    LONG dropped = 0;
    {
        CHold hold(m_csReceive, TRUE);
        dropped = PushSignalled(m_receiveQueue, m_hReceiveQueueEvent, packet, RECEIVE_QUEUE_LIMIT);
        m_nReceiveOverflow += dropped;
    }
    m_receiveDrops.Note(dropped);
    return TRUE;
}

BOOL CDeviceHandlerBase::PopReceive(CDevicePacket& out, BOOL remove)
{
    CHold hold(m_csReceive, TRUE);
    return PopSignalled(m_receiveQueue, m_hReceiveQueueEvent, out, remove);
}

void CDeviceHandlerBase::ClearReceive()
{
    CHold hold(m_csReceive, TRUE);
    m_receiveQueue.clear();
    SignalEvent(m_hReceiveQueueEvent, FALSE);
}

void CDeviceHandlerBase::AttachSendEvent(HANDLE event)
{
    CHold hold(m_csSend, TRUE);
    m_hSendQueueEvent = event;
    if (event != NULL && !m_sendQueue.empty())
        SignalEvent(event, TRUE);
}

void CDeviceHandlerBase::AttachReceiveEvent(HANDLE event)
{
    CHold hold(m_csReceive, TRUE);
    m_hReceiveQueueEvent = event;
    if (event != NULL && !m_receiveQueue.empty())
        SignalEvent(event, TRUE);
}

size_t CDeviceHandlerBase::GetSendCount()
{
    CHold hold(m_csSend, TRUE);
    return m_sendQueue.size();
}

size_t CDeviceHandlerBase::GetReceiveCount()
{
    CHold hold(m_csReceive, TRUE);
    return m_receiveQueue.size();
}
