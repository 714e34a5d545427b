#include "DSPDeviceAgent.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "AppServices.h"
#include "DeviceDataManager.h"
#include "DeviceException.h"
#include "DeviceFiles.h"
#include "DeviceHandler.h"
#include "DeviceMessages.h"
#include "DeviceThread.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "PacketMatch.h"
#include "StaleTempFiles.h"

CCSWrapper g_csDeviceSend;
CCSWrapper g_csDeviceSendQueue;
CCSWrapper g_csDeviceReceiveStep;
CCSWrapper g_csDeviceReceiveQueue;
CCSWrapper g_csDeviceReply;

namespace
{
const wchar_t TIMER_NAME_GUID[] = L"{6B46A87A-170B-48E3-B5E4-CADF8BBFF93C}";

typedef CLockMgr<CCSWrapper> CLock;

BOOL IsUsable(HANDLE h)
{
    return h != NULL && h != INVALID_HANDLE_VALUE;
}

BOOL IsThreadAlive(HANDLE thread)
{
    return IsUsable(thread) && ::WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}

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
}  // namespace

// ---------------------------------------------------------------------------
// Construction

CDSPDeviceAgent::CDSPDeviceAgent()
    : m_nSelectedInstance(0),
      m_nSelectedChannel(0),
      m_nSelectedSide(0),
      m_bAutoRun(0),
      m_hAutoThread(NULL),
      m_bAdminPages(0),
      m_bNotReading(0),
      m_nPendingPause(0),
      m_nSendOverflow(0),
      m_nReceiveOverflow(0),
      m_nRepliesHandled(0),
      m_nRepliesDropped(0),
      m_bReceiveSignalled(false),
      m_nSendWaitCount(0),
      m_nReceiveWaitCount(0),
      m_dwSendThreadId(0),
      m_hSendThread(NULL),
      m_bSendRun(0),
      m_dwReceiveThreadId(0),
      m_hReceiveThread(NULL),
      m_bReceiveRun(0),
      m_hDetectSemaphore(NULL),
      m_bInitialized(FALSE)
{
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
    {
        m_hSendWait[i] = INVALID_HANDLE_VALUE;
        m_hReceiveWait[i] = INVALID_HANDLE_VALUE;
    }
    m_hPassWaiting = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    m_hDetectPassLock = ::CreateSemaphoreW(NULL, 1, 1, NULL);
    m_receiveBatch.reserve(RECEIVE_BATCH);
}

CDSPDeviceAgent::~CDSPDeviceAgent()
{
    UnInitialize();
    // Every thread that could reach an image is gone by now.
    for (CDeviceDataManager* manager : m_dataManagers)
        delete manager;
    m_dataManagers.clear();
    for (HANDLE* h : {&m_hPassWaiting, &m_hDetectPassLock})
    {
        if (*h != NULL)
            ::CloseHandle(*h);
        *h = NULL;
    }
}

// ---------------------------------------------------------------------------
// Lifecycle

void CDSPDeviceAgent::Initialize()
{
    try
    {
        // What interrupted saves of an earlier run left in the program's folders.
        RemoveStaleProgramTempFiles();
        LoadDeviceElements(m_elements);
        {
            CLock lock(m_csLists, TRUE);
            LoadDeviceInstances(m_instances);
        }
        LoadDeviceContexts(m_contexts);
        LoadDeviceGroups(m_groups, m_instances);
        m_bInitialized = TRUE;

        AssignInstanceNumbers();

        std::vector<int> numbers;
        {
            CLock lock(m_csLists, TRUE);
            for (const CDeviceInstanceEx& instance : m_instances)
                numbers.push_back(instance.Instance);
        }
        for (int number : numbers)
            CreateDataManager(number);

        CreateDeviceWatcher();
        ConnectDevices();

        if (!StartReceiveThread())
        {
            UnInitialize();
            return;
        }
        if (!StartSendThread())
        {
            UnInitialize();
            return;
        }
        FindDevice2();
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDSPDeviceAgent::Initialize()");
    }
}

