#include "DeviceCom.h"

#include <algorithm>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceException.h"
#include "DeviceHandler.h"
#include "DeviceMessages.h"
#include "DeviceThread.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "PendingRequestList.h"
#include "PendingRequestRules.h"
#include "VantuUtil.h"

namespace
{
using DeviceThread::IsUsable;

void CloseAndForget(HANDLE& h)
{
    if (IsUsable(h))
        ::CloseHandle(h);
    h = INVALID_HANDLE_VALUE;
}

std::string Narrow(const CString& text)
{
    char buffer[256] = "";
    WideToAnsi(buffer, (LPCWSTR)text, sizeof(buffer), CP_THREAD_ACP);
    return buffer;
}

void LogFrame(const BYTE* frame)
{
    CString dump;
    GetHexDump(frame, DEVICE_FRAME_SIZE, dump);
    CLoggable::AddLogLine(2, 0, L"%s", (LPCWSTR)dump);
}
}  // namespace

CDeviceCom::CDeviceCom(CDeviceHandler* owner, LPCWSTR portName, LPCWSTR baud, LPCWSTR parity,
                       LPCWSTR byteSize, LPCWSTR stopBits)
    : CDeviceBase(owner),
      m_nLastLetter(0),
      m_nLastCode(0),
      m_strPortName(portName),
      m_strBaud(baud),
      m_strParity(parity),
      m_strByteSize(byteSize),
      m_strStopBits(stopBits),
      m_bNoHandshake(TRUE),
      m_hPort(INVALID_HANDLE_VALUE),
      m_dwEventMask(EVENT_MASK),
      m_bRun(0),
      m_hThread(NULL),
      m_dwThreadId(0),
      m_nWaitCount(2),
      m_wFamilyId(0),
      m_nFramesTaken(0),
      m_nBytesDropped(0),
      m_dwCommEvents(0),
      m_bAwaitingReply(FALSE),
      m_ullReplyDeadline(0)
{
    m_strPortPath = CString(L"\\\\.\\") + m_strPortName;
    std::memset(&m_dcb, 0, sizeof(m_dcb));
    std::memset(&m_timeouts, 0, sizeof(m_timeouts));
    std::memset(&m_osRead, 0, sizeof(m_osRead));
    std::memset(&m_osWrite, 0, sizeof(m_osWrite));
    std::memset(&m_osComm, 0, sizeof(m_osComm));
    m_osRead.hEvent = INVALID_HANDLE_VALUE;
    m_osWrite.hEvent = INVALID_HANDLE_VALUE;
    m_osComm.hEvent = INVALID_HANDLE_VALUE;
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
        m_hWait[i] = INVALID_HANDLE_VALUE;
    std::memset(m_frame, 0, sizeof(m_frame));
}

CDeviceCom::~CDeviceCom()
{
    UnInitialize();
}

void CDeviceCom::LogError(LPCWSTR what, DWORD error)
{
    CDeviceBase::LogError(what, error);
}

BOOL CDeviceCom::OnOtherEvent(DWORD /*result*/)
{
    return TRUE;
}

// ---------------------------------------------------------------------------
// Opening and closing

BOOL CDeviceCom::Open()
{
    m_hPort = ::CreateFileW(m_strPortPath, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                            FILE_FLAG_OVERLAPPED, NULL);
    if (m_hPort == INVALID_HANDLE_VALUE)
    {
        LogError(L"CreateFile Failed!!", ::GetLastError());
        return FALSE;
    }
    m_osRead.hEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (m_osRead.hEvent == NULL)
    {
        m_osRead.hEvent = INVALID_HANDLE_VALUE;
        LogError(L"m_osRead.hEvent", ::GetLastError());
        return FALSE;
    }
    m_osWrite.hEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (m_osWrite.hEvent == NULL)
    {
        m_osWrite.hEvent = INVALID_HANDLE_VALUE;
        LogError(L"m_osWrite.hEvent", ::GetLastError());
        return FALSE;
    }
    SetupPort();
    StartThread();
    return TRUE;
}

