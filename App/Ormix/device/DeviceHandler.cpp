#include "DeviceHandler.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceCom.h"
#include "DeviceException.h"
#include "DeviceThread.h"
#include "DeviceUdp.h"
#include "Loggable.h"
#include "ModelRules.h"

namespace
{
const wchar_t TIMER_NAME_GUID[] = L"{6B46A87A-170B-48E3-B5E4-CADF8BBFF93C}";

using DeviceThread::IsUsable;

BOOL IsThreadAlive(HANDLE thread)
{
    return DeviceThread::IsAlive(thread);
}

void EndThread(HANDLE thread, HANDLE stopEvent, DWORD waitMs)
{
    DeviceThread::End(thread, stopEvent, waitMs, [waitMs] {
        CLoggable::AddLogLine(4, 0, L"CDeviceHandler: thread did not stop within %u ms; terminated", waitMs);
    });
}
}  // namespace

CDeviceHandler::CDeviceHandler(int kind)
    : m_nSendWaitCount(0),
      m_nReceiveWaitCount(0),
      m_bSendRun(0),
      m_bReceiveRun(0),
      m_hSendThread(NULL),
      m_dwSendThreadId(0),
      m_hReceiveThread(NULL),
      m_dwReceiveThreadId(0),
      m_nTimerPeriod(200),
      m_pCom(NULL),
      m_pUdp(NULL),
      m_ullSendStartTick(0),
      m_ullReceiveStartTick(0)
{
    m_nKind = kind;
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
    {
        m_hSendWait[i] = INVALID_HANDLE_VALUE;
        m_hReceiveWait[i] = INVALID_HANDLE_VALUE;
    }
    m_ftTimerStart.dwLowDateTime = 0;
    m_ftTimerStart.dwHighDateTime = 0;
}

CDeviceHandler::~CDeviceHandler()
{
    // Close must have run: the threads use the queues the base frees.
}

void CDeviceHandler::Release()
{
    Close();
    ::Sleep(100);
    delete this;
}

BOOL CDeviceHandler::Open(const std::string& key, UINT periodMs, const std::string& family)
{
    m_strKey = key;
    if (key == "USB")
    {
        m_pUdp = new CDeviceUdp(this);
        m_pUdp->Open();
    }
    else
    {
        // Port names are plain ASCII ("COM3"): widened character by character.
        std::wstring port(key.begin(), key.end());
        m_pCom = new CDeviceCom(this, port.c_str(), L"115200", L"None", L"8 Bit", L"1 Bit");
        m_pCom->m_wFamilyId = ClassifyModel(family);
        m_pCom->Open();
    }
    // A transport that failed to open stays: its log lines tell of the failure.
    if (!StartReceiveThread(periodMs) || !StartSendThread(periodMs))
    {
        Close();
        return FALSE;
    }
    return TRUE;
}

// The send thread calls the transport's Write, and the transport's read
// thread pushes into the receive queue: the send thread goes first, then the
// transport, and the receive thread last, before anything is deleted.
void CDeviceHandler::Close()
{
    StopSendThread();
    if (m_pUdp != NULL)
        m_pUdp->UnInitialize();
    if (m_pCom != NULL)
        m_pCom->UnInitialize();
    StopReceiveThread();
    delete m_pUdp;
    m_pUdp = NULL;
    delete m_pCom;
    m_pCom = NULL;
}

BOOL CDeviceHandler::Send(const CDevicePacket& packet)
{
    if (IsGroupSelected() && packet.m_frame[2] == PACKET_WRITE)
        PushSendCoalesced(packet);
    else
        PushSend(packet);
    return TRUE;
}

// The newest value wins: only the queued frames this one makes stale go.
BOOL CDeviceHandler::ClearAndSend(const CDevicePacket& packet)
{
    return ReplaceSupersededSend(packet);
}