// Threads are stopped and joined before the workers, queues and images they
// use go away; the device files are written last, from lists no thread
// touches any more.
void CDSPDeviceAgent::UnInitialize()
{
    try
    {
        // Read-all, write-all and preset-recall threads send through the
        // workers: they end first.
        StopPassThreads();
        // Detection threads are told to stop and joined before the semaphore
        // they wait on is closed; the watcher's thread probes through the
        // workers, so it goes before them.
        StopDetection();
        DestroyDeviceWatcher();

        StopSendThread();
        StopReceiveThread();
        ReleaseHandlers();
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDSPDeviceAgent::UnInitialize() - 1");
    }

    try
    {
        {
            CLock lock(g_csDeviceReply, TRUE);
            m_detected.clear();
        }
        if (m_bInitialized)
        {
            SaveDeviceElements(m_elements);
            {
                CLock lock(m_csLists, TRUE);
                SaveDeviceInstances(m_instances);
            }
            SaveDeviceContexts(m_contexts);
            SaveDeviceGroups(m_groups);
        }
        m_contexts.clear();
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDSPDeviceAgent::UnInitialize() - 2");
    }
}

void CDSPDeviceAgent::AssignInstanceNumbers()
{
    CLock lock(m_csLists, TRUE);
    const size_t count = m_instances.size();
    const size_t numbered = std::min<size_t>(count, MAX_INSTANCES);
    if (count > numbered)
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::AssignInstanceNumbers() - %u instances, only the first %u are numbered",
                              static_cast<UINT>(count), static_cast<UINT>(numbered));
    }

    std::srand(static_cast<unsigned>(std::time(NULL)));
    std::set<int> drawn;
    while (drawn.size() < numbered)
        drawn.insert(std::rand() % MAX_INSTANCES);

    // The set is ordered: the numbers rise along the list.
    size_t position = 0;
    for (int number : drawn)
        m_instances[position++].Instance = number;
    // Instances beyond the numbering stay in the list (and in the file) but
    // are not served in this run.
    for (; position < count; ++position)
        m_instances[position].Instance = -1;

    if (!m_instances.empty())
        m_nSelectedInstance = m_instances.front().Instance;
}

CDeviceDataManager* CDSPDeviceAgent::CreateDataManager(int instanceNumber)
{
    if (instanceNumber < 0)
        return NULL;
    std::string family;
    {
        CLock lock(m_csLists, TRUE);
        auto it = std::find_if(m_instances.begin(), m_instances.end(),
                               [&](const CDeviceInstanceEx& i) { return i.Instance == instanceNumber; });
        if (it == m_instances.end())
            return NULL;
        family = it->DeviceName;
    }
    CDeviceDataManager* manager = new CDeviceDataManager(this, instanceNumber);
    manager->Initialize(family);
    m_dataManagers.push_back(manager);
    {
        CLock lock(m_csLists, TRUE);
        for (CDeviceInstanceEx& instance : m_instances)
        {
            if (instance.Instance == instanceNumber)
            {
                instance.DataManager = manager;
                break;
            }
        }
    }
    return manager;
}

BOOL CDSPDeviceAgent::ConnectDevices()
{
    std::vector<CDeviceInstanceEx> instances;
    GetDeviceInstances(instances);
    for (const CDeviceInstanceEx& instance : instances)
    {
        // Every instance carries a port name ("COM1" by default): only one
        // whose serial Usage is set is reached there. A worker for any other
        // would hold a port nobody uses, and its pending wait costs the idle
        // program a steady share of a core.
        const std::string& port = instance.Serial.PortName;
        if (!instance.Serial.Usage || port.empty() || instance.Serial.Connection)
            continue;
        if (m_handlers.find(port) != m_handlers.end())
            continue;
        CDeviceHandler* handler = CreateDeviceHandler(port, instance.DeviceName);
        if (handler != NULL)
            m_handlers[port] = handler;
    }
    CDeviceHandler* usb = CreateDeviceHandler("USB", "");
    if (usb != NULL)
        m_handlers["USB"] = usb;
    return TRUE;
}

CDeviceHandler* CDSPDeviceAgent::CreateDeviceHandler(std::string key, std::string family)
{
    if (key.find("COM") == std::string::npos && key.find("USB") == std::string::npos)
        return NULL;
    CDeviceHandler* handler = new CDeviceHandler(2);
    handler->Open(key, HANDLER_TIMER_PERIOD_MS, family);
    return handler;
}

void CDSPDeviceAgent::ReleaseHandlers()
{
    for (auto& entry : m_handlers)
    {
        if (entry.second != NULL)
            entry.second->Release();
    }
    m_handlers.clear();
}

// ---------------------------------------------------------------------------
// Queues

// A queue's event is set when the queue turns non-empty and reset when it
// turns empty, under the queue's lock: no event call per frame of a flood.
void CDSPDeviceAgent::PushSend(const CDevicePacket& packet)
{
    CLock lock(g_csDeviceSendQueue, TRUE);
    const bool wasEmpty = m_sendQueue.empty();
    m_nSendOverflow += PushBounded(m_sendQueue, packet, QUEUE_LIMIT);
    if (wasEmpty && m_nSendWaitCount > WAIT_QUEUE)
        ::SetEvent(m_hSendWait[WAIT_QUEUE]);
}

