// The main window, the splash and the wait window in this process: layout, the
// task-bar buttons, keys that must not close it, the wait window on the device
// layer's request and timer 4100, the sweep of unanswered requests, the splash's
// hand-over and the animated picture.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <ctime>

#include "AppServices.h"
#include "AppSettings.h"
#include "DetectionQuestion.h"
#include "DeviceMessages.h"
#include "DeviceTestRig.h"
#include "OrmixDlg.h"
#include "PendingRequestList.h"
#include "PictureEx.h"
#include "ProgramRun.h"
#include "SplashWnd.h"
#include "Wait.h"
#include "MainWindowResource.h"

namespace
{
// The main window as the application makes it, without a device manager
// unless the test started one.
struct MainWindow
{
    COrmixDlg dlg;
    MainWindow()
    {
        SetMainDlg(&dlg);
        EXPECT_TRUE(dlg.Create(IDD_ORMIX_DIALOG, NULL));
        AfxGetApp()->m_pMainWnd = &dlg;
    }
    ~MainWindow()
    {
        AfxGetApp()->m_pMainWnd = NULL;
        if (dlg.GetSafeHwnd() != NULL)
            dlg.DestroyWindow();
        SetMainDlg(NULL);
    }
};

CRect WindowRectOf(CWnd& w)
{
    CRect rc;
    w.GetWindowRect(&rc);
    return rc;
}
}  // namespace

TEST(MainWindow, CoversTheScreenWithBothTabBarsLaidOut)
{
    MainWindow main;
    COrmixDlg& dlg = main.dlg;
    char className[64] = {};
    ::GetClassNameA(dlg.m_hWnd, className, sizeof(className));
    EXPECT_STREQ(className, "Ormix Tessal Main Panel");
    const CRect window = WindowRectOf(dlg);
    EXPECT_EQ(window, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));

    CRect r;
    dlg.GetClientRect(&r);
    r.DeflateRect(3, 3);
    CRect client = WindowRectOf(dlg.m_tabClient), taskbar = WindowRectOf(dlg.m_tabTaskbar);
    dlg.ScreenToClient(&client);
    dlg.ScreenToClient(&taskbar);
    EXPECT_EQ(client, CRect(r.left, 10, r.right, 10 + r.bottom - 78));
    EXPECT_EQ(taskbar, CRect(r.left, r.bottom - 70, r.right, r.bottom));

    // The ten buttons of menu page 0, the "." ones disabled.
    ASSERT_EQ(dlg.m_tabTaskbar.GetCount(), 10);
    for (int i = 0; i < 10; ++i)
    {
        HTAB tab = dlg.m_tabTaskbar.GetTab(i);
        EXPECT_EQ(std::wstring(dlg.m_tabTaskbar.GetTabText(tab)), MENU_PAGE_0[i].label);
        EXPECT_EQ(std::wstring(dlg.m_tabTaskbar.GetTabTextAlias(tab)), MENU_PAGE_0[i].key);
        EXPECT_EQ(dlg.m_tabTaskbar.IsDisable(tab), std::wstring(MENU_PAGE_0[i].label) == L".") << i;
        EXPECT_EQ(dlg.m_tabTaskbar.GetTabWnd(tab), dlg.m_wndStatusBar.GetSafeHwnd());
    }
    EXPECT_EQ(dlg.m_tabTaskbar.GetLayout(), static_cast<int>(TabCtrl::LayoutBottom));
    EXPECT_TRUE(dlg.m_tabTaskbar.IsEqualTabsSize());
    // The client tabs of the nine pages, in page order, listed by id and alias.
    ASSERT_EQ(dlg.m_tabClient.GetCount(), 9);
    CTabbarElement element;
    ASSERT_TRUE(dlg.m_tabbarList.FindByAlias(L"output peq", element));
    EXPECT_EQ(element.m_nId, 8);
    EXPECT_EQ(element.m_hTab, dlg.m_tabClient.GetTab(8));
    EXPECT_EQ(dlg.m_tabClient.GetSel(), dlg.m_tabClient.GetTab(0));
    EXPECT_EQ(std::wstring(GetCurrentTabAlias()), L"Main");
    EXPECT_TRUE(dlg.m_tabClient.IsShowCloseButton());
    EXPECT_FALSE(dlg.m_tabTaskbar.IsShowCloseButton());

    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    ::Sleep(200);
    SaveScreenshot(L"app_mainwindow_tab_bars");
}

