// Windows of the layer under Xvfb: message maps, the creation hook, subclassing, reflection,
// PreTranslateMessage in the pumps and loops, dialogs from templates (modal and modeless).
#include <afxwin.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "resource.h"

namespace
{
const UINT WM_TEST_APP = WM_APP + 1;
const UINT WM_TEST_BASEONLY = WM_APP + 2;
const UINT WM_TEST_OVERRIDDEN = WM_APP + 3;
const UINT WM_TEST_PRETRANSLATE = WM_APP + 4;
const UINT WM_TEST_END = WM_APP + 5;
const UINT WM_TEST_REGISTERED = ::RegisterWindowMessageW(L"OrmixMfcTestRegistered");

// Pumps what is queued now (each message through the framework's pre-translation).
void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE))
    {
        if (msg.message == WM_QUIT)
            break;
        AfxPumpMessage();
    }
}

class CBaseTestWnd : public CWnd
{
public:
    std::vector<std::wstring> log;
    afx_msg void OnSize(UINT, int cx, int cy) { log.push_back(L"base size " + std::to_wstring(cx) + L"x" + std::to_wstring(cy)); }
    afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM) { log.push_back(L"base only " + std::to_wstring(wParam)); return 11; }
    afx_msg LRESULT OnOverriddenBase(WPARAM, LPARAM) { log.push_back(L"base overridden"); return 1; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
    ON_WM_SIZE()
    ON_MESSAGE(WM_TEST_BASEONLY, OnBaseOnly)
    ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverriddenBase)
END_MESSAGE_MAP()

// A button that takes its own clicks (reflection) when asked to.
class CReflectingButton : public CButton
{
public:
    bool bTake = false;
    int nClicks = 0;
    afx_msg BOOL OnReflectedClick() { ++nClicks; return bTake; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class CTestWnd : public CBaseTestWnd
{
public:
    CReflectingButton button;
    int nPreTranslate = 0;
    bool bEatPreTranslate = false;
    bool bPostNcDestroy = false;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        log.push_back(L"nccreate " + std::wstring(lpcs->lpszName ? lpcs->lpszName : L""));
        return CWnd::OnNcCreate(lpcs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CWnd::OnCreate(lpcs) == -1)
            return -1;
        log.push_back(L"create");
        button.Create(L"B", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), this, IDC_TEST_BUTTON);
        return 0;
    }
    afx_msg LRESULT OnApp(WPARAM wParam, LPARAM lParam) { log.push_back(L"app " + std::to_wstring(wParam + lParam)); return 42; }
    afx_msg LRESULT OnOverridden(WPARAM, LPARAM) { log.push_back(L"derived overridden"); return 2; }
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM) { log.push_back(L"registered " + std::to_wstring(wParam)); return 7; }
    afx_msg LRESULT OnPreTranslateTarget(WPARAM, LPARAM) { log.push_back(L"dispatched"); return 0; }
    afx_msg void OnButton() { log.push_back(L"clicked"); }
    afx_msg void OnNotifyTest(NMHDR* pNMHDR, LRESULT* pResult) { log.push_back(L"notify " + std::to_wstring(pNMHDR->code == (UINT)NM_CLICK)); *pResult = 5; }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { log.push_back(L"timer " + std::to_wstring(nIDEvent)); KillTimer(nIDEvent); }
    afx_msg void OnDestroy() { log.push_back(L"destroy"); CWnd::OnDestroy(); }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_TEST_PRETRANSLATE)
        {
            ++nPreTranslate;
            return bEatPreTranslate;
        }
        return CBaseTestWnd::PreTranslateMessage(pMsg);
    }
    void PostNcDestroy() override { bPostNcDestroy = true; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestWnd, CBaseTestWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TEST_APP, OnApp)
    ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverridden)
    ON_MESSAGE(WM_TEST_PRETRANSLATE, OnPreTranslateTarget)
    ON_REGISTERED_MESSAGE(WM_TEST_REGISTERED, OnRegistered)
    ON_BN_CLICKED(IDC_TEST_BUTTON, OnButton)
    ON_NOTIFY(NM_CLICK, IDC_TEST_BUTTON, OnNotifyTest)
