#include "UINotifyHandler.h"

#include <afx.h>

namespace UXK {

namespace {
// Client coordinates of a mouse message, signed: a captured mouse left of
// or above the window gives negative values.
CPoint PointFromLParam(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
} // namespace

CUINotifyHandler::CUINotifyHandler()
    : m_ptDown(0, 0), m_ptLast(0, 0), m_nReserved1(0), m_nReserved2(0), m_nDragState(DragNone)
{
    m_ptCursor.x = 0;
    m_ptCursor.y = 0;
}

void CUINotifyHandler::OnLButtonDown(CWnd*, UINT, UINT, LPARAM lParam)
{
    m_ptDown = PointFromLParam(lParam);
    m_ptLast = m_ptDown;
    ::GetCursorPos(&m_ptCursor);
    m_nDragState = DragPressed;
}

void CUINotifyHandler::OnLButtonUp(CWnd* window, UINT, UINT flags, LPARAM lParam)
{
    m_ptLast = PointFromLParam(lParam);
    if (m_nDragState != DragDragging)
        return;
    // A release within two pixels of the press is no end of the drag.
    const bool nearPress = m_ptLast.x >= m_ptDown.x - 2 && m_ptLast.x < m_ptDown.x + 2 &&
                           m_ptLast.y >= m_ptDown.y - 2 && m_ptLast.y < m_ptDown.y + 2;
    if (!nearPress) {
        m_nDragState = DragEnded;
        OnDragLeave(window, flags, m_ptLast);
    }
}

void CUINotifyHandler::OnMouseMove(CWnd* window, UINT, UINT flags, LPARAM lParam)
{
    const CPoint point = PointFromLParam(lParam);
    const bool button = (flags & MK_LBUTTON) != 0;
    if (button && (m_nDragState == DragPressed || m_nDragState == DragEnded) && point != m_ptDown) {
        m_nDragState = DragEntering;
        OnDragEnter(window, flags, m_ptDown);
        m_nDragState = DragDragging;
        return;
    }
    if (m_nDragState == DragDragging && button)
        OnDrag(window, flags, point);
    m_ptLast = point;
    ::GetCursorPos(&m_ptCursor);
}

void CUINotifyHandler::OnLButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnRButtonDown(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnRButtonUp(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnRButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnMButtonDown(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnMButtonUp(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnMButtonDblClk(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnMouseWheel(CWnd*, UINT, UINT, LPARAM) {}
void CUINotifyHandler::OnDragEnter(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandler::OnDrag(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandler::OnDragLeave(CWnd*, UINT, const CPoint&) {}
void CUINotifyHandler::OnKeyDown(CWnd*, UINT, UINT, LPARAM) {}

} // namespace UXK
