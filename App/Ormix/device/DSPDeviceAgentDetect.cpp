// Device detection: identify probes to the configured instances, once on
// request and automatically until every instance answers, and the start-up
// enumeration of USB-attached devices. Read-all and write-all hold the named
// detection semaphore for their whole run, and a detection pass takes it for
// each probe, so their frames never mix. A probe's wait for its reply keeps it
// only while no read-all or write-all waits for it: a device that does not
// answer costs the others nothing.
#include "DSPDeviceAgent.h"

#include <setupapi.h>

#include <algorithm>

#include "AppServices.h"
#include "DeviceException.h"
#include "DeviceHandler.h"
#include "DeviceHelperWindow.h"
#include "DeviceMessages.h"
#include "DottedQuad.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "ModelRules.h"

namespace
{
typedef CLockMgr<CCSWrapper> CLock;

const DWORD PROBE_WAIT_MS = 1000;
const DWORD USB_SETTLE_MS = 4000;
const DWORD PASS_FOUND_WAIT_MS = 2000;
// Between automatic passes that had nothing to probe (an instance that can
// be neither probed nor connected keeps the loop going).
const DWORD IDLE_PASS_PAUSE_MS = 1000;
const DWORD DETECT_STOP_WAIT_MS = 3000;
// How long a probe keeps the semaphore from a read-all or write-all waiting
// for it while its device has not answered: a device that answers at all
// does so within milliseconds (its handshake then keeps the semaphore), so a
// device probed afresh gets a little time, one that stayed silent at its last
// probe none.
const DWORD PROBE_GRACE_MS = 250;

// The stop event of the detection thread running on this thread, if any:
// the probes' waits end early on it.
thread_local HANDLE t_detectStop = NULL;
// The detection semaphore while a pass on this thread runs, and whether this
// thread holds it now (from a probe's frame until its wait gives it up).
thread_local HANDLE t_probeSemaphore = NULL;
thread_local BOOL t_probeHeld = FALSE;

BOOL IsSignalled(HANDLE event)
{
    return event != NULL && ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

enum WaitEnd
{
    WAIT_END_TIME,
    WAIT_END_STOP,
    WAIT_END_WAKE
};

// Dispatches this thread's messages for ms milliseconds, or until stop is
// set, or until wake (when given) is set.
WaitEnd WaitOrStopOrWake(HANDLE stop, HANDLE wake, DWORD ms)
{
    if (stop == NULL && wake == NULL)
    {
        PumpMessages(ms);
        return WAIT_END_TIME;
    }
    HANDLE handles[2];
    DWORD count = 0;
    if (stop != NULL)
        handles[count++] = stop;
    if (wake != NULL)
        handles[count++] = wake;
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return IsSignalled(stop) ? WAIT_END_STOP : WAIT_END_TIME;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return IsSignalled(stop) ? WAIT_END_STOP : WAIT_END_TIME;
        const DWORD result =
            ::MsgWaitForMultipleObjects(count, handles, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        if (result < WAIT_OBJECT_0 + count)
            return handles[result - WAIT_OBJECT_0] == stop ? WAIT_END_STOP : WAIT_END_WAKE;
        if (result == WAIT_FAILED)
            return IsSignalled(stop) ? WAIT_END_STOP : WAIT_END_TIME;
    }
}

// Dispatches this thread's messages for ms milliseconds, or until stop is
// set; TRUE when it was.
BOOL WaitOrStop(HANDLE stop, DWORD ms)
{
    return WaitOrStopOrWake(stop, NULL, ms) == WAIT_END_STOP;
}

BOOL IsDottedAddress(const std::string& text)
{
    return ParseDottedQuad(text);
}

// Connected: one of its transports, taken in the order UDP, TCP, serial,
// USB, is both used and connected.
BOOL IsInstanceConnected(const CDeviceInstanceEx& instance)
{
    return (instance.Udp.Usage && instance.Udp.Connection) || (instance.Tcp.Usage && instance.Tcp.Connection) ||
           (instance.Serial.Usage && instance.Serial.Connection) || (instance.Usb.Usage && instance.Usb.Connection);
}

}  // namespace

struct CDSPDeviceAgent::DetectThreadParam
{
    CDSPDeviceAgent* agent;
    HANDLE stop;
};

// ---------------------------------------------------------------------------
// The semaphore and the threads

HANDLE CDSPDeviceAgent::GetDetectSemaphore()
{
    CLock lock(m_csDetect, TRUE);
    if (m_hDetectSemaphore != NULL || m_bDetectionStopped)
        return m_hDetectSemaphore;
    HANDLE created = ::CreateSemaphoreW(NULL, 1, 1, GetDetectSemaphoreName());
    if (created == NULL)
    {
        CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent: the detection semaphore could not be made (%u)",
                              static_cast<UINT>(::GetLastError()));
        return NULL;
    }
    HANDLE check = ::OpenSemaphoreW(SEMAPHORE_ALL_ACCESS, FALSE, GetDetectSemaphoreName());
    if (check == NULL)
    {
        ::CloseHandle(created);
        return NULL;
    }
    ::CloseHandle(check);
    m_hDetectSemaphore = created;
    return m_hDetectSemaphore;
}