void CDSPDeviceAgent::PushSendNewest(const CDevicePacket& packet)
{
    CLock lock(g_csDeviceSendQueue, TRUE);
    const bool wasEmpty = m_sendQueue.empty();
    m_sendQueue.erase(std::remove_if(m_sendQueue.begin(), m_sendQueue.end(),
                                     [&](const CDevicePacket& queued) { return IsSupersededBy(queued, packet); }),
                      m_sendQueue.end());
    m_nSendOverflow += PushBounded(m_sendQueue, packet, QUEUE_LIMIT);
    if (wasEmpty && m_nSendWaitCount > WAIT_QUEUE)
        ::SetEvent(m_hSendWait[WAIT_QUEUE]);
}

// Group writes: behind the first frame for the group's first member, a queued
// write to the same parameter of the same device is overwritten in place.
void CDSPDeviceAgent::PushSendCoalesced(const CDevicePacket& packet)
{
    const std::string groupAddress = GetMainDlg() != NULL ? GetGroupUdpAddress() : std::string();
    CLock lock(g_csDeviceSendQueue, TRUE);
    const bool wasEmpty = m_sendQueue.empty();
    if (m_sendQueue.size() >= QUEUE_LIMIT)
    {
        m_sendQueue.pop_front();
        ++m_nSendOverflow;
    }

    BOOL replaced = FALSE;
    if (!groupAddress.empty())
    {
        auto anchor = std::find_if(m_sendQueue.begin(), m_sendQueue.end(), [&](const CDevicePacket& queued) {
            return GetPacketAddressText(queued) == groupAddress;
        });
        if (anchor != m_sendQueue.end())
        {
            const std::string destination = GetPacketAddressText(packet);
            const BYTE* n = packet.m_frame;
            for (auto it = anchor + 1; it != m_sendQueue.end(); ++it)
            {
                const BYTE* q = it->m_frame;
                if (GetPacketAddressText(*it) == destination && q[0] == n[0] && q[1] == n[1] && q[2] == n[2] &&
                    q[3] == n[3] && q[5] == n[5] && q[4] == n[4])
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
    if (wasEmpty && m_nSendWaitCount > WAIT_QUEUE)
        ::SetEvent(m_hSendWait[WAIT_QUEUE]);
}

BOOL CDSPDeviceAgent::PopSend(CDevicePacket& out)
{
    CLock lock(g_csDeviceSendQueue, TRUE);
    const bool taken = !m_sendQueue.empty();
    if (taken)
    {
        out = m_sendQueue.front();
        m_sendQueue.pop_front();
    }
    if (m_sendQueue.empty() && m_nSendWaitCount > WAIT_QUEUE)
        ::ResetEvent(m_hSendWait[WAIT_QUEUE]);
    return taken ? TRUE : FALSE;
}

void CDSPDeviceAgent::ClearSend()
{
    CLock lock(g_csDeviceSendQueue, TRUE);
    m_sendQueue.clear();
    if (m_nSendWaitCount > WAIT_QUEUE)
        ::ResetEvent(m_hSendWait[WAIT_QUEUE]);
}

void CDSPDeviceAgent::PushReceive(const CDevicePacket& packet, BOOL wake)
{
    LONG dropped = 0;
    {
        CLock lock(g_csDeviceReceiveQueue, TRUE);
        dropped = PushBounded(m_receiveQueue, packet, RECEIVE_QUEUE_LIMIT);
        m_nReceiveOverflow += dropped;
        if (wake)
            SignalReceiveQueue();
    }
    m_receiveDrops.Note(dropped);
}

void CDSPDeviceAgent::WakeReceiveThread()
{
    CLock lock(g_csDeviceReceiveQueue, TRUE);
    if (!m_receiveQueue.empty())
        SignalReceiveQueue();
}

// Under the receive queue's lock. The event resets itself when the thread
// wakes on it: it is set once for a queue that had nothing for the thread to
// take.
void CDSPDeviceAgent::SignalReceiveQueue()
{
    if (!m_bReceiveSignalled && m_nReceiveWaitCount > WAIT_QUEUE)
    {
        m_bReceiveSignalled = true;
        ::SetEvent(m_hReceiveWait[WAIT_QUEUE]);
    }
}

BOOL CDSPDeviceAgent::PopReceive(CDevicePacket& out)
{
    CLock lock(g_csDeviceReceiveQueue, TRUE);
    const bool taken = !m_receiveQueue.empty();
    if (taken)
    {
        out = m_receiveQueue.front();
        m_receiveQueue.pop_front();
    }
    if (m_receiveQueue.empty())
        m_bReceiveSignalled = false;
    return taken ? TRUE : FALSE;
}

BOOL CDSPDeviceAgent::TakeReceiveBatch()
{
    m_receiveBatch.clear();
    CLock lock(g_csDeviceReceiveQueue, TRUE);
    while (!m_receiveQueue.empty() && m_receiveBatch.size() < RECEIVE_BATCH)
    {
        m_receiveBatch.push_back(m_receiveQueue.front());
        m_receiveQueue.pop_front();
    }
    if (m_receiveQueue.empty())
        m_bReceiveSignalled = false;
    return m_receiveQueue.empty() ? FALSE : TRUE;
}

BOOL CDSPDeviceAgent::OnReceivePacket(CDeviceHandler* /*from*/, const CDevicePacket& reply)
{
    PushReceive(reply);
    return TRUE;
}

size_t CDSPDeviceAgent::GetSendQueueCount()
{
    CLock lock(g_csDeviceSendQueue, TRUE);
    return m_sendQueue.size();
}

size_t CDSPDeviceAgent::GetReceiveQueueCount()
{
    CLock lock(g_csDeviceReceiveQueue, TRUE);
    return m_receiveQueue.size();
}

// ---------------------------------------------------------------------------
// Threads

DWORD* CDSPDeviceAgent::CountOf(HANDLE* waitArray)
{
    if (waitArray == m_hSendWait)
        return &m_nSendWaitCount;
    if (waitArray == m_hReceiveWait)
        return &m_nReceiveWaitCount;
    return NULL;
}

BOOL CDSPDeviceAgent::AddWaitHandle(HANDLE h, HANDLE* waitArray)
{
    DWORD* count = CountOf(waitArray);
    if (!IsUsable(h) || count == NULL || *count >= MAX_WAIT_HANDLES)
        return FALSE;
    // The queue event is published under its queue's lock.
    CCSWrapper& queueLock = waitArray == m_hSendWait ? g_csDeviceSendQueue : g_csDeviceReceiveQueue;
    CLock lock(queueLock, TRUE);
    waitArray[*count] = h;
    ++*count;
    return TRUE;
}

BOOL CDSPDeviceAgent::CreateTimer(LONG periodMs, HANDLE* waitArray)
{
    wchar_t name[128];
    std::swprintf(name, 128, L"%ls-%llx", TIMER_NAME_GUID,
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(waitArray)));
    HANDLE timer = ::CreateWaitableTimerW(NULL, FALSE, name);
    if (timer == NULL)
        return FALSE;
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    FILETIME local, utc;
    ::SystemTimeToFileTime(&now, &local);
    ::LocalFileTimeToFileTime(&local, &utc);
    LARGE_INTEGER due;
    due.LowPart = utc.dwLowDateTime;
    due.HighPart = static_cast<LONG>(utc.dwHighDateTime);
    if (!::SetWaitableTimer(timer, &due, periodMs, NULL, NULL, FALSE) || !AddWaitHandle(timer, waitArray))
    {
        ::CancelWaitableTimer(timer);
        ::CloseHandle(timer);
        return FALSE;
    }
    return TRUE;
}

// Both queue threads: stop event and timer first, the thread made suspended, then the
// queue event, set at once when packets were queued before the thread existed.
BOOL CDSPDeviceAgent::StartQueueThread(HANDLE& thread, DWORD& threadId, HANDLE* waitArray, volatile LONG& run,
                                       LPTHREAD_START_ROUTINE routine, CCSWrapper& queueLock,
                                       const std::deque<CDevicePacket>& queue)
{
    threadId = 0;
    thread = NULL;
    for (int i = 0; i < MAX_WAIT_HANDLES; ++i)
        waitArray[i] = NULL;
    *CountOf(waitArray) = 0;
    ::InterlockedExchange(&run, 1);

    if (!AddWaitHandle(::CreateEventW(NULL, FALSE, FALSE, NULL), waitArray) ||
        !CreateTimer(THREAD_TIMER_PERIOD_MS, waitArray))
    {
        StopThread(thread, run, waitArray);
        return FALSE;
    }
    thread = ::CreateThread(NULL, 0, routine, this, CREATE_SUSPENDED, &threadId);
    if (thread == NULL)
    {
        StopThread(thread, run, waitArray);
        return FALSE;
    }
    // The send queue's event follows its fill state (manual reset); the
    // receive queue's resets itself on the wake-up it gives (see PushReceive).
    HANDLE queueEvent = ::CreateEventW(NULL, waitArray == m_hSendWait, FALSE, NULL);
    if (!AddWaitHandle(queueEvent, waitArray))
    {
        if (queueEvent != NULL)
            ::CloseHandle(queueEvent);
        // Never resumed: it ends with its run flag clear.
        StopThread(thread, run, waitArray);
        return FALSE;
    }
    {
        CLock lock(queueLock, TRUE);
        if (!queue.empty())
            ::SetEvent(queueEvent);
        if (waitArray == m_hReceiveWait)
            m_bReceiveSignalled = !queue.empty();
    }
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    return TRUE;
}

BOOL CDSPDeviceAgent::StartSendThread()
{
    return StartQueueThread(m_hSendThread, m_dwSendThreadId, m_hSendWait, m_bSendRun, AgentSendThread,
                            g_csDeviceSendQueue, m_sendQueue);
}

BOOL CDSPDeviceAgent::StartReceiveThread()
{
    return StartQueueThread(m_hReceiveThread, m_dwReceiveThreadId, m_hReceiveWait, m_bReceiveRun,
                            AgentReceiveThread, g_csDeviceReceiveQueue, m_receiveQueue);
}

void CDSPDeviceAgent::CloseWaitArray(HANDLE* waitArray)
{
    DWORD* count = CountOf(waitArray);
    CCSWrapper& queueLock = waitArray == m_hSendWait ? g_csDeviceSendQueue : g_csDeviceReceiveQueue;
    CLock lock(queueLock, TRUE);
    for (DWORD i = 0; i < *count; ++i)
    {
        if (i == WAIT_TIMER && IsUsable(waitArray[i]))
            ::CancelWaitableTimer(waitArray[i]);
        if (IsUsable(waitArray[i]))
            ::CloseHandle(waitArray[i]);
        waitArray[i] = INVALID_HANDLE_VALUE;
    }
    *count = 0;
    if (waitArray == m_hReceiveWait)
        m_bReceiveSignalled = false;
}

void CDSPDeviceAgent::StopThread(HANDLE& thread, volatile LONG& run, HANDLE* waitArray)
{
    DWORD* count = CountOf(waitArray);
    ::InterlockedExchange(&run, 0);
    if (IsUsable(thread) && *count > WAIT_STOP && IsUsable(waitArray[WAIT_STOP]))
    {
        DeviceThread::End(thread, waitArray[WAIT_STOP], STOP_WAIT_MS, [] {
            CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent: thread did not stop within %u ms; terminated",
                                  static_cast<UINT>(STOP_WAIT_MS));
        });
    }
    if (IsUsable(thread))
        ::CloseHandle(thread);
    thread = NULL;
    CloseWaitArray(waitArray);
}

void CDSPDeviceAgent::StopSendThread()
{
    StopThread(m_hSendThread, m_bSendRun, m_hSendWait);
}

void CDSPDeviceAgent::StopReceiveThread()
{
    StopThread(m_hReceiveThread, m_bReceiveRun, m_hReceiveWait);
}

BOOL CDSPDeviceAgent::IsSendThreadRunning() const
{
    return IsThreadAlive(m_hSendThread);
}

BOOL CDSPDeviceAgent::IsReceiveThreadRunning() const
{
    return IsThreadAlive(m_hReceiveThread);
}

void CDSPDeviceAgent::OnSendThreadEvent(int index)
{
    if (index == WAIT_QUEUE)
        SendStep();
}

// The replies queued at the wake-up are handled in one go (bounded, so that
// a stop request is seen soon): a wait per reply costs more than the reply.
void CDSPDeviceAgent::OnReceiveThreadEvent(int index)
{
    if (index != WAIT_QUEUE)
        return;
    // Taken off the queue under one lock, not two a reply: the transport's
    // thread pushes under the same lock, and each time the two meet, one of
    // them sleeps. Each reply is then handled as a receive step of its own;
    // one that fails costs the others of the wake-up nothing.
    const BOOL left = TakeReceiveBatch();
    for (const CDevicePacket& reply : m_receiveBatch)
    {
        try
        {
            CLock stepLock(g_csDeviceReceiveStep, TRUE);
            HandleReply(reply);
        }
        catch (CException* e)
        {
            LogDeviceException(e, L"CDSPDeviceAgent::AgentReceiveThread()");
        }
    }
    m_receiveBatch.clear();
    if (!left || !m_bReceiveRun)
        return;
    // Replies are left: the event took this wake-up, so it is set again.
    CLock lock(g_csDeviceReceiveQueue, TRUE);
    if (!m_receiveQueue.empty() && m_nReceiveWaitCount > WAIT_QUEUE)
        ::SetEvent(m_hReceiveWait[WAIT_QUEUE]);
}

// The body of both queue threads: wait on the stop event, the timer and the queue event,
// hand every other wake-up to the thread's handler, and end on the stop event or the run flag.
void CDSPDeviceAgent::RunQueueThread(volatile LONG& run, const DWORD& count, HANDLE* waitArray,
                                     void (CDSPDeviceAgent::*onEvent)(int), const wchar_t* place)
{
    while (run)
    {
        DWORD result = ::WaitForMultipleObjectsEx(count, waitArray, FALSE, INFINITE, TRUE);
        if (result == WAIT_FAILED)
            break;
        if (result == WAIT_IO_COMPLETION)
            continue;
        const DWORD index = result - WAIT_OBJECT_0;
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
                LogDeviceException(e, place);
            }
        }
        if (!run)
            break;
    }
    ::InterlockedExchange(&run, 0);
}