END_MESSAGE_MAP()

bool Contains(const std::vector<std::wstring>& log, const std::wstring& s)
{
    for (auto& l : log)
        if (l == s)
            return true;
    return false;
}

class CTestDialog : public CDialog
{
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}
    CEdit edit;
    std::vector<std::wstring> log;
    int nEndWith = 0;          // ends itself from OnInitDialog with this result (0: no)
    bool bPostTrigger = false;  // posts WM_TEST_END to its edit control
    bool bPostEnter = false;    // posts a Return key press to the edit control
    bool bPostQuit = false;
    int nPreTranslateSeen = 0;
    HWND hEditDuringInit = NULL;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_EDIT, edit);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        log.push_back(L"create");
        return CDialog::OnCreate(lpcs);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        log.push_back(L"init");
        hEditDuringInit = edit.m_hWnd;
        edit.SetWindowText(L"\uD55C\uAE00");
        if (bPostTrigger)
            ::PostMessageW(edit.m_hWnd, WM_TEST_END, 0, 0);
        if (bPostEnter)
        {
            ::PostMessageW(edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 0x001C0001);
            ::PostMessageW(edit.m_hWnd, WM_KEYUP, VK_RETURN, (LPARAM)0xC01C0001);
        }
        if (bPostQuit)
            ::PostQuitMessage(5);
        if (nEndWith != 0)
            EndDialog(nEndWith);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_TEST_END)
        {
            ++nPreTranslateSeen;
            EndDialog(42);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    void OnOK() override
    {
        log.push_back(L"ok");
        CDialog::OnOK();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

const UINT WM_TEST_NEST = WM_APP + 6;

// Runs a second modal dialog, owned by the main window, from inside its own modal loop.
class CNestingDialog : public CTestDialog
{
public:
    CWnd* pOwner = nullptr;
    int nInnerResult = 0;
    BOOL bOwnerEnabledDuringInner = TRUE;
    BOOL bOwnerEnabledAfterInner = TRUE;
    BOOL OnInitDialog() override
    {
        CTestDialog::OnInitDialog();
        PostMessage(WM_TEST_NEST);
        return TRUE;
    }
    afx_msg LRESULT OnNest(WPARAM, LPARAM)
    {
        CTestDialog inner;
        inner.m_pParentWnd = pOwner;
        inner.nEndWith = 3;
        nInnerResult = (int)inner.DoModal();
        bOwnerEnabledAfterInner = pOwner->IsWindowEnabled();
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNestingDialog, CTestDialog)
    ON_MESSAGE(WM_TEST_NEST, OnNest)
END_MESSAGE_MAP()
}

TEST(CWnd, CreationHookDispatchAndChaining)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), L"\uCC3D", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, NULL, NULL));
    // The object saw the window's first messages, in order.
    ASSERT_GE(wnd.log.size(), 2u);
    EXPECT_EQ(L"nccreate \uCC3D", wnd.log[0]);
    EXPECT_TRUE(Contains(wnd.log, L"create"));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(wnd.m_hWnd));
    EXPECT_EQ(&wnd.button, CWnd::FromHandlePermanent(wnd.button.m_hWnd));

    wnd.log.clear();
    EXPECT_EQ(42, wnd.SendMessage(WM_TEST_APP, 1, 2));
    EXPECT_EQ(11, wnd.SendMessage(WM_TEST_BASEONLY, 3));     // found in the base class's map
    EXPECT_EQ(2, wnd.SendMessage(WM_TEST_OVERRIDDEN));        // the derived entry wins
    EXPECT_EQ(7, wnd.SendMessage(WM_TEST_REGISTERED, 9));
    wnd.SetWindowPos(NULL, 0, 0, 320, 240, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ((std::vector<std::wstring>{ L"app 3", L"base only 3", L"derived overridden", L"registered 9" }),
              std::vector<std::wstring>(wnd.log.begin(), wnd.log.begin() + 4));
    CRect rc;
    wnd.GetClientRect(&rc);
    EXPECT_TRUE(Contains(wnd.log, L"base size " + std::to_wstring(rc.Width()) + L"x" + std::to_wstring(rc.Height())));

    // A control notification reaches the parent's map, unless the control takes it itself.
    wnd.log.clear();
    wnd.button.SendMessage(BM_CLICK);
    EXPECT_EQ(1, wnd.button.nClicks);
    EXPECT_TRUE(Contains(wnd.log, L"clicked"));
    wnd.log.clear();
    wnd.button.bTake = true;
    wnd.button.SendMessage(BM_CLICK);
    EXPECT_EQ(2, wnd.button.nClicks);
    EXPECT_FALSE(Contains(wnd.log, L"clicked"));

    NMHDR nm = { wnd.button.m_hWnd, IDC_TEST_BUTTON, (UINT)NM_CLICK };
    EXPECT_EQ(5, wnd.SendMessage(WM_NOTIFY, IDC_TEST_BUTTON, (LPARAM)&nm));
    EXPECT_TRUE(Contains(wnd.log, L"notify 1"));

    // A timer message goes through the map like any other.
    wnd.SetTimer(77, 1, NULL);
    for (int i = 0; i < 500 && !Contains(wnd.log, L"timer 77"); ++i)
    {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
    EXPECT_TRUE(Contains(wnd.log, L"timer 77"));

    HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_TRUE(Contains(wnd.log, L"destroy"));
    EXPECT_TRUE(wnd.bPostNcDestroy);
    EXPECT_EQ(NULL, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(CWnd, SubclassingAForeignWindow)
{
    HWND hParent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, NULL, NULL, NULL, NULL);
    HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"x", WS_CHILD, 0, 0, 50, 20, hParent, (HMENU)IDC_TEST_EDIT, NULL, NULL);
    CWnd* pTemp = CWnd::FromHandle(hEdit);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hEdit));
    EXPECT_EQ(hEdit, pTemp->m_hWnd);

    CTestWnd wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(hEdit));
    EXPECT_FALSE(CTestWnd().SubclassWindow(hEdit));  // one object per window
    EXPECT_EQ(&wrapper, CWnd::FromHandle(hEdit));
    EXPECT_EQ(42, ::SendMessageW(hEdit, WM_TEST_APP, 0, 0));
    // Messages the object does not map still reach the control's own procedure.
    ::SendMessageW(hEdit, WM_SETTEXT, 0, (LPARAM)L"\uAC00\uB098");
    CString text;
    wrapper.GetWindowText(text);
    EXPECT_STREQ(L"\uAC00\uB098", text);
    EXPECT_EQ(hEdit, wrapper.UnsubclassWindow());
    EXPECT_EQ(0, ::SendMessageW(hEdit, WM_TEST_APP, 0, 0));
    ::DestroyWindow(hParent);
}

