#include "OrmixDlg.h"

#include <ctime>
#include <cstdlib>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceHelperWindow.h"
#include "DeviceMessages.h"
#include "Loggable.h"
#include "MainWindowResource.h"
#include "OrmixFormControl.h"
#include "PendingRequestList.h"
#include "SplashWnd.h"
#include "VantuLog.h"
#include "Wait.h"

using namespace Gdiplus;

const MenuButtonRecord MENU_PAGE_0[10] = {
    {L"Home", L"0-0"},  {L"Import/Export", L"0-1"}, {L"Save/Recall", L"0-2"}, {L"EQ/Level", L"0-3"},
    {L".", L"0-4"},     {L"Group", L"0-5"},         {L".", L"0-6"},           {L".", L"0-7"},
    {L"I/O Config", L"0-8"}, {L"Quit", L"0-9"},
};

namespace
{
// While a pass still runs when timer 4100 expires, it is looked at again this often.
const UINT WAIT_WINDOW_RECHECK_MS = 250;

CString ExceptionText(CException* e)
{
    wchar_t text[1025] = {};
    e->GetErrorMessage(text, 1024);
    return text;
}

CString ExceptionKind(CException* e)
{
    CRuntimeClass* kind = e->GetRuntimeClass();
    return (kind != NULL && kind->m_lpszClassName != NULL) ? CString(kind->m_lpszClassName) : CString(L"CException");
}
}  // namespace

BEGIN_MESSAGE_MAP(COrmixDlg, CDialogEx)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_ENTERSIZEMOVE()
    ON_WM_EXITSIZEMOVE()
    ON_WM_QUERYDRAGICON()
    ON_MESSAGE(UWM_CONTROL_POPUP_CLOSED, OnControlPopupClosed)
    ON_MESSAGE(UWM_SWITCH_TAB_WINDOW, OnAmpPopupClosed)
END_MESSAGE_MAP()

COrmixDlg::COrmixDlg(CWnd* parent)
    : CDialogEx(IDD_ORMIX_DIALOG, parent),
      m_pWait(NULL),
      m_nMenuPage(0),
      m_hMeterWnd(NULL),
      m_hIcon(NULL),
      m_viewHost(this),
      m_views(this)
{
    m_hIcon = ::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    srand(static_cast<unsigned>(time(NULL)));
    GetPendingRequests().Clear();
}

COrmixDlg::~COrmixDlg()
{
    ReleaseHosts();
    delete m_pWait;
}

int COrmixDlg::OnCreate(LPCREATESTRUCT create)
{
    if (CDialogEx::OnCreate(create) == -1)
        return -1;
    CString title;
    title.Format(L"Ormix (%s)", (LPCWSTR)CString(__DATE__));
    SetWindowText(title);

    CreateLogWindow();
    ShowLogWindow(SW_SHOW);

    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    if (!m_tabClient.Create(this, WS_CHILD | WS_VISIBLE, CRect(0, 10, w, 0), IDC_TAB_CLIENT))
        return -1;
    if (!m_tabTaskbar.Create(this, WS_CHILD | WS_VISIBLE, CRect(0, 0, w, 80), IDC_TAB_TASKBAR))
        return -1;
    try
    {
        if (m_wndStatusBar.Create(&m_tabTaskbar))
        {
            static const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
            m_wndStatusBar.SetIndicators(panes, 3);
            // The task bar places the window its tabs show; the bar does not dock itself.
            m_wndStatusBar.ModifyStyle(0, CCS_NOPARENTALIGN | CCS_NORESIZE);
        }
    }
    catch (CException* e)
    {
        CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in StatusBar Create - %s",
                              (LPCWSTR)ExceptionKind(e), (LPCWSTR)ExceptionText(e));
        e->Delete();
    }
    return 0;
}

