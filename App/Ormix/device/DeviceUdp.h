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
    };

    explicit CDeviceUdp(CDeviceHandler* owner);
    virtual ~CDeviceUdp();

    BOOL Open();
    void UnInitialize();

    virtual BOOL Write() override;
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

    CDeviceHandler* m_pOwner;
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
    // Checks a received datagram and hands it to Read when it is a reply
    // this program may take.
    void OnDatagram(const sockaddr_in& from, DWORD count);
    BOOL IsKnownSender(const std::string& address);
    void OnReplyTimeout();
    void TouchTimeout();
    DWORD GetWaitTimeout();

    // What the pending receive writes when it completes (the sender, its
    // length, the flags, the byte count): members, so that they outlive the
    // receive even when the thread that started it has ended.
    sockaddr_in m_from;
    INT m_fromLen;
    DWORD m_recvFlags;
    DWORD m_recvBytes;
    BOOL m_bLibraryStarted;
    // Leaf lock of the addresses written to and of the time-out deadline.
    std::mutex m_stateLock;
    std::set<std::string> m_sentTo;
    ULONGLONG m_ullDeadline;
};