TEST(CWnd, PreTranslateMessageWalksFromTheTargetUpThroughItsParents)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"walk", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL));
    HWND hChild = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, wnd.m_hWnd, NULL, NULL, NULL);

    // A message for a child without an object of its own: the parent's PreTranslateMessage sees it.
    ::PostMessageW(hChild, WM_TEST_PRETRANSLATE, 0, 0);
    ::PostMessageW(wnd.m_hWnd, WM_TEST_PRETRANSLATE, 0, 0);
    PumpPending();
    EXPECT_EQ(2, wnd.nPreTranslate);
    EXPECT_TRUE(Contains(wnd.log, L"dispatched"));

    // Taken in PreTranslateMessage, a message is not dispatched.
    wnd.log.clear();
    wnd.bEatPreTranslate = true;
    ::PostMessageW(wnd.m_hWnd, WM_TEST_PRETRANSLATE, 0, 0);
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, NULL, WM_TEST_PRETRANSLATE, WM_TEST_PRETRANSLATE, PM_REMOVE));
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));  // what a program's own pump calls for each message
    EXPECT_EQ(3, wnd.nPreTranslate);
    EXPECT_FALSE(Contains(wnd.log, L"dispatched"));
    wnd.DestroyWindow();
}

TEST(CDialog, ModalFromTemplateEndsFromPreTranslateMessage)
{
    CTestWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    CTestDialog dlg;
    dlg.m_pParentWnd = &owner;
    dlg.bPostTrigger = true;
    EXPECT_EQ(42, dlg.DoModal());
    // WM_CREATE reached the dialog class, DDX_Control bound the edit during OnInitDialog, and the
    // modal loop passed the edit's message through the dialog's PreTranslateMessage.
    ASSERT_GE(dlg.log.size(), 2u);
    EXPECT_EQ(L"create", dlg.log[0]);
    EXPECT_EQ(L"init", dlg.log[1]);
    EXPECT_NE((HWND)NULL, dlg.hEditDuringInit);
    EXPECT_EQ(1, dlg.nPreTranslateSeen);
    EXPECT_EQ(NULL, dlg.m_hWnd);
    EXPECT_EQ(NULL, dlg.edit.m_hWnd);
    EXPECT_TRUE(owner.IsWindowEnabled());  // the owner is enabled again
    owner.DestroyWindow();
}

