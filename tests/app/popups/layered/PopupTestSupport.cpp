#include "PopupTestSupport.h"

namespace popuptest
{
namespace
{
std::function<void(HWND)> g_inspect;
HWND g_found = NULL;

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM)
{
    wchar_t cls[32] = {};
    ::GetClassNameW(hwnd, cls, 32);
    if (::IsWindowVisible(hwnd) && lstrcmpW(cls, L"#32770") == 0)
    {
        g_found = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD)
{
    g_found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, 0);
    if (g_found == NULL || !g_inspect)
        return;
    ::KillTimer(NULL, id);
    auto inspect = g_inspect;
    g_inspect = nullptr;
    inspect(g_found);
}
}  // namespace

INT_PTR RunWithInspection(const std::function<INT_PTR()>& runModal, std::function<void(HWND)> inspect)
{
    g_inspect = inspect;
    const UINT_PTR timer = ::SetTimer(NULL, 0, 50, OnTick);
    const INT_PTR result = runModal();
    ::KillTimer(NULL, timer);
    g_inspect = nullptr;
    return result;
}

COLORREF PixelOf(HWND wnd, int x, int y)
{
    HDC dc = ::GetDC(wnd);
    const COLORREF p = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return p;
}
std::string MissingRingSides(HWND wnd)
{
    RECT client;
    ::GetClientRect(wnd, &client);
    const int w = client.right, h = client.bottom;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    if (::GetWindowRgn(wnd, region) == ERROR)
        ::SetRectRgn(region, 0, 0, w, h);
    HDC dc = ::GetDC(wnd);
    // Accent ink within four pixels of the side, where the region shows it.
    auto shows = [&](int x0, int y0, int dx, int dy) {
        for (int i = 0; i < 4; ++i)
        {
            const int x = x0 + dx * i, y = y0 + dy * i;
            const COLORREF p = ::GetPixel(dc, x, y);
            if (::PtInRegion(region, x, y) && GetBValue(p) > 150 && GetRValue(p) < 150)
                return true;
        }
        return false;
    };
    std::string missing;
    if (!shows(0, h / 2, 1, 0))
        missing += "left ";
    if (!shows(w / 2, 0, 0, 1))
        missing += "top ";
    if (!shows(w - 1, h / 2, -1, 0))
        missing += "right ";
    if (!shows(w / 2, h - 1, 0, -1))
        missing += "bottom ";
    ::ReleaseDC(wnd, dc);
    ::DeleteObject(region);
    return missing;
}
}  // namespace popuptest