void CDeviceCom::SetupPort()
{
    ::SetCommMask(m_hPort, m_dwEventMask);
    ::SetupComm(m_hPort, DRIVER_QUEUE_SIZE, DRIVER_QUEUE_SIZE);
    ::PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);

    const int baud = _wtoi(m_strBaud);
    m_timeouts.ReadIntervalTimeout = 64;
    m_timeouts.ReadTotalTimeoutMultiplier = 2;
    m_timeouts.ReadTotalTimeoutConstant = 50;
    m_timeouts.WriteTotalTimeoutMultiplier = baud > 0 ? 230400 / baud : 2;
    m_timeouts.WriteTotalTimeoutConstant = 5000;
    ::SetCommTimeouts(m_hPort, &m_timeouts);

    m_dcb.DCBlength = sizeof(m_dcb);
    ::GetCommState(m_hPort, &m_dcb);
    m_dcb.fBinary = TRUE;
    m_dcb.fParity = TRUE;

    switch (baud)
    {
    case 300: case 600: case 1200: case 2400: case 4800: case 9600: case 14400: case 19200:
    case 38400: case 56000: case 57600: case 115200: case 128000: case 256000:
        m_dcb.BaudRate = static_cast<DWORD>(baud);
        break;
    case 28800:
    case 33600:
        m_dcb.BaudRate = 38400;
        break;
    default:
        break;
    }

    if (m_strParity == L"None")
        m_dcb.Parity = NOPARITY;
    else if (m_strParity == L"Odd")
        m_dcb.Parity = ODDPARITY;
    else if (m_strParity == L"Even")
        m_dcb.Parity = EVENPARITY;

    if (m_strByteSize == L"7 Bit")
        m_dcb.ByteSize = 7;
    else if (m_strByteSize == L"8 Bit")
        m_dcb.ByteSize = 8;

    if (m_strStopBits == L"1 Bit")
        m_dcb.StopBits = ONESTOPBIT;
    else if (m_strStopBits == L"1.5 Bit")
        m_dcb.StopBits = ONE5STOPBITS;
    else if (m_strStopBits == L"2 Bit")
        m_dcb.StopBits = TWOSTOPBITS;

    m_dcb.fOutxDsrFlow = FALSE;
    m_dcb.fDtrControl = DTR_CONTROL_ENABLE;
    m_dcb.fRtsControl = RTS_CONTROL_ENABLE;
    if (m_bNoHandshake)
    {
        m_dcb.fOutX = FALSE;
        m_dcb.fInX = FALSE;
        m_dcb.XonLim = 2048;
        m_dcb.XoffLim = 1024;
    }
    else
    {
        m_dcb.fOutxCtsFlow = TRUE;
        m_dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
    }
    ::SetCommState(m_hPort, &m_dcb);
    ::EscapeCommFunction(m_hPort, SETDTR);
}

void CDeviceCom::UnInitialize()
{
    try
    {
        if (IsThreadRunning())
        {
            ::InterlockedExchange(&m_bRun, 0);
            if (IsUsable(m_hPort))
            {
                ::SetCommMask(m_hPort, 0);
                ::EscapeCommFunction(m_hPort, CLRDTR);
                ::PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
            }
        }
        StopThread();
        CloseAndForget(m_osRead.hEvent);
        CloseAndForget(m_osWrite.hEvent);
        CloseEvents();
        CloseAndForget(m_hPort);
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDeviceUdp::UnInitialize()");
    }
}

BOOL CDeviceCom::CreateEvents()
{
    m_hWait[WAIT_STOP] = ::CreateEventW(NULL, FALSE, FALSE, NULL);
    m_hWait[WAIT_COMM] = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    m_hWait[WAIT_REARM] = ::CreateEventW(NULL, FALSE, FALSE, NULL);
    m_osComm.hEvent = m_hWait[WAIT_COMM];
    m_nWaitCount = 3;
    if (m_hWait[WAIT_STOP] == NULL || m_hWait[WAIT_COMM] == NULL || m_hWait[WAIT_REARM] == NULL)
    {
        CloseEvents();
        return FALSE;
    }
    return TRUE;
}

void CDeviceCom::CloseEvents()
{
    for (int i = WAIT_STOP; i <= WAIT_REARM; ++i)
    {
        if (m_hWait[i] != NULL)
            CloseAndForget(m_hWait[i]);
        m_hWait[i] = INVALID_HANDLE_VALUE;
    }
    m_osComm.hEvent = INVALID_HANDLE_VALUE;
}