DWORD WINAPI CDSPDeviceAgent::AgentSendThread(LPVOID param)
{
    CDSPDeviceAgent* self = static_cast<CDSPDeviceAgent*>(param);
    if (self != NULL)
        self->RunQueueThread(self->m_bSendRun, self->m_nSendWaitCount, self->m_hSendWait,
                             &CDSPDeviceAgent::OnSendThreadEvent, L"CDSPDeviceAgent::AgentSendThread()");
    return 0;
}

DWORD WINAPI CDSPDeviceAgent::AgentReceiveThread(LPVOID param)
{
    CDSPDeviceAgent* self = static_cast<CDSPDeviceAgent*>(param);
    if (self != NULL)
        self->RunQueueThread(self->m_bReceiveRun, self->m_nReceiveWaitCount, self->m_hReceiveWait,
                             &CDSPDeviceAgent::OnReceiveThreadEvent, L"CDSPDeviceAgent::AgentReceiveThread()");
    return 0;
}

// ---------------------------------------------------------------------------
// Send step and receive step

int CDSPDeviceAgent::GetSendClassPause(UINT sendClass, UINT transport)
{
    switch (sendClass)
    {
    case 0: return 20;
    case 1: return transport == TRANSPORT_UDP ? 40 : (transport == TRANSPORT_USB ? 20 : 100);
    case 2: return 250;
    case 3:
    case 4: return 100;
    case 5: return 250;
    case 6: return 1;
    case 7: return 50;
    default: return 20;
    }
}

