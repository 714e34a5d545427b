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
}  // namespace popuptest