BOOL CDeviceCom::StartThread()
{
    // The caller goes on either way, but a port without its reader must not look served.
    if (!CreateEvents())
    {
        CLoggable::AddLogLine(5, 0, L"CDeviceCom(%s): events could not be created; the port is not read",
                              (LPCWSTR)m_strPortName);
        return FALSE;
    }
    ::InterlockedExchange(&m_bRun, 1);
    if (!DeviceThread::StartTimeCritical(m_hThread, m_dwThreadId, ComIOThread, this))
    {
        ::InterlockedExchange(&m_bRun, 0);
        CloseEvents();
        CLoggable::AddLogLine(5, 0, L"CDeviceCom(%s): ComIOThread could not be started; the port is not read",
                              (LPCWSTR)m_strPortName);
        return FALSE;
    }
    return TRUE;
}

void CDeviceCom::StopThread()
{
    if (!IsUsable(m_hWait[WAIT_STOP]))
    {
        CloseAndForget(m_hThread);
        m_hThread = NULL;
        return;
    }
    ::InterlockedExchange(&m_bRun, 0);
    DeviceThread::End(m_hThread, m_hWait[WAIT_STOP], STOP_WAIT_MS, [this] {
        CLoggable::AddLogLine(4, 0, L"CDeviceCom(%s): ComIOThread did not stop within %u ms; terminated",
                              (LPCWSTR)m_strPortName, static_cast<UINT>(STOP_WAIT_MS));
    });
    CloseAndForget(m_hThread);
    m_hThread = NULL;
    CloseAndForget(m_hWait[WAIT_STOP]);
}

BOOL CDeviceCom::IsThreadRunning() const
{
    return DeviceThread::IsAlive(m_hThread);
}

// ---------------------------------------------------------------------------
// The reply time-out: armed by every write, disarmed by a complete frame.

void CDeviceCom::ArmReplyTimeout()
{
    {
        std::lock_guard<std::mutex> lock(m_timeoutLock);
        m_bAwaitingReply = TRUE;
        m_ullReplyDeadline = ::GetTickCount64() + REPLY_TIMEOUT_MS;
    }
    if (IsUsable(m_hWait[WAIT_REARM]))
        ::SetEvent(m_hWait[WAIT_REARM]);
}

void CDeviceCom::DisarmReplyTimeout()
{
    std::lock_guard<std::mutex> lock(m_timeoutLock);
    m_bAwaitingReply = FALSE;
}

DWORD CDeviceCom::GetWaitTimeout()
{
    std::lock_guard<std::mutex> lock(m_timeoutLock);
    if (!m_bAwaitingReply)
        return INFINITE;
    const ULONGLONG now = ::GetTickCount64();
    return now >= m_ullReplyDeadline ? 0 : static_cast<DWORD>(m_ullReplyDeadline - now);
}

void CDeviceCom::OnReplyTimeout()
{
    {
        std::lock_guard<std::mutex> lock(m_timeoutLock);
        if (!m_bAwaitingReply || ::GetTickCount64() < m_ullReplyDeadline)
            return;
        m_bAwaitingReply = FALSE;
    }
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const std::vector<int> awaited = TakeAwaited();
    for (int number : awaited)
    {
        if (agent == NULL)
            break;
        const CDeviceInstanceEx instance = agent->FindDeviceInstance(number);
        if (instance.Instance >= 0 && instance.Serial.Connection)
        {
            agent->SetInstanceConnectionBit(number, CDeviceInstanceEx::CONNECTION_SERIAL, FALSE);
            // Which device stopped answering, for whoever reads the log.
            CString port(instance.Serial.PortName.c_str());
            CLoggable::AddLogLine(4, 0, L"Serial Device No Reply!! Port(%s) Disconnected - %s", (LPCWSTR)port,
                                  (LPCWSTR)CDSPDeviceAgent::DescribeDevice(instance));
            // Its image and pages go back to what it holds before the loss is told.
            agent->TakeBackUnanswered(number);
            PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_DISCONNECTED, static_cast<LPARAM>(number));
        }
    }
    if (agent != NULL && !agent->IsAutoDetectRunning())
        agent->StartDetectAllDevice_Auto();
    if (!GetPendingRequests().IsEmpty())
        PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_PENDING, 0);
    if (IsUsable(m_hPort))
        ::SetCommMask(m_hPort, m_dwEventMask);
}