TEST(CDialog, NestedModalDialogsLeaveTheOwnerDisabledUntilTheOuterEnds)
{
    CTestWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    CNestingDialog outer;
    outer.m_pParentWnd = &owner;
    outer.pOwner = &owner;
    EXPECT_EQ(IDOK, outer.DoModal());
    EXPECT_EQ(3, outer.nInnerResult);
    EXPECT_FALSE(outer.bOwnerEnabledAfterInner);  // the outer dialog is still modal over it
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST(CDialog, ModalKeyboardGoesThroughTheDialogManager)
{
    CTestDialog dlg;
    dlg.bPostEnter = true;  // Return in the edit presses the default button (IDOK)
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(Contains(dlg.log, L"ok"));

    CTestDialog ended;
    ended.nEndWith = 9;  // ended before the loop started
    EXPECT_EQ(9, ended.DoModal());
}

TEST(CDialog, QuitDuringAModalLoopEndsItAndIsPostedAgain)
{
    CTestDialog dlg;
    dlg.bPostQuit = true;
    EXPECT_EQ(-1, dlg.DoModal());
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, msg.wParam);
}

TEST(CDialog, ModelessFromTemplate)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, NULL));
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));
    EXPECT_EQ((std::vector<std::wstring>{ L"create", L"init" }), dlg.log);
    CString text;
    dlg.GetDlgItemText(IDC_TEST_EDIT, text);
    EXPECT_STREQ(L"\uD55C\uAE00", text);
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_STREQ(L"\uC2DC\uD5D8 \uB300\uD654\uC0C1\uC790", caption);
    dlg.ShowWindow(SW_SHOW);

    // In a modeless dialog, the pump's pre-translation reaches the dialog too.
    ::PostMessageW(dlg.edit.m_hWnd, WM_TEST_END, 0, 0);
    PumpPending();
    EXPECT_EQ(1, dlg.nPreTranslateSeen);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(NULL, dlg.m_hWnd);
}

TEST(CString, LoadStringFromTheProgramsStringTable)
{
    CString s;
    EXPECT_TRUE(s.LoadString(IDS_TEST_EXE_STRING));
    EXPECT_STREQ(L"\uC2E4\uD589 \uD30C\uC77C\uC758 \uBB38\uC790\uC5F4", s);
    EXPECT_FALSE(s.LoadString(IDS_TEST_EXE_STRING + 1));
    CString viaCtor(MAKEINTRESOURCEW(IDS_TEST_EXE_STRING));
    EXPECT_STREQ(s, viaCtor);
}
