#include "DeviceUdp.h"

#include <mstcpip.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceException.h"
#include "DeviceHandler.h"
#include "DeviceMessages.h"
#include "DottedQuad.h"
#include "DeviceThread.h"
#include "Loggable.h"
#include "PacketMatch.h"
#include "PendingRequestList.h"
#include "PendingRequestRules.h"
#include "UdpServerConfig.h"
#include "VantuUtil.h"

#ifndef SIO_UDP_CONNRESET
#define SIO_UDP_CONNRESET _WSAIOW(IOC_VENDOR, 12)
#endif

namespace
{
using DeviceThread::IsUsable;

std::string AddressText(const sockaddr_in& addr)
{
    const BYTE* a = reinterpret_cast<const BYTE*>(&addr.sin_addr);
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    return text;
}

// Receive errors that concern one datagram or one earlier send (an ICMP
// answer to it), never the socket: the thread goes on after them.
BOOL IsTransientReceiveError(int error)
{
    switch (error)
    {
    case WSAECONNRESET:
    case WSAEMSGSIZE:
    case WSAENETRESET:
    case WSAETIMEDOUT:
    case WSAENETUNREACH:
    case WSAEHOSTUNREACH:
    case WSAECONNREFUSED:
    case WSAENOBUFS:
    case WSAEWOULDBLOCK:
    case WSAEINTR:
    case WSA_OPERATION_ABORTED:
        return TRUE;
    default:
        return FALSE;
    }
}

// The hex dump is built only when the log will write it: under a flood of
// replies it would cost more than the reply itself.
void LogFrame(const BYTE* frame)
{
    if (!CLoggable::IsWriting())
        return;
    CString dump;
    GetHexDump(frame, DEVICE_FRAME_SIZE, dump);
    CLoggable::AddLogLine(2, 0, L"%s", (LPCWSTR)dump);
}
}  // namespace

CDeviceUdp::CDeviceUdp(CDeviceHandler* owner)
    : CDeviceBase(owner),
      m_nLocalPort(GetUdpServerPort()),
      m_strLocalAddress(GetUdpServerAddress()),
      m_socket(INVALID_SOCKET),
      m_bRun(0),
      m_hThread(NULL),
      m_dwThreadId(0),
      m_nWaitCount(2),
      m_bRequestOutstanding(0),
      m_nTaken(0),
      m_nDropped(0),
      m_bInRun(FALSE),
      m_nRunReplies(0),
      m_bLibraryStarted(FALSE),
      m_ullDeadline(0)
{
    m_strLocalAddress.Trim();
    std::memset(&m_wsaData, 0, sizeof(m_wsaData));
    std::memset(m_receiveBuffer, 0, sizeof(m_receiveBuffer));
    std::memset(m_sendBuffer, 0, sizeof(m_sendBuffer));
    m_receiveBuf.len = BUFFER_SIZE;
    m_receiveBuf.buf = m_receiveBuffer;
    m_sendBuf.len = BUFFER_SIZE;
    m_sendBuf.buf = m_sendBuffer;
    std::memset(&m_localAddr, 0, sizeof(m_localAddr));
    std::memset(&m_overlapped, 0, sizeof(m_overlapped));
    std::memset(&m_from, 0, sizeof(m_from));
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
        m_hWait[i] = INVALID_HANDLE_VALUE;
    m_overlapped.hEvent = INVALID_HANDLE_VALUE;
    std::memset(&m_slot, 0, sizeof(m_slot));
    m_slot.buf.len = BUFFER_SIZE;
    m_slot.buf.buf = m_slot.data;
    m_slot.fromLen = sizeof(m_slot.from);
}

CDeviceUdp::~CDeviceUdp()
{
    UnInitialize();
}

void CDeviceUdp::LogError(LPCWSTR what, DWORD error)
{
    CDeviceBase::LogError(what, error);
}

BOOL CDeviceUdp::OnOtherEvent(DWORD /*result*/)
{
    return TRUE;
}

// ---------------------------------------------------------------------------
// Opening and closing

BOOL CDeviceUdp::Open()
{
    if (!StartSocketLibrary())
        return FALSE;
    if (!SetUpSocket())
    {
        StopThread();
        CloseEvents();
        return FALSE;
    }
    return TRUE;
}

