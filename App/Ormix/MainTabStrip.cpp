#include "MainTabStrip.h"

namespace
{
const int CLIENT_STRIP = 34;   // height of the client tab strip
const int TASKBAR_STRIP = 52;  // height of the task-bar buttons
const int CLIENT_PADDING = 18; // room beside a client tab's caption
}  // namespace

BEGIN_MESSAGE_MAP(CMainTabStrip, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMainTabStrip::CMainTabStrip() : m_look(LOOK_CLIENT), m_nSel(-1) {}
CMainTabStrip::~CMainTabStrip() {}

BOOL CMainTabStrip::Create(Look look, const RECT& rect, CWnd* parent, UINT id)
{
    m_look = look;
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW));
    return CWnd::Create(windowClass, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, parent,
                        id);
}

int CMainTabStrip::AddTab(HWND window, LPCWSTR text, LPCWSTR alias, int)
{
    m_tabs.push_back(Tab{window, text, alias, TRUE});
    if (m_nSel < 0)
        m_nSel = 0;
    LayOutWindows();
    if (m_hWnd != NULL)
        Invalidate();
    return GetCount() - 1;
}

int CMainTabStrip::GetCount() const { return static_cast<int>(m_tabs.size()); }

CString CMainTabStrip::GetTabText(int index) const
{
    return (index >= 0 && index < GetCount()) ? m_tabs[static_cast<size_t>(index)].text : CString();
}

CString CMainTabStrip::GetTabAlias(int index) const
{
    return (index >= 0 && index < GetCount()) ? m_tabs[static_cast<size_t>(index)].alias : CString();
}

int CMainTabStrip::FindAlias(LPCWSTR alias) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_tabs[static_cast<size_t>(i)].alias.CompareNoCase(alias) == 0)
            return i;
    }
    return -1;
}

void CMainTabStrip::EnableTab(int index, BOOL enable)
{
    if (index < 0 || index >= GetCount())
        return;
    m_tabs[static_cast<size_t>(index)].enabled = enable;
    if (m_hWnd != NULL)
        Invalidate();
}

BOOL CMainTabStrip::IsTabEnabled(int index) const
{
    return (index >= 0 && index < GetCount()) ? m_tabs[static_cast<size_t>(index)].enabled : FALSE;
}

int CMainTabStrip::GetSel() const { return m_nSel; }

void CMainTabStrip::SetSel(int index)
{
    if (index < -1 || index >= GetCount())
        return;
    m_nSel = index;
    LayOutWindows();
    if (m_hWnd != NULL)
        Invalidate();
}

CRect CMainTabStrip::GetTabsArea() const
{
    CRect area(0, 0, 0, 0);
    if (m_hWnd == NULL)
        return area;
    ::GetClientRect(m_hWnd, &area);
    if (m_look == LOOK_TASKBAR)
        area.top = area.bottom > TASKBAR_STRIP ? area.bottom - TASKBAR_STRIP : 0;
    else
        area.bottom = area.top + CLIENT_STRIP;
    return area;
}

CRect CMainTabStrip::GetTabRect(int index) const
{
    if (index < 0 || index >= GetCount() || m_hWnd == NULL)
        return CRect(0, 0, 0, 0);
    const CRect area = GetTabsArea();
    if (m_look == LOOK_TASKBAR)
    {
        // Equal buttons filling the bar.
        const int width = area.Width() / GetCount();
        return CRect(area.left + index * width, area.top, area.left + (index + 1) * width, area.bottom);
    }
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = m_font.GetSafeHandle() != NULL ? ::SelectObject(dc, m_font.GetSafeHandle()) : NULL;
    int left = area.left + 2;
    CRect rect;
    for (int i = 0; i <= index; ++i)
    {
        const CString& text = m_tabs[static_cast<size_t>(i)].text;
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
        rect = CRect(left, area.top + 3, left + size.cx + 2 * CLIENT_PADDING, area.bottom);
        left = rect.right + 2;
    }
    if (old != NULL)
        ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return rect;
}

int CMainTabStrip::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetTabRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

void CMainTabStrip::SetPointFont(int tenths, LPCWSTR face)
{
    m_font.DeleteObject();
    m_font.CreatePointFont(tenths, face);
    if (m_hWnd != NULL)
        Invalidate();
}

