#include "TextLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace
{
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF c)
{
    return 0.2126 * Linear(GetRValue(c)) + 0.7152 * Linear(GetGValue(c)) + 0.0722 * Linear(GetBValue(c));
}

RECT ToScreen(HWND window, const RECT& r)
{
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::ClientToScreen(window, &corners[0]);
    ::ClientToScreen(window, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT ClientOnScreen(HWND window)
{
    RECT client;
    ::GetClientRect(window, &client);
    return ToScreen(window, client);
}

bool Within(const RECT& inner, const RECT& outer, int slack = 1)
{
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
           inner.bottom <= outer.bottom + slack;
}

std::string Utf8(const CString& text)
{
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), NULL, 0, NULL, NULL);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &out[0], n, NULL, NULL);
    return out;
}

std::string RectText(const RECT& r)
{
    char text[64];
    std::snprintf(text, sizeof(text), "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

std::string WindowName(HWND w)
{
    wchar_t cls[64] = {}, title[64] = {};
    ::GetClassNameW(w, cls, 63);
    ::GetWindowTextW(w, title, 63);
    char text[200];
    std::snprintf(text, sizeof(text), "%s \"%s\" #%d", Utf8(cls).c_str(), Utf8(title).c_str(), ::GetDlgCtrlID(w));
    return text;
}

std::string ColourText(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

bool IsBlank(const CString& text)
{
    CString t(text);
    t.Trim();
    return t.IsEmpty();
}

bool InkAt(const ShownText& t, LONG x, LONG y)
{
    if (x < t.ink.left || y < t.ink.top || x >= t.ink.right || y >= t.ink.bottom)
        return false;
    const LONG w = t.ink.right - t.ink.left;
    return t.entry.inkMask[static_cast<size_t>(y - t.ink.top) * static_cast<size_t>(w) +
                           static_cast<size_t>(x - t.ink.left)] != 0;
}

// Ink pixels that both texts put at the same place of the screen.
bool InkOverlaps(const ShownText& a, const ShownText& b)
{
    RECT both;
    if (!::IntersectRect(&both, &a.ink, &b.ink))
        return false;
    for (LONG y = both.top; y < both.bottom; ++y)
        for (LONG x = both.left; x < both.right; ++x)
            if (InkAt(a, x, y) && InkAt(b, x, y))
                return true;
    return false;
}

bool IsGroupBox(HWND w)
{
    wchar_t cls[16] = {};
    ::GetClassNameW(w, cls, 15);
    return _wcsicmp(cls, L"Button") == 0 && (::GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

BOOL CALLBACK AddVisible(HWND w, LPARAM param)
{
    if (::IsWindowVisible(w))
        reinterpret_cast<std::set<HWND>*>(param)->insert(w);
    return TRUE;
}
}  // namespace

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF Composite(COLORREF fore, BYTE alpha, COLORREF back)
{
    auto mix = [alpha](int f, int b) { return (f * alpha + b * (255 - alpha) + 127) / 255; };
    return RGB(mix(GetRValue(fore), GetRValue(back)), mix(GetGValue(fore), GetGValue(back)),
               mix(GetBValue(fore), GetBValue(back)));
}

std::vector<ShownText> ShownTexts(HWND top)
{
    std::set<HWND> windows;
    if (::IsWindowVisible(top))
        windows.insert(top);
    ::EnumChildWindows(top, AddVisible, reinterpret_cast<LPARAM>(&windows));
    std::vector<ShownText> shown;
    for (const CTextTrace::Entry& e : CTextTrace::Entries())
    {
        if (!windows.count(e.window) || IsBlank(e.text))
            continue;
        ShownText t;
        t.entry = e;
        t.box = ToScreen(e.window, e.box);
        t.ink = e.inkPixels > 0 ? ToScreen(e.window, e.ink) : RECT{};
        t.owner = ::IsRectEmpty(&e.owner) ? ClientOnScreen(e.window) : ToScreen(e.window, e.owner);
        shown.push_back(t);
    }
    return shown;
}

namespace
{
// Labels the system draws (static controls) do not pass through the record: their
// text, in their font, must fit their window, wrapped as the control wraps it.
void StaticProblems(HWND top, std::vector<std::string>& problems)
{
    std::set<HWND> windows;
    ::EnumChildWindows(top, AddVisible, reinterpret_cast<LPARAM>(&windows));
    for (HWND w : windows)
    {
        wchar_t cls[16] = {};
        ::GetClassNameW(w, cls, 15);
        const LONG style = ::GetWindowLongW(w, GWL_STYLE);
        const LONG kind = style & SS_TYPEMASK;
        if (_wcsicmp(cls, L"Static") != 0 || (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT &&
                                              kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE))
            continue;
        const int length = ::GetWindowTextLengthW(w);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        ::GetWindowTextW(w, &text[0], length + 1);
        text.resize(static_cast<size_t>(length));
        if (IsBlank(CString(text.c_str())))
            continue;
        RECT client;
        ::GetClientRect(w, &client);
        HDC dc = ::GetDC(w);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(w, WM_GETFONT, 0, 0)));
        RECT needed = client;
        const bool wraps = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
        ::DrawTextW(dc, text.c_str(), length, &needed, DT_CALCRECT | DT_NOPREFIX | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
        ::SelectObject(dc, old);
        ::ReleaseDC(w, dc);
        if (needed.right - needed.left > client.right || needed.bottom - needed.top > client.bottom)
            problems.push_back("\"" + Utf8(CString(text.c_str())) + "\" is cut by its label: it needs " +
                               RectText(needed) + " in " + RectText(client) + " [on " + WindowName(w) + "]");
    }
}
}  // namespace

std::vector<std::string> TextProblems(HWND top)
{
    const std::vector<ShownText> shown = ShownTexts(top);
    std::vector<std::string> problems;
    StaticProblems(top, problems);
    auto report = [&](const ShownText& t, const std::string& what) {
        problems.push_back("\"" + Utf8(t.entry.text) + "\" " + what + " [on " + WindowName(t.entry.window) + "]");
    };
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const ShownText& t = shown[i];
        const CString& text = t.entry.text;
        if (text.Right(3) == L"..." || text.Find(L'\x2026') >= 0)
            report(t, "is cut short");
        if (!Within(t.box, t.owner))
            report(t, "runs out of the area it belongs in: " + RectText(t.box) + " in " + RectText(t.owner));
        for (HWND w = t.entry.window; w != NULL; w = (w == top ? NULL : ::GetParent(w)))
        {
            if (!Within(t.box, ClientOnScreen(w)))
            {
                report(t, "runs out of " + WindowName(w) + ": " + RectText(t.box) + " in " +
                              RectText(ClientOnScreen(w)));
                break;
            }
        }
        // A control of its own window drawn over it.
        for (HWND child = ::GetWindow(t.entry.window, GW_CHILD); child != NULL && t.entry.inkPixels > 0;
             child = ::GetWindow(child, GW_HWNDNEXT))
        {
            RECT r, both;
            ::GetWindowRect(child, &r);
            if (::IsWindowVisible(child) && !IsGroupBox(child) && ::IntersectRect(&both, &r, &t.ink))
                report(t, "lies under " + WindowName(child));
        }
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            const ShownText& u = shown[j];
            if (t.entry.inkPixels == 0 || u.entry.inkPixels == 0)
                continue;
            if (u.entry.text == text && ::EqualRect(&u.box, &t.box))
                continue;   // the same text drawn twice in the same place
            if (InkOverlaps(t, u))
                report(t, "overlaps \"" + Utf8(u.entry.text) + "\"");
        }
        if (t.entry.backKnown)
        {
            const COLORREF seen = Composite(t.entry.fore, t.entry.foreAlpha, t.entry.back);
            const double ratio = ContrastRatio(seen, t.entry.back);
            if (ratio < 4.5)
            {
                char text[96];
                std::snprintf(text, sizeof(text), "has a contrast of %.2f:1 (%s on %s)", ratio,
                              ColourText(seen).c_str(), ColourText(t.entry.back).c_str());
                report(t, text);
            }
        }
    }
    return problems;
}