// ---------------------------------------------------------------------------
// Reading

DWORD WINAPI CDeviceCom::ComIOThread(LPVOID param)
{
    CDeviceCom* self = static_cast<CDeviceCom*>(param);
    if (self != NULL)
        self->RunReadLoop();
    return 0;
}

void CDeviceCom::RunReadLoop()
{
    BOOL commPending = FALSE;
    while (m_bRun)
    {
        try
        {
            if (!commPending && IsUsable(m_hPort))
            {
                ::ResetEvent(m_osComm.hEvent);
                m_dwCommEvents = 0;
                if (!::WaitCommEvent(m_hPort, &m_dwCommEvents, &m_osComm))
                    commPending = ::GetLastError() == ERROR_IO_PENDING;
            }
            // Bytes that came before the wait was set up raise no event.
            ReadAvailable();

            const DWORD result = ::WaitForMultipleObjects(m_nWaitCount, m_hWait, FALSE, GetWaitTimeout());
            if (result == WAIT_OBJECT_0 + WAIT_STOP)
            {
                ::InterlockedExchange(&m_bRun, 0);
                break;
            }
            if (result == WAIT_OBJECT_0 + WAIT_COMM)
            {
                if (commPending)
                {
                    DWORD unused = 0;
                    ::GetOverlappedResult(m_hPort, &m_osComm, &unused, FALSE);
                    commPending = FALSE;
                }
                ::ResetEvent(m_osComm.hEvent);
                ReadAvailable();
            }
            else if (result == WAIT_OBJECT_0 + WAIT_REARM)
            {
                // A write armed the reply time-out: the next wait takes it.
            }
            else if (result == WAIT_TIMEOUT)
            {
                OnReplyTimeout();
            }
            else if (result == WAIT_FAILED)
            {
                LogError(L"WaitForMultipleObjects", ::GetLastError());
                ::Sleep(100);
            }
            else
            {
                OnOtherEvent(result);
            }
        }
        catch (CException* e)
        {
            LogDeviceException(e, L"CDeviceUdp::ComIOThread()");
        }
    }
    if (commPending && IsUsable(m_hPort))
        ::CancelIo(m_hPort);
    ::InterlockedExchange(&m_bRun, 0);
}

void CDeviceCom::ReadAvailable()
{
    if (!IsUsable(m_hPort))
        return;
    const BYTE hi = static_cast<BYTE>(m_wFamilyId >> 8);
    const BYTE lo = static_cast<BYTE>(m_wFamilyId & 0xFF);
    BYTE chunk[DRIVER_QUEUE_SIZE];
    // Bounded: a port that never stops delivering still lets the loop wait.
    for (int pass = 0; pass < 16 && m_bRun; ++pass)
    {
        DWORD errors = 0;
        COMSTAT status = {};
        if (!::ClearCommError(m_hPort, &errors, &status) || status.cbInQue == 0)
            break;
        const DWORD want = std::min<DWORD>(status.cbInQue, sizeof(chunk));
        ::ResetEvent(m_osRead.hEvent);
        DWORD got = 0;
        // The byte count comes from the overlapped result only: a pointer
        // given here could be written after this frame is gone.
        if (::ReadFile(m_hPort, chunk, want, NULL, &m_osRead))
        {
            ::GetOverlappedResult(m_hPort, &m_osRead, &got, FALSE);
        }
        else
        {
            if (::GetLastError() == ERROR_IO_PENDING)
            {
                if (::WaitForSingleObject(m_osRead.hEvent, IO_WAIT_MS) == WAIT_OBJECT_0)
                {
                    ::GetOverlappedResult(m_hPort, &m_osRead, &got, FALSE);
                }
                else
                {
                    ::CancelIo(m_hPort);
                    ::GetOverlappedResult(m_hPort, &m_osRead, &got, TRUE);
                    got = 0;
                }
            }
        }
        if (got == 0)
            break;

        std::vector<std::vector<BYTE>> frames;
        size_t dropped = 0;
        {
            CLockMgr<CCSWrapper> lock(m_buffer.m_cs, TRUE);
            if (m_buffer.GetLength() > 0 && m_buffer.GetIdleMs() > FRAGMENT_TIMEOUT_MS)
            {
                // The rest of that frame never came.
                dropped += m_buffer.GetLength();
                m_buffer.m_data.clear();
            }
            m_buffer.AddChunk(chunk, got, hi, lo, dropped);
            BYTE frame[DEVICE_FRAME_SIZE];
            while (m_buffer.TakeFrame(hi, lo, frame, dropped))
                frames.emplace_back(frame, frame + DEVICE_FRAME_SIZE);
        }
        if (dropped > 0)
        {
            ::InterlockedExchangeAdd(&m_nBytesDropped, static_cast<LONG>(dropped));
            CLoggable::AddLogLine(6, 0, L"COM Device(%s): %u bytes that begin no frame of this port's family dropped",
                                  (LPCWSTR)m_strPortName, static_cast<UINT>(dropped));
        }
        for (const std::vector<BYTE>& frame : frames)
        {
            std::memcpy(m_frame, frame.data(), DEVICE_FRAME_SIZE);
            ::InterlockedIncrement(&m_nFramesTaken);
            Read(DEVICE_FRAME_SIZE);
            DisarmReplyTimeout();
        }
    }
}