TEST(MainWindow, EscapeEnterAndTheCancelCommandNeitherCloseNorHideIt)
{
    MainWindow main;
    main.dlg.ShowWindow(SW_SHOW);
    main.dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    main.dlg.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    main.dlg.SendMessage(WM_CHAR, VK_ESCAPE, 0);
    main.dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(::IsWindow(main.dlg.m_hWnd));
    EXPECT_TRUE(main.dlg.IsWindowVisible());
}

TEST(MainWindow, TheWaitWindowComesOnRequestAndGoesWithTimer4100)
{
    MainWindow main;
    COrmixDlg& dlg = main.dlg;
    ASSERT_NE(dlg.m_pWait, nullptr);
    CWait& wait = *dlg.m_pWait;
    EXPECT_FALSE(wait.IsWindowVisible());

    dlg.SendMessage(UWM_DEVICE_WAIT_WINDOW, 9600, 0);
    EXPECT_TRUE(wait.IsWindowVisible());
    EXPECT_FALSE(dlg.IsWindowEnabled()) << "the user cannot work while it shows";
    CRect rc = WindowRectOf(wait);
    EXPECT_EQ(rc.Width(), 518);
    EXPECT_EQ(rc.Height(), 113);
    CRect client;
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    EXPECT_EQ(rc.left, client.left + client.Width() / 2 - 259);
    EXPECT_EQ(rc.top, client.top + client.Height() / 2 - 56);
    EXPECT_NE(wait.GetExStyle() & WS_EX_TOPMOST, 0u);
    wait.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(L"ormix_wait_window");

    dlg.SendMessage(WM_TIMER, TIMER_WAIT_WINDOW, 0);
    EXPECT_FALSE(wait.IsWindowVisible());
    EXPECT_TRUE(dlg.IsWindowEnabled());

    // The small square with the animated picture.
    dlg.ShowWaitWindow(TRUE, TRUE);
    rc = WindowRectOf(wait);
    EXPECT_EQ(rc.Width(), 48);
    EXPECT_EQ(rc.Height(), 48);
    wait.UpdateWindow();
    EXPECT_TRUE(wait.m_picture.IsLoaded());
    EXPECT_GT(wait.m_picture.GetFrameCount(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return wait.m_picture.GetCurrentFrame() != 0; }, 5000)) << "the picture does not play";
    SaveScreenshot(L"ormix_wait_window_compact");
    dlg.ShowWaitWindow(FALSE, TRUE);
    EXPECT_FALSE(wait.m_picture.IsPlaying());
}

TEST(MainWindow, ClosingItRunsTheShutdown)
{
    MainWindow main;
    COrmixDlg& dlg = main.dlg;
    const HWND wait = dlg.m_pWait->GetSafeHwnd();
    dlg.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(dlg.m_hWnd)) << "destroyed";
    EXPECT_FALSE(::IsWindow(wait));
    EXPECT_EQ(dlg.m_pWait, nullptr);
    EXPECT_EQ(GetMainDlg(), &dlg) << "the object outlives its window";
}