// A reply goes straight into the device manager's receive queue: a hop
// through this worker's own queue and thread would cost two more wake-ups
// per reply, which under a flood of replies is what limits how many the
// transport can take off its socket. Without a device manager the reply
// takes the worker's queue, whose receive step drops it with a log line.
void CDeviceHandler::Receive(const CDevicePacket& packet)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL)
        agent->OnReceivePacket(this, packet);
    else
        PushReceive(packet);
}

void CDeviceHandler::ReceiveInRun(const CDevicePacket& packet)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL)
        agent->PushReceive(packet, FALSE);
    else
        PushReceive(packet);
}

void CDeviceHandler::ReceiveRunEnded()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL)
        agent->WakeReceiveThread();
}

BOOL CDeviceHandler::WriteToTransport(const CDevicePacket& packet)
{
    switch (packet.m_nTransport)
    {
    case TRANSPORT_UDP:
        if (m_pUdp != NULL)
            return m_pUdp->WritePacket(packet);
        break;
    case TRANSPORT_SERIAL:
        if (m_pCom != NULL)
            return m_pCom->WritePacket(packet);
        break;
    default:
        break;
    }
    CString key(m_strKey.c_str());
    CLoggable::AddLogLine(6, 0, L"CDeviceHandler(%s): a frame of transport kind %u dropped; this worker has no such transport",
                          (LPCWSTR)key, packet.m_nTransport);
    return FALSE;
}

// One request per wake-up. The request is taken off the queue here and given
// to the transport, so a frame the worker cannot send never blocks the queue.
BOOL CDeviceHandler::SendStep()
{
    CDevicePacket packet;
    if (!PopSend(packet, TRUE))
        return FALSE;
    return WriteToTransport(packet);
}

BOOL CDeviceHandler::OnSendTimer()
{
    return FALSE;
}

BOOL CDeviceHandler::OnReceiveTimer()
{
    return FALSE;
}

BOOL CDeviceHandler::ReceiveStep()
{
    CDevicePacket reply;
    if (!PopReceive(reply, TRUE))
        return FALSE;
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
    {
        // Left queued, the reply would keep the event set and the thread spinning.
        CString key(m_strKey.c_str());
        CLoggable::AddLogLine(6, 0, L"CDeviceHandler(%s): reply dropped, no device manager", (LPCWSTR)key);
        return FALSE;
    }
    agent->OnReceivePacket(this, reply);
    return FALSE;
}

BOOL CDeviceHandler::OnSendThreadEvent(int index)
{
    if (index == WAIT_TIMER)
        OnSendTimer();
    else if (index == WAIT_QUEUE)
        SendStep();
    return TRUE;
}

// Every reply queued at the wake-up goes on in one go: a wait per reply
// would cost more than the hand-on itself. The batch is bounded so that a
// stop request is seen soon under a flood.
BOOL CDeviceHandler::OnReceiveThreadEvent(int index)
{
    if (index == WAIT_TIMER)
    {
        OnReceiveTimer();
    }
    else if (index == WAIT_QUEUE)
    {
        for (int i = 0; i < RECEIVE_BATCH && m_bReceiveRun; ++i)
        {
            ReceiveStep();
            if (GetReceiveCount() == 0)
                break;
        }
    }
    return TRUE;
}

DWORD* CDeviceHandler::CountOf(HANDLE* waitArray)
{
    if (waitArray == m_hSendWait)
        return &m_nSendWaitCount;
    if (waitArray == m_hReceiveWait)
        return &m_nReceiveWaitCount;
    return NULL;
}

BOOL CDeviceHandler::AddWaitHandle(HANDLE handle, HANDLE* waitArray)
{
    DWORD* count = CountOf(waitArray);
    if (!IsUsable(handle) || count == NULL || *count >= MAX_WAIT_HANDLES)
        return FALSE;
    waitArray[*count] = handle;
    ++*count;
    return TRUE;
}

