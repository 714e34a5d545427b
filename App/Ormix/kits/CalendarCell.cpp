#include "CalendarCell.h"

#include "TextTrace.h"

BEGIN_MESSAGE_MAP(CCalendarCell, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

CCalendarCell::CCalendarCell()
    : m_crText(RGB(128, 128, 128)), m_nState(-1), m_nValue(-1), m_bCenter(FALSE), m_bNotify(TRUE), m_nFormat(0),
      m_bSwitchOn(FALSE)
{
}

CCalendarCell::~CCalendarCell() = default;

COLORREF CCalendarCell::StateColor(int state)
{
    switch (state) {
    case 0: return RGB(255, 198, 198);
    case 1: return RGB(0, 0, 255);
    // The red of a switch that is on, dark enough for its white caption (4.5:1).
    case 2: return RGB(224, 0, 0);
    case 3: return RGB(128, 255, 0);
    case 4: return RGB(0, 0, 0);
    default: return RGB(192, 192, 192);
    }
}

COLORREF CCalendarCell::FillColor() const
{
    return m_nValue != 0 ? RGB(255, 255, 255) : StateColor(m_nState);
}

void CCalendarCell::SetValue(int value, BOOL center, BOOL notify)
{
    m_nValue = value;
    m_bCenter = center;
    m_bNotify = notify;
    m_crText = value < 1 ? RGB(0, 0, 0) : RGB(128, 128, 128);
}

void CCalendarCell::Redraw()
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CCalendarCell::SetText(CString text, UINT format, BOOL redraw)
{
    m_strText = text;
    m_nFormat = format;
    if (redraw)
        Redraw();
}

void CCalendarCell::SetState(int state, BOOL redraw)
{
    m_nState = state;
    if (redraw)
        Redraw();
}

void CCalendarCell::SetSwitch(BOOL on, BOOL redraw)
{
    m_bSwitchOn = on ? TRUE : FALSE;
    m_bCenter = TRUE;
    m_crText = RGB(255, 255, 255);
    SetState(m_bSwitchOn ? 2 : 1, redraw);
}

BOOL CCalendarCell::ToggleSwitch(BOOL redraw)
{
    SetSwitch(!m_bSwitchOn, redraw);
    return m_bSwitchOn;
}

LRESULT CCalendarCell::OnGetCheck(WPARAM, LPARAM) { return m_bSwitchOn ? BST_CHECKED : BST_UNCHECKED; }

LRESULT CCalendarCell::OnGetText(WPARAM wParam, LPARAM lParam)
{
    wchar_t* out = reinterpret_cast<wchar_t*>(lParam);
    const size_t room = static_cast<size_t>(wParam);
    if (out == NULL || room == 0)
        return 0;
    const size_t n = static_cast<size_t>(m_strText.GetLength()) < room - 1 ? static_cast<size_t>(m_strText.GetLength()) : room - 1;
    wmemcpy(out, static_cast<LPCWSTR>(m_strText), n);
    out[n] = L'\0';
    return static_cast<LRESULT>(n);
}

LRESULT CCalendarCell::OnGetTextLength(WPARAM, LPARAM) { return m_strText.GetLength(); }

void CCalendarCell::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (m_bNotify && parent)
        parent->SendMessage(UWM_CELL_LCLICK, (WPARAM)GetDlgCtrlID(), (LPARAM)m_nValue);
    CButton::OnLButtonDown(nFlags, point);
}

void CCalendarCell::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (m_bNotify && parent)
        parent->SendMessage(UWM_CELL_RCLICK, (WPARAM)GetDlgCtrlID(), (LPARAM)m_nValue);
    CButton::OnRButtonDown(nFlags, point);
}

void CCalendarCell::DrawFrame(CDC* pDC, CRect& rc, BOOL focus) const
{
    CBrush face;
    face.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    pDC->FrameRect(&rc, &face);
    rc.DeflateRect(1, 1);
    if (focus) {
        CBrush black;
        black.CreateSolidBrush(RGB(0, 0, 0));
        pDC->FrameRect(&rc, &black);
        rc.InflateRect(1, 1);
    } else {
        pDC->FrameRect(&rc, &face);
    }
    CPen grey;
    grey.CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    CPen* old = pDC->SelectObject(&grey);
    pDC->MoveTo(rc.left + 1, rc.top);
    pDC->LineTo(rc.right - 1, rc.top);
    pDC->MoveTo(rc.left + 1, rc.bottom - 1);
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->MoveTo(rc.left, rc.top + 1);
    pDC->LineTo(rc.left, rc.bottom - 1);
    pDC->MoveTo(rc.right - 1, rc.top + 1);
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->SelectObject(old);
}

void CCalendarCell::DrawBevel(CDC* pDC, const CRect& rc) const
{
    CPen wide, thin;
    wide.CreatePen(PS_SOLID, 2, RGB(70, 110, 235));
    thin.CreatePen(PS_SOLID, 1, RGB(70, 110, 235));
    CPen* old = pDC->SelectObject(&wide);
    pDC->MoveTo(rc.right, rc.top);
    pDC->LineTo(rc.right, rc.bottom);
    pDC->LineTo(rc.left, rc.bottom);
    pDC->SelectObject(&thin);
    pDC->MoveTo(rc.left, rc.bottom - 2);
    pDC->LineTo(rc.left, rc.top);
    pDC->LineTo(rc.right - 1, rc.top);
    pDC->SelectObject(old);
}

void CCalendarCell::DrawItem(LPDRAWITEMSTRUCT dis)
{
    if (!dis || !dis->hDC)
        return;
    const UINT action = dis->itemAction;
    if (!(action & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)))
        return;
    CDC* pDC = CDC::FromHandle(dis->hDC);
    const BOOL focus = (dis->itemState & ODS_FOCUS) != 0;
    const BOOL decorated = m_nValue != 0;  // frame and bevel only on a valued (white) cell
    const COLORREF fill = FillColor();
    const CRect item(dis->rcItem);

    if (!(action & (ODA_DRAWENTIRE | ODA_SELECT))) {
        if (decorated) {
            CRect rc = item;
            DrawFrame(pDC, rc, focus);
            DrawBevel(pDC, item);
        }
        return;
    }
    const int oldMode = pDC->SetBkMode(OPAQUE);
    const COLORREF oldText = pDC->SetTextColor(m_crText);
    const COLORREF oldBack = pDC->SetBkColor(fill);
    if (m_bCenter) {
        if (decorated) {
            CRect rc = item;
            DrawFrame(pDC, rc, focus);
        }
        CRect inner = item;
        inner.DeflateRect(1, 1);
        pDC->FillSolidRect(&inner, fill);
        if (decorated)
            DrawBevel(pDC, inner);
        TracedDrawText(pDC->GetSafeHdc(), m_strText, m_strText.GetLength(), &inner,
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        if (decorated)
            DrawBevel(pDC, inner);
    } else {
        CRect inner = item;
        inner.DeflateRect(1, 1);
        if (decorated) {
            CRect rc = inner;
            DrawFrame(pDC, rc, focus);
        }
        pDC->FillSolidRect(&inner, fill);
        pDC->SetBkColor(fill);
        TracedDrawText(pDC->GetSafeHdc(), m_strText, m_strText.GetLength(), &inner,
                       m_nFormat | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        if (decorated) {
            CRect rc = item;
            DrawFrame(pDC, rc, focus);
            DrawBevel(pDC, item);
        }
    }
    pDC->SetBkColor(oldBack);
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
}