BOOL CDSPDeviceAgent::IsNewestWinsClass(UINT sendClass)
{
    return sendClass >= 1 && sendClass <= 4;
}

BOOL CDSPDeviceAgent::PayPendingPause()
{
    if (m_nPendingPause <= 0)
        return TRUE;
    // The pause follows the frame that owes it: the time since that frame went
    // counts, so a frame queued after a quiet spell is not held back (and the
    // one after it not pushed close behind it).
    const ULONGLONG elapsed = ::GetTickCount64() - m_nLastSendTick;
    const ULONGLONG owed = static_cast<ULONGLONG>(m_nPendingPause);
    m_nPendingPause = 0;
    if (elapsed >= owed)
        return TRUE;
    const DWORD pause = static_cast<DWORD>(owed - elapsed);
    // The stop event ends the pause early; the thread then ends at once.
    if (m_nSendWaitCount > WAIT_STOP && IsUsable(m_hSendWait[WAIT_STOP]))
        return ::WaitForSingleObject(m_hSendWait[WAIT_STOP], pause) != WAIT_OBJECT_0 && m_bSendRun;
    ::Sleep(pause);
    return TRUE;
}

// One packet per wake-up, after the pause the last one's send class owes.
// The pause is waited out before the packet is taken, not after: a value
// queued meanwhile replaces the one it makes stale (PushSendNewest), so what
// goes out after the pause is the newest value, not one a drag has already
// left behind. Classes 1 to 4 go to the worker with ClearAndSend, which drops
// what the new value makes stale. The manager's own queue holds only frames
// queued after this one, which nothing here may supersede: it is left as it is.
void CDSPDeviceAgent::SendStep()
{
    if (!PayPendingPause())
        return;
    CDevicePacket packet;
    if (!PopSend(packet))
        return;

    CDeviceHandler* handler = NULL;
    if (packet.m_nTransport == TRANSPORT_SERIAL)
    {
        std::string port;
        packet.GetPortNameA(port);
        handler = FindHandler(port);
    }
    else
    {
        handler = FindHandler("USB");
    }
    if (handler == NULL)
    {
        CLoggable::AddLogLine(6, 0, L"CDSPDeviceAgent::SendStep() - no worker for a frame of transport kind %u; dropped",
                              packet.m_nTransport);
        return;
    }

    if (IsNewestWinsClass(packet.m_nSendClass))
        handler->ClearAndSend(packet);
    else
        handler->Send(packet);
    m_nPendingPause = GetSendClassPause(packet.m_nSendClass, packet.m_nTransport);
    m_nLastSendTick = ::GetTickCount64();
}