BOOL CDeviceUdp::StartSocketLibrary()
{
    if (::WSAStartup(MAKEWORD(2, 2), &m_wsaData) != 0)
    {
        LogError(L"WSAStartup", ::GetLastError());
        return FALSE;
    }
    if (m_wsaData.wVersion != MAKEWORD(2, 2))
    {
        LogError(L"WinSock Version", ::GetLastError());
        ::WSACleanup();
        return FALSE;
    }
    m_bLibraryStarted = TRUE;

    char host[256] = "";
    if (::gethostname(host, 255) != 0)
    {
        LogError(L"gethostname", ::WSAGetLastError());
        return TRUE;
    }
    host[255] = '\0';
    wchar_t wide[256] = L"";
    AnsiToWide(wide, host, 256, CP_THREAD_ACP);
    m_strHostName = wide;
    return TRUE;
}

BOOL CDeviceUdp::SetUpSocket()
{
    m_socket = ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, NULL, 0, WSA_FLAG_OVERLAPPED);
    if (m_socket == INVALID_SOCKET)
    {
        LogError(L"WSASocket", ::WSAGetLastError());
        return FALSE;
    }

    // Exclusive use of the port: no other program on this machine can bind
    // it beside us and read the devices' replies.
    BOOL exclusive = TRUE;
    if (::setsockopt(m_socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
                     sizeof(exclusive)) == SOCKET_ERROR)
    {
        LogError(L"setsockopt SO_EXCLUSIVEADDRUSE", ::WSAGetLastError());
        CloseSocket();
        return FALSE;
    }

    // An ICMP "port unreachable" for an earlier datagram must not fail the
    // receive that follows it.
    BOOL reportReset = FALSE;
    DWORD returned = 0;
    if (::WSAIoctl(m_socket, SIO_UDP_CONNRESET, &reportReset, sizeof(reportReset), NULL, 0, &returned, NULL,
                   NULL) == SOCKET_ERROR)
    {
        LogError(L"WSAIoctl SIO_UDP_CONNRESET", ::WSAGetLastError());
    }

    m_localAddr.sin_family = AF_INET;
    m_localAddr.sin_port = ::htons(m_nLocalPort);
    if (m_strLocalAddress.IsEmpty())
    {
        m_localAddr.sin_addr.s_addr = ::htonl(INADDR_ANY);
    }
    else
    {
        ULONG address = 0;
        if (ParseDottedQuad((LPCWSTR)m_strLocalAddress, &address))
        {
            m_localAddr.sin_addr.s_addr = address;
        }
        else
        {
            CLoggable::AddLogLine(3, 0,
                                  L"CDeviceUdp: UdpServerIp \"%s\" is not an IPv4 address (four decimal numbers "
                                  L"0-255): any local address is used",
                                  (LPCWSTR)m_strLocalAddress);
            m_localAddr.sin_addr.s_addr = ::htonl(INADDR_ANY);
        }
    }
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&m_localAddr), sizeof(m_localAddr)) == SOCKET_ERROR)
    {
        LogError(L"bind", ::WSAGetLastError());
        CloseSocket();
        return FALSE;
    }

    DWORD sendTimeout = SEND_TIMEOUT_MS;
    if (::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendTimeout),
                     sizeof(sendTimeout)) == SOCKET_ERROR)
    {
        LogError(L"setsockopt SO_SNDTIME0", ::WSAGetLastError());
    }
    return StartThread();
}

void CDeviceUdp::CloseSocket()
{
    if (m_socket != INVALID_SOCKET)
    {
        ::closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
}

void CDeviceUdp::UnInitialize()
{
    try
    {
        StopThread();
        CloseEvents();
        CloseSocket();
        if (m_bLibraryStarted)
        {
            ::WSACleanup();
            m_bLibraryStarted = FALSE;
        }
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDeviceUdp::UnInitialize()");
    }
}

USHORT CDeviceUdp::GetBoundPort() const
{
    if (m_socket == INVALID_SOCKET)
        return 0;
    sockaddr_in bound = {};
    int length = sizeof(bound);
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &length) == SOCKET_ERROR)
        return 0;
    return ::ntohs(bound.sin_port);
}

