// The application object and the main loop: AfxWinMain runs InitInstance, Run and ExitInstance;
// every message of the loop passes the PreTranslateMessage chain; worker threads reach the
// main window through AfxGetMainWnd.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <atomic>

namespace
{
const UINT WM_TEST_CHILD = WM_APP + 20;
const UINT WM_TEST_FROM_WORKER = WM_APP + 21;
const UINT WM_TEST_THREAD = WM_APP + 22;

class CMainTestWnd : public CWnd
{
public:
    int nPreTranslate = 0;
    int nFromWorker = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_TEST_CHILD)
            ++nPreTranslate;
        return CWnd::PreTranslateMessage(pMsg);
    }
    afx_msg LRESULT OnFromWorker(WPARAM wParam, LPARAM)
    {
        ++nFromWorker;
        AfxPostQuitMessage((int)wParam);
        return 0;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMainTestWnd, CWnd)
    ON_MESSAGE(WM_TEST_FROM_WORKER, OnFromWorker)
END_MESSAGE_MAP()

struct Observed
{
    int nAppPreTranslate = 0;
    int nMainPreTranslate = 0;
    int nFromWorker = 0;
    int nThreadMessages = 0;
    bool bRan = false;
    bool bExited = false;
    bool bWorkerSawMainWnd = false;
};

UINT AFX_CDECL Worker(LPVOID pParam)
{
    Observed* pObserved = (Observed*)pParam;
    CWnd* pMain = AfxGetMainWnd();
    pObserved->bWorkerSawMainWnd = pMain != NULL && pMain->GetSafeHwnd() != NULL;
    if (pMain != NULL)
        pMain->PostMessage(WM_TEST_FROM_WORKER, 3);  // the main window ends the loop with code 3
    return 0;
}

class CTestApp : public CWinApp
{
public:
    explicit CTestApp(Observed& o, bool bFailInit = false) : CWinApp(L"OrmixMfcTest"), m_o(o), m_bFailInit(bFailInit) {}
    CMainTestWnd* m_pMain = nullptr;

    BOOL InitInstance() override
    {
        if (m_bFailInit)
            return FALSE;
        m_pMain = new CMainTestWnd;
        if (!m_pMain->CreateEx(0, NULL, L"main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL))
            return FALSE;
        m_pMainWnd = m_pMain;
        HWND hChild = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, m_pMain->m_hWnd, NULL, NULL, NULL);
        ::PostMessageW(hChild, WM_TEST_CHILD, 0, 0);
        ::PostThreadMessageW(::GetCurrentThreadId(), WM_TEST_THREAD, 0, 0);
        // The worker posts to the main window once the loop runs.
        CWinThread* pThread = AfxBeginThread(Worker, &m_o);
        return pThread != NULL;
    }
    int Run() override
    {
        m_o.bRan = true;
        return CWinApp::Run();
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_TEST_CHILD)
            ++m_o.nAppPreTranslate;
        return CWinApp::PreTranslateMessage(pMsg);
    }
    int ExitInstance() override
    {
        m_o.bExited = true;
        if (m_pMain != nullptr)
        {
            m_o.nMainPreTranslate = m_pMain->nPreTranslate;
            m_o.nFromWorker = m_pMain->nFromWorker;
            m_pMainWnd = nullptr;  // the loop is over: no new WM_QUIT for this window
            m_pMain->DestroyWindow();  // deletes itself
            m_pMain = nullptr;
        }
        return CWinApp::ExitInstance();
    }
    afx_msg void OnThreadMessage(WPARAM, LPARAM) { ++m_o.nThreadMessages; }

private:
    Observed& m_o;
    bool m_bFailInit;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_THREAD_MESSAGE(WM_TEST_THREAD, OnThreadMessage)
END_MESSAGE_MAP()
}

TEST(CWinApp, MainLoopPreTranslatesEveryMessageAndEndsWithTheQuitCode)
{
    Observed o;
    {
        CTestApp app(o);
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(&app, AfxGetThread());
        int nCode = AfxWinMain(::GetModuleHandleW(NULL), NULL, (LPTSTR)L"", SW_SHOWNORMAL);
        EXPECT_EQ(3, nCode);
        EXPECT_STREQ(L"OrmixMfcTest", AfxGetAppName());
        EXPECT_STREQ(L"mfc_app", app.m_pszExeName);
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_TRUE(o.bRan);
    EXPECT_TRUE(o.bExited);
    EXPECT_EQ(1, o.nAppPreTranslate);   // the application's PreTranslateMessage, then
    EXPECT_EQ(1, o.nMainPreTranslate);  // the walk from the child up to the main window
    EXPECT_EQ(1, o.nThreadMessages);    // a thread message through the application's map
    EXPECT_TRUE(o.bWorkerSawMainWnd);
    EXPECT_EQ(1, o.nFromWorker);
}

TEST(CWinApp, FailedInitInstanceSkipsTheLoop)
{
    Observed o;
    CTestApp app(o, true);
    EXPECT_EQ(0, AfxWinMain(::GetModuleHandleW(NULL), NULL, (LPTSTR)L"", SW_SHOWNORMAL));
    EXPECT_FALSE(o.bRan);
    EXPECT_TRUE(o.bExited);
}

TEST(CWinThread, WorkerThreadsRunAndCanBeKept)
{
    std::atomic<int> counter{ 0 };
    CWinThread* pThread = AfxBeginThread(
        [](LPVOID p) -> UINT {
            ++*(std::atomic<int>*)p;
            return 17;
        },
        &counter, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, pThread);
    pThread->m_bAutoDelete = FALSE;
    EXPECT_EQ(0, counter.load());
    pThread->ResumeThread();
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(pThread->m_hThread, 10000));
    DWORD dwCode = 0;
    ::GetExitCodeThread(pThread->m_hThread, &dwCode);
    EXPECT_EQ(17u, dwCode);
    EXPECT_EQ(1, counter.load());
    delete pThread;
}

