#pragma once
// Base of the two transports (serial port, UDP socket): what the worker
// calls, the step that takes its front request, and the error log line they
// share.

#include <afx.h>
#include <mutex>
#include <vector>

#include "DevicePacket.h"

class CDeviceHandler;

class CDeviceBase
{
public:
    enum
    {
        MAX_WAIT_HANDLES = 64,
        REPLY_TIMEOUT_MS = 6000,
        STOP_WAIT_MS = 3000,
    };

    explicit CDeviceBase(CDeviceHandler* owner);
    virtual ~CDeviceBase();

    // Takes the owner's front request and sends it; 0 when there is none.
    virtual BOOL Write();
    virtual BOOL CreateEvents() = 0;
    virtual void CloseEvents() = 0;
    // "<what> failed with error : <system text>" at level 4.
    virtual void LogError(LPCWSTR what, DWORD error);
    virtual BOOL OnOtherEvent(DWORD result);

    // Sends one request that the worker already took off its queue.
    virtual BOOL WritePacket(const CDevicePacket& request) = 0;

    // The instances a request went to and from which nothing came since.
    std::vector<int> GetAwaited();
    size_t GetAwaitedCount();

    // The worker the transport takes its requests from and hands its replies to.
    CDeviceHandler* m_pOwner;

protected:
    // Each awaited instance keeps the time of the first request it has not
    // answered: a device is silent once that is older than the reply time-out,
    // whatever the other devices on the same transport answer meanwhile.
    void AddAwaited(int instance);
    void RemoveAwaitedOnce(int instance);
    // Empties the list and returns what it held.
    std::vector<int> TakeAwaited();
    // Takes out the instances awaited for timeoutMs or longer at now.
    std::vector<int> TakeOverdue(ULONGLONG now, ULONGLONG timeoutMs);
    // When the first awaited instance becomes overdue; 0 when none is awaited.
    ULONGLONG NextOverdue(ULONGLONG timeoutMs);

private:
    struct Awaited
    {
        int instance;
        ULONGLONG since;    // GetTickCount64 of its first unanswered request
    };
    // Leaf lock of the awaited list: the send thread adds, the read thread
    // removes and empties.
    std::mutex m_awaitedLock;
    std::vector<Awaited> m_awaited;
};
