#include "xSkinButton.h"

#include "TextTrace.h"

BEGIN_MESSAGE_MAP(CxSkinButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_SKIN_RADIOINFO, OnRadioInfo)
    ON_MESSAGE(BM_SETCHECK, OnBMSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnBMGetCheck)
END_MESSAGE_MAP()

CxSkinButton::CxSkinButton()
    : m_TextPos{0, 0, 0, 0},
      m_Checked(false),
      m_Style(StylePush),
      m_tracking(false),
      m_button_down(false),
      m_FocusRectMargin(0),
      m_TextColor(::GetSysColor(COLOR_BTNTEXT)),
      // No edge until SetSkin says otherwise: what every caller asks for.
      m_Border(0),
      m_DrawMode(DrawStretch)
{
}

CxSkinButton::~CxSkinButton()
{
    m_bNormal.DeleteObject();
    m_bDown.DeleteObject();
    m_bDisabled.DeleteObject();
    m_bOver.DeleteObject();
    m_bFocus.DeleteObject();
    m_tooltip.DestroyWindow();
}

void CxSkinButton::SetSkin(UINT normal, UINT down, UINT over, UINT disabled, UINT focus, UINT /*mask*/,
                           short drawmode, short border, short margin)
{
    m_bNormal.DeleteObject();
    m_bDown.DeleteObject();
    m_bOver.DeleteObject();
    m_bDisabled.DeleteObject();
    m_bFocus.DeleteObject();

    if (normal)
        m_bNormal.LoadBitmap(normal);
    if (down)
        m_bDown.LoadBitmap(down);
    if (over)
        m_bOver.LoadBitmap(over);
    if (focus)
        m_bFocus.LoadBitmap(focus);
    if (disabled == 0 && normal != 0)
        disabled = normal;
    if (disabled)
        m_bDisabled.LoadBitmap(disabled);

    m_DrawMode = drawmode >= DrawTile ? (short)DrawTile : drawmode < 0 ? (short)DrawCopy : drawmode;
    m_Border = border;
    m_FocusRectMargin = margin < 0 ? (short)0 : margin;
}

COLORREF CxSkinButton::SetTextColor(COLORREF color)
{
    const COLORREF old = m_TextColor;
    m_TextColor = color;
    return old;
}

void CxSkinButton::Set_TextPos(RECT& rect) { m_TextPos = rect; }

void CxSkinButton::SetToolTipText(CString text)
{
    if (m_tooltip.m_hWnd == NULL) {
        if (m_tooltip.Create(this, 0) && m_tooltip.AddTool(this, text, NULL, 0))
            m_tooltip.Activate(TRUE);
    } else {
        m_tooltip.UpdateTipText(text, this, 0);
    }
}

void CxSkinButton::RelayEvent(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_tooltip.m_hWnd == NULL)
        return;
    MSG msg = {};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = 0;
    msg.pt.x = (short)LOWORD(lParam);
    msg.pt.y = (short)HIWORD(lParam);
    m_tooltip.SendMessage(TTM_RELAYEVENT, 0, (LPARAM)&msg);
}

int CxSkinButton::GetBitmapWidth(HBITMAP hBitmap)
{
    BITMAP bm = {};
    return hBitmap && ::GetObjectW(hBitmap, sizeof(bm), &bm) ? (int)bm.bmWidth : 0;
}

int CxSkinButton::GetBitmapHeight(HBITMAP hBitmap)
{
    BITMAP bm = {};
    return hBitmap && ::GetObjectW(hBitmap, sizeof(bm), &bm) ? (int)bm.bmHeight : 0;
}

void CxSkinButton::DrawBitmap(CDC* dc, HBITMAP hbmp, RECT r, int DrawMode)
{
    if (DrawMode == DrawTile) {
        FillWithBitmap(dc, hbmp, r);
        return;
    }
    if (hbmp == NULL)
        return;
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC hdcBmp = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ old = ::SelectObject(hdcBmp, hbmp);
    if (DrawMode == DrawStretch)
        ::StretchBlt(dc->m_hDC, r.left, r.top, width, height, hdcBmp, 0, 0, GetBitmapWidth(hbmp),
                     GetBitmapHeight(hbmp), SRCCOPY);
    else
        ::BitBlt(dc->m_hDC, r.left, r.top, width, height, hdcBmp, 0, 0, SRCCOPY);
    ::SelectObject(hdcBmp, old);
    ::DeleteDC(hdcBmp);
}

