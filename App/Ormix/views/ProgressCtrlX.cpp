#include "ProgressCtrlX.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
const wchar_t kClassName[] = L"OrmixProgressCtrlX";

BYTE Mix(BYTE a, BYTE b, int step, int steps)
{
    return static_cast<BYTE>(a + (static_cast<int>(b) - a) * step / (steps > 0 ? steps : 1));
}
} // namespace

CProgressCtrlX::CProgressCtrlX()
    : m_lower(0), m_upper(100), m_pos(0), m_background(RGB(0, 0, 0)), m_start(RGB(0, 0, 255)),
      m_end(RGB(0, 255, 255))
{
}

CProgressCtrlX::~CProgressCtrlX()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CProgressCtrlX::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    WNDCLASSW wc = {};
    if (!::GetClassInfoW(AfxGetInstanceHandle(), kClassName, &wc))
    {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
        wc.lpszClassName = kClassName;
        if (!AfxRegisterClass(&wc))
            return FALSE;
    }
    return CWnd::Create(kClassName, L"", style, rect, parent, id);
}

void CProgressCtrlX::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    m_pos = std::min(std::max(m_pos, std::min(lower, upper)), std::max(lower, upper));
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

int CProgressCtrlX::SetPos(int pos)
{
    const int previous = m_pos;
    m_pos = std::min(std::max(pos, std::min(m_lower, m_upper)), std::max(m_lower, m_upper));
    if (GetSafeHwnd() != NULL && previous != m_pos)
        Invalidate(TRUE);
    return previous;
}

void CProgressCtrlX::SetBkColor(COLORREF color)
{
    m_background = color;
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

void CProgressCtrlX::SetGradientColors(COLORREF start, COLORREF end)
{
    m_start = start;
    m_end = end;
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

CRect CProgressCtrlX::FilledRect(const CRect& client, int lower, int upper, int pos, BOOL vertical)
{
    CRect filled = client;
    const long long span = static_cast<long long>(upper) - lower;
    const long long done = span > 0 ? std::min<long long>(std::max<long long>(pos - lower, 0), span) : 0;
    if (vertical)
    {
        const long long height = span > 0 ? client.Height() * done / span : 0;
        filled.top = client.bottom - static_cast<int>(height);
    }
    else
    {
        const long long width = span > 0 ? client.Width() * done / span : 0;
        filled.right = client.left + static_cast<int>(width);
    }
    return filled;
}

void CProgressCtrlX::Paint(HDC dc, const CRect& client) const
{
    HBRUSH back = ::CreateSolidBrush(m_background);
    ::FillRect(dc, &client, back);
    ::DeleteObject(back);
    const BOOL vertical = GetSafeHwnd() != NULL ? (GetStyle() & PBS_VERTICAL) != 0 : TRUE;
    const CRect filled = FilledRect(client, m_lower, m_upper, m_pos, vertical);
    if (filled.IsRectEmpty())
        return;
    // The gradient spans the whole bar, so a low level shows only its start colour.
    const int steps = vertical ? client.Height() : client.Width();
    for (int i = 0; i < steps; ++i)
    {
        CRect line = client;
        if (vertical)
        {
            line.bottom = client.bottom - i;
            line.top = line.bottom - 1;
            if (line.top < filled.top)
                break;
        }
        else
        {
            line.left = client.left + i;
            line.right = line.left + 1;
            if (line.right > filled.right)
                break;
        }
        const COLORREF c = RGB(Mix(GetRValue(m_start), GetRValue(m_end), i, steps - 1),
                               Mix(GetGValue(m_start), GetGValue(m_end), i, steps - 1),
                               Mix(GetBValue(m_start), GetBValue(m_end), i, steps - 1));
        HBRUSH brush = ::CreateSolidBrush(c);
        ::FillRect(dc, &line, brush);
        ::DeleteObject(brush);
    }
}

LRESULT CProgressCtrlX::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case PBM_SETRANGE:
    {
        const LRESULT previous = MAKELRESULT(m_lower, m_upper);
        SetRange(LOWORD(lParam), HIWORD(lParam));
        return previous;
    }
    case PBM_SETRANGE32:
    {
        const LRESULT previous = MAKELRESULT(m_lower, m_upper);
        SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return previous;
    }
    case PBM_SETPOS:
        return SetPos(static_cast<int>(wParam));
    case PBM_GETPOS:
        return m_pos;
    case PBM_GETRANGE:
    {
        PBRANGE* range = reinterpret_cast<PBRANGE*>(lParam);
        if (range != NULL)
        {
            range->iLow = m_lower;
            range->iHigh = m_upper;
        }
        return wParam ? m_lower : m_upper;
    }
    case PBM_SETBKCOLOR:
    {
        const COLORREF previous = m_background;
        SetBkColor(static_cast<COLORREF>(lParam));
        return previous;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(m_hWnd, &ps);
        CRect client;
        GetClientRect(&client);
        Paint(dc, client);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
