#pragma once
// The serial transport: 64-byte frames over one COM port, opened for
// overlapped I/O. Its read thread, ComIOThread, finds the reply frames of the
// port's model family in the byte stream, hands each to the worker and
// notices replies that fail to come within 6000 ms.

#include "DeviceBase.h"
#include "SerialBuffer.h"

class CDeviceHandler;

class CDeviceCom : public CDeviceBase
{
public:
    enum
    {
        WAIT_STOP = 0,
        WAIT_COMM = 1,
        // Set by a write so that the read thread arms the reply time-out.
        WAIT_REARM = 2,
        EVENT_MASK = EV_RXCHAR | EV_TXEMPTY,
        DRIVER_QUEUE_SIZE = 4096,
        IO_WAIT_MS = 1000,
        // A frame's first part that waits longer than this for the rest is
        // taken for a lost fragment and dropped.
        FRAGMENT_TIMEOUT_MS = 500,
    };

    CDeviceCom(CDeviceHandler* owner, LPCWSTR portName, LPCWSTR baud, LPCWSTR parity,
               LPCWSTR byteSize, LPCWSTR stopBits);
    virtual ~CDeviceCom();

    BOOL Open();
    void UnInitialize();

    virtual BOOL CreateEvents() override;
    virtual void CloseEvents() override;
    virtual void LogError(LPCWSTR what, DWORD error) override;
    virtual BOOL WriteBytes(const BYTE* bytes, DWORD count);
    virtual BOOL Read(DWORD count);
    virtual BOOL OnOtherEvent(DWORD result) override;
    virtual BOOL WritePacket(const CDevicePacket& request) override;

    BOOL StartThread();
    void StopThread();

    BOOL IsOpen() const { return m_hPort != INVALID_HANDLE_VALUE; }
    BOOL IsThreadRunning() const;
    const DCB& GetPortState() const { return m_dcb; }
    const COMMTIMEOUTS& GetTimeouts() const { return m_timeouts; }

    BYTE m_nLastLetter;
    BYTE m_nLastCode;
    CString m_strPortPath;
    CString m_strPortName;
    CString m_strBaud;
    CString m_strParity;
    CString m_strByteSize;
    CString m_strStopBits;
    BOOL m_bNoHandshake;
    HANDLE m_hPort;
    DWORD m_dwEventMask;
    DCB m_dcb;
    COMMTIMEOUTS m_timeouts;
    OVERLAPPED m_osRead;
    OVERLAPPED m_osWrite;
    OVERLAPPED m_osComm;
    CSerialBuffer m_buffer;
    volatile LONG m_bRun;
    HANDLE m_hThread;
    DWORD m_dwThreadId;
    HANDLE m_hWait[MAX_WAIT_HANDLES];
    DWORD m_nWaitCount;
    WORD m_wFamilyId;
    // Frames taken and bytes dropped from the stream, since Open.
    volatile LONG m_nFramesTaken;
    volatile LONG m_nBytesDropped;

private:
    static DWORD WINAPI ComIOThread(LPVOID param);
    void RunReadLoop();
    void SetupPort();
    // Reads what the driver holds and hands on every complete frame.
    void ReadAvailable();
    void OnReplyTimeout();
    DWORD GetWaitTimeout();
    void ArmReplyTimeout();
    void DisarmReplyTimeout();
    void WriteBytesOverlapped(const BYTE* bytes, DWORD count);

    BYTE m_frame[DEVICE_FRAME_SIZE];    // the frame Read hands on
    DWORD m_dwCommEvents;               // written when the comm-event wait completes
    std::mutex m_timeoutLock;           // leaf: the reply deadline
    BOOL m_bAwaitingReply;
    ULONGLONG m_ullReplyDeadline;
};