BOOL CDeviceUdp::CreateEvents()
{
    m_hWait[WAIT_STOP] = ::CreateEventW(NULL, FALSE, FALSE, NULL);
    WSAEVENT socketEvent = ::WSACreateEvent();
    m_hWait[WAIT_SOCKET] = socketEvent == WSA_INVALID_EVENT ? INVALID_HANDLE_VALUE : socketEvent;
    m_overlapped.hEvent = m_hWait[WAIT_SOCKET];
    m_nWaitCount = 2;
    if (!IsUsable(m_hWait[WAIT_STOP]) || !IsUsable(m_hWait[WAIT_SOCKET]))
    {
        CloseEvents();
        return FALSE;
    }
    return TRUE;
}

void CDeviceUdp::CloseEvents()
{
    if (IsUsable(m_hWait[WAIT_STOP]))
        ::CloseHandle(m_hWait[WAIT_STOP]);
    m_hWait[WAIT_STOP] = INVALID_HANDLE_VALUE;
    if (IsUsable(m_hWait[WAIT_SOCKET]))
        ::WSACloseEvent(m_hWait[WAIT_SOCKET]);
    m_hWait[WAIT_SOCKET] = INVALID_HANDLE_VALUE;
    m_overlapped.hEvent = INVALID_HANDLE_VALUE;
}

BOOL CDeviceUdp::StartThread()
{
    if (!CreateEvents())
        return FALSE;
    ::InterlockedExchange(&m_bRun, 1);
    if (!DeviceThread::StartTimeCritical(m_hThread, m_dwThreadId, UdpReceiveThread, this))
    {
        ::InterlockedExchange(&m_bRun, 0);
        CloseEvents();
        return FALSE;
    }
    return TRUE;
}

void CDeviceUdp::StopThread()
{
    ::InterlockedExchange(&m_bRun, 0);
    if (IsUsable(m_hWait[WAIT_STOP]))
    {
        DeviceThread::End(m_hThread, m_hWait[WAIT_STOP], STOP_WAIT_MS, [] {
            CLoggable::AddLogLine(4, 0, L"CDeviceUdp: receive thread did not stop within %u ms; terminated",
                                  static_cast<UINT>(STOP_WAIT_MS));
        });
    }
    if (IsUsable(m_hThread))
        ::CloseHandle(m_hThread);
    m_hThread = NULL;
    if (IsUsable(m_hWait[WAIT_STOP]))
        ::CloseHandle(m_hWait[WAIT_STOP]);
    m_hWait[WAIT_STOP] = INVALID_HANDLE_VALUE;
}

BOOL CDeviceUdp::IsThreadRunning() const
{
    return DeviceThread::IsAlive(m_hThread);
}

// ---------------------------------------------------------------------------
// The reply time-out: the socket's, 6000 ms after the last send, taken reply
// or time-out; and each awaited device's, 6000 ms after its first request
// that nothing of it has answered, so that the replies of other devices do
// not keep a silent one counted as connected.

void CDeviceUdp::TouchTimeout()
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    m_ullDeadline = ::GetTickCount64() + REPLY_TIMEOUT_MS;
}

DWORD CDeviceUdp::GetWaitTimeout()
{
    ULONGLONG deadline;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        deadline = m_ullDeadline;
    }
    const ULONGLONG device = NextOverdue(REPLY_TIMEOUT_MS);
    if (device != 0 && device < deadline)
        deadline = device;
    const ULONGLONG now = ::GetTickCount64();
    return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

BOOL CDeviceUdp::IsSilent()
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return ::GetTickCount64() >= m_ullDeadline;
}

void CDeviceUdp::OnReplyTimeout(const std::vector<int>& silent)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL)
    {
        for (int number : silent)
        {
            const CDeviceInstanceEx instance = agent->FindDeviceInstance(number);
            if (instance.Instance >= 0 && instance.Udp.Connection)
            {
                agent->SetInstanceConnectionBit(number, CDeviceInstanceEx::CONNECTION_UDP, FALSE);
                // Which device stopped answering, for whoever reads the log.
                CString address(instance.Udp.Address.c_str());
                CLoggable::AddLogLine(4, 0, L"UDP Device No Reply!! Port(%d) Address(%s) Disconnected - %s",
                                      static_cast<int>(instance.Udp.Port), (LPCWSTR)address,
                                      (LPCWSTR)CDSPDeviceAgent::DescribeDevice(instance));
                // Its image and pages go back to what it holds before the loss is told.
                agent->TakeBackUnanswered(number);
                PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_DISCONNECTED, static_cast<LPARAM>(number));
            }
        }
        if (!silent.empty() && !agent->IsAutoDetectRunning())
            agent->StartDetectAllDevice_Auto();
    }
    if (!GetPendingRequests().IsEmpty())
        PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_PENDING, 0);
}