namespace
{
const UINT WM_TEST_STEP = WM_APP + 23;
const UINT_PTR WATCHDOG_TIMER = 7;

// A control whose state an idle update shows: it records the step the main
// window is at whenever the idle pass reaches it.
class CIdleShownWnd : public CWnd
{
public:
    const int* pStep = nullptr;
    int nShown = 0;
    int nUpdates = 0;
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++nUpdates;
        nShown = *pStep;
        // The next change follows at once, well inside the pause between two
        // idle updates: only the made-up update can show it.
        if (nShown == 1)
            GetParent()->PostMessage(WM_TEST_STEP, 2);
        else if (nShown == 2)
            AfxPostQuitMessage(2);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleShownWnd, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Counts the idle updates it is given.
class CIdleCountWnd : public CWnd
{
public:
    int nUpdates = 0;
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++nUpdates;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleCountWnd, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

class CIdleMainWnd : public CWnd
{
public:
    int nStep = 0;
    afx_msg LRESULT OnStep(WPARAM wParam, LPARAM)
    {
        nStep = (int)wParam;
        return 0;
    }
    afx_msg LRESULT OnTimer(WPARAM, LPARAM)
    {
        AfxPostQuitMessage(0);   // the last step was never shown
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleMainWnd, CWnd)
    ON_MESSAGE(WM_TEST_STEP, OnStep)
    ON_MESSAGE(WM_TIMER, OnTimer)
END_MESSAGE_MAP()

class CIdleApp : public CWinApp
{
public:
    CIdleApp() : CWinApp(L"OrmixMfcIdleTest") {}
    CIdleMainWnd main;
    CIdleShownWnd shown;
    CIdleCountWnd nested;     // a child of a child
    CIdleCountWnd outside;    // a window of its own, not under the main window
    BOOL InitInstance() override
    {
        if (!main.CreateEx(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, NULL, L"idle", WS_POPUP, 0, 0, 60, 40, NULL, NULL))
            return FALSE;
        if (!shown.CreateEx(0, NULL, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main.m_hWnd, (HMENU)1))
            return FALSE;
        if (!nested.CreateEx(0, NULL, L"", WS_CHILD, 0, 0, 5, 5, shown.m_hWnd, (HMENU)2))
            return FALSE;
        if (!outside.CreateEx(WS_EX_TOOLWINDOW, NULL, L"outside", WS_POPUP, 0, 0, 10, 10, NULL, NULL))
            return FALSE;
        shown.pStep = &main.nStep;
        m_pMainWnd = &main;
        main.ShowWindow(SW_SHOWNOACTIVATE);   // idle updates go to a visible main window only
        main.SetTimer(WATCHDOG_TIMER, 20000, NULL);
        main.PostMessage(WM_TEST_STEP, 1);
        return TRUE;
    }
    int ExitInstance() override
    {
        m_pMainWnd = nullptr;
        main.KillTimer(WATCHDOG_TIMER);
        main.DestroyWindow();
        outside.DestroyWindow();
        return CWinApp::ExitInstance();
    }
};
}

// The idle update of the controls' states reaches every window object under
// the main window, however deep, and none outside it. It is spaced out under a
// stream of messages; the one it skipped still comes, so a control ends
// showing the last state even when nothing else happens after the change.
TEST(CWinThread, IdleUpdatesReachTheMainWindowsDescendantsAndShowTheLastChange)
{
    CIdleApp app;
    EXPECT_EQ(2, AfxWinMain(::GetModuleHandleW(NULL), NULL, (LPTSTR)L"", SW_SHOWNORMAL));
    EXPECT_EQ(2, app.shown.nShown);
    EXPECT_GE(app.shown.nUpdates, 2);
    EXPECT_EQ(app.shown.nUpdates, app.nested.nUpdates);
    EXPECT_EQ(0, app.outside.nUpdates);
}

TEST(AfxWinMain, TheEntryPointRunsTheGlobalApplicationObject)
{
    wchar_t szPath[MAX_PATH];
    ::GetModuleFileNameW(NULL, szPath, MAX_PATH);
    CString path(szPath);
    path = path.Left(path.ReverseFind(L'\\') + 1) + L"mfc_winmain_probe.exe";
    CString cmdLine = L"\"" + path + L"\" probe";
    STARTUPINFOW si = { sizeof(si) };
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(::CreateProcessW(path, cmdLine.GetBuffer(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
    cmdLine.ReleaseBuffer();
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(pi.hProcess, 30000));
    DWORD dwCode = 0;
    ::GetExitCodeProcess(pi.hProcess, &dwCode);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    EXPECT_EQ(23u, dwCode);  // command line without the program name, instance handle, the one app object
}
