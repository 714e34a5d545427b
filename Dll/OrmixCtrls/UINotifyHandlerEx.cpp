#include "UINotifyHandlerEx.h"

#include <afx.h>

namespace UXK {

namespace {
bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

POINT CursorPosition()
{
    POINT point = {0, 0};
    ::GetCursorPos(&point);
    return point;
}

bool LeftButtonDown()
{
    return ::GetAsyncKeyState(VK_LBUTTON) < 0;
}
} // namespace

CUINotifyHandlerEx::CUINotifyHandlerEx()
    : m_nIndex(-1), m_nReserved(0), m_nDragState(DragNone)
{
    m_ptDown.x = m_ptDown.y = 0;
    m_ptLast.x = m_ptLast.y = 0;
}

void CUINotifyHandlerEx::OnLButtonDown(CWnd*, UINT, UINT, LPARAM)
{
    m_ptDown = CursorPosition();
    m_ptLast = m_ptDown;
    m_nIndex = -1;
    m_nDragState = DragPressed;
}

void CUINotifyHandlerEx::OnMouseMove(CWnd* window, UINT, UINT flags, LPARAM lParam)
{
    // The lParam point, signed: a captured mouse may leave the client area.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const bool button = LeftButtonDown();
    if (button && m_nDragState == DragPressed && !SamePoint(m_ptLast, m_ptDown)) {
        m_nDragState = DragEntering;
        OnDragEnter(window, flags, CPoint(m_ptDown));
        m_nDragState = DragDragging;
    }
    if (button && m_nDragState == DragDragging) {
        if (SamePoint(m_ptLast, m_ptDown)) {
            m_ptLast = CursorPosition();
            return;
        }
        OnDrag(window, flags, point);
    }
    m_ptLast = CursorPosition();
}

void CUINotifyHandlerEx::OnLButtonUp(CWnd* window, UINT, UINT flags, LPARAM)
{
    m_ptLast = CursorPosition();
    if (m_nDragState == DragDragging) {
        if (SamePoint(m_ptLast, m_ptDown)) {
            m_ptDown = m_ptLast = CursorPosition();
            m_nIndex = -1;
            return;
        }
        m_nDragState = DragEnded;
        OnDragLeave(window, flags, CPoint(m_ptLast));
    }
    m_ptDown = m_ptLast = CursorPosition();
    m_nIndex = -1;
}

void CUINotifyHandlerEx::OnLButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnRButtonDown(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnRButtonUp(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnRButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnMButtonDown(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnMButtonUp(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnMButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnMouseWheel(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandlerEx::OnDragEnter(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandlerEx::OnDrag(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandlerEx::OnDragLeave(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandlerEx::OnKeyDown(CWnd*, UINT, UINT, LPARAM) {}

} // namespace UXK