void CDSPDeviceAgent::ReceiveStep()
{
    CLock stepLock(g_csDeviceReceiveStep, TRUE);
    CDevicePacket reply;
    if (!PopReceive(reply))
        return;
    HandleReply(reply);
}

// Under the receive-step lock.
void CDSPDeviceAgent::HandleReply(const CDevicePacket& reply)
{
    int instance = -1;
    switch (reply.m_nTransport)
    {
    case TRANSPORT_UDP:
        instance = FindInstanceByAddress(GetPacketAddressText(reply));
        break;
    case TRANSPORT_TCP:
        instance = FindInstanceByTcpAddress(GetPacketAddressText(reply));
        break;
    case TRANSPORT_SERIAL:
    {
        std::string port;
        reply.GetPortNameA(port);
        instance = FindInstanceByPortName(port);
        break;
    }
    case TRANSPORT_USB:
    {
        // An instance without a port (-1) is no match for an unknown index.
        const int port = GetUsbPortAt(static_cast<int>(reply.m_nUsbDeviceIndex));
        instance = port < 0 ? -1 : FindInstanceByUsbPort(port);
        break;
    }
    default:
        break;
    }

    ::InterlockedIncrement(&m_nRepliesHandled);
    const BYTE* frame = reply.m_frame;
    // A configured device speaks its own family's frames: a reply with
    // another family's header word would be decoded by the wrong layout.
    if (instance >= 0)
    {
        const WORD expected = GetInstanceFamilyId(instance);
        const WORD header = static_cast<WORD>((frame[0] << 8) | frame[1]);
        if (expected != 0 && header != expected)
        {
            ::InterlockedIncrement(&m_nRepliesDropped);
            CLoggable::AddLogLine(4, 0,
                                  L"CDSPDeviceAgent::ReceiveStep() - reply with header word %04X from device %d "
                                  L"(family %04X) dropped",
                                  static_cast<UINT>(header), instance, static_cast<UINT>(expected));
            return;
        }
    }
    const BYTE letter = frame[2];
    if (letter != PACKET_READ && letter != PACKET_STORE && letter != PACKET_WRITE)
        return;
    const BYTE code = frame[3];
    const BYTE tag = frame[6];
    if (code != CODE_IDENTIFY && tag == REQUEST_TAG_PARAMETER)
        OnParamReply(instance, reply);
    else if (tag >= 0x0B && tag <= 0x14)
        OnReply(instance, reply);
    else if (tag >= 101)
        OnExtReply(instance, reply);
}

