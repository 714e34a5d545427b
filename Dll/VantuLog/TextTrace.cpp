#include "TextTrace.h"

#include <algorithm>
#include <map>
#include <memory>

namespace
{
// The record and the hooks that tell which window is being painted. The
// record is read by tests on any thread; the hooks belong to the thread that
// started it.
struct TraceState
{
    CRITICAL_SECTION lock;
    bool on = false;
    DWORD thread = 0;
    HHOOK callHook = NULL, returnHook = NULL, messageHook = NULL;
    std::map<HWND, std::vector<CTextTrace::Entry>> entries;
    ULONGLONG sequence = 0;
    TraceState() { ::InitializeCriticalSection(&lock); }
};

TraceState& State()
{
    static TraceState* state = new TraceState;   // lives as long as the process
    return *state;
}

class CLock
{
public:
    CLock() { ::EnterCriticalSection(&State().lock); }
    ~CLock() { ::LeaveCriticalSection(&State().lock); }
};

// The windows being painted on the recording thread: the one whose WM_PAINT
// the message loop took last, and above it those sent WM_PAINT or
// WM_DRAWITEM, innermost last.
HWND g_dispatched = NULL;
std::vector<HWND> g_painting;

void Forget(HWND window)
{
    CLock lock;
    State().entries.erase(window);
}

LRESULT CALLBACK OnCall(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
    {
        const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (m->message == WM_PAINT)
        {
            g_painting.push_back(m->hwnd);
            Forget(m->hwnd);
        }
        else if (m->message == WM_DRAWITEM)
        {
            const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(m->lParam);
            HWND drawn = item != NULL && item->CtlType != ODT_MENU ? item->hwndItem : NULL;
            g_painting.push_back(drawn);
            if (drawn != NULL)
                Forget(drawn);
        }
        else if (m->message == WM_NCDESTROY)
        {
            Forget(m->hwnd);
        }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK OnReturn(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
    {
        const CWPRETSTRUCT* m = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if ((m->message == WM_PAINT || m->message == WM_DRAWITEM) && !g_painting.empty())
            g_painting.pop_back();
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE)
    {
        const MSG* m = reinterpret_cast<const MSG*>(lParam);
        g_dispatched = m->message == WM_PAINT ? m->hwnd : NULL;
        if (g_dispatched != NULL)
            Forget(g_dispatched);
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

HWND PaintedWindow(HDC dc)
{
    HWND window = dc != NULL ? ::WindowFromDC(dc) : NULL;
    if (window != NULL)
        return window;
    if (::GetCurrentThreadId() != State().thread)
        return NULL;
    for (auto it = g_painting.rbegin(); it != g_painting.rend(); ++it)
        if (*it != NULL)
            return *it;
    return g_dispatched;
}

// The pixels of an area of a device context (device coordinates), read into
// a bitmap of our own; what lies outside the context's surface reads as the
// marker colour both times, so it never counts as drawn.
struct Pixels
{
    RECT area = {};
    std::vector<DWORD> bits;
};

const DWORD OUTSIDE = 0x00FE01FD;

bool Read(HDC dc, const RECT& area, Pixels& out)
{
    out.area = area;
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (dc == NULL || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bitmap == NULL)
        return false;
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    DWORD* p = static_cast<DWORD*>(bits);
    std::fill(p, p + static_cast<size_t>(width) * height, OUTSIDE);
    ::GdiFlush();
    ::BitBlt(memory, 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
    ::GdiFlush();
    out.bits.assign(p, p + static_cast<size_t>(width) * height);
    for (DWORD& v : out.bits)
        v &= 0x00FFFFFF;
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
    return true;
}

RECT ToDevice(HDC dc, const RECT& r)
{
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    if (dc != NULL)
        ::LPtoDP(dc, corners, 2);
    RECT out = {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
    return out;
}

struct Pending
{
    CTextTrace::Entry entry;
    Pixels before;
    bool read = false;
};

// The colour behind a text drawn off-screen: the mean of its window's pixels around
// its ink (one pixel beyond the glyphs, where antialiasing blends them, left out).
void LearnBackground(CTextTrace::Entry& e)
{
    if (e.backKnown || e.inkPixels == 0 || e.window == NULL || !::IsWindow(e.window))
        return;
    RECT area = e.ink;
    ::InflateRect(&area, 3, 3);
    HDC dc = ::GetDC(e.window);
    Pixels seen;
    const bool read = Read(dc, area, seen);
    ::ReleaseDC(e.window, dc);
    if (!read)
        return;
    const LONG iw = e.ink.right - e.ink.left, ih = e.ink.bottom - e.ink.top;
    auto inkNear = [&](LONG x, LONG y) {
        for (LONG dy = -1; dy <= 1; ++dy)
            for (LONG dx = -1; dx <= 1; ++dx)
            {
                const LONG mx = x + dx - e.ink.left, my = y + dy - e.ink.top;
                if (mx >= 0 && my >= 0 && mx < iw && my < ih &&
                    e.inkMask[static_cast<size_t>(my) * static_cast<size_t>(iw) + static_cast<size_t>(mx)])
                    return true;
            }
        return false;
    };
    const int width = area.right - area.left;
    unsigned long long r = 0, g = 0, b = 0, n = 0;
    for (size_t i = 0; i < seen.bits.size(); ++i)
    {
        const DWORD v = seen.bits[i];
        const LONG x = area.left + static_cast<LONG>(i % width), y = area.top + static_cast<LONG>(i / width);
        if (v == OUTSIDE || inkNear(x, y))
            continue;
        r += (v >> 16) & 0xFF;
        g += (v >> 8) & 0xFF;
        b += v & 0xFF;
        ++n;
    }
    if (n == 0)
        return;
    e.back = RGB(r / n, g / n, b / n);
    e.backKnown = true;
}
}  // namespace

void CTextTrace::Start()
{
    TraceState& s = State();
    Stop();
    {
        CLock lock;
        s.entries.clear();
        s.on = true;
        s.thread = ::GetCurrentThreadId();
    }
    g_painting.clear();
    g_dispatched = NULL;
    s.callHook = ::SetWindowsHookExW(WH_CALLWNDPROC, OnCall, NULL, s.thread);
    s.returnHook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, OnReturn, NULL, s.thread);
    s.messageHook = ::SetWindowsHookExW(WH_GETMESSAGE, OnMessage, NULL, s.thread);
}

void CTextTrace::Stop()
{
    TraceState& s = State();
    for (HHOOK* hook : {&s.callHook, &s.returnHook, &s.messageHook})
    {
        if (*hook != NULL)
            ::UnhookWindowsHookEx(*hook);
        *hook = NULL;
    }
    CLock lock;
    s.on = false;
}

bool CTextTrace::IsOn()
{
    return State().on;
}

std::vector<CTextTrace::Entry> CTextTrace::Entries()
{
    std::vector<Entry> all;
    {
        CLock lock;
        for (const auto& window : State().entries)
            all.insert(all.end(), window.second.begin(), window.second.end());
    }
    // Read outside the lock: the painting thread takes it.
    for (Entry& e : all)
        LearnBackground(e);
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
    return all;
}

std::vector<CTextTrace::Entry> CTextTrace::EntriesOf(HWND window)
{
    std::vector<Entry> of;
    {
        CLock lock;
        auto found = State().entries.find(window);
        if (found != State().entries.end())
            of = found->second;
    }
    for (Entry& e : of)
        LearnBackground(e);
    return of;
}

CTextTrace::CText::CText(HDC dc, LPCWSTR text, const RECT& box, const RECT* owner, DWORD argb) : m_pending(NULL)
{
    if (!IsOn())
        return;
    std::unique_ptr<Pending> p(new Pending);
    Entry& e = p->entry;
    e.window = PaintedWindow(dc);
    e.text = text != NULL ? text : L"";
    e.box = ToDevice(dc, box);
    if (owner != NULL && !::IsRectEmpty(owner))
        e.owner = ToDevice(dc, *owner);
    e.fore = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    e.foreAlpha = static_cast<BYTE>(argb >> 24);
    // Glyphs may reach a little beyond their line box.
    RECT around = e.box;
    ::InflateRect(&around, 4, 4);
    p->read = Read(dc, around, p->before);
    m_pending = p.release();
}

CTextTrace::CText::~CText()
{
    delete static_cast<Pending*>(m_pending);
}

void CTextTrace::CText::SetInk(const RECT& ink, const std::vector<BYTE>& mask)
{
    Pending* p = static_cast<Pending*>(m_pending);
    const size_t cells = static_cast<size_t>(std::max<LONG>(0, ink.right - ink.left)) *
                         static_cast<size_t>(std::max<LONG>(0, ink.bottom - ink.top));
    if (p == NULL || mask.size() != cells)
        return;
    p->entry.ink = ink;
    p->entry.inkMask = mask;
    p->entry.inkPixels = static_cast<int>(std::count(mask.begin(), mask.end(), 1));
}

void CTextTrace::CText::Drawn(HDC dc)
{
    std::unique_ptr<Pending> p(static_cast<Pending*>(m_pending));
    m_pending = NULL;
    if (!p)
        return;
    Entry& e = p->entry;
    Pixels after;
    if (p->read && Read(dc, p->before.area, after) && after.bits.size() == p->before.bits.size())
    {
        // The ink is what the drawing changed; the colour behind it what was there before.
        const RECT& area = p->before.area;
        const int width = area.right - area.left;
        RECT ink = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
        unsigned long long r = 0, g = 0, b = 0;
        std::vector<size_t> changed;
        for (size_t i = 0; i < after.bits.size(); ++i)
        {
            const DWORD was = p->before.bits[i];
            if (was == after.bits[i] || was == OUTSIDE)
                continue;
            const LONG x = area.left + static_cast<LONG>(i % width);
            const LONG y = area.top + static_cast<LONG>(i / width);
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
            r += (was >> 16) & 0xFF;
            g += (was >> 8) & 0xFF;
            b += was & 0xFF;
            changed.push_back(i);
        }
        e.inkPixels = static_cast<int>(changed.size());
        if (e.inkPixels > 0)
        {
            e.ink = ink;
            const LONG iw = ink.right - ink.left;
            e.inkMask.assign(static_cast<size_t>(iw) * static_cast<size_t>(ink.bottom - ink.top), 0);
            for (size_t i : changed)
            {
                const LONG x = area.left + static_cast<LONG>(i % width) - ink.left;
                const LONG y = area.top + static_cast<LONG>(i / width) - ink.top;
                e.inkMask[static_cast<size_t>(y) * static_cast<size_t>(iw) + static_cast<size_t>(x)] = 1;
            }
            e.back = RGB(r / e.inkPixels, g / e.inkPixels, b / e.inkPixels);
            e.backKnown = true;
        }
    }
    CLock lock;
    e.sequence = ++State().sequence;
    State().entries[e.window].push_back(e);
}


int TracedDrawText(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format)
{
    if (!CTextTrace::IsOn() || (format & DT_CALCRECT) != 0 || rect == NULL || text == NULL)
        return ::DrawTextW(dc, text, length, rect, format);
    // The box of the whole text: an ellipsis in the drawing means it did not fit.
    RECT calc = *rect;
    const UINT measure = (format & ~(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS | DT_MODIFYSTRING |
                                     DT_VCENTER | DT_BOTTOM | DT_CENTER | DT_RIGHT)) |
                         DT_CALCRECT;
    ::DrawTextW(dc, text, length, &calc, measure);
    const LONG w = calc.right - calc.left, h = calc.bottom - calc.top;
    RECT box = {rect->left, rect->top, rect->left + w, rect->top + h};
    if (format & DT_CENTER)
        ::OffsetRect(&box, ((rect->right - rect->left) - w) / 2, 0);
    else if (format & DT_RIGHT)
        ::OffsetRect(&box, (rect->right - rect->left) - w, 0);
    if (format & DT_SINGLELINE)
    {
        if (format & DT_VCENTER)
            ::OffsetRect(&box, 0, ((rect->bottom - rect->top) - h) / 2);
        else if (format & DT_BOTTOM)
            ::OffsetRect(&box, 0, (rect->bottom - rect->top) - h);
    }
    const COLORREF colour = ::GetTextColor(dc);
    const DWORD argb = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    const CString shown = length < 0 ? CString(text) : CString(text, length);
    CTextTrace::CText traced(dc, shown, box, rect, argb);
    const int result = ::DrawTextW(dc, text, length, rect, format);
    traced.Drawn(dc);
    return result;
}