BOOL COrmixDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetForegroundWindow();
    CSplashWnd::ShowSplashScreen(this);
    ShowWindow(SW_HIDE);
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    MoveWindow(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CenterWindow();

    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL && agent->GetDeviceWatcher() != NULL)
        agent->GetDeviceWatcher()->Initialize(m_hWnd);
    SetDeviceViewHost(&m_viewHost);
    SetMainWindowViews(&m_views);
    RegisterKeypads();
    RegisterTilesRefresher(true);

    for (const MenuButtonRecord& button : MENU_PAGE_0)
    {
        HTAB tab = m_tabTaskbar.Add(m_wndStatusBar.GetSafeHwnd(), button.label, button.key, -1);
        if (CString(button.label) == L".")
            m_tabTaskbar.Disable(tab, true);
    }

    CFont clientFont, taskbarFont;
    clientFont.CreatePointFont(175, L"Arial");
    taskbarFont.CreatePointFont(122, L"Arial");
    m_tabClient.SetFont(&clientFont);
    m_tabClient.SetFontSelect(&clientFont);
    m_tabTaskbar.SetFont(&taskbarFont);
    m_tabTaskbar.SetFontSelect(&taskbarFont);
    m_tabClient.RemoveTabEnable(true);
    m_tabTaskbar.RemoveTabEnable(false);
    m_tabClient.SetNotifyManager(this);
    m_tabTaskbar.SetNotifyManager(this);
    // One style object of the client control's serves each control.
    m_tabClient.InstallStyle(&m_tabClient.m_style_Ormix_client_gold);
    m_tabTaskbar.InstallStyle(&m_tabClient.m_style_Ormix_taskbar_gold);
    m_tabClient.SetLayout(TabCtrl::LayoutTop);
    m_tabTaskbar.SetLayout(TabCtrl::LayoutBottom);
    m_tabClient.SetBehavior(TabCtrl::BehaviorScroll);
    m_tabTaskbar.SetBehavior(TabCtrl::BehaviorScroll);
    m_tabClient.EqualTabsSize(false);
    m_tabTaskbar.EqualTabsSize(true);
    m_tabClient.ShowBorder(false);
    m_tabTaskbar.ShowBorder(false);
    m_tabClient.ShowCloseButton(true);
    m_tabClient.ShowMenuButton(true);
    m_tabClient.ShowScrollButtons(true);
    m_tabTaskbar.ShowCloseButton(false);
    m_tabTaskbar.ShowMenuButton(false);
    m_tabTaskbar.ShowScrollButtons(false);
    m_tabClient.WatchActivityCtrl(true);
    m_tabTaskbar.WatchActivityCtrl(false);

    CRect r;
    GetClientRect(&r);
    r.DeflateRect(3, 3);
    m_tabClient.MoveWindow(r.left, 10, r.Width(), r.bottom - 78, TRUE);
    m_tabTaskbar.MoveWindow(r.left, r.bottom - 70, r.Width(), 70, TRUE);
    m_tabClient.Update(true);
    m_tabTaskbar.Update(true);
    // The tab controls made their own copies of the fonts.
    clientFont.DeleteObject();
    taskbarFont.DeleteObject();

    m_pWait = new CWait(this);
    m_pWait->Create(IDD_WAIT, this);

    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
        CreateTabWindow(id);
    // The first page set: the "Main" page of the device list.
    SetCurrentTabAlias(L"Main");
    m_tabbarList.SelectByAlias(L"Main", &m_tabClient);
    SwitchTabSet(0);
    LoadAllModelBitmaps();

    SetTimer(TIMER_KEEP_AWAKE, 3000, NULL);
    SetTimer(TIMER_START_DETECTION, 3000, NULL);
    // Only the splash's end shows this window: a splash asked for and not made
    // would leave the program running unseen.
    if (gSplashEnabled && gSplashWnd == NULL)
    {
        CLoggable::AddLogLine(4, 0, L"COrmixDlg::OnInitDialog() - no splash; the main window is shown at once");
        ShowWindow(SW_SHOW);
    }
    SetForegroundWindow();
    return TRUE;
}

void COrmixDlg::OnOK()
{
    // The base would end the dialog, which hides a modeless window: Enter
    // would leave the program running with no window. The data exchange stays.
    UpdateData(TRUE);
}

void COrmixDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
    CSplashWnd::ShowSplashScreen(this);
    FreeModelBitmaps();
    DestroyModelessPopups();
    GetPendingRequests().Clear();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent != NULL && agent->GetDeviceWatcher() != NULL)
        agent->GetDeviceWatcher()->UnInitialize();
    try
    {
        if (m_pWait != NULL)
        {
            m_pWait->DestroyWindow();
            delete m_pWait;
            m_pWait = NULL;
        }
        CloseLogWindow();
    }
    catch (CException* e)
    {
        CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in COrmixDlg::~COrmixDlg - %s",
                              (LPCWSTR)ExceptionKind(e), (LPCWSTR)ExceptionText(e));
        e->Delete();
    }
    ReleaseHosts();
    ::Sleep(2000);
    DestroyWindow();
}