// ---------------------------------------------------------------------------
// Look-ups

CDeviceInstanceEx CDSPDeviceAgent::FindDeviceInstance(int number)
{
    if (number >= 0)
    {
        CLock lock(m_csLists, TRUE);
        for (const CDeviceInstanceEx& instance : m_instances)
        {
            if (instance.Instance == number)
                return instance;
        }
    }
    CDeviceInstanceEx none;
    none.Instance = -1;
    return none;
}

std::vector<CDeviceInstanceEx>* CDSPDeviceAgent::GetDeviceInstances(std::vector<CDeviceInstanceEx>& out)
{
    CLock lock(m_csLists, TRUE);
    out = m_instances;
    return &out;
}

CDeviceDataManager* CDSPDeviceAgent::GetDataManager(int number)
{
    if (number < 0)
        return NULL;
    CLock lock(m_csLists, TRUE);
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
            return instance.DataManager;
    }
    return NULL;
}

int CDSPDeviceAgent::GetTransportKind(int number)
{
    const CDeviceInstanceEx instance = FindDeviceInstance(number);
    if (instance.Instance < 0)
        return TRANSPORT_NONE;
    const int state = instance.ConnectionState;
    if (state & CDeviceInstanceEx::CONNECTION_UDP)
        return TRANSPORT_UDP;
    if (state & CDeviceInstanceEx::CONNECTION_TCP)
        return TRANSPORT_TCP;
    if (state & CDeviceInstanceEx::CONNECTION_SERIAL)
        return TRANSPORT_SERIAL;
    if (state & CDeviceInstanceEx::CONNECTION_USB)
        return TRANSPORT_USB;
    return TRANSPORT_NONE;
}

