#include "SplashWnd.h"

#include "Loggable.h"
#include "MainWindowResource.h"

BOOL gSplashEnabled = FALSE;
CSplashWnd* gSplashWnd = NULL;

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CSplashWnd::CSplashWnd() {}

CSplashWnd::~CSplashWnd()
{
    if (gSplashWnd == this)
        gSplashWnd = NULL;
}

void CSplashWnd::EnableSplashScreen(BOOL enable) { gSplashEnabled = enable; }

void CSplashWnd::ShowSplashScreen(CWnd* parent)
{
    if (!gSplashEnabled)
        return;
    if (gSplashWnd != NULL)
    {
        gSplashWnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    gSplashWnd = new CSplashWnd();
    if (!gSplashWnd->Create(parent))
    {
        CLoggable::AddLogLine(4, 0, L"CSplashWnd::ShowSplashScreen() - no splash: its picture (%d) or window could not be made",
                              static_cast<int>(IDR_JPG_SPLASH));
        delete gSplashWnd;
        return;
    }
    gSplashWnd->UpdateWindow();
}

void CSplashWnd::HideSplashScreen()
{
    CWnd* main = AfxGetMainWnd();
    if (gSplashWnd != NULL)
    {
        if (main != NULL && main->GetSafeHwnd() != NULL)
            main->ShowWindow(SW_SHOW);
        gSplashWnd->DestroyWindow();
    }
    if (main != NULL && main->GetSafeHwnd() != NULL)
        main->UpdateWindow();
}

BOOL CSplashWnd::Create(CWnd* parent)
{
    if (!m_bitmap.LoadImage(IDR_JPG_SPLASH, L"JPG", NULL, 0))
        return FALSE;
    const CSize size = m_bitmap.GetSize();
    LPCWSTR windowClass = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW));
    // Without an owner (at start-up, before the main window exists) it would get a task-bar button.
    return CreateEx(parent != NULL ? 0 : WS_EX_TOOLWINDOW, windowClass, NULL, WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy,
                    parent != NULL ? parent->GetSafeHwnd() : NULL, NULL);
}

int CSplashWnd::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CenterWindow();
    SetTimer(101, 2000, NULL);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC paint(this);
    HDC memory = ::CreateCompatibleDC(paint.GetSafeHdc());
    if (memory == NULL)
        return;
    HGDIOBJ old = ::SelectObject(memory, m_bitmap.GetSafeHandle());
    const CSize size = m_bitmap.GetSize();
    ::BitBlt(paint.GetSafeHdc(), 0, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    HideSplashScreen();
}

void CSplashWnd::PostNcDestroy()
{
    delete this;
}
