#pragma once
// The program's one UDP endpoint, owned by the worker keyed "USB": it binds
// the local port of the settings, sends each request as one 64-byte datagram
// and receives replies on an overlapped receive thread, which also notices
// replies that fail to come.

#include <set>
#include <string>

#include "DeviceBase.h"

class CDeviceHandler;

class CDeviceUdp : public CDeviceBase
{
public:
    enum
    {
        WAIT_STOP = 0,
        WAIT_SOCKET = 1,
        BUFFER_SIZE = 1024,
        SEND_TIMEOUT_MS = 1000,
        // Replies taken in one run off the socket before the device manager
        // is woken for them although the socket still holds more.
        RUN_WAKE_REPLIES = 32,
    };

    explicit CDeviceUdp(CDeviceHandler* owner);
    virtual ~CDeviceUdp();

    BOOL Open();
    void UnInitialize();

    virtual BOOL CreateEvents() override;
    virtual void CloseEvents() override;
    virtual void LogError(LPCWSTR what, DWORD error) override;
    virtual BOOL Read(const sockaddr_in& from, DWORD count);
    virtual BOOL OnOtherEvent(DWORD result) override;
    virtual BOOL WritePacket(const CDevicePacket& request) override;

    BOOL StartThread();
    void StopThread();

    BOOL IsOpen() const { return m_socket != INVALID_SOCKET; }
    BOOL IsThreadRunning() const;
    // The port the socket is bound to (host byte order), 0 while closed.
    USHORT GetBoundPort() const;

    USHORT m_nLocalPort;
    CString m_strLocalAddress;
    CString m_strHostName;
    SOCKET m_socket;
    WSADATA m_wsaData;
    char m_receiveBuffer[BUFFER_SIZE];
    WSABUF m_receiveBuf;
    char m_sendBuffer[BUFFER_SIZE];
    WSABUF m_sendBuf;
    sockaddr_in m_localAddr;
    volatile LONG m_bRun;
    HANDLE m_hThread;
    DWORD m_dwThreadId;
    WSAOVERLAPPED m_overlapped;
    HANDLE m_hWait[MAX_WAIT_HANDLES];
    DWORD m_nWaitCount;
    volatile LONG m_bRequestOutstanding;
    // Datagrams taken as replies and datagrams dropped, since Open.
    volatile LONG m_nTaken;
    volatile LONG m_nDropped;

private:
    static DWORD WINAPI UdpReceiveThread(LPVOID param);
    void RunReceiveLoop();
    BOOL StartSocketLibrary();
    BOOL SetUpSocket();
    void CloseSocket();
    // Checks a received datagram and hands it on (HandOn) when it is a
    // reply this program may take.
    void OnDatagram(const sockaddr_in& from, DWORD count);
    // instance: the device configured at address, -1 for none.
    BOOL IsKnownSender(int instance, const std::string& address);
    // FALSE when a device is configured at the sender (instance) and the
    // frame's header word is not its family's.
    BOOL IsOwnFamilyFrame(int instance, const BYTE* frame);
    // Read, with the sender's address text and instance already looked up.
    void HandOn(const sockaddr_in& from, const std::string& address, int instance);
    // The awaited devices found silent: the connected ones are lost.
    void OnReplyTimeout(const std::vector<int>& silent);
    void TouchTimeout();
    // Until the socket's or the next awaited device's time-out.
    DWORD GetWaitTimeout();
    // No datagram for the socket's time-out.
    BOOL IsSilent();

    // The one outstanding receive: what it writes when it completes (the
    // data, the sender, its length, the flags, the byte count) lives in the
    // object, so that it outlives the receive even when the thread that
    // started it has ended. It uses the socket event of the wait handles and
    // the overlapped record above. One receive, not several: the socket
    // layer wakes every outstanding receive for each datagram that arrives,
    // and all but one of them go back to waiting, a round trip each; a
    // receive started while datagrams wait in the socket buffer completes at
    // once instead.
    struct ReceiveSlot
    {
        char data[BUFFER_SIZE];
        WSABUF buf;
        sockaddr_in from;
        INT fromLen;
        DWORD flags;
        DWORD bytes;
        BOOL armed;
    };
    // Starts the receive; FALSE on an error that ends the thread.
    BOOL ArmReceive(BOOL& stop);
    // Takes the completed receive and hands the datagram on.
    void CollectReceive();
    void CancelReceive();
    // Wakes the device manager for the replies handed on in this run.
    void EndRun();

    ReceiveSlot m_slot;
    // Set while the receive thread hands on what it took: the replies then go
    // on in runs, the device manager woken once a run (see HandOn).
    BOOL m_bInRun;
    int m_nRunReplies;
    sockaddr_in m_from;
    BOOL m_bLibraryStarted;
    // Leaf lock of the addresses written to and of the time-out deadline.
    std::mutex m_stateLock;
    std::set<std::string> m_sentTo;
    ULONGLONG m_ullDeadline;
};
