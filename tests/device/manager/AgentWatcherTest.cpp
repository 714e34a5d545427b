// The USB device watcher: identifiers taken apart as the notifications carry
// them, and its hidden window fed with recorded arrival and removal
// notifications (Wine has no such device), against a USB-attached device
// that the device test peer plays over UDP.
#include "AgentRig.h"

#include <cstring>
#include <memory>
#include <thread>

#include "DeviceHelperWindow.h"

namespace
{
// A DEV_BROADCAST_DEVICEINTERFACE_W record as Windows hands it over.
std::vector<BYTE> Notification(const wchar_t* path, const GUID& interfaceClass)
{
    const size_t header = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    const size_t size = header + (std::wcslen(path) + 1) * sizeof(wchar_t);
    std::vector<BYTE> bytes(size, 0);
    DEV_BROADCAST_DEVICEINTERFACE_W* record = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(bytes.data());
    record->dbcc_size = static_cast<DWORD>(size);
    record->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    record->dbcc_classguid = interfaceClass;
    std::memcpy(record->dbcc_name, path, (std::wcslen(path) + 1) * sizeof(wchar_t));
    return bytes;
}

const GUID kUsbClass = {0xa5dcbf10, 0x6530, 0x11d2, {0x90, 0x1f, 0x00, 0xc0, 0x4f, 0xb9, 0x51, 0xed}};
const GUID kComClass = {0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};

const wchar_t kArrival2[] = L"\\\\?\\USB#VID_0483&PID_0018#5&1a2b3c4d&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const wchar_t kOtherProduct[] = L"\\\\?\\USB#VID_0483&PID_0019#5&1a2b3c4d&0&4#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const wchar_t kComPort[] = L"\\\\?\\ACPI#PNP0501#1#{86e0d1e0-8089-11d0-9ce4-08003e301f73}";

// WM_DEVICECHANGE with a record can only be sent; the arrival's settling
// wait holds the sender, so a thread of its own sends it while the test
// pumps its messages.
class CNotifier
{
public:
    CNotifier(HWND window, WPARAM event, const std::vector<BYTE>& record)
        : m_record(record), m_thread([this, window, event] {
              ::SendMessageW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(m_record.data()));
          })
    {
    }
    ~CNotifier() { Join(); }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::vector<BYTE> m_record;
    std::thread m_thread;
};

size_t CountProbes(const peer::CDevicePeer& p, int id)
{
    size_t n = 0;
    for (const peer::ReceivedFrame& f : p.Received(id))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0x86 && f.bytes[6] == 0x0B)
            ++n;
    }
    return n;
}
}  // namespace

TEST(AgentWatcher, InstanceIdentifiersAndDescriptions)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* id;
        bool product;
        int port;
    };
    const Case cases[] = {
        {kArrival2, L"USB\\VID_0483&PID_0018\\5&1A2B3C4D&0&2", true, 2},
        {L"\\\\?\\usb#vid_1234&pid_0018#6&abc&1&13#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
         L"USB\\VID_1234&PID_0018\\6&ABC&1&13", true, 13},
        {kOtherProduct, L"USB\\VID_0483&PID_0019\\5&1A2B3C4D&0&4", false, 4},
        {kComPort, L"ACPI\\PNP0501\\1", false, -1},
        // The product id elsewhere than at position 13 does not count.
        {L"\\\\?\\USB#VID_04835&PID_0018#5&1&0&3#{x}", L"USB\\VID_04835&PID_0018\\5&1&0&3", false, 3},
        {L"\\\\?\\USB#VID_0483&PID_0018#5&1&0&#{x}", L"USB\\VID_0483&PID_0018\\5&1&0&", true, -1},
        {L"\\\\?\\", L"", false, -1},
        {L"", L"", false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const CString id = CDeviceHelperWindow::InstanceIdFromDevicePath(c.path);
        EXPECT_STREQ(static_cast<LPCWSTR>(id), c.id);
        EXPECT_EQ(CDeviceHelperWindow::IsProductInstance(id) != FALSE, c.product);
        EXPECT_EQ(CDeviceHelperWindow::ParsePortNumber(id), c.port);
    }

    EXPECT_TRUE(CDeviceHelperWindow::IsHalvexDescription(L"HALVEX USB Device"));
    EXPECT_TRUE(CDeviceHelperWindow::IsHalvexDescription(L"USB Device"));
    EXPECT_FALSE(CDeviceHelperWindow::IsHalvexDescription(L""));
    EXPECT_FALSE(CDeviceHelperWindow::IsHalvexDescription(L"HALVEX USB Device 2"));
    EXPECT_FALSE(CDeviceHelperWindow::IsHalvexDescription(L"halvex usb device"));
}

