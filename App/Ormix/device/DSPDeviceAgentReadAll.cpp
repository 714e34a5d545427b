// Read-all and write-all of a device, page by page, and the preset recall
// that stores and reads the device again. Each runs on a short-lived thread
// that the device manager keeps track of and joins at shutdown.

#include "DSPDeviceAgent.h"

#include <algorithm>
#include <utility>

#include "AppServices.h"
#include "DeviceBase.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "ModelRules.h"

namespace
{
typedef CLockMgr<CCSWrapper> CLock;

enum
{
    SEND_CLASS_PAGE = 6,
    // The write-all's closing page end and store go with the ordinary class.
    SEND_CLASS_PASS_END = 0,
    PAGE_PAUSE_MS = 80,
    WAIT_WINDOW_START_MS = 9600,
    WAIT_WINDOW_DEFAULT_MS = 9600,
    WAIT_WINDOW_OTHER_MS = 4800,
    WAIT_WINDOW_RECALL_MS = 3000,
    RECALL_STORE_PAUSE_MS = 500,
    RECALL_READ_PAUSE_MS = 2000,
    PAGE_END_SLICE_MS = 100,
};

// One page: the channel byte (frame byte 5) and the page number (byte 4).
typedef std::pair<int, int> Page;

void AddPages(std::vector<Page>& plan, int firstChannel, int lastChannel, int firstPage, int lastPage)
{
    for (int channel = firstChannel; channel <= lastChannel; ++channel)
        for (int page = firstPage; page <= lastPage; ++page)
            plan.push_back(Page(channel, page));
}

// The page plans of the families; admin: the pages that need AdminMode
// (or, for a write-all, the admin-pages flag) come first.
std::vector<Page> DefaultPlan()
{
    std::vector<Page> plan;
    AddPages(plan, 0, 3, 1, 12);
    return plan;
}

std::vector<Page> ZyrQtPlan(BOOL admin)
{
    std::vector<Page> plan;
    if (admin)
        AddPages(plan, 0, 2, 7, 12);
    AddPages(plan, 3, 3, 1, 6);
    return plan;
}

std::vector<Page> ZyrQvPlan(BOOL admin)
{
    std::vector<Page> plan;
    if (admin)
        AddPages(plan, 1, 1, 7, 12);
    AddPages(plan, 0, 0, 1, 6);
    return plan;
}

std::vector<Page> ActiveSpeakerPlan(BOOL admin)
{
    std::vector<Page> plan;
    if (admin)
        AddPages(plan, 1, 2, 8, 14);
    AddPages(plan, 0, 0, 1, 7);
    return plan;
}

std::vector<Page> DigitalAmpPlan(BOOL write)
{
    std::vector<Page> plan;
    AddPages(plan, 0, write ? 0 : 1, 1, 8);
    return plan;
}

// The main window shows its wait window for ms, on its own thread.
void RequestWaitWindow(DWORD ms)
{
    if (GetMainDlg() != NULL)
        PostToMainWindow(UWM_DEVICE_WAIT_WINDOW, static_cast<WPARAM>(ms), 0);
}

struct PassStart
{
    CDSPDeviceAgent* agent;
    int number;
    // The preset recall's own copies, so that two recalls in a row stay apart.
    CDeviceInstanceEx device;
    CDevicePacket packet;
};

BOOL IsSet(HANDLE event)
{
    return event != NULL && ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

// WaitOrPump, ended early when the pass is told to stop; FALSE then. The
// pass threads own no windows: what the pump would dispatch is only what
// was posted to the thread itself.
BOOL PassPause(HANDLE stop, int connection, BOOL sleepUnlessFour, DWORD ms)
{
    if (sleepUnlessFour && connection != 4)
    {
        ::Sleep(1);
        return !IsSet(stop);
    }
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        const DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= ms)
            return !IsSet(stop);
        const DWORD result =
            ::MsgWaitForMultipleObjectsEx(stop != NULL ? 1 : 0, stop != NULL ? &stop : NULL, ms - elapsed,
                                          QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (stop != NULL && result == WAIT_OBJECT_0)
            return FALSE;
        if (result == WAIT_OBJECT_0 + (stop != NULL ? 1 : 0))
            PumpMessages(1);
    }
}

// The transport worker a pass sends through; NULL ends the pass at once.
CDeviceHandler* FindPassHandler(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device, BOOL byKey)
{
    if (!byKey)
        return agent->GetUsbHandler(device.Instance);
    if (agent->GetTransportKind(device.Instance) == TRANSPORT_SERIAL)
        return agent->FindHandler(device.Serial.PortName);
    return agent->FindHandler("USB");
}
}  // namespace

