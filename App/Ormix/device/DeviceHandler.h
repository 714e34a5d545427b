#pragma once
// A transport worker: one per serial port in use and one, keyed "USB", for
// the program's UDP socket. Its send thread hands one queued request at a
// time to the transport; the replies the transport delivers go on to the
// device manager's receive queue at once (see Receive), and its receive
// thread hands on what its own queue holds.

#include "DeviceHandlerBase.h"

class CDeviceCom;
class CDeviceUdp;

class CDeviceHandler : public CDeviceHandlerBase
{
public:
    enum
    {
        MAX_WAIT_HANDLES = 64,
        WAIT_STOP = 0,
        WAIT_TIMER = 1,
        WAIT_QUEUE = 2,
        // The send thread rests this long after every wake-up: at most 40
        // frames a second per worker.
        SEND_PAUSE_MS = 25,
        STOP_WAIT_MS = 3000,
        // Replies a receive wake-up hands on at most before it waits again.
        RECEIVE_BATCH = 64,
    };

    explicit CDeviceHandler(int kind);
    virtual ~CDeviceHandler();

    virtual void Release() override;
    virtual BOOL Open(const std::string& key, UINT periodMs, const std::string& family) override;
    virtual void Close() override;
    virtual BOOL Send(const CDevicePacket& packet) override;
    virtual BOOL ClearAndSend(const CDevicePacket& packet) override;
    virtual void Receive(const CDevicePacket& packet) override;
    // Receive without waking the device manager's receive thread: a
    // transport that takes a run of replies at once wakes it once, after the
    // last (ReceiveRunEnded), instead of once per reply.
    void ReceiveInRun(const CDevicePacket& packet);
    void ReceiveRunEnded();
    virtual BOOL SendStep() override;
    virtual BOOL OnSendTimer() override;
    virtual BOOL OnReceiveTimer() override;
    virtual BOOL ReceiveStep() override;
    virtual BOOL OnSendThreadEvent(int index) override;
    virtual BOOL OnReceiveThreadEvent(int index) override;

    virtual BOOL StartSendThread(UINT periodMs);
    virtual void StopSendThread();
    virtual BOOL StartReceiveThread(UINT periodMs);
    virtual void StopReceiveThread();
    virtual void RearmSendTimer(UINT periodMs, HANDLE timer);
    virtual void RearmReceiveTimer(HANDLE timer);

    BOOL AddWaitHandle(HANDLE handle, HANDLE* waitArray);
    BOOL CreateTimer(UINT periodMs, HANDLE* waitArray);

    CDeviceCom* GetCom() const { return m_pCom; }
    CDeviceUdp* GetUdp() const { return m_pUdp; }
    const std::string& GetKey() const { return m_strKey; }
    BOOL IsSendThreadRunning() const;
    BOOL IsReceiveThreadRunning() const;

    HANDLE m_hSendWait[MAX_WAIT_HANDLES];
    DWORD m_nSendWaitCount;
    HANDLE m_hReceiveWait[MAX_WAIT_HANDLES];
    DWORD m_nReceiveWaitCount;
    volatile LONG m_bSendRun;
    volatile LONG m_bReceiveRun;
    HANDLE m_hSendThread;
    DWORD m_dwSendThreadId;
    HANDLE m_hReceiveThread;
    DWORD m_dwReceiveThreadId;
    UINT m_nTimerPeriod;

private:
    // The members of one of the two threads, so that both start, run and
    // stop by the same steps.
    struct Worker
    {
        HANDLE& thread;
        DWORD& threadId;
        HANDLE* wait;
        DWORD& waitCount;
        volatile LONG& run;
        ULONGLONG& startTick;
        void (CDeviceHandlerBase::*attach)(HANDLE event);
    };
    Worker SendWorker();
    Worker ReceiveWorker();
    BOOL StartWorker(const Worker& worker, UINT periodMs, LPTHREAD_START_ROUTINE routine,
                     void (CDeviceHandler::*stop)());
    void StopWorker(const Worker& worker);
    void RunWorker(const Worker& worker, BOOL (CDeviceHandler::*onEvent)(int), LPCWSTR where, DWORD pauseMs);

    static DWORD WINAPI HandlerSendThread(LPVOID param);
    static DWORD WINAPI HandlerReceiveThread(LPVOID param);
    DWORD* CountOf(HANDLE* waitArray);
    void CloseWaitArray(HANDLE* waitArray);
    // Hands one popped request to the transport of its kind, or drops it.
    BOOL WriteToTransport(const CDevicePacket& packet);

    CDeviceCom* m_pCom;
    CDeviceUdp* m_pUdp;
    std::string m_strKey;
    FILETIME m_ftTimerStart;
    ULONGLONG m_ullSendStartTick;
    ULONGLONG m_ullReceiveStartTick;
};