BOOL CDeviceCom::Read(DWORD /*count*/)
{
    CDevicePacket reply;
    reply.SetFrame(m_frame);
    reply.SetPortName(m_strPortName);
    reply.m_nTransport = TRANSPORT_SERIAL;

    SetLastReplyCode(m_frame[3]);

    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL && GetAwaitedCount() > 0)
        RemoveAwaitedOnce(agent->FindInstanceByPortName(Narrow(m_strPortName)));

    PendingRequest answered;
    if (RemoveAnsweredRequest(reply, PENDING_SERIAL, &answered) && agent != NULL)
        agent->OnRequestAnswered(answered);

    CLoggable::AddLogLine(1, 0, L"COM Device Reading Success!!");
    LogFrame(m_frame);

    if (m_pOwner != NULL)
        m_pOwner->Receive(reply);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Writing

BOOL CDeviceCom::WritePacket(const CDevicePacket& request)
{
    const BYTE* frame = request.m_frame;
    m_nLastLetter = frame[2];
    m_nLastCode = frame[3];

    ArmReplyTimeout();

    CDSPDeviceAgent* agent = GetDeviceAgent();
    std::string port;
    request.GetPortNameA(port);
    const int instance = agent != NULL ? agent->FindInstanceByPortName(port) : -1;
    AddAwaited(instance);

    if (GetMainDlg() != NULL)
        RecordPendingRequest(instance, request, PENDING_SERIAL, agent != NULL ? &agent->m_bNotReading : NULL);

    CLoggable::AddLogLine(1, 0, L"COM Device Writing Success!!");
    LogFrame(frame);

    WriteBytesOverlapped(frame, DEVICE_FRAME_SIZE);
    return TRUE;
}

BOOL CDeviceCom::WriteBytes(const BYTE* bytes, DWORD count)
{
    ArmReplyTimeout();
    WriteBytesOverlapped(bytes, count);
    return TRUE;
}

void CDeviceCom::WriteBytesOverlapped(const BYTE* bytes, DWORD count)
{
    if (!IsUsable(m_hPort) || !IsUsable(m_osWrite.hEvent))
        return;
    ::ResetEvent(m_osWrite.hEvent);
    DWORD written = 0;
    if (!::WriteFile(m_hPort, bytes, count, NULL, &m_osWrite) && ::GetLastError() == ERROR_IO_PENDING)
    {
        if (::WaitForSingleObject(m_osWrite.hEvent, IO_WAIT_MS) == WAIT_OBJECT_0)
        {
            ::GetOverlappedResult(m_hPort, &m_osWrite, &written, FALSE);
        }
        else
        {
            // The record is used again by the next write: the stuck one goes first.
            ::CancelIo(m_hPort);
            ::GetOverlappedResult(m_hPort, &m_osWrite, &written, TRUE);
        }
    }
}