// ---------------------------------------------------------------------------
// Receiving

DWORD WINAPI CDeviceUdp::UdpReceiveThread(LPVOID param)
{
    CDeviceUdp* self = static_cast<CDeviceUdp*>(param);
    if (self != NULL)
        self->RunReceiveLoop();
    return 0;
}

BOOL CDeviceUdp::ArmReceive(BOOL& stop)
{
    ReceiveSlot& slot = m_slot;
    HANDLE event = m_overlapped.hEvent;
    std::memset(&m_overlapped, 0, sizeof(m_overlapped));
    m_overlapped.hEvent = event;
    std::memset(&slot.from, 0, sizeof(slot.from));
    slot.fromLen = sizeof(slot.from);
    slot.flags = 0;
    slot.bytes = 0;
    // A receive that completes at once is taken like any other, and its
    // event stays set: the wait after the next receive clears it (see
    // RunReceiveLoop), which costs nothing while datagrams keep coming.
    const int rc = ::WSARecvFrom(m_socket, &slot.buf, 1, &slot.bytes, &slot.flags,
                                 reinterpret_cast<sockaddr*>(&slot.from), &slot.fromLen, &m_overlapped, NULL);
    const int error = rc == 0 ? 0 : ::WSAGetLastError();
    if (rc == 0 || error == WSA_IO_PENDING || error == WSAEMSGSIZE)
    {
        slot.armed = TRUE;
        return TRUE;
    }
    if (IsTransientReceiveError(error))
    {
        ::InterlockedIncrement(&m_nDropped);
        CLoggable::AddLogLine(6, 0, L"CDeviceUdp: receive error %d passed over", error);
        // A short rest, so that a run of such errors cannot spin.
        stop = ::WaitForSingleObject(m_hWait[WAIT_STOP], 1) == WAIT_OBJECT_0;
        return TRUE;
    }
    LogError(L"WSARecvFrom", static_cast<DWORD>(error));
    return FALSE;
}

void CDeviceUdp::CollectReceive()
{
    ReceiveSlot& slot = m_slot;
    slot.armed = FALSE;
    DWORD bytes = 0;
    DWORD flags = 0;
    if (!::WSAGetOverlappedResult(m_socket, &m_overlapped, &bytes, FALSE, &flags))
    {
        const int error = ::WSAGetLastError();
        if (error != WSAEMSGSIZE)
        {
            ::InterlockedIncrement(&m_nDropped);
            if (IsTransientReceiveError(error))
                CLoggable::AddLogLine(6, 0, L"CDeviceUdp: receive error %d passed over", error);
            else
                LogError(L"WSARecvFrom", static_cast<DWORD>(error));
            return;
        }
        // Longer than the buffer: its first bytes are there, and they hold the frame.
        bytes = BUFFER_SIZE;
    }
    std::memcpy(m_receiveBuffer, slot.data, std::min<DWORD>(bytes, BUFFER_SIZE));
    m_from = slot.from;
    OnDatagram(slot.from, bytes);
}

void CDeviceUdp::EndRun()
{
    if (m_nRunReplies == 0)
        return;
    m_nRunReplies = 0;
    if (m_pOwner != NULL)
        m_pOwner->ReceiveRunEnded();
}

// Waits for the socket layer to take the cancelled receive back, so that it
// never writes into the slot after the thread has ended.
void CDeviceUdp::CancelReceive()
{
    if (m_socket == INVALID_SOCKET || !m_slot.armed)
        return;
    ::CancelIo(reinterpret_cast<HANDLE>(m_socket));
    DWORD bytes = 0;
    DWORD flags = 0;
    // Within the time the owner's stop allows this thread.
    if (IsUsable(m_overlapped.hEvent) && !HasOverlappedIoCompleted(&m_overlapped))
        ::WaitForSingleObject(m_overlapped.hEvent, STOP_WAIT_MS / 2);
    ::WSAGetOverlappedResult(m_socket, &m_overlapped, &bytes, FALSE, &flags);
    m_slot.armed = FALSE;
}

