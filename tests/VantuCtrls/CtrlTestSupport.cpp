#include "CtrlTestSupport.h"

#include <objidl.h>
#include <gdiplus.h>
#include <vector>
#include "../support/PngFile.h"

namespace VantuTest {

void EnsureGdiplus()
{
    static ULONG_PTR token = 0;
    if (token == 0) {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
}

HostWindow::~HostWindow()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

HostWindow& HostWindow::Shared()
{
    static HostWindow* host = nullptr;  // left to the end of the process
    if (host == nullptr) {
        host = new HostWindow;
        host->CreateHost(40, 40, 640, 480);
    }
    return *host;
}

void HostWindow::Reset()
{
    while (HWND child = ::GetWindow(m_hWnd, GW_CHILD)) {
        if (CWnd* pWnd = CWnd::FromHandlePermanent(child))
            pWnd->DestroyWindow();
        else
            ::DestroyWindow(child);
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 40, 40, 640, 480, SWP_SHOWWINDOW);
    ::SetWindowTextW(m_hWnd, L"VantuCtrls test");
    ::SetForegroundWindow(m_hWnd);
    ::SetFocus(m_hWnd);
    PumpPending();
    clicks = commands = notifies = 0;
    notifyCodes.clear();
    lastClickedId = lastCommandId = lastNotifyCode = 0;
}

BOOL HostWindow::CreateHost(int x, int y, int width, int height, LPCWSTR title)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!CreateEx(0, cls, title, WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN | WS_VISIBLE, x, y, width, height, nullptr,
                  nullptr))
        return FALSE;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(m_hWnd);
    PumpPending();
    return TRUE;
}

BOOL HostWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    ++commands;
    lastCommandId = LOWORD(wParam);
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        ++clicks;
        lastClickedId = LOWORD(wParam);
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL HostWindow::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    ++notifies;
    lastNotifyCode = ((NMHDR*)lParam)->code;
    notifyCodes.push_back(lastNotifyCode);
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

bool PumpUntil(const std::function<bool()>& condition, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        PumpPending();
        if (condition())
            return true;
        // Waits for the next message (or a short bounded moment), never a fixed sleep.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    PumpPending();
    return condition();
}

HBITMAP PrintClient(HWND hWnd, COLORREF ground)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    HBRUSH brush = ::CreateSolidBrush(ground);
    ::FillRect(dc, &rc, brush);
    ::DeleteObject(brush);
    ::SendMessageW(hWnd, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

HBITMAP CaptureScreen(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME | RDW_ERASE);
    PumpPending();
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, width, height, screen, rc.left, rc.top, SRCCOPY);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return c;
}

SIZE SizeOf(HBITMAP bitmap)
{
    BITMAP bm = {};
    ::GetObjectW(bitmap, sizeof(bm), &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

std::vector<COLORREF> PixelsOf(HBITMAP bitmap)
{
    const SIZE size = SizeOf(bitmap);
    std::vector<COLORREF> out((size_t)size.cx * size.cy);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, size.cy, out.data(), &info, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    for (COLORREF& c : out)  // 0x00RRGGBB in memory order B, G, R
        c = RGB(GetBValue(c), GetGValue(c), GetRValue(c));
    return out;
}

bool SaveBitmapPng(HBITMAP bitmap, const wchar_t* name)
{
    EnsureGdiplus();
    wchar_t dir[MAX_PATH] = L".";
    ::GetEnvironmentVariableW(L"ORMIX_SCREENSHOT_DIR", dir, MAX_PATH);
    ::CreateDirectoryW(dir, nullptr);
    std::wstring path = std::wstring(dir) + L"\\" + name + L".png";
    Gdiplus::Bitmap image(bitmap, nullptr);
    return SavePng(image, path);
}

ScreenshotSheet::ScreenshotSheet(int columns, int cellWidth, int cellHeight)
    : m_columns(columns), m_cellWidth(cellWidth), m_cellHeight(cellHeight)
{
}

ScreenshotSheet::~ScreenshotSheet()
{
    if (m_dc) {
        ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
}

void ScreenshotSheet::Add(HBITMAP capture, const wchar_t* caption)
{
    const int rows = 8;
    const int cellH = m_cellHeight + 18;
    if (m_dc == nullptr) {
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, m_columns * (m_cellWidth + 8) + 8, rows * (cellH + 8) + 8);
        ::ReleaseDC(nullptr, screen);
        m_old = ::SelectObject(m_dc, m_bitmap);
        RECT all = {0, 0, m_columns * (m_cellWidth + 8) + 8, rows * (cellH + 8) + 8};
        ::FillRect(m_dc, &all, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    }
    const int col = m_count % m_columns, row = m_count / m_columns;
    ++m_count;
    if (row >= rows) {
        ::DeleteObject(capture);
        return;
    }
    const int x = 8 + col * (m_cellWidth + 8), y = 8 + row * (cellH + 8);
    HDC src = ::CreateCompatibleDC(m_dc);
    HGDIOBJ old = ::SelectObject(src, capture);
    const SIZE size = SizeOf(capture);
    ::BitBlt(m_dc, x, y, std::min<int>(size.cx, m_cellWidth), std::min<int>(size.cy, m_cellHeight), src, 0, 0, SRCCOPY);
    ::SelectObject(src, old);
    ::DeleteDC(src);
    ::DeleteObject(capture);
    RECT text = {x, y + m_cellHeight + 2, x + m_cellWidth, y + cellH};
    ::SetBkMode(m_dc, TRANSPARENT);
    ::DrawTextW(m_dc, caption, -1, &text, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

bool ScreenshotSheet::Save(const wchar_t* name)
{
    if (m_dc == nullptr)
        return false;
    ::SelectObject(m_dc, m_old);
    const bool ok = SaveBitmapPng(m_bitmap, name);
    m_old = ::SelectObject(m_dc, m_bitmap);
    return ok;
}

} // namespace VantuTest