BOOL CDeviceHandler::CreateTimer(UINT periodMs, HANDLE* waitArray)
{
    std::srand(static_cast<unsigned>(std::time(NULL)));
    SYSTEMTIME local;
    ::GetLocalTime(&local);
    FILETIME localTime, utcTime;
    ::SystemTimeToFileTime(&local, &localTime);
    m_ftTimerStart = localTime;
    m_nTimerPeriod = periodMs;
    ::LocalFileTimeToFileTime(&localTime, &utcTime);

    wchar_t name[128];
    std::swprintf(name, 128, L"%ls-%llx", TIMER_NAME_GUID,
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(waitArray)));
    HANDLE timer = ::CreateWaitableTimerW(NULL, FALSE, name);
    if (timer == NULL)
        return FALSE;
    LARGE_INTEGER due;
    due.LowPart = utcTime.dwLowDateTime;
    due.HighPart = static_cast<LONG>(utcTime.dwHighDateTime);
    if (!::SetWaitableTimer(timer, &due, static_cast<LONG>(periodMs), NULL, NULL, FALSE) ||
        !AddWaitHandle(timer, waitArray))
    {
        ::CancelWaitableTimer(timer);
        ::CloseHandle(timer);
        return FALSE;
    }
    return TRUE;
}

void CDeviceHandler::RearmSendTimer(UINT periodMs, HANDLE timer)
{
    LARGE_INTEGER due;
    due.QuadPart = 0;
    ::SetWaitableTimer(timer, &due, static_cast<LONG>(periodMs), NULL, NULL, FALSE);
    m_nTimerPeriod = periodMs;
}

void CDeviceHandler::RearmReceiveTimer(HANDLE timer)
{
    SYSTEMTIME st = {};
    st.wYear = 2020;
    st.wMonth = 1;
    st.wDay = 1;
    FILETIME local, utc;
    ::SystemTimeToFileTime(&st, &local);
    ::LocalFileTimeToFileTime(&local, &utc);
    LARGE_INTEGER due;
    due.LowPart = utc.dwLowDateTime;
    due.HighPart = static_cast<LONG>(utc.dwHighDateTime);
    ::SetWaitableTimer(timer, &due, 1000000, NULL, NULL, FALSE);
}

CDeviceHandler::Worker CDeviceHandler::SendWorker()
{
    return Worker{ m_hSendThread, m_dwSendThreadId, m_hSendWait, m_nSendWaitCount, m_bSendRun,
                   m_ullSendStartTick, &CDeviceHandler::AttachSendEvent };
}

CDeviceHandler::Worker CDeviceHandler::ReceiveWorker()
{
    return Worker{ m_hReceiveThread, m_dwReceiveThreadId, m_hReceiveWait, m_nReceiveWaitCount, m_bReceiveRun,
                   m_ullReceiveStartTick, &CDeviceHandler::AttachReceiveEvent };
}