namespace
{
// What a read-all or write-all asked of its device, for the wait for the
// answers after it: set by the pass on its own thread.
struct PassAnswers
{
    int instance = -1;
    BYTE letter = 0;
    LONG before = 0;     // the device's page answers of that letter before the pass
    int asked = 0;
};
thread_local PassAnswers t_passAnswers;

// After a pass's last request: waits for the device to answer its pages (the
// answers of letter counted since before), for the reply time-out at most and
// only while the device stays connected; a pass whose pages were not all
// answered is logged and told to the main window, which tells the user.
void AwaitPageReplies(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device, BYTE letter, LONG before, int asked,
                      HANDLE stop)
{
    CDeviceDataManager* manager = agent->GetDataManager(device.Instance);
    if (manager == NULL || asked <= 0)
        return;
    const ULONGLONG end = ::GetTickCount64() + CDeviceBase::REPLY_TIMEOUT_MS;
    LONG answered = 0;
    for (;;)
    {
        answered = manager->GetPageReplyCount(letter) - before;
        if (answered >= asked)
            return;
        if (agent->GetTransportKind(device.Instance) == TRANSPORT_NONE || ::GetTickCount64() >= end)
            break;
        if (!PassPause(stop, 0, FALSE, PAGE_PAUSE_MS))
            return;
    }
    const CDeviceInstanceEx now = agent->FindDeviceInstance(device.Instance);
    CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::%s - %s answered %d of %d pages",
                          letter == PACKET_READ ? L"ReadAllDSP" : L"WriteAllDSP",
                          (LPCWSTR)CDSPDeviceAgent::DescribeDevice(now.Instance >= 0 ? now : device),
                          static_cast<int>(answered), asked);
    if (GetMainDlg() != NULL)
        PostToMainWindow(UWM_DEVICE_NO_ANSWER, letter == PACKET_READ ? NO_ANSWER_READ : NO_ANSWER_WRITE,
                         MakeNoAnswerParam(device.Instance, std::min<LONG>(std::max<LONG>(answered, 0), 255),
                                           std::min(asked, 255)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Pass threads

namespace
{
DWORD WINAPI RunPassThread(LPVOID param, BOOL write);
}

static DWORD WINAPI ReadAllDSPThread(LPVOID param);
static DWORD WINAPI WriteAllDSPThread(LPVOID param);
static DWORD WINAPI SendProcessReadingThread(LPVOID param);

namespace
{
// Starts body on a new time-critical thread that the manager tracks. The
// thread owns start. FALSE (and start deleted) when no thread was made.
BOOL StartTrackedThread(CDSPDeviceAgent* agent, LPTHREAD_START_ROUTINE body, PassStart* start)
{
    CLock lock(agent->m_csPasses, TRUE);
    // Threads that ended are let go first.
    auto ended = std::remove_if(agent->m_passThreads.begin(), agent->m_passThreads.end(), [](HANDLE h) {
        if (::WaitForSingleObject(h, 0) != WAIT_OBJECT_0)
            return false;
        ::CloseHandle(h);
        return true;
    });
    agent->m_passThreads.erase(ended, agent->m_passThreads.end());

    if (agent->m_hPassStop == NULL)
        agent->m_hPassStop = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (agent->m_hPassSemaphore == NULL)
        agent->m_hPassSemaphore = ::CreateSemaphoreW(NULL, 1, 1, GetDetectSemaphoreName());
    if (agent->m_hPassStop == NULL || IsSet(agent->m_hPassStop))
    {
        delete start;
        return FALSE;
    }
    HANDLE thread = ::CreateThread(NULL, 0, body, start, CREATE_SUSPENDED, NULL);
    if (thread == NULL)
    {
        delete start;
        return FALSE;
    }
    agent->m_passThreads.push_back(thread);
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    return TRUE;
}

DWORD WINAPI RunPassThread(LPVOID param, BOOL write)
{
    PassStart* start = static_cast<PassStart*>(param);
    CDSPDeviceAgent* agent = start->agent;
    const int number = start->number;
    delete start;
    if (agent == NULL)
        return 0;

    HANDLE stop = agent->m_hPassStop;
    HANDLE semaphore = agent->m_hPassSemaphore;
    // Behind a detection pass or another read-all or write-all; shutdown
    // ends the wait.
    if (semaphore != NULL)
    {
        HANDLE handles[2] = {stop, semaphore};
        agent->NotePassWaiting(TRUE);
        const DWORD taken = ::WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        agent->NotePassWaiting(FALSE);
        if (taken != WAIT_OBJECT_0 + 1)
            return 0;
    }
    const CDeviceInstanceEx device = agent->FindDeviceInstance(number);
    t_passAnswers = PassAnswers();
    if (device.Instance != -1 && !IsSet(stop))
    {
        if (write)
            WriteAllByFamily(agent, device);
        else
            ReadAllByFamily(agent, device);
    }
    if (semaphore != NULL)
        ::ReleaseSemaphore(semaphore, 1, NULL);
    // The answers are awaited without the semaphore: a detection pass or the
    // next device's pass need not wait for a silent device's time-out.
    const PassAnswers answers = t_passAnswers;
    if (answers.asked > 0)
        AwaitPageReplies(agent, device, answers.letter, answers.before, answers.asked, stop);
    return 0;
}
}  // namespace

static DWORD WINAPI ReadAllDSPThread(LPVOID param)
{
    return RunPassThread(param, FALSE);
}

static DWORD WINAPI WriteAllDSPThread(LPVOID param)
{
    return RunPassThread(param, TRUE);
}

void CDSPDeviceAgent::StopPassThreads()
{
    std::vector<HANDLE> threads;
    {
        CLock lock(m_csPasses, TRUE);
        if (m_hPassStop != NULL)
            ::SetEvent(m_hPassStop);
        threads.swap(m_passThreads);
    }
    // A preset recall may start its read-all while the others stop: taken
    // again until none is left.
    while (!threads.empty())
    {
        for (HANDLE thread : threads)
        {
            if (::WaitForSingleObject(thread, STOP_WAIT_MS) == WAIT_TIMEOUT)
            {
                CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::StopPassThreads() - a pass did not stop within %u ms; terminated",
                                      static_cast<UINT>(STOP_WAIT_MS));
                ::TerminateThread(thread, 1);
                ::WaitForSingleObject(thread, STOP_WAIT_MS);
            }
            ::CloseHandle(thread);
        }
        threads.clear();
        CLock lock(m_csPasses, TRUE);
        threads.swap(m_passThreads);
    }
    CLock lock(m_csPasses, TRUE);
    if (m_hPassStop != NULL)
    {
        ::CloseHandle(m_hPassStop);
        m_hPassStop = NULL;
    }
    if (m_hPassSemaphore != NULL)
    {
        ::CloseHandle(m_hPassSemaphore);
        m_hPassSemaphore = NULL;
    }
}

int CDSPDeviceAgent::GetPassThreadCount()
{
    CLock lock(m_csPasses, TRUE);
    int running = 0;
    for (HANDLE thread : m_passThreads)
    {
        if (::WaitForSingleObject(thread, 0) == WAIT_TIMEOUT)
            ++running;
    }
    return running;
}

// ---------------------------------------------------------------------------
// Front ends

void CDSPDeviceAgent::ReadAllDSP(const CDeviceInstanceEx& device)
{
    RequestWaitWindow(WAIT_WINDOW_START_MS);
    PassStart* start = new PassStart{this, device.Instance, CDeviceInstanceEx(), CDevicePacket()};
    StartTrackedThread(this, ReadAllDSPThread, start);
}

void CDSPDeviceAgent::WriteAllDSP(const CDeviceInstanceEx& device)
{
    RequestWaitWindow(WAIT_WINDOW_START_MS);
    PassStart* start = new PassStart{this, device.Instance, CDeviceInstanceEx(), CDevicePacket()};
    StartTrackedThread(this, WriteAllDSPThread, start);
}

void CDSPDeviceAgent::SendProcessReading(const CDeviceInstanceEx& device, const CDevicePacket& packet)
{
    m_currentDevice = device;
    m_currentPacket = packet;
    RequestWaitWindow(WAIT_WINDOW_RECALL_MS);
    PassStart* start = new PassStart{this, device.Instance, device, packet};
    if (StartTrackedThread(this, SendProcessReadingThread, start))
        m_nSelectedInstance = device.Instance;
}

static DWORD WINAPI SendProcessReadingThread(LPVOID param)
{
    PassStart* start = static_cast<PassStart*>(param);
    CDSPDeviceAgent* agent = start->agent;
    const CDeviceInstanceEx device = start->device;
    const CDevicePacket packet = start->packet;
    delete start;
    if (agent == NULL)
        return 0;
    if (device.Instance == -1 || agent->GetDataManager(device.Instance) == NULL || device.ConnectionState == 0)
        return 0;

    HANDLE stop = agent->m_hPassStop;
    if (!agent->SendPacket(device.Instance, packet))
        return 0;
    ::SwitchToThread();
    if (!PassPause(stop, device.ConnectionState, FALSE, RECALL_STORE_PAUSE_MS))
        return 0;

    CDevicePacket store;
    store.FillPacketHeader(device.DeviceName, PACKET_STORE, CODE_PAGE, 0, 0, 0);
    store.m_nSendClass = SEND_CLASS_PAGE;
    agent->SendPacket(device.Instance, store);
    ::SwitchToThread();
    if (!PassPause(stop, device.ConnectionState, FALSE, RECALL_READ_PAUSE_MS))
        return 0;

    agent->ReadAllDSP(device);
    return 0;
}

// ---------------------------------------------------------------------------
// The per-family workers

namespace
{
struct PassPlan
{
    std::vector<Page> pages;
    BOOL byKey;              // worker by port name or "USB" (Default), else "USB"
    BOOL sleepUnlessFour;    // pause flag of WaitOrPump
    DWORD waitWindowMs;      // timer 4100 after the pages
    BOOL waitForPageEnd;     // the write-all waits for the 0xF1 reply
};

void RunReadAll(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device, const PassPlan& plan)
{
    if (FindPassHandler(agent, device, plan.byKey) == NULL)
        return;
    HANDLE stop = agent->m_hPassStop;

    const CDeviceInstanceEx current = agent->FindDeviceInstance(device.Instance);
    CDevicePacket packet;
    packet.m_nUsbDeviceIndex = static_cast<UINT>(agent->GetUsbDeviceIndex(current.Usb.UsbPort));
    const int connection = device.ConnectionState;
    CDeviceDataManager* manager = agent->GetDataManager(device.Instance);
    const LONG before = manager != NULL ? manager->GetPageReplyCount(PACKET_READ) : 0;
    int asked = 0;

    for (const Page& page : plan.pages)
    {
        packet.m_frame[6] = REQUEST_TAG_PARAMETER;
        packet.m_nSendClass = SEND_CLASS_PAGE;
        const int built = packet.FillPacketHeader(device.DeviceName, PACKET_READ, CODE_PAGE, 0,
                                                  static_cast<BYTE>(page.first), static_cast<BYTE>(page.second));
        if (built && agent->GetDataManager(device.Instance) != NULL && agent->SendPacket(device.Instance, packet))
            ++asked;
        if (!PassPause(stop, connection, plan.sleepUnlessFour, PAGE_PAUSE_MS))
            return;
        ::SwitchToThread();
    }

    RequestWaitWindow(plan.waitWindowMs);
    if (GetMainDlg() != NULL)
    {
        const LPARAM lParam = static_cast<LPARAM>(((static_cast<DWORD>(agent->m_nSelectedChannel) & 0xFFFF) << 16) |
                                                  (static_cast<DWORD>(device.Instance) & 0xFFFF));
        PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_READ_ALL_SENT, lParam);
    }
    t_passAnswers = PassAnswers{device.Instance, PACKET_READ, before, asked};
}

void RunWriteAll(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device, const PassPlan& plan)
{
    if (FindPassHandler(agent, device, plan.byKey) == NULL || device.Instance == -1)
        return;
    HANDLE stop = agent->m_hPassStop;

    const CDeviceInstanceEx current = agent->FindDeviceInstance(device.Instance);
    CDevicePacket packet;
    packet.m_nUsbDeviceIndex = static_cast<UINT>(agent->GetUsbDeviceIndex(current.Usb.UsbPort));
    const int connection = device.ConnectionState;
    CDeviceDataManager* answering = agent->GetDataManager(device.Instance);
    const LONG before = answering != NULL ? answering->GetPageReplyCount(PACKET_WRITE) : 0;
    int asked = 0;

    for (const Page& page : plan.pages)
    {
        packet.m_frame[6] = REQUEST_TAG_PARAMETER;
        packet.m_nSendClass = SEND_CLASS_PAGE;
        const BYTE channel = static_cast<BYTE>(page.first);
        const BYTE number = static_cast<BYTE>(page.second);
        const int built = packet.FillPacketHeader(device.DeviceName, PACKET_WRITE, CODE_PAGE, 0, channel, number);
        CDeviceDataManager* manager = agent->GetDataManager(device.Instance);
        if (built && manager != NULL)
        {
            packet.FillPacketValue(PACKET_WRITE, CODE_PAGE, 0, channel, number, manager->GetDSPDataBase());
            if (agent->SendPacket(device.Instance, packet))
                ++asked;
        }
        if (!PassPause(stop, connection, plan.sleepUnlessFour, PAGE_PAUSE_MS))
            return;
        ::SwitchToThread();
    }

    RequestWaitWindow(plan.waitWindowMs);

    // The page end, then the store that makes the device keep the pages.
    CDevicePacket end;
    end.FillPacketHeader(device.DeviceName, PACKET_WRITE, CODE_PAGE_END, 0, 0, 0);
    end.m_nSendClass = SEND_CLASS_PASS_END;
    if (plan.waitForPageEnd)
    {
        // Armed before the request goes out: a page-end reply of an earlier
        // transfer cannot end this wait.
        const UINT mark = ArmReplyWait();
        agent->SendPacket(device.Instance, end);
        const DWORD started = ::GetTickCount();
        for (;;)
        {
            if (HasReplyArrivedSince(CODE_PAGE_END, mark))
                break;
            if (IsSet(stop))
                return;
            // A device found silent meanwhile will not answer this either.
            if (agent->GetTransportKind(device.Instance) == TRANSPORT_NONE)
                break;
            const DWORD elapsed = ::GetTickCount() - started;
            if (elapsed >= agent->m_dwPageEndWaitMs)
                break;
            PumpMessagesUntilReply(CODE_PAGE_END, std::min<DWORD>(PAGE_END_SLICE_MS, agent->m_dwPageEndWaitMs - elapsed),
                                   mark);
        }
    }
    else
    {
        agent->SendPacket(device.Instance, end);
        if (!PassPause(stop, connection, TRUE, PAGE_PAUSE_MS))
            return;
    }

    CDevicePacket store;
    store.FillPacketHeader(device.DeviceName, PACKET_STORE, CODE_PAGE, 0, 0, 0);
    store.m_nSendClass = SEND_CLASS_PASS_END;
    agent->SendPacket(device.Instance, store);
    ::InterlockedExchange(&agent->m_bAdminPages, 0);
    t_passAnswers = PassAnswers{device.Instance, PACKET_WRITE, before, asked};
}

PassPlan MakePlan(std::vector<Page> pages, BOOL isDefault)
{
    PassPlan plan;
    plan.pages = std::move(pages);
    plan.byKey = isDefault;
    plan.sleepUnlessFour = isDefault ? FALSE : TRUE;
    plan.waitWindowMs = isDefault ? WAIT_WINDOW_DEFAULT_MS : WAIT_WINDOW_OTHER_MS;
    plan.waitForPageEnd = isDefault;
    return plan;
}

BOOL AdminRead()
{
    return GetAdminMode() != 0;
}

BOOL AdminWrite(CDSPDeviceAgent* agent)
{
    return GetAdminMode() != 0 || agent->m_bAdminPages != 0;
}
}  // namespace

void CDSPDeviceAgent::ReadAllDSP_Default(const CDeviceInstanceEx& device)
{
    RunReadAll(this, device, MakePlan(DefaultPlan(), TRUE));
}

void CDSPDeviceAgent::ReadAllDSP_ZYR_QT(const CDeviceInstanceEx& device)
{
    RunReadAll(this, device, MakePlan(ZyrQtPlan(AdminRead()), FALSE));
}

void CDSPDeviceAgent::ReadAllDSP_ZYR_QV(const CDeviceInstanceEx& device)
{
    RunReadAll(this, device, MakePlan(ZyrQvPlan(AdminRead()), FALSE));
}

void CDSPDeviceAgent::ReadAllDSP_DigitalAmp(const CDeviceInstanceEx& device)
{
    RunReadAll(this, device, MakePlan(DigitalAmpPlan(FALSE), FALSE));
}

void CDSPDeviceAgent::ReadAllDSP_ActiveSpeaker(const CDeviceInstanceEx& device)
{
    RunReadAll(this, device, MakePlan(ActiveSpeakerPlan(AdminRead()), FALSE));
}

void CDSPDeviceAgent::WriteAllDSP_Default(const CDeviceInstanceEx& device)
{
    RunWriteAll(this, device, MakePlan(DefaultPlan(), TRUE));
}

void CDSPDeviceAgent::WriteAllDSP_ZYR_QT(const CDeviceInstanceEx& device)
{
    RunWriteAll(this, device, MakePlan(ZyrQtPlan(AdminWrite(this)), FALSE));
}

void CDSPDeviceAgent::WriteAllDSP_ZYR_QV(const CDeviceInstanceEx& device)
{
    RunWriteAll(this, device, MakePlan(ZyrQvPlan(AdminWrite(this)), FALSE));
}

void CDSPDeviceAgent::WriteAllDSP_DigitalAmp(const CDeviceInstanceEx& device)
{
    RunWriteAll(this, device, MakePlan(DigitalAmpPlan(TRUE), FALSE));
}

void CDSPDeviceAgent::WriteAllDSP_ActiveSpeaker(const CDeviceInstanceEx& device)
{
    RunWriteAll(this, device, MakePlan(ActiveSpeakerPlan(AdminWrite(this)), FALSE));
}