// A receive is started again as soon as the last one was taken: while
// datagrams wait in the socket buffer it completes at once and the thread
// never waits. Only a receive still pending is waited for, with the stop
// event and the reply time-out.
void CDeviceUdp::RunReceiveLoop()
{
    TouchTimeout();
    while (m_bRun)
    {
        try
        {
            BOOL stop = FALSE;
            if (!m_slot.armed && !ArmReceive(stop))
                break;
            if (stop)
                break;
            if (!m_slot.armed)
            {
                // A receive error passed over: what was taken goes on meanwhile.
                EndRun();
                continue;
            }
            if (!HasOverlappedIoCompleted(&m_overlapped))
            {
                // The socket is drained: what this run took goes to the
                // device manager before the thread waits.
                EndRun();
                HANDLE waits[2] = {m_hWait[WAIT_STOP], m_overlapped.hEvent};
                const DWORD result = ::WSAWaitForMultipleEvents(2, waits, FALSE, GetWaitTimeout(), TRUE);
                if (result == WSA_WAIT_FAILED)
                {
                    LogError(L"WSAWaitForMultipleEvents", ::WSAGetLastError());
                    break;
                }
                if (result == WSA_WAIT_IO_COMPLETION)
                    continue;
                if (result == WSA_WAIT_EVENT_0 + WAIT_STOP)
                {
                    ::InterlockedExchange(&m_bRun, 0);
                    break;
                }
                if (result == WSA_WAIT_TIMEOUT)
                {
                    if (IsSilent())
                    {
                        // Nothing at all for the time-out: every awaited device at once.
                        OnReplyTimeout(TakeAwaited());
                        TouchTimeout();
                        ::InterlockedExchange(&m_bRequestOutstanding, 0);
                    }
                    else
                    {
                        const std::vector<int> silent = TakeOverdue(::GetTickCount64(), REPLY_TIMEOUT_MS);
                        if (!silent.empty())
                            OnReplyTimeout(silent);
                    }
                    continue;
                }
                if (result != WSA_WAIT_EVENT_0 + WAIT_SOCKET)
                {
                    OnOtherEvent(result);
                    continue;
                }
                if (!HasOverlappedIoCompleted(&m_overlapped))
                {
                    // Left set by a receive that completed at once: cleared,
                    // and the receive is looked at once more before the next wait.
                    ::WSAResetEvent(m_overlapped.hEvent);
                    continue;
                }
            }
            m_bInRun = TRUE;
            CollectReceive();
            m_bInRun = FALSE;
        }
        catch (CException* e)
        {
            m_bInRun = FALSE;
            LogDeviceException(e, L"CDeviceUdp::UdpReceiveThread()");
        }
    }
    EndRun();
    CancelReceive();
    ::InterlockedExchange(&m_bRun, 0);
}

BOOL CDeviceUdp::IsOwnFamilyFrame(int instance, const BYTE* frame)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const WORD expected = instance >= 0 && agent != NULL ? agent->GetInstanceFamilyId(instance) : 0;
    return expected == 0 || static_cast<WORD>((frame[0] << 8) | frame[1]) == expected;
}

BOOL CDeviceUdp::IsKnownSender(int instance, const std::string& address)
{
    if (instance != -1)
        return TRUE;
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_sentTo.find(address) != m_sentTo.end();
}

// Only a frame of the protocol from a device this program knows is a reply:
// at least 64 bytes (a longer datagram carries its frame in its first 64), a
// family's header word, a sender that is configured or was written to, and
// from a configured device its own family's word. Anything else is no answer:
// it neither keeps a device alive nor counts as the reply it waits for.
void CDeviceUdp::OnDatagram(const sockaddr_in& from, DWORD count)
{
    // The sender is looked up once for all that follows: the checks, the
    // awaited list and the reply's hand-on.
    const std::string address = AddressText(from);
    const wchar_t* why = NULL;
    int instance = -1;
    if (count < DEVICE_FRAME_SIZE)
    {
        why = L"shorter than a frame";
    }
    else if (!IsFamilyFrame(reinterpret_cast<const BYTE*>(m_receiveBuffer)))
    {
        why = L"no device frame";
    }
    else
    {
        CDSPDeviceAgent* agent = GetDeviceAgent();
        instance = agent != NULL ? agent->FindInstanceByAddress(address) : -1;
        if (!IsKnownSender(instance, address))
            why = L"from a sender no device is configured at";
        else if (!IsOwnFamilyFrame(instance, reinterpret_cast<const BYTE*>(m_receiveBuffer)))
            why = L"another family's header word than its device's";
    }
    if (why != NULL)
    {
        ::InterlockedIncrement(&m_nDropped);
        if (CLoggable::IsWriting())
        {
            CString addressText(address.c_str());
            CLoggable::AddLogLine(6, 0, L"UDP datagram of %u bytes from %s:%d dropped: %s", static_cast<UINT>(count),
                                  (LPCWSTR)addressText, static_cast<int>(::ntohs(from.sin_port)), why);
        }
        return;
    }
    ::InterlockedIncrement(&m_nTaken);
    HandOn(from, address, instance);
    TouchTimeout();
    ::InterlockedExchange(&m_bRequestOutstanding, 0);
}