void CMainTabStrip::Update(BOOL redraw)
{
    LayOutWindows();
    if (m_hWnd != NULL && redraw)
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CMainTabStrip::LayOutWindows()
{
    if (m_hWnd == NULL)
        return;
    // The selected tab's window fills the area beside the strip; the others hide.
    CRect body;
    GetClientRect(&body);
    const CRect strip = GetTabsArea();
    if (m_look == LOOK_TASKBAR)
        body.bottom = strip.top;
    else
        body.top = strip.bottom;
    HWND shown = (m_nSel >= 0 && m_nSel < GetCount()) ? m_tabs[static_cast<size_t>(m_nSel)].window : NULL;
    for (const Tab& tab : m_tabs)
    {
        if (tab.window != NULL && tab.window != shown && ::IsWindow(tab.window))
            ::ShowWindow(tab.window, SW_HIDE);
    }
    if (shown != NULL && ::IsWindow(shown))
        ::SetWindowPos(shown, NULL, body.left, body.top, body.Width(), body.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
}

void CMainTabStrip::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    LayOutWindows();
}

void CMainTabStrip::OnLButtonDown(UINT flags, CPoint point)
{
    const int index = HitTest(point);
    if (index >= 0 && IsTabEnabled(index) && index != m_nSel)
        SetSel(index);
    CWnd::OnLButtonDown(flags, point);
}

BOOL CMainTabStrip::OnEraseBkgnd(CDC*) { return TRUE; }

void CMainTabStrip::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    HDC screen = paint.GetSafeHdc();
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);

    const CRect strip = GetTabsArea();
    if (m_look == LOOK_CLIENT)
    {
        ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        HBRUSH grey = ::CreateSolidBrush(RGB(224, 224, 224));
        ::FillRect(dc, &strip, grey);
        ::DeleteObject(grey);
    }
    else
    {
        // From RGB(31,31,31) at the top to RGB(87,87,87) at the bottom.
        TRIVERTEX vertices[2] = {{client.left, client.top, 7936, 7936, 7936, 0},
                                 {client.right, client.bottom, 22272, 22272, 22272, 0}};
        GRADIENT_RECT mesh = {0, 1};
        ::GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
    }

    ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = m_font.GetSafeHandle() != NULL ? ::SelectObject(dc, m_font.GetSafeHandle()) : NULL;
    for (int i = 0; i < GetCount(); ++i)
    {
        const Tab& tab = m_tabs[static_cast<size_t>(i)];
        CRect rc = GetTabRect(i);
        const BOOL active = i == m_nSel;
        COLORREF text;
        if (m_look == LOOK_CLIENT)
        {
            ::FillRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
            const COLORREF light = RGB(235, 235, 235);
            const COLORREF side = tab.enabled ? (active ? light : 0) : RGB(155, 135, 67);
            HPEN top = ::CreatePen(PS_SOLID, 1, active || !tab.enabled ? light : 0);
            HPEN lightPen = ::CreatePen(PS_SOLID, 1, tab.enabled ? light : side);
            HPEN sidePen = ::CreatePen(PS_SOLID, 1, side);
            HGDIOBJ old = ::SelectObject(dc, lightPen);
            ::MoveToEx(dc, rc.left, rc.bottom, NULL);
            ::LineTo(dc, rc.left, rc.top);
            ::SelectObject(dc, top);
            ::LineTo(dc, rc.right - 1, rc.top);
            ::SelectObject(dc, sidePen);
            ::LineTo(dc, rc.right - 1, rc.bottom);
            ::SelectObject(dc, old);
            ::DeleteObject(top);
            ::DeleteObject(lightPen);
            ::DeleteObject(sidePen);
            text = tab.enabled ? RGB(30, 144, 255) : RGB(70, 90, 120);
        }
        else
        {
            if (active && tab.enabled)
            {
                ::FillRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
                // Light corner pixels on the two bottom rows.
                const int row = rc.bottom - 1;
                for (int x : {rc.left, rc.right - 1})
                {
                    const int inward = x == rc.left ? 1 : -1;
                    ::SetPixel(dc, x, row, RGB(103, 116, 138));
                    ::SetPixel(dc, x + inward, row, RGB(221, 224, 228));
                    ::SetPixel(dc, x, row - 1, RGB(197, 202, 210));
                }
            }
            text = tab.enabled ? RGB(255, 255, 255) : RGB(120, 120, 120);
        }
        ::SetTextColor(dc, text);
        ::DrawTextW(dc, tab.text, tab.text.GetLength(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (oldFont != NULL)
        ::SelectObject(dc, oldFont);

    ::BitBlt(screen, 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}
