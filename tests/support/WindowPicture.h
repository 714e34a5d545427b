// Pictures of windows as they look, for the screenshot folder. The suite runs
// many GUI tests at once on one display: a picture read from the screen may
// show another test's window over the one it is about. These read each
// window from its own surface instead, so only the windows asked for appear.
#pragma once

#include <windows.h>

#include <vector>

namespace windowpicture
{
// Visible top-level windows of the process, topmost first.
inline std::vector<HWND> TopLevelWindowsOf(DWORD processId)
{
    std::vector<HWND> windows;
    for (HWND w = ::GetTopWindow(NULL); w != NULL; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(w, &owner);
        if (owner == processId && ::IsWindowVisible(w) && !::IsIconic(w))
            windows.push_back(w);
    }
    return windows;
}

// Clips dc to the window's region, placed at the window's offset in the picture.
inline void ClipToWindow(HDC dc, HWND window, int x, int y, int width, int height)
{
    HRGN clip = ::CreateRectRgn(0, 0, width, height);
    if (::GetWindowRgn(window, clip) == ERROR)
        ::SetRectRgn(clip, 0, 0, width, height);
    ::OffsetRgn(clip, x, y);
    ::SelectClipRgn(dc, clip);
    ::DeleteObject(clip);
}

// window's own surface into dc, with origin the picture's top-left corner.
inline void DrawWindow(HDC dc, HWND window, const RECT& area)
{
    RECT r;
    ::GetWindowRect(window, &r);
    const int x = r.left - area.left, y = r.top - area.top;
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC own = ::GetWindowDC(window);
    if (own == NULL)
        return;
    ClipToWindow(dc, window, x, y, width, height);
    ::BitBlt(dc, x, y, width, height, own, 0, 0, SRCCOPY);
    ::SelectClipRgn(dc, NULL);
    ::ReleaseDC(window, own);
}

struct LayeredChildren
{
    HDC dc;
    RECT area;
};

inline BOOL CALLBACK DrawLayeredChild(HWND child, LPARAM param)
{
    const LayeredChildren& on = *reinterpret_cast<LayeredChildren*>(param);
    if (::IsWindowVisible(child) && (::GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_LAYERED) != 0)
        DrawWindow(on.dc, child, on.area);
    return TRUE;
}

inline HBITMAP BlankPicture(const RECT& area, HDC& memory)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return NULL;
    HDC screen = ::GetDC(NULL);
    memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(NULL, screen);
    if (bitmap == NULL)
    {
        ::DeleteDC(memory);
        return NULL;
    }
    ::SelectObject(memory, bitmap);
    const RECT all = {0, 0, width, height};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    return bitmap;
}

inline bool Overlaps(HWND a, HWND b)
{
    RECT ra, rb, both;
    ::GetWindowRect(a, &ra);
    ::GetWindowRect(b, &rb);
    return ::IntersectRect(&both, &ra, &rb) != FALSE;
}

// No visible window of a third process lies above one of the process's windows.
inline bool Unobscured(DWORD processId)
{
    std::vector<HWND> above;
    for (HWND w = ::GetTopWindow(NULL); w != NULL; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(w))
            continue;
        DWORD owner = 0;
        ::GetWindowThreadProcessId(w, &owner);
        if (owner == processId)
        {
            for (HWND other : above)
                if (Overlaps(w, other))
                    return false;
        }
        else if (owner != ::GetCurrentProcessId())
            above.push_back(w);
    }
    return true;
}
}  // namespace windowpicture

// The area (screen coordinates) as this process's visible top-level windows
// show it: each drawn from its own surface, bottom to top, inside its window
// region, and its layered child windows over it; everything else black.
// NULL when no picture could be made; the caller deletes the bitmap.
inline HBITMAP CaptureOwnWindows(const RECT& area)
{
    using namespace windowpicture;
    HDC memory = NULL;
    HBITMAP bitmap = BlankPicture(area, memory);
    if (bitmap == NULL)
        return NULL;
    const std::vector<HWND> windows = TopLevelWindowsOf(::GetCurrentProcessId());
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
    {
        ::RedrawWindow(*w, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        DrawWindow(memory, *w, area);
        LayeredChildren on = {memory, area};
        ::EnumChildWindows(*w, DrawLayeredChild, reinterpret_cast<LPARAM>(&on));
    }
    ::DeleteDC(memory);
    return bitmap;
}

// The same for the windows of another process, whose surfaces this process
// cannot read: the screen inside those windows, read once no window of a
// third process lies over them (waiting up to timeoutMs for that).
inline HBITMAP CaptureProcessWindows(DWORD processId, const RECT& area, DWORD timeoutMs)
{
    using namespace windowpicture;
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (!Unobscured(processId) && ::GetTickCount64() < end)
        ::Sleep(50);
    HDC memory = NULL;
    HBITMAP bitmap = BlankPicture(area, memory);
    if (bitmap == NULL)
        return NULL;
    HDC screen = ::GetDC(NULL);
    const std::vector<HWND> windows = TopLevelWindowsOf(processId);
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
    {
        RECT r;
        ::GetWindowRect(*w, &r);
        const int x = r.left - area.left, y = r.top - area.top;
        ClipToWindow(memory, *w, x, y, r.right - r.left, r.bottom - r.top);
        ::BitBlt(memory, x, y, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY | CAPTUREBLT);
        ::SelectClipRgn(memory, NULL);
    }
    ::ReleaseDC(NULL, screen);
    ::DeleteDC(memory);
    return bitmap;
}
