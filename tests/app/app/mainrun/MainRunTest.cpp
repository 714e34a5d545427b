// The real program, start to end, in a temporary program folder with the device
// test peer playing two devices over UDP on 127.0.0.x.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "DevicePeer.h"
#include "ProgramRun.h"

namespace
{
const int IDOK_BUTTON = 1105;

// The (channel, page) pairs of the page reads a device received.
std::set<std::pair<int, int>> PageReads(const peer::CDevicePeer& p, int id)
{
    std::set<std::pair<int, int>> pages;
    for (const peer::ReceivedFrame& f : p.Received(id))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0xF0)
            pages.insert({f.bytes[5], f.bytes[4]});
    }
    return pages;
}

bool HasAllPages(const std::set<std::pair<int, int>>& got, int firstChannel, int lastChannel, int lastPage)
{
    for (int c = firstChannel; c <= lastChannel; ++c)
        for (int page = 1; page <= lastPage; ++page)
            if (!got.count({c, page}))
                return false;
    return true;
}
}  // namespace

TEST(MainRun, SplashMainWindowDetectionReadAllAndCleanExit)
{
    peer::CDevicePeer devices;
    const int qt = devices.AddUdpDevice(peer::Family::ZyrQt, "127.0.0.2");
    const int amp = devices.AddUdpDevice(peer::Family::DigitalAmp, "127.0.0.3");
    ASSERT_GE(qt, 0) << devices.LastError();
    ASSERT_GE(amp, 0) << devices.LastError();
    devices.FillPages(qt, 7);
    devices.FillPages(amp, 7);

    CProgramRun run(L"OrmixMainRun");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
    run.WriteDeviceFiles({{"ZYR-QT", "QT7658TK", "127.0.0.2", devices.UdpPort(qt)},
                          {"DigitalAmp", "YO7787", "127.0.0.3", devices.UdpPort(amp)}});
    const std::string instancesBefore = run.ReadFile(L"Config\\device_instance.qdn");
    ASSERT_TRUE(run.Start());

    // The splash first, alone: the main window exists but stays hidden behind it.
    HWND splash = run.WaitForVisibleWindow(480, 320, 30000);
    ASSERT_NE(splash, nullptr) << "no splash";
    HWND main = run.WaitForMainWindow(false, 5000);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(::IsWindowVisible(main));
    SaveScreenshot(L"app_mainrun_1_splash", run.ProcessId());

    main = run.WaitForMainWindow(true, 10000);
    ASSERT_NE(main, nullptr) << "the main window was not shown";
    RECT rc;
    ::GetWindowRect(main, &rc);
    EXPECT_EQ(rc.right - rc.left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rc.bottom - rc.top, ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(splash) || !::IsWindowVisible(splash); }, 5000));
    ::Sleep(2500);  // the display shows the full-screen window a moment after it is made visible
    SaveScreenshot(L"app_mainrun_2_main_window", run.ProcessId());

    // Detection starts by itself and asks whether to read the devices found.
    HWND box = run.WaitForVisibleWindow(540, 350, 60000);
    ASSERT_NE(box, nullptr) << "no detection question";
    ::Sleep(300);
    SaveScreenshot(L"app_mainrun_3_detection_question", run.ProcessId());
    HWND ok = ::GetDlgItem(box, IDOK_BUTTON);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(::IsWindowVisible(ok));
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK_BUTTON, BN_CLICKED), reinterpret_cast<LPARAM>(ok));

    // Read-all of both: every page of the read plan of each family.
    EXPECT_TRUE(WaitUntil([&] { return HasAllPages(PageReads(devices, qt), 3, 3, 6); }, 90000))
        << "ZYR-QT pages read: " << PageReads(devices, qt).size();
    EXPECT_TRUE(WaitUntil([&] { return HasAllPages(PageReads(devices, amp), 0, 1, 8); }, 90000))
        << "DigitalAmp pages read: " << PageReads(devices, amp).size();
    SaveScreenshot(L"app_mainrun_4_after_read_all", run.ProcessId());

    // A clean exit from the window's close: the window goes, the splash stands
    // for the shutdown, the program ends.
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(main); }, 20000));
    EXPECT_NE(run.WaitForVisibleWindow(480, 320, 20000), nullptr) << "no splash during the shutdown";
    const DWORD code = run.WaitExit(60000);
    EXPECT_EQ(code, 0u);

    const std::string instancesAfter = run.ReadFile(L"Config\\device_instance.qdn");
    EXPECT_NE(instancesAfter.find("\"DeviceName\" : \"DigitalAmp\""), std::string::npos);
    EXPECT_NE(instancesAfter, instancesBefore) << "the device files were not saved by the program";
    const std::string log = run.ReadFile(L"Ormix.log");
    EXPECT_NE(log.find("COrmixApp::ExitInstance() 0 thread(s) of the program still running"), std::string::npos) << log.substr(log.size() > 600 ? log.size() - 600 : 0);
}

TEST(MainRun, TwoCopiesStartedAtTheSameMomentRunAsOne)
{
    CProgramRun run(L"OrmixTwoCopies");
    run.WriteSettings(peer::CDevicePeer::FreeUdpPort("127.0.0.1"));
    PROCESS_INFORMATION second = {};
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(StartProgram(run.Folder(), second));

    // One of the two ends by itself; the other runs with its window shown.
    HANDLE both[2] = {run.Process(), second.hProcess};
    const DWORD first = ::WaitForMultipleObjects(2, both, FALSE, 60000);
    ASSERT_TRUE(first == WAIT_OBJECT_0 || first == WAIT_OBJECT_0 + 1) << "neither copy ended";
    HANDLE ended = both[first - WAIT_OBJECT_0];
    HANDLE running = both[1 - (first - WAIT_OBJECT_0)];
    const DWORD runningId = ::GetProcessId(running);
    EXPECT_EQ(::WaitForSingleObject(running, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "both copies ended";

    HWND main = run.WaitForMainWindow(true, 30000);
    ASSERT_NE(main, nullptr);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(main, &owner);
    EXPECT_EQ(owner, runningId);
    DWORD endedCode = STILL_ACTIVE;
    ::GetExitCodeProcess(ended, &endedCode);
    EXPECT_NE(endedCode, STILL_ACTIVE);

    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(running, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(running, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(second.hProcess);
    ::CloseHandle(second.hThread);
}
