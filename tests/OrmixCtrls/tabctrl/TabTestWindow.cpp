#include "TabTestWindow.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdio>
#include "../../support/PngFile.h"

namespace TabTest {

namespace {

ULONG_PTR g_gdiplusToken = 0;

class GdiplusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(g_gdiplusToken); }
};

} // namespace

void StartGdiplus()
{
    static ::testing::Environment* const once = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);
    (void)once;
}

CWnd& Host(int width, int height)
{
    static CWnd* host = nullptr;
    if (host == nullptr || !::IsWindow(host->m_hWnd))
    {
        host = new CWnd;
        LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(GRAY_BRUSH));
        host->CreateEx(WS_EX_TOPMOST, cls, L"tab control test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20,
                       width, height, NULL, NULL);
    }
    host->SetWindowPos(&CWnd::wndTopMost, 20, 20, width, height, SWP_SHOWWINDOW);
    ::SetForegroundWindow(host->m_hWnd);
    return *host;
}

BEGIN_MESSAGE_MAP(CPageWindow, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPageWindow::CPageWindow(CWnd* parent, COLORREF color)
    : m_color(color)
{
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW));
    CreateEx(0, cls, L"page", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, parent->GetSafeHwnd(), NULL);
}

CPageWindow::~CPageWindow()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CPageWindow::OnEraseBkgnd(CDC* dc)
{
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, m_color);
    return TRUE;
}

void CRecordingNotify::OnTabSelected(TabCtrl* ctrl, HTAB tab)
{
    m_calls.push_back({Notified::Selected, ctrl, tab, CPoint()});
}

void CRecordingNotify::OnCloseButtonClicked(TabCtrl* ctrl, const CRect*, CPoint point)
{
    m_calls.push_back({Notified::CloseButton, ctrl, NULL, point});
}

void Flush()
{
    MSG msg;
    for (int round = 0; round < 3; ++round)
    {
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void Click(CWnd& wnd, CPoint point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    wnd.PostMessage(WM_MOUSEMOVE, 0, at);
    wnd.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    wnd.PostMessage(WM_LBUTTONUP, 0, at);
    Flush();
}

void MoveMouse(CWnd& wnd, CPoint point)
{
    wnd.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    Flush();
}

CPicture::CPicture(CWnd& wnd)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    Flush();
    CRect r;
    wnd.GetClientRect(&r);
    m_width = r.Width();
    m_height = r.Height();
    HDC screen = ::GetDC(wnd.m_hWnd);
    m_dc = ::CreateCompatibleDC(screen);
    m_bitmap = ::CreateCompatibleBitmap(screen, m_width, m_height);
    m_old = ::SelectObject(m_dc, m_bitmap);
    ::BitBlt(m_dc, 0, 0, m_width, m_height, screen, 0, 0, SRCCOPY);
    ::ReleaseDC(wnd.m_hWnd, screen);
}

CPicture::~CPicture()
{
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc);
}

COLORREF CPicture::At(int x, int y) const { return ::GetPixel(m_dc, x, y); }

bool CPicture::Holds(const CRect& rect, COLORREF color) const
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (At(x, y) == color)
                return true;
    return false;
}

void CPicture::CopyTo(HDC dc, int x, int y, int top, int height) const
{
    ::BitBlt(dc, x, y, m_width, height, m_dc, 0, top, SRCCOPY);
}

bool CPicture::Save(const wchar_t* name) const { return SavePng(m_bitmap, name); }

bool SavePng(HBITMAP source, const wchar_t* name)
{
    CLSID png;
    if (!PngEncoder(&png))
        return false;
    wchar_t folder[MAX_PATH] = {};
    const DWORD n = ::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", folder, MAX_PATH);
    std::wstring path = n > 0 && n < MAX_PATH ? folder : L".";
    ::CreateDirectoryW(path.c_str(), NULL);
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += name;
    path += L".png";
    Gdiplus::Bitmap bitmap(source, NULL);
    return bitmap.Save(path.c_str(), &png, NULL) == Gdiplus::Ok;
}

std::string Rgb(COLORREF color)
{
    char text[32];
    std::snprintf(text, sizeof(text), "RGB(%d,%d,%d)", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

} // namespace TabTest