TEST(AgentWatcher, UnInitializeWithoutAThreadOnlyDestroysWhatExists)
{
    CDeviceHelperWindow watcher(NULL);
    watcher.UnInitialize();
    EXPECT_EQ(watcher.GetThread(), nullptr);
    EXPECT_EQ(watcher.GetWindow(), nullptr);
}

// Arrival of a PID_0018 device on port 2: the port is present, the USB
// instance is probed over UDP, identified and given the port; removal takes
// the port and the connection away again. Other devices change nothing.
TEST(AgentWatcher, ArrivalProbesAndRemovalDisconnects)
{
    CAgentRig rig;
    const int d = rig.AddUsbDevice(peer::Family::ZyrQv, "127.0.0.2");
    rig.Start();
    CDSPDeviceAgent* agent = rig.Agent();
    CDeviceHelperWindow* watcher = agent->GetDeviceWatcher();
    ASSERT_NE(watcher, nullptr);
    ASSERT_TRUE(watcher->Initialize(rig.m_window.GetSafeHwnd()));
    HWND window = watcher->GetWindow();
    ASSERT_NE(window, nullptr);
    wchar_t className[64] = L"";
    ::GetClassNameW(window, className, 64);
    EXPECT_STREQ(className, L"OrmixDeviceHelperWindow");
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_EQ(::GetWindowLongPtrW(window, sizeof(LONG_PTR)), reinterpret_cast<LONG_PTR>(rig.m_window.GetSafeHwnd()));
    const int id = rig.m_devices[d].peerId;

    // Ignored: another product id and a COM port.
    const std::vector<BYTE> other = Notification(kOtherProduct, kUsbClass);
    const std::vector<BYTE> com = Notification(kComPort, kComClass);
    ::SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(other.data()));
    ::SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(com.data()));
    EXPECT_EQ(agent->GetUsbPortAt(0), -1);
    EXPECT_EQ(rig.m_peer.ReceivedCount(id), 0u);

    // The arrival waits on the watcher's thread for the device to settle.
    CNotifier arrival(window, DBT_DEVICEARRIVAL, Notification(kArrival2, kUsbClass));
    ASSERT_TRUE(PumpUntil([&] { return agent->GetUsbPortAt(0) == 2; }, 3000));
    ASSERT_TRUE(PumpUntil([&] { return CountProbes(rig.m_peer, id) == 1; }, 3000));
    ASSERT_TRUE(PumpUntil([&] { return rig.Instance(d).Usb.UsbPort == 2; }, 8000));
    const CDeviceInstanceEx attached = rig.Instance(d);
    EXPECT_TRUE(attached.Usb.Connection);
    EXPECT_EQ(attached.Usb.DeviceIndex, 0);
    EXPECT_TRUE(attached.Udp.Connection);
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_IO, 1, 3000, DEVICE_IO_CONNECTED));
    EXPECT_TRUE(rig.WaitFor(UWM_DEVICE_DETECTED, 1, 3000));

    // Removal: handled once the arrival's settling wait is over.
    CNotifier removal(window, DBT_DEVICEREMOVECOMPLETE, Notification(kArrival2, kUsbClass));
    ASSERT_TRUE(PumpUntil([&] { return agent->GetUsbPortAt(0) == -1; }, 8000));
    const CDeviceInstanceEx detached = rig.Instance(d);
    EXPECT_EQ(detached.Usb.UsbPort, -1);
    EXPECT_EQ(detached.Usb.DeviceIndex, -1);
    EXPECT_FALSE(detached.Usb.Connection);
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_IO, 1, 3000, DEVICE_IO_DISCONNECTED));
    EXPECT_EQ(CountProbes(rig.m_peer, id), 1u);

    removal.Join();
    watcher->UnInitialize();
    EXPECT_EQ(watcher->GetWindow(), nullptr);
    EXPECT_FALSE(::IsWindow(window));
}