void CxSkinButton::FillWithBitmap(CDC* dc, HBITMAP hbmp, RECT r)
{
    if (hbmp == NULL)
        return;
    const int bx = GetBitmapWidth(hbmp), by = GetBitmapHeight(hbmp);
    if (bx <= 0 || by <= 0)
        return;
    HDC hdcBmp = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ old = ::SelectObject(hdcBmp, hbmp);
    for (int y = r.top; y < r.bottom; y += by) {
        const int h = (y + by > r.bottom) ? r.bottom - y : by;
        for (int x = r.left; x < r.right; x += bx) {
            const int w = (x + bx > r.right) ? r.right - x : bx;
            ::BitBlt(dc->m_hDC, x, y, w, h, hdcBmp, 0, 0, SRCCOPY);
        }
    }
    ::SelectObject(hdcBmp, old);
    ::DeleteDC(hdcBmp);
}

void CxSkinButton::PreSubclassWindow()
{
    const DWORD style = GetStyle() & 0xFFFF;
    if ((style & 3) == 3)
        m_Style = StyleCheckBox;
    else if ((style & 9) == 9)
        m_Style = StyleRadio;
    else
        m_Style = StylePush;
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

BOOL CxSkinButton::IsOverSelf(POINT screenPoint) const
{
    return ::WindowFromPoint(screenPoint) == m_hWnd;
}

void CxSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // While the mouse is held the pushed look follows the cursor: change the
    // state, whose repaint comes back here.
    if (m_button_down && ::GetCapture() == m_hWnd) {
        POINT cursor;
        ::GetCursorPos(&cursor);
        const BOOL pushed = (GetState() & BST_PUSHED) != 0;
        if (IsOverSelf(cursor)) {
            if (!pushed) {
                SetState(TRUE);
                return;
            }
        } else if (pushed) {
            SetState(FALSE);
            return;
        }
    }

    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CString text;
    GetWindowText(text);
    RECT r = lpDrawItemStruct->rcItem;
    RECT tr = {r.left + m_FocusRectMargin + 2, r.top, r.right - m_FocusRectMargin - 2, r.bottom};
    pDC->SetBkMode(TRANSPARENT);

    const UINT state = lpDrawItemStruct->itemState;
    UINT edge = EDGE_RAISED;
    if (state & ODS_DISABLED) {
        if (m_bDisabled.m_hObject == NULL)
            pDC->FillSolidRect(&r, ::GetSysColor(COLOR_BTNFACE));
        else
            DrawBitmap(pDC, (HBITMAP)m_bDisabled, r, m_DrawMode);
    } else if ((state & ODS_SELECTED) || m_Checked) {
        if (m_bDown.m_hObject == NULL)
            pDC->FillSolidRect(&r, ::GetSysColor(COLOR_BTNFACE));
        else
            DrawBitmap(pDC, (HBITMAP)m_bDown, r, m_DrawMode);
        ::OffsetRect(&tr, 1, 1);
        edge = EDGE_SUNKEN;
    } else if (m_bNormal.m_hObject == NULL) {
        pDC->FillSolidRect(&r, ::GetSysColor(COLOR_BTNFACE));
    } else if (m_tracking && m_bOver.m_hObject != NULL) {
        DrawBitmap(pDC, (HBITMAP)m_bOver, r, m_DrawMode);
    } else if ((state & ODS_FOCUS) && m_bFocus.m_hObject != NULL) {
        DrawBitmap(pDC, (HBITMAP)m_bFocus, r, m_DrawMode);
    } else {
        DrawBitmap(pDC, (HBITMAP)m_bNormal, r, m_DrawMode);
    }

    if (m_Border)
        pDC->DrawEdge(&r, edge, BF_RECT);

    pDC->SetTextColor(m_TextColor);
    RECT box = (m_TextPos.bottom != m_TextPos.top) ? m_TextPos : tr;
    TracedDrawText(pDC->GetSafeHdc(), text, text.GetLength(), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CxSkinButton::OnMouseMove(UINT nFlags, CPoint point)
{
    RelayEvent(WM_MOUSEMOVE, (WPARAM)nFlags, MAKELPARAM(point.x, point.y));
    if (m_button_down && ::GetCapture() == m_hWnd) {
        POINT screen = point;
        ClientToScreen(&screen);
        const BOOL over = IsOverSelf(screen);
        const BOOL pushed = (GetState() & BST_PUSHED) != 0;
        if (over != pushed) {
            SetState(over);
            Invalidate();
        }
        return;
    }
    if (!m_tracking) {
        TRACKMOUSEEVENT t = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        if (::TrackMouseEvent(&t)) {
            m_tracking = true;
            Invalidate();
        }
    }
}

void CxSkinButton::OnMouseLeave()
{
    m_tracking = false;
    Invalidate();
}

void CxSkinButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    RelayEvent(WM_LBUTTONDOWN, (WPARAM)nFlags, MAKELPARAM(point.x, point.y));
    if (m_tracking) {
        TRACKMOUSEEVENT t = {sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_CANCEL, m_hWnd, 0};
        if (::TrackMouseEvent(&t))
            m_tracking = false;
    }
    Default();
    m_button_down = true;
}

void CxSkinButton::ToggleCheckByUser()
{
    if (m_Style == StyleCheckBox)
        SendMessage(BM_SETCHECK, m_Checked ? 0 : 1, 0);
    else if (m_Style == StyleRadio)
        SendMessage(BM_SETCHECK, 1, 0);
}

void CxSkinButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_Style == StyleCheckBox || m_Style == StyleRadio) {
        POINT screen = point;
        ClientToScreen(&screen);
        if (IsOverSelf(screen))
            ToggleCheckByUser();
    }
    RelayEvent(WM_LBUTTONUP, (WPARAM)nFlags, MAKELPARAM(point.x, point.y));
    m_button_down = false;
    Default();
}

void CxSkinButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click is a second press.
    SendMessage(WM_LBUTTONDOWN, (WPARAM)nFlags, MAKELPARAM(point.x, point.y));
}

void CxSkinButton::OnKillFocus(CWnd* pNewWnd)
{
    if (::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
        m_button_down = false;
    }
    CButton::OnKillFocus(pNewWnd);
}

void CxSkinButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((m_Style == StyleCheckBox || m_Style == StyleRadio) && nChar == VK_SPACE)
        ToggleCheckByUser();
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CxSkinButton::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

LRESULT CxSkinButton::OnBMGetCheck(WPARAM, LPARAM) { return m_Checked ? 1 : 0; }

LRESULT CxSkinButton::OnBMSetCheck(WPARAM wParam, LPARAM)
{
    m_Checked = (wParam != 0) && m_Style != StylePush;
    if (m_Style == StyleRadio && m_Checked) {
        // The others of the group clear themselves once this message is done.
        // A hidden or disabled button is not part of the walk's circle: stop
        // also when the walk comes round to where it began.
        CWnd* pParent = GetParent();
        HWND hFirst = NULL;
        for (HWND hNext = pParent ? ::GetNextDlgGroupItem(pParent->m_hWnd, m_hWnd, FALSE) : NULL;
             hNext != NULL && hNext != m_hWnd && hNext != hFirst;
             hNext = ::GetNextDlgGroupItem(pParent->m_hWnd, hNext, FALSE)) {
            if (hFirst == NULL)
                hFirst = hNext;
            ::PostMessageW(hNext, WM_SKIN_RADIOINFO, 0, 0);
        }
    }
    Invalidate();
    return 0;
}

LRESULT CxSkinButton::OnRadioInfo(WPARAM, LPARAM)
{
    if (m_Checked) {
        m_Checked = false;
        Invalidate();
    }
    return 0;
}