void COrmixDlg::ReleaseHosts()
{
    RegisterTilesRefresher(false);
    if (GetDeviceViewHost() == &m_viewHost)
        SetDeviceViewHost(NULL);
    if (HasMainWindowViews() && GetMainWindowViews() == &m_views)
        SetMainWindowViews(NULL);
}

void COrmixDlg::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case TIMER_KEEP_AWAKE:
        ::SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED | ES_AWAYMODE_REQUIRED);
        break;
    case TIMER_START_DETECTION:
        KillTimer(TIMER_START_DETECTION);
        if (CDSPDeviceAgent* agent = GetDeviceAgent())
            agent->StartDetectAllDevice_Auto();
        break;
    case TIMER_WAIT_WINDOW:
        KillTimer(TIMER_WAIT_WINDOW);
        // The wait window stays for the whole of a read-all or write-all, which
        // can outlast its time; a hold ends it itself.
        if (CDSPDeviceAgent* agent = GetDeviceAgent())
        {
            if (agent->GetPassThreadCount() > 0)
            {
                SetTimer(TIMER_WAIT_WINDOW, WAIT_WINDOW_RECHECK_MS, NULL);
                break;
            }
        }
        if (m_nWaitHolds == 0)
            ShowWaitWindow(FALSE, FALSE);
        break;
    case TIMER_UNASKED_BOX:
        ShowUnaskedBoxes();
        break;
    default:
        break;
    }
    CDialogEx::OnTimer(id);
}

void COrmixDlg::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // Plain black: a GDI fill. Filled through a GDI+ picture it cost Wine tens
    // of milliseconds for a maximised window at every paint.
    paint.FillSolidRect(&client, RGB(0, 0, 0));
}

BOOL COrmixDlg::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

LRESULT COrmixDlg::OnNcHitTest(CPoint point)
{
    const CRect tabs = m_tabClient.GetTabsArea();
    CPoint local(point);
    ScreenToClient(&local);
    if (tabs.PtInRect(local))
        return HTCAPTION;
    return CDialogEx::OnNcHitTest(point);
}

void COrmixDlg::OnEnterSizeMove()
{
    ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, 0, 175, LWA_ALPHA);
    Default();
}

void COrmixDlg::OnExitSizeMove()
{
    ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, 0, 255, LWA_ALPHA);
    Default();
}

HCURSOR COrmixDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }


void COrmixDlg::HoldWaitWindow(bool hold)
{
    m_nWaitHolds += hold ? 1 : -1;
    if (m_nWaitHolds < 0)
        m_nWaitHolds = 0;
    if (m_pWait == NULL || m_pWait->GetSafeHwnd() == NULL || m_nWaitHolds > (hold ? 1 : 0))
        return;
    if (!hold)
    {
        m_pWait->ShowWindow(SW_HIDE);
        m_pWait->m_picture.UnLoad();
        return;
    }
    CRect client;
    GetClientRect(&client);
    CPoint at(client.Width() / 2 - 259, client.Height() / 2 - 56);
    ClientToScreen(&at);
    m_pWait->SetPosition(at.x, at.y, FALSE);
    m_pWait->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pWait->UpdateWindow();
}

void COrmixDlg::ShowWaitWindow(BOOL show, BOOL compact)
{
    if (m_pWait == NULL || m_pWait->GetSafeHwnd() == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    CPoint at = compact ? CPoint(client.Width() / 2 - 24, client.Height() / 2 - 24)
                        : CPoint(client.Width() / 2 - 259, client.Height() / 2 - 56);
    ClientToScreen(&at);
    m_pWait->SetPosition(at.x, at.y, compact);
    if (!show)
    {
        EnableWindow(TRUE);
        m_pWait->ShowWindow(SW_HIDE);
        m_pWait->m_picture.UnLoad();
        return;
    }
    CWnd* parent = GetParent();
    const DWORD exStyle = parent != NULL ? parent->GetExStyle() : 0;
    ::SetWindowLongPtrW(m_pWait->GetSafeHwnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle | WS_EX_TOPMOST));
    // Not activated: the panel takes no input, and a window that was active is one
    // Wine hands to the window manager, whose hiding then holds this thread up to 2 s
    // on a display without one (once per read-all).
    m_pWait->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    EnableWindow(FALSE);
}
