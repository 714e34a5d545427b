#pragma once
// Base of a transport worker: the two bounded queues of frames between the
// device manager and one transport, each with its own lock.

#include <afx.h>
#include <deque>

#include "CSWrapper.h"
#include "DevicePacket.h"
#include "ReceiveDropLog.h"

class CDeviceHandlerBase
{
public:
    // The send queue keeps at most QUEUE_LIMIT frames, the receive queue at
    // most RECEIVE_QUEUE_LIMIT; the oldest goes first. The receive queue holds
    // as many replies as the UDP socket's receive buffer (208 KB by default)
    // can: a shorter queue would lose inside the program what the socket kept.
    enum { QUEUE_LIMIT = 100, RECEIVE_QUEUE_LIMIT = 4096 };

    CDeviceHandlerBase();
    virtual ~CDeviceHandlerBase();

    virtual BOOL PushSend(const CDevicePacket& packet);
    virtual BOOL PopSend(CDevicePacket& out, BOOL remove);
    virtual void ClearSend();
    virtual BOOL PushSendCoalesced(const CDevicePacket& packet);
    virtual BOOL PushReceive(const CDevicePacket& packet);
    virtual BOOL PopReceive(CDevicePacket& out, BOOL remove);
    virtual void ClearReceive();

    virtual void Release() = 0;
    virtual BOOL Open(const std::string& key, UINT periodMs, const std::string& family) = 0;
    virtual void Close() = 0;
    virtual BOOL Send(const CDevicePacket& packet) = 0;
    virtual BOOL ClearAndSend(const CDevicePacket& packet) = 0;
    virtual void Receive(const CDevicePacket& packet) = 0;
    virtual BOOL SendStep() = 0;
    virtual BOOL OnSendTimer() = 0;
    virtual BOOL OnReceiveTimer() = 0;
    virtual BOOL ReceiveStep() = 0;
    virtual BOOL OnSendThreadEvent(int index) = 0;
    virtual BOOL OnReceiveThreadEvent(int index) = 0;

    // Removes from the send queue every frame that packet makes stale (same
    // destination and the same parameter, see IsSupersededBy), then queues
    // packet. Stores, other devices' and other parameters' frames stay.
    BOOL ReplaceSupersededSend(const CDevicePacket& packet);

    size_t GetSendCount();
    size_t GetReceiveCount();

    int m_nKind;
    // Frames pushed out of a full queue (the oldest first), counted so that
    // every reply a transport took is either passed on or accounted for.
    volatile LONG m_nSendOverflow;
    volatile LONG m_nReceiveOverflow;

protected:
    // Hands a queue event to the base (or takes it back with NULL) under the
    // queue's mutex, so no push ever signals a handle that is being closed.
    void AttachSendEvent(HANDLE event);
    void AttachReceiveEvent(HANDLE event);

    // The queue events live in the derived worker's wait arrays; the base only
    // sets and resets them. NULL while the thread that waits on one is down.
    HANDLE m_hSendQueueEvent;
    HANDLE m_hReceiveQueueEvent;

    // Critical sections, not kernel mutexes: a push or pop under a flood of
    // replies must not cost a round trip to the kernel (or the wine server).
    CCSWrapper m_csSend;
    CCSWrapper m_csReceive;
    CReceiveDropLog m_receiveDrops;
    std::deque<CDevicePacket> m_sendQueue;
    std::deque<CDevicePacket> m_receiveQueue;

private:
    CDeviceHandlerBase(const CDeviceHandlerBase&) = delete;
    CDeviceHandlerBase& operator=(const CDeviceHandlerBase&) = delete;
};