TEST(MainWindow, TheSweepResendsOldRequestsAndDropsStrays)
{
    struct Rig : CDeviceTestRig
    {
        Rig() : CDeviceTestRig(L"OrmixSweep-", L"sweep", {}) {}
        PlayedDevice Play() { return PlayUdp(peer::Family::XeXu9x9, "127.0.0.1"); }
        CDeviceInstanceEx List(const PlayedDevice& d) { return ListedInstance(d, "XE7699", 0); }
        static bool Write(std::vector<CDeviceInstanceEx> list) { return WriteDeviceFiles(list, {}); }
    } rig;
    NameDetectSemaphore(L"sweep");
    const PlayedDevice played = rig.Play();
    ASSERT_TRUE(rig.Write({rig.List(played)}));
    rig.StartAgent();
    MainWindow main;
    // No detection here: its question box would wait for an answer.
    main.dlg.KillTimer(TIMER_START_DETECTION);

    rig.MarkConnected(0, false);  // as detection leaves it
    const CDeviceInstanceEx device = rig.Instance(0);
    auto request = [&](const char* address, BYTE letter, BYTE code, __int64 age) {
        CDevicePacket p;
        p.FillPacketHeader("XE/XU9x9", letter, 0, 0, 0, 0);
        p.GetFrame()[3] = code;
        p.m_nTransport = TRANSPORT_UDP;
        p.SetAddress(address, device.Udp.Port);
        return PendingRequest(device.Instance, p, static_cast<__int64>(time(NULL)) - age);
    };
    GetPendingRequests().Clear();
    GetPendingRequests().Add(request("127.0.0.1", 'R', 0x86, 0));     // name query: dropped at once
    GetPendingRequests().Add(request("127.0.0.99", 'R', 0x01, 10));   // no configured device: dropped
    GetPendingRequests().Add(request("127.0.0.1", 'R', 0x15, 10));    // old: sent again
    GetPendingRequests().Add(request("127.0.0.1", 'R', 0x16, 4));     // young: left alone
    rig.m_peer.ClearReceived(played.peerId);

    main.dlg.SendMessage(UWM_DEVICE_IO, DEVICE_IO_PENDING, 0);

    EXPECT_TRUE(PumpUntil(
        [&] {
            for (const peer::ReceivedFrame& f : rig.m_peer.Received(played.peerId))
                if (f.bytes.size() == 64 && f.bytes[2] == 'R' && f.bytes[3] == 0x15)
                    return true;
            return false;
        },
        10000))
        << "the old request was not sent again";
    bool young = false, name = false, stray = false;
    for (const PendingRequest& r : GetPendingRequests().Snapshot())
    {
        const BYTE* f = r.Packet.GetFrame();
        young |= f[3] == 0x16;
        name |= f[3] == 0x86;
        std::string address;
        r.Packet.GetAddressA(address);
        stray |= address == "127.0.0.99";
    }
    EXPECT_TRUE(young);
    EXPECT_FALSE(name);
    EXPECT_FALSE(stray);
    for (const peer::ReceivedFrame& f : rig.m_peer.Received(played.peerId))
        EXPECT_NE(f.bytes.size() >= 4 ? f.bytes[3] : 0, 0x16) << "a young request was sent again";
    GetPendingRequests().Clear();
    // The window's own shutdown stops the device watcher before the manager ends.
    main.dlg.SendMessage(WM_CLOSE, 0, 0);
}

TEST(Splash, ShowsOnceAtATimeAndHandsOverToTheMainWindow)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), L"main", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    AfxGetApp()->m_pMainWnd = &main;

    CSplashWnd::EnableSplashScreen(FALSE);
    CSplashWnd::ShowSplashScreen(&main);
    EXPECT_EQ(gSplashWnd, nullptr) << "disabled";

    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::ShowSplashScreen(&main);
    ASSERT_NE(gSplashWnd, nullptr);
    CSplashWnd* first = gSplashWnd;
    CSplashWnd::ShowSplashScreen(&main);
    EXPECT_EQ(gSplashWnd, first) << "one splash at a time";
    const CRect rc = WindowRectOf(*gSplashWnd);
    EXPECT_EQ(rc.Width(), 480);
    EXPECT_EQ(rc.Height(), 320);
    EXPECT_EQ(rc.left, (::GetSystemMetrics(SM_CXSCREEN) - 480) / 2);
    EXPECT_FALSE(main.IsWindowVisible());
    gSplashWnd->UpdateWindow();
    SaveScreenshot(L"ormix_splash");

    // Its own timer ends it and shows the main window.
    EXPECT_TRUE(PumpUntil([] { return gSplashWnd == nullptr; }, 10000));
    EXPECT_TRUE(main.IsWindowVisible());

    CSplashWnd::ShowSplashScreen(&main);
    EXPECT_NE(gSplashWnd, nullptr) << "a new one after the first has ended";
    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(gSplashWnd, nullptr);
    CSplashWnd::EnableSplashScreen(FALSE);
    AfxGetApp()->m_pMainWnd = NULL;
    main.DestroyWindow();
}