BOOL CDeviceHandler::StartWorker(const Worker& worker, UINT periodMs, LPTHREAD_START_ROUTINE routine,
                                 void (CDeviceHandler::*stop)())
{
    worker.thread = NULL;
    worker.threadId = 0;
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
        worker.wait[i] = INVALID_HANDLE_VALUE;
    worker.waitCount = 0;
    ::InterlockedExchange(&worker.run, 1);
    m_nTimerPeriod = periodMs;

    if (!AddWaitHandle(::CreateEventW(NULL, FALSE, FALSE, NULL), worker.wait) ||
        !CreateTimer(periodMs, worker.wait))
    {
        (this->*stop)();
        return FALSE;
    }
    worker.startTick = ::GetTickCount64();
    worker.thread = ::CreateThread(NULL, 0, routine, this, CREATE_SUSPENDED, &worker.threadId);
    HANDLE queueEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (worker.thread == NULL || !AddWaitHandle(queueEvent, worker.wait))
    {
        if (queueEvent != NULL && worker.waitCount <= WAIT_QUEUE)
            ::CloseHandle(queueEvent);
        (this->*stop)();
        return FALSE;
    }
    (this->*worker.attach)(queueEvent);
    ::SetThreadPriority(worker.thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(worker.thread);
    return TRUE;
}

BOOL CDeviceHandler::StartSendThread(UINT periodMs)
{
    return StartWorker(SendWorker(), periodMs, HandlerSendThread, &CDeviceHandler::StopSendThread);
}

BOOL CDeviceHandler::StartReceiveThread(UINT periodMs)
{
    return StartWorker(ReceiveWorker(), periodMs, HandlerReceiveThread, &CDeviceHandler::StopReceiveThread);
}

void CDeviceHandler::CloseWaitArray(HANDLE* waitArray)
{
    DWORD* count = CountOf(waitArray);
    for (DWORD i = 0; i < *count; ++i)
    {
        if (i == WAIT_TIMER)
            ::CancelWaitableTimer(waitArray[i]);
        if (IsUsable(waitArray[i]))
            ::CloseHandle(waitArray[i]);
        waitArray[i] = INVALID_HANDLE_VALUE;
    }
    *count = 0;
}

void CDeviceHandler::StopWorker(const Worker& worker)
{
    if (IsUsable(worker.thread) && worker.waitCount > WAIT_STOP)
    {
        ::InterlockedExchange(&worker.run, 0);
        EndThread(worker.thread, worker.wait[WAIT_STOP], STOP_WAIT_MS);
    }
    ::InterlockedExchange(&worker.run, 0);
    if (IsUsable(worker.thread))
        ::CloseHandle(worker.thread);
    worker.thread = NULL;
    (this->*worker.attach)(NULL);
    CloseWaitArray(worker.wait);
}

void CDeviceHandler::StopSendThread()
{
    StopWorker(SendWorker());
}

void CDeviceHandler::StopReceiveThread()
{
    StopWorker(ReceiveWorker());
}

BOOL CDeviceHandler::IsSendThreadRunning() const
{
    return IsThreadAlive(m_hSendThread);
}

BOOL CDeviceHandler::IsReceiveThreadRunning() const
{
    return IsThreadAlive(m_hReceiveThread);
}

void CDeviceHandler::RunWorker(const Worker& worker, BOOL (CDeviceHandler::*onEvent)(int), LPCWSTR where,
                               DWORD pauseMs)
{
    while (worker.run)
    {
        DWORD result = ::WaitForMultipleObjectsEx(worker.waitCount, worker.wait, FALSE, INFINITE, TRUE);
        if (result == WAIT_FAILED)
            break;
        if (result == WAIT_IO_COMPLETION)
            continue;
        DWORD index = result - WAIT_OBJECT_0;
        if (index == WAIT_STOP)
            break;
        if (index < MAX_WAIT_HANDLES)
        {
            try
            {
                (this->*onEvent)(static_cast<int>(index));
            }
            catch (CException* e)
            {
                LogDeviceException(e, where);
            }
            if (pauseMs > 0)
                ::Sleep(pauseMs);
        }
        if (!worker.run)
            break;
    }
    ::InterlockedExchange(&worker.run, 0);
}

DWORD WINAPI CDeviceHandler::HandlerSendThread(LPVOID param)
{
    CDeviceHandler* self = static_cast<CDeviceHandler*>(param);
    if (self != NULL)
        self->RunWorker(self->SendWorker(), &CDeviceHandler::OnSendThreadEvent,
                        L"CDeviceHandler::HandlerSendThread()", SEND_PAUSE_MS);
    return 0;
}

DWORD WINAPI CDeviceHandler::HandlerReceiveThread(LPVOID param)
{
    CDeviceHandler* self = static_cast<CDeviceHandler*>(param);
    if (self != NULL)
        self->RunWorker(self->ReceiveWorker(), &CDeviceHandler::OnReceiveThreadEvent,
                        L"CDeviceHandler::HandlerReceiveThread()", 0);
    return 0;
}