int CDSPDeviceAgent::FindInstanceByAddress(std::string address)
{
    CLock lock(m_csLists, TRUE);
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Udp.Address == address)
            return instance.Instance;
    }
    return -1;
}

int CDSPDeviceAgent::FindInstanceByTcpAddress(std::string address)
{
    CLock lock(m_csLists, TRUE);
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Tcp.Address == address)
            return instance.Instance;
    }
    return -1;
}

// Every instance carries a port name ("COM1" by default), so the first one
// naming the port may be a device reached only over UDP: an instance that
// uses the port serially comes first, the first that merely names it after.
int CDSPDeviceAgent::FindInstanceByPortName(std::string portName)
{
    CLock lock(m_csLists, TRUE);
    int named = -1;
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Serial.PortName != portName)
            continue;
        if (instance.Serial.Usage)
            return instance.Instance;
        if (named == -1)
            named = instance.Instance;
    }
    return named;
}

int CDSPDeviceAgent::FindInstanceByUsbPort(int port)
{
    CLock lock(m_csLists, TRUE);
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Usb.UsbPort == port)
            return instance.Instance;
    }
    return -1;
}

WORD CDSPDeviceAgent::GetInstanceFamilyId(int number)
{
    if (number < 0)
        return 0;
    CLock lock(m_csLists, TRUE);
    for (const CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
            return ClassifyModel(instance.DeviceName);
    }
    return 0;
}

CDeviceHandler* CDSPDeviceAgent::FindHandler(std::string key)
{
    auto it = m_handlers.find(key);
    return it == m_handlers.end() ? NULL : it->second;
}

CDeviceHandler* CDSPDeviceAgent::GetUsbHandler(int /*number*/)
{
    return FindHandler("USB");
}

int CDSPDeviceAgent::GetUsbPortAt(int index)
{
    CLock lock(m_csLists, TRUE);
    if (m_usbPorts.empty() || index < 0 || index >= static_cast<int>(m_usbPorts.size()))
        return -1;
    auto it = m_usbPorts.begin();
    std::advance(it, index);
    return *it;
}

BOOL CDSPDeviceAgent::SetInstanceConnectionBit(int number, int bit, BOOL on)
{
    if (number < 0)
        return FALSE;
    BOOL found = FALSE;
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
        {
            instance.SetConnectionBit(bit, on);
            found = TRUE;
        }
    }
    return found;
}

// ---------------------------------------------------------------------------
// Replies

BOOL CDSPDeviceAgent::OnParamReply(int instance, const CDevicePacket& reply)
{
    CDeviceDataManager* manager = GetDataManager(instance);
    if (manager == NULL || GetMainDlg() == NULL)
        return TRUE;

    const BYTE* frame = reply.m_frame;
    const BYTE letter = frame[2];
    const UINT code = frame[3];
    const int side = IsOutputParamCode(frame[3]) ? 1 : 0;
    const int channel = frame[5];
    const int index = frame[4];
    const LPARAM lParam = MAKELPARAM((frame[5] << 8) | frame[3], (frame[4] << 8) | side);

    if (code == CODE_PAGE)
        manager->CountPageReply(letter);
    if (letter == PACKET_READ)
    {
        CDevicePacket copy(reply);
        copy.DecodePacketValue(letter, code, side, channel, index, manager->GetDSPDataBase());
        // What the device said it holds is held as well.
        manager->DecodeHeld(reply, code, side, channel, index);
        PostToMainWindow(UWM_DEVICE_DATA, static_cast<WPARAM>(instance), lParam);
    }
    else if (letter == PACKET_WRITE)
    {
        PostToMainWindow(UWM_DEVICE_WRITE_ACK, static_cast<WPARAM>(instance), lParam);
    }
    else if (letter == PACKET_STORE)
    {
        PostToMainWindow(UWM_DEVICE_STORE_ACK, static_cast<WPARAM>(instance), lParam);
    }
    return TRUE;
}

// The handshake (OnReply, OnExtReply) is in DSPDeviceAgentReply.cpp, the
// detection passes and FindDevice2 in DSPDeviceAgentDetect.cpp.