// The main window hides behind the splash, whose end shows it again; a splash that
// cannot be made (here its window is refused) must not leave it hidden for good.
TEST(Splash, AMainWindowWithoutItsSplashIsShownAtOnce)
{
    struct Refuse
    {
        static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
        {
            if (code == HCBT_CREATEWND)
            {
                const CREATESTRUCTW* cs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
                if ((cs->style & WS_POPUP) && cs->cx == 480 && cs->cy == 320)
                    return 1;
            }
            return ::CallNextHookEx(NULL, code, wParam, lParam);
        }
    };
    CSplashWnd::EnableSplashScreen(TRUE);
    for (bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "splash refused" : "splash shown");
        HHOOK hook = refused ? ::SetWindowsHookExW(WH_CBT, Refuse::Hook, NULL, ::GetCurrentThreadId()) : NULL;
        {
            MainWindow main;
            if (hook != NULL)
                ::UnhookWindowsHookEx(hook);
            EXPECT_EQ(gSplashWnd == nullptr, refused);
            EXPECT_EQ(main.dlg.IsWindowVisible() != FALSE, refused) << "hidden only while a splash will show it";
        }
        EXPECT_EQ(gSplashWnd, nullptr) << "the splash ends with its owner";
    }
    CSplashWnd::EnableSplashScreen(FALSE);
}

TEST(DetectionQuestion, ListsEightDevicesThenDotsAndCountsThemAll)
{
    struct Rig : CDeviceTestRig
    {
        Rig() : CDeviceTestRig(L"OrmixQuestion-", L"question", {}) {}
        CDeviceInstanceEx List(size_t i)
        {
            CDeviceInstanceEx d = ListedInstance(Silent("127.0.0." + std::to_string(40 + i)), "QT7658TK", i);
            d.Udp.Name = "LAN";
            if (i == 1)
                d.NickName.clear();  // the address stands where a nickname is missing
            return d;
        }
        static bool Write(std::vector<CDeviceInstanceEx> list) { return WriteDeviceFiles(list, {}); }
    } rig;
    NameDetectSemaphore(L"question");
    std::vector<CDeviceInstanceEx> list;
    for (size_t i = 0; i < 11; ++i)
        list.push_back(rig.List(i));
    ASSERT_TRUE(rig.Write(list));
    rig.StartAgent();
    std::vector<int> detected;
    for (int i = 0; i < 11; ++i)
    {
        if (i != 10)
            rig.MarkConnected(i, false);  // the last one was detected but is not connected
        detected.push_back(rig.Number(i));
    }
    detected.push_back(777);  // no such instance

    const std::vector<int> found = FoundConnectedInstances(rig.Agent(), detected);
    ASSERT_EQ(found.size(), 10u);
    const CString question = FormatDetectionQuestion(rig.Agent(), found);
    CString expected = L"총 10대 장치가 검색 되었습니다. DSP정보를 읽겠습니까? \n";
    for (int i = 0; i < 8; ++i)
    {
        CString line;
        line.Format(L"\nDeviceName:QT7658TK DeviceType:LAN (%s)",
                    i == 1 ? L"127.0.0.41" : (LPCWSTR)(CString(L"device ") + CString(std::to_wstring(i).c_str())));
        expected += line;
    }
    expected += L"\n...";
    EXPECT_EQ(std::wstring(question), std::wstring(expected));
    EXPECT_TRUE(FoundConnectedInstances(rig.Agent(), {}).empty()) << "a pass that found nothing asks nothing";
}