// Stopping the watcher while an arrival's settling wait runs ends the wait
// at once, without terminating the thread.
TEST(AgentWatcher, StopEndsTheSettlingWait)
{
    CAgentRig rig;
    rig.AddUsbDevice(peer::Family::ZyrQv, "127.0.0.2");
    rig.Start();
    CDeviceHelperWindow* watcher = rig.Agent()->GetDeviceWatcher();
    ASSERT_TRUE(watcher->Initialize(rig.m_window.GetSafeHwnd()));
    CNotifier arrival(watcher->GetWindow(), DBT_DEVICEARRIVAL, Notification(kArrival2, kUsbClass));
    ASSERT_TRUE(PumpUntil([&] { return rig.Agent()->GetUsbPortAt(0) == 2; }, 3000));
    const ULONGLONG before = ::GetTickCount64();
    watcher->UnInitialize();
    arrival.Join();
    EXPECT_LT(::GetTickCount64() - before, 2000u);
}

// The watcher's window class is this process's own: a helper window of another
// program (a second copy of it, a test running beside this one) must not keep it
// from registering the class and making its window. The other program is this
// test executable again, holding such a window until it is told to go.
TEST(AgentWatcher, AnotherProgramsHelperWindowDoesNotStopOurs)
{
    const wchar_t* hold = L"ORMIX_HOLD_HELPER_WINDOW";
    wchar_t names[128] = L"";
    if (::GetEnvironmentVariableW(hold, names, 128) != 0)
    {
        // In the holding process: a window of the class, until released.
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(NULL);
        wc.lpszClassName = L"OrmixDeviceHelperWindow";
        ASSERT_NE(::RegisterClassExW(&wc), 0);
        HWND window = ::CreateWindowExW(0, wc.lpszClassName, wc.lpszClassName, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0,
                                        NULL, NULL, wc.hInstance, NULL);
        ASSERT_NE(window, nullptr);
        const std::wstring base(names);
        HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, (base + L"-ready").c_str());
        HANDLE release = ::OpenEventW(SYNCHRONIZE, FALSE, (base + L"-release").c_str());
        ASSERT_NE(ready, nullptr);
        ASSERT_NE(release, nullptr);
        ::SetEvent(ready);
        ::WaitForSingleObject(release, 60000);
        ::DestroyWindow(window);
        return;
    }

    const std::wstring base = L"OrmixWatcherTest-" + std::to_wstring(::GetCurrentProcessId());
    HANDLE ready = ::CreateEventW(NULL, TRUE, FALSE, (base + L"-ready").c_str());
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, (base + L"-release").c_str());
    wchar_t self[MAX_PATH] = L"";
    ::GetModuleFileNameW(NULL, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) +
                           L"\" --gtest_filter=AgentWatcher.AnotherProgramsHelperWindowDoesNotStopOurs";
    ::SetEnvironmentVariableW(hold, base.c_str());
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const BOOL started = ::CreateProcessW(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process);
    ::SetEnvironmentVariableW(hold, NULL);
    ASSERT_TRUE(started);
    HANDLE waits[2] = {ready, process.hProcess};
    ASSERT_EQ(::WaitForMultipleObjects(2, waits, FALSE, 30000), WAIT_OBJECT_0) << "the other program holds no window";
    HWND theirs = ::FindWindowW(L"OrmixDeviceHelperWindow", NULL);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(theirs, &owner);
    EXPECT_EQ(owner, process.dwProcessId);

    CWnd ownerWindow;
    ASSERT_TRUE(ownerWindow.CreateEx(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 1, 1, NULL, NULL));
    {
        CDeviceHelperWindow watcher(NULL);
        EXPECT_TRUE(watcher.Initialize(ownerWindow.GetSafeHwnd()));
        HWND ours = watcher.GetWindow();
        ASSERT_NE(ours, nullptr);
        EXPECT_NE(ours, theirs);
        DWORD oursOwner = 0;
        ::GetWindowThreadProcessId(ours, &oursOwner);
        EXPECT_EQ(oursOwner, ::GetCurrentProcessId());
        watcher.UnInitialize();
    }
    ownerWindow.DestroyWindow();
    ::SetEvent(release);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(ready);
    ::CloseHandle(release);
}