BOOL CDeviceUdp::Read(const sockaddr_in& from, DWORD /*count*/)
{
    const std::string address = AddressText(from);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    HandOn(from, address, agent != NULL ? agent->FindInstanceByAddress(address) : -1);
    return TRUE;
}

void CDeviceUdp::HandOn(const sockaddr_in& from, const std::string& address, int instance)
{
    const BYTE* frame = reinterpret_cast<const BYTE*>(m_receiveBuffer);
    CDevicePacket reply;
    reply.SetFrame(frame);
    reply.m_nTransport = TRANSPORT_UDP;
    sockaddr_in source = from;
    source.sin_port = ::ntohs(from.sin_port);
    reply.SetSockAddr(source);

    SetLastReplyCode(frame[3]);

    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL && GetAwaitedCount() > 0)
        RemoveAwaitedOnce(instance);

    PendingRequest answered;
    if (GetMainDlg() != NULL && !GetPendingRequests().IsEmpty() && RemoveAnsweredRequest(reply, PENDING_UDP, &answered) &&
        agent != NULL)
        agent->OnRequestAnswered(answered);

    if (CLoggable::IsWriting())
    {
        CString addressText(address.c_str());
        CLoggable::AddLogLine(1, 0, L"UDP Device Reading Success!! Port(%d) Address(%s)",
                              static_cast<int>(source.sin_port), (LPCWSTR)addressText);
        LogFrame(frame);
    }

    if (m_pOwner == NULL)
        return;
    if (!m_bInRun)
    {
        m_pOwner->Receive(reply);
        return;
    }
    // A wake-up per reply would cost the device manager's thread a round
    // trip each, and this thread one more; the run's last reply (or every
    // RUN_WAKE_REPLIES-th, so that a flood is handled while it lasts) wakes
    // it for all of them.
    m_pOwner->ReceiveInRun(reply);
    if (++m_nRunReplies >= RUN_WAKE_REPLIES)
        EndRun();
}

// ---------------------------------------------------------------------------
// Sending

BOOL CDeviceUdp::WritePacket(const CDevicePacket& request)
{
    const BYTE* frame = request.m_frame;
    const std::string address = GetPacketAddressText(request);
    UINT port = 0;
    request.GetPort(port);

    sockaddr_in to = {};
    to.sin_family = AF_INET;
    ULONG toAddress = 0;
    ParseDottedQuad(address, &toAddress);
    to.sin_addr.s_addr = toAddress;
    to.sin_port = ::htons(static_cast<USHORT>(port));

    CDSPDeviceAgent* agent = GetDeviceAgent();
    const int instance = agent != NULL ? agent->FindInstanceByAddress(address) : -1;
    AddAwaited(instance);
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        m_sentTo.insert(address);
    }

    if (GetMainDlg() != NULL)
        RecordPendingRequest(instance, request, PENDING_UDP, agent != NULL ? &agent->m_bNotReading : NULL);

    const int sent = ::sendto(m_socket, reinterpret_cast<const char*>(frame), DEVICE_FRAME_SIZE, 0,
                              reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    TouchTimeout();
    ::InterlockedExchange(&m_bRequestOutstanding, 1);

    CString addressText(address.c_str());
    if (sent > 0)
        CLoggable::AddLogLine(1, 0, L"UDP Device sent Success!! Port(%d) Address(%s)", static_cast<int>(port),
                              (LPCWSTR)addressText);
    else
        CLoggable::AddLogLine(4, 0, L"UDP Device send Failed!! Port(%d) Address(%s)", static_cast<int>(port),
                              (LPCWSTR)addressText);
    LogFrame(frame);
    return TRUE;
}