void CDSPDeviceAgent::ReapDetectThreads()
{
    CLock lock(m_csDetect, TRUE);
    for (auto it = m_detectThreads.begin(); it != m_detectThreads.end();)
    {
        if (::WaitForSingleObject(it->thread, 0) == WAIT_OBJECT_0)
        {
            if (m_hAutoThread == it->thread)
                m_hAutoThread = NULL;
            if (m_hCurrentAutoStop == it->stop)
                m_hCurrentAutoStop = NULL;
            ::CloseHandle(it->thread);
            ::CloseHandle(it->stop);
            it = m_detectThreads.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

BOOL CDSPDeviceAgent::StartDetectThread(BOOL automatic)
{
    ReapDetectThreads();
    CLock lock(m_csDetect, TRUE);
    if (m_bDetectionStopped)
        return FALSE;

    HANDLE stop = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (stop == NULL)
        return FALSE;
    DetectThreadParam* param = new DetectThreadParam{this, stop};
    HANDLE thread = ::CreateThread(NULL, 0, automatic ? Thread_DetectAllDevice_Auto : Thread_DetectAllDevice, param,
                                   CREATE_SUSPENDED, NULL);
    if (thread == NULL)
    {
        delete param;
        ::CloseHandle(stop);
        return FALSE;
    }
    m_detectThreads.push_back(DetectThread{thread, stop, automatic});
    if (automatic)
    {
        m_hCurrentAutoStop = stop;
        m_hAutoThread = thread;
        ::InterlockedExchange(&m_bAutoRun, 1);
    }
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    return TRUE;
}

void CDSPDeviceAgent::StartDetectAllDevice()
{
    {
        CLock lock(g_csDeviceReply, TRUE);
        m_detected.clear();
    }
    if (GetDetectSemaphore() == NULL)
        return;
    StartDetectThread(FALSE);
}

void CDSPDeviceAgent::StartDetectAllDevice_Auto()
{
    {
        CLock lock(g_csDeviceReply, TRUE);
        m_detected.clear();
    }
    // A loop still running takes no further part: it is told to stop, lets
    // the semaphore go on its way out and ends by itself.
    {
        CLock lock(m_csDetect, TRUE);
        ::InterlockedExchange(&m_bAutoRun, 0);
        if (m_hCurrentAutoStop != NULL)
            ::SetEvent(m_hCurrentAutoStop);
        m_hCurrentAutoStop = NULL;
        m_hAutoThread = NULL;
    }
    if (GetDetectSemaphore() == NULL)
        return;
    StartDetectThread(TRUE);
}

void CDSPDeviceAgent::StopDetection()
{
    std::vector<DetectThread> threads;
    {
        CLock lock(m_csDetect, TRUE);
        m_bDetectionStopped = TRUE;
        ::InterlockedExchange(&m_bAutoRun, 0);
        for (const DetectThread& t : m_detectThreads)
            ::SetEvent(t.stop);
        threads.swap(m_detectThreads);
        m_hCurrentAutoStop = NULL;
        m_hAutoThread = NULL;
    }
    for (const DetectThread& t : threads)
    {
        if (::WaitForSingleObject(t.thread, DETECT_STOP_WAIT_MS) == WAIT_TIMEOUT)
        {
            CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent: a detection thread did not stop within %u ms; terminated",
                                  static_cast<UINT>(DETECT_STOP_WAIT_MS));
            ::TerminateThread(t.thread, 1);
            ::WaitForSingleObject(t.thread, DETECT_STOP_WAIT_MS);
        }
        ::CloseHandle(t.thread);
        ::CloseHandle(t.stop);
    }
    CLock lock(m_csDetect, TRUE);
    if (m_hDetectSemaphore != NULL)
    {
        ::CloseHandle(m_hDetectSemaphore);
        m_hDetectSemaphore = NULL;
    }
}

BOOL CDSPDeviceAgent::IsDetectionThreadRunning()
{
    CLock lock(m_csDetect, TRUE);
    for (const DetectThread& t : m_detectThreads)
    {
        if (::WaitForSingleObject(t.thread, 0) == WAIT_TIMEOUT)
            return TRUE;
    }
    return FALSE;
}

DWORD WINAPI CDSPDeviceAgent::Thread_DetectAllDevice(LPVOID param)
{
    DetectThreadParam* p = static_cast<DetectThreadParam*>(param);
    if (p == NULL)
        return 0;
    t_detectStop = p->stop;
    try
    {
        p->agent->RunDetectPass(p);
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDSPDeviceAgent::Thread_DetectAllDevice()");
    }
    t_detectStop = NULL;
    delete p;
    return 0;
}

DWORD WINAPI CDSPDeviceAgent::Thread_DetectAllDevice_Auto(LPVOID param)
{
    DetectThreadParam* p = static_cast<DetectThreadParam*>(param);
    if (p == NULL)
        return 0;
    t_detectStop = p->stop;
    try
    {
        p->agent->RunAutoDetect(p);
    }
    catch (CException* e)
    {
        LogDeviceException(e, L"CDSPDeviceAgent::Thread_DetectAllDevice_Auto()");
    }
    t_detectStop = NULL;
    delete p;
    return 0;
}

// ---------------------------------------------------------------------------
// Passes

namespace
{
// Takes the semaphore unless stop comes first; TRUE when it was taken.
BOOL AcquireOrStop(HANDLE semaphore, HANDLE stop)
{
    if (semaphore == NULL)
        return FALSE;
    HANDLE handles[2] = {stop, semaphore};
    return ::WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
}

// One detection pass on this thread: the pass lock for its whole run (passes
// follow each other), the detection semaphore for its probes (taken and
// given up by the probes themselves), and both let go on every way out.
class CDetectPass
{
public:
    CDetectPass(HANDLE passLock, HANDLE semaphore, HANDLE stop) : m_passLock(passLock)
    {
        m_running = semaphore != NULL && AcquireOrStop(passLock, stop);
        if (m_running)
            t_probeSemaphore = semaphore;
    }
    ~CDetectPass()
    {
        if (!m_running)
            return;
        if (t_probeHeld)
            ::ReleaseSemaphore(t_probeSemaphore, 1, NULL);
        t_probeHeld = FALSE;
        t_probeSemaphore = NULL;
        ::ReleaseSemaphore(m_passLock, 1, NULL);
    }
    BOOL Running() const { return m_running; }

private:
    HANDLE m_passLock;
    BOOL m_running;
};
}  // namespace

void CDSPDeviceAgent::RunAutoDetect(DetectThreadParam* param)
{
    HANDLE stop = param->stop;
    CLoggable::AddLogLine(1, 0, L"CDSPDeviceAgent::Thread_DetectAllDevice_Auto() Start!!");

    BOOL run = TRUE;
    while (run && !IsSignalled(stop))
    {
        CDetectPass pass(m_hDetectPassLock, GetDetectSemaphore(), stop);
        if (!pass.Running())
            break;

        std::vector<int> found;
        int probes = 0;
        std::vector<CDeviceInstanceEx> instances;
        GetDeviceInstances(instances);

        for (const CDeviceInstanceEx& instance : instances)
        {
            if (IsSignalled(stop))
                break;
            if (!instance.Udp.Usage || !IsDottedAddress(instance.Udp.Address) || instance.Udp.Connection)
                continue;
            DetectUdpDevice(instance.DeviceName, instance.Udp.Address, instance.Udp.Port);
            ++probes;
            if (FindDeviceInstance(instance.Instance).Udp.Connection)
                found.push_back(instance.Instance);
        }
        for (const CDeviceInstanceEx& instance : instances)
        {
            if (IsSignalled(stop))
                break;
            if (!instance.Serial.Usage || instance.Serial.PortName.empty() || instance.Serial.Connection)
                continue;
            DetectSerialDevice(instance.DeviceName, instance.Serial.PortName);
            ++probes;
            if (FindDeviceInstance(instance.Instance).Serial.Connection)
                found.push_back(instance.Instance);
        }

        BOOL stopped = IsSignalled(stop);
        if (!stopped && !found.empty())
        {
            stopped = WaitOrStop(stop, PASS_FOUND_WAIT_MS);
            // The list is in place before the report that tells the main window to read it.
            PublishFound(found);
            if (!stopped && GetMainDlg() != NULL)
                PostToMainWindow(UWM_DETECT_FINISHED, 0, 0);
        }
        {
            CLock lock(g_csDeviceReply, TRUE);
            m_detected.clear();
        }

        GetDeviceInstances(instances);
        const BOOL allConnected =
            std::all_of(instances.begin(), instances.end(), [](const CDeviceInstanceEx& i) { return IsInstanceConnected(i); });
        {
            CLock lock(m_csDetect, TRUE);
            // Only the loop that is current may end the automatic run.
            if (m_hCurrentAutoStop == stop)
            {
                if (allConnected)
                    ::InterlockedExchange(&m_bAutoRun, 0);
                run = m_bAutoRun != 0;
            }
            else
            {
                run = FALSE;
            }
        }

        if (stopped)
            break;
        if (run && probes == 0 && WaitOrStop(stop, IDLE_PASS_PAUSE_MS))
            break;
    }
    CLoggable::AddLogLine(1, 0, L"CDSPDeviceAgent::Thread_DetectAllDevice_Auto() End!!");
}

void CDSPDeviceAgent::RunDetectPass(DetectThreadParam* param)
{
    HANDLE stop = param->stop;
    CDetectPass pass(m_hDetectPassLock, GetDetectSemaphore(), stop);
    if (!pass.Running())
        return;

    std::vector<int> found;
    std::vector<CDeviceInstanceEx> instances;
    GetDeviceInstances(instances);
    for (const CDeviceInstanceEx& instance : instances)
    {
        if (IsSignalled(stop))
            break;
        if (!instance.Udp.Usage || !IsDottedAddress(instance.Udp.Address))
            continue;
        DetectUdpDevice(instance.DeviceName, instance.Udp.Address, instance.Udp.Port);
        if (FindDeviceInstance(instance.Instance).Udp.Connection)
            found.push_back(instance.Instance);
    }
    for (const CDeviceInstanceEx& instance : instances)
    {
        if (IsSignalled(stop))
            break;
        if (!instance.Serial.Usage || instance.Serial.PortName.empty())
            continue;
        DetectSerialDevice(instance.DeviceName, instance.Serial.PortName);
        if (FindDeviceInstance(instance.Instance).Serial.Connection)
            found.push_back(instance.Instance);
    }
    std::vector<int> ports;
    {
        CLock lock(m_csLists, TRUE);
        ports.assign(m_usbPorts.begin(), m_usbPorts.end());
    }
    for (int port : ports)
    {
        if (IsSignalled(stop))
            break;
        DetectUsbDevice(port, stop);
    }

    const BOOL stopped = IsSignalled(stop) || WaitOrStop(stop, PASS_FOUND_WAIT_MS);
    PublishFound(found);
    if (!stopped && GetMainDlg() != NULL)
        PostToMainWindow(UWM_DETECT_FINISHED, 0, 0);
    {
        CLock lock(g_csDeviceReply, TRUE);
        m_detected.clear();
    }
}

// ---------------------------------------------------------------------------
// Probes

CDevicePacket CDSPDeviceAgent::MakeIdentifyProbe(const std::string& family)
{
    CDevicePacket probe;
    probe.ClearFrame();
    const WORD word = ModelHeaderWord(family);
    probe.m_frame[0] = static_cast<BYTE>(word & 0xFF);
    probe.m_frame[1] = static_cast<BYTE>(word >> 8);
    probe.m_frame[2] = PACKET_READ;
    probe.m_frame[3] = CODE_IDENTIFY;
    probe.m_frame[4] = 0;
    probe.m_frame[5] = 0;
    probe.m_frame[6] = REQUEST_TAG_IDENTIFY;
    probe.m_frame[7] = 0x02;
    probe.m_nSendClass = 0;
    return probe;
}

void CDSPDeviceAgent::MarkProbed(int number)
{
    if (number < 0)
        return;
    CLock lock(m_csDetect, TRUE);
    m_probed.insert(number);
}

BOOL CDSPDeviceAgent::WasProbed(int number)
{
    CLock lock(m_csDetect, TRUE);
    return m_probed.find(number) != m_probed.end();
}

void CDSPDeviceAgent::NotePassWaiting(BOOL waiting)
{
    CLock lock(m_csDetect, TRUE);
    if (waiting)
        ::InterlockedIncrement(&m_nPassesWaiting);
    else
        ::InterlockedDecrement(&m_nPassesWaiting);
    if (m_hPassWaiting == NULL)
        return;
    if (m_nPassesWaiting > 0)
        ::SetEvent(m_hPassWaiting);
    else
        ::ResetEvent(m_hPassWaiting);
}

// The probe's frame goes out under the detection semaphore, so it never falls
// among the frames of a read-all or write-all. A read-all or write-all that
// waits for the semaphore goes first: the probe takes it only when none
// waits. FALSE when the pass was told to stop first. Outside a pass (the USB
// watcher's probe) there is nothing to take.
BOOL CDSPDeviceAgent::TakeSemaphoreForProbe()
{
    if (t_probeSemaphore == NULL || t_probeHeld)
        return TRUE;
    for (;;)
    {
        if (t_detectStop == NULL)
            t_probeHeld = ::WaitForSingleObject(t_probeSemaphore, INFINITE) == WAIT_OBJECT_0;
        else
            t_probeHeld = AcquireOrStop(t_probeSemaphore, t_detectStop);
        if (!t_probeHeld || m_nPassesWaiting == 0)
            return t_probeHeld;
        ::ReleaseSemaphore(t_probeSemaphore, 1, NULL);
        t_probeHeld = FALSE;
        // Its thread takes the semaphore meanwhile; this one waits for it after.
        if (WaitOrStop(t_detectStop, 1))
            return FALSE;
    }
}

// Whether an identify reply came from the address (UDP) or port name
// (serial) since the pass began.
BOOL CDSPDeviceAgent::HasAnswered(const std::string& address)
{
    if (address.empty())
        return FALSE;
    CLock lock(g_csDeviceReply, TRUE);
    for (const DetectedDevice& d : m_detected)
    {
        if (d.Address == address)
            return TRUE;
    }
    return FALSE;
}

// The probe's time, PROBE_WAIT_MS. The semaphore stays held while the device
// talks, so that its handshake does not mix with a read-all's frames; but a
// read-all or write-all that waits for it gets it as soon as the device has
// been silent for PROBE_GRACE_MS, and the probe waits out the rest of its time
// without it. Either way the semaphore is free again when the probe's time is
// over.
void CDSPDeviceAgent::WaitForProbeReply(const std::string& address)
{
    const ULONGLONG start = ::GetTickCount64();
    const ULONGLONG end = start + PROBE_WAIT_MS;
    BOOL answered = FALSE;
    DWORD grace = PROBE_GRACE_MS;
    {
        CLock lock(m_csDetect, TRUE);
        if (m_silentAtLastProbe.find(address) != m_silentAtLastProbe.end())
            grace = 0;
    }
    for (;;)
    {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            break;
        HANDLE wake = NULL;
        DWORD slice = static_cast<DWORD>(end - now);
        if (t_probeHeld && !answered)
        {
            answered = HasAnswered(address);
            if (!answered && m_nPassesWaiting > 0)
            {
                if (now >= start + grace)
                {
                    ::ReleaseSemaphore(t_probeSemaphore, 1, NULL);
                    t_probeHeld = FALSE;
                    continue;
                }
                slice = static_cast<DWORD>(start + grace - now);
            }
            else if (!answered)
            {
                wake = m_hPassWaiting;
            }
        }
        if (WaitOrStopOrWake(t_detectStop, wake, slice) == WAIT_END_STOP)
            break;
    }
    if (t_probeHeld)
        ::ReleaseSemaphore(t_probeSemaphore, 1, NULL);
    t_probeHeld = FALSE;

    answered = answered || HasAnswered(address);
    CLock lock(m_csDetect, TRUE);
    if (answered)
        m_silentAtLastProbe.erase(address);
    else
        m_silentAtLastProbe.insert(address);
}

void CDSPDeviceAgent::DetectUdpDevice(std::string family, std::string address, UINT port)
{
    if (FindHandler("USB") == NULL || address.empty())
        return;
    CDevicePacket probe = MakeIdentifyProbe(family);
    probe.m_nTransport = TRANSPORT_UDP;
    probe.SetAddress(address, static_cast<USHORT>(port));
    if (!TakeSemaphoreForProbe())
        return;
    MarkProbed(FindInstanceByAddress(address));
    SendRawPacket(probe);
    WaitForProbeReply(address);
}

void CDSPDeviceAgent::DetectSerialDevice(std::string family, std::string portName)
{
    if (portName.empty() || FindHandler(portName) == NULL)
        return;
    CDevicePacket probe = MakeIdentifyProbe(family);
    probe.m_nTransport = TRANSPORT_SERIAL;
    CString wide;
    for (unsigned char c : portName)
        wide += static_cast<wchar_t>(c);
    probe.SetPortName(wide);
    if (!TakeSemaphoreForProbe())
        return;
    MarkProbed(FindInstanceByPortName(portName));
    SendRawPacket(probe);
    WaitForProbeReply(portName);
}

// A USB-attached device answers over the UDP socket: every USB instance
// that is not connected yet is probed at its UDP address, and the address is
// remembered with the port so that the handshake can give the port to the
// instance that answers.
void CDSPDeviceAgent::DetectUsbDevice(int port, HANDLE abort)
{
    CDeviceHandler* handler = FindHandler("USB");
    if (handler == NULL)
        return;
    const int index = GetUsbDeviceIndex(port);
    std::vector<CDeviceInstanceEx> instances;
    GetDeviceInstances(instances);
    if (!TakeSemaphoreForProbe())
        return;
    for (const CDeviceInstanceEx& instance : instances)
    {
        if (!instance.Usb.Usage || IsInstanceConnected(instance) || !IsDottedAddress(instance.Udp.Address))
            continue;
        CDevicePacket probe = MakeIdentifyProbe(instance.DeviceName);
        probe.m_nTransport = TRANSPORT_UDP;
        probe.SetAddress(instance.Udp.Address, static_cast<USHORT>(instance.Udp.Port));
        probe.m_nUsbDeviceIndex = static_cast<UINT>(index);
        {
            CLock lock(m_csDetect, TRUE);
            m_usbProbeAddresses[instance.Udp.Address] = port;
        }
        MarkProbed(instance.Instance);
        handler->Send(probe);
    }
    // The settling wait sends nothing: it holds nothing either.
    if (t_probeHeld)
        ::ReleaseSemaphore(t_probeSemaphore, 1, NULL);
    t_probeHeld = FALSE;
    HANDLE stop = abort != NULL ? abort : t_detectStop;
    if (stop != NULL)
        ::WaitForSingleObject(stop, USB_SETTLE_MS);
    else
        ::Sleep(USB_SETTLE_MS);
}

// ---------------------------------------------------------------------------
// Start-up enumeration of the USB-attached devices

void CDSPDeviceAgent::FindDevice2()
{
    int present[10] = {0};
    HDEVINFO set = ::SetupDiGetClassDevsW(NULL, NULL, NULL, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE)
    {
        SetUsbPorts(present);
        return;
    }
    SP_DEVINFO_DATA info;
    info.cbSize = sizeof(info);
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &info); ++i)
    {
        CString description;
        if (!CDeviceHelperWindow::ReadDeviceDescription(set, &info, description))
            continue;
        if (!CDeviceHelperWindow::IsHalvexDescription(description))
            continue;
        const CString guid = CDeviceHelperWindow::GuidText(info.ClassGuid);
        CString instanceId;
        CDeviceHelperWindow::ReadInstanceId(set, &info, instanceId);
        const int port = CDeviceHelperWindow::ParsePortNumber(instanceId);
        if (port >= 0 && port <= 9)
            present[port] = 1;
        CLoggable::AddLogLine(1, 0, L"CDeviceHelperWindow::FindDevice2() GUID = {%s} Instance ID = {%s}",
                              (LPCWSTR)guid, (LPCWSTR)instanceId);
    }
    ::SetupDiDestroyDeviceInfoList(set);
    SetUsbPorts(present);
}

void CDSPDeviceAgent::PublishFound(const std::vector<int>& found)
{
    CLock lock(m_csDetect, TRUE);
    m_found = found;
}

std::vector<int> CDSPDeviceAgent::TakeFoundInstances()
{
    std::vector<int> found;
    CLock lock(m_csDetect, TRUE);
    found.swap(m_found);
    return found;
}
