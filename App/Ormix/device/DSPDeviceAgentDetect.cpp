// Device detection: identify probes to the configured instances, once on
// request and automatically until every instance answers, and the start-up
// enumeration of USB-attached devices. A pass, a read-all and a write-all
// hold the named detection semaphore, so only one of them talks to the
// devices at a time.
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

// The stop event of the detection thread running on this thread, if any:
// the probes' waits end early on it.
thread_local HANDLE t_detectStop = NULL;

BOOL IsSignalled(HANDLE event)
{
    return event != NULL && ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

// Dispatches this thread's messages for ms milliseconds, or until stop is
// set; TRUE when it was.
BOOL WaitOrStop(HANDLE stop, DWORD ms)
{
    if (stop == NULL)
    {
        PumpMessages(ms);
        return FALSE;
    }
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return IsSignalled(stop);
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return IsSignalled(stop);
        const DWORD result =
            ::MsgWaitForMultipleObjects(1, &stop, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        if (result == WAIT_OBJECT_0)
            return TRUE;
        if (result == WAIT_FAILED)
            return IsSignalled(stop);
    }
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
}  // namespace

void CDSPDeviceAgent::RunAutoDetect(DetectThreadParam* param)
{
    HANDLE stop = param->stop;
    CLoggable::AddLogLine(1, 0, L"CDSPDeviceAgent::Thread_DetectAllDevice_Auto() Start!!");

    BOOL run = TRUE;
    while (run && !IsSignalled(stop))
    {
        if (!AcquireOrStop(GetDetectSemaphore(), stop))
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
        ::ReleaseSemaphore(GetDetectSemaphore(), 1, NULL);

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
    if (!AcquireOrStop(GetDetectSemaphore(), stop))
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
    ::ReleaseSemaphore(GetDetectSemaphore(), 1, NULL);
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

void CDSPDeviceAgent::DetectUdpDevice(std::string family, std::string address, UINT port)
{
    if (FindHandler("USB") == NULL || address.empty())
        return;
    CDevicePacket probe = MakeIdentifyProbe(family);
    probe.m_nTransport = TRANSPORT_UDP;
    probe.SetAddress(address, static_cast<USHORT>(port));
    MarkProbed(FindInstanceByAddress(address));
    SendRawPacket(probe);
    WaitOrStop(t_detectStop, PROBE_WAIT_MS);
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
    MarkProbed(FindInstanceByPortName(portName));
    SendRawPacket(probe);
    WaitOrStop(t_detectStop, PROBE_WAIT_MS);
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
