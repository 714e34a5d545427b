// Mix-in that turns a window's mouse messages into a drag gesture, in the
// client coordinates the messages carry.
#pragma once

#include "UITypes.h"

class CWnd;

namespace UXK {

class ORMIXCTRLS_API CUINotifyHandler {
public:
    // Drag states.
    enum {
        DragNone = -1,      // no press seen yet
        DragPressed = 0,
        DragEntering = 1,
        DragDragging = 2,
        DragEnded = 3,
    };

    CUINotifyHandler();
    CUINotifyHandler(const CUINotifyHandler& other) = default;
    CUINotifyHandler& operator=(const CUINotifyHandler& other) = default;

    virtual void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnRButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnRButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnRButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnMButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnMButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnMButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnMouseMove(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam);
    virtual void OnDragEnter(CWnd* window, UINT flags, const CPoint& point);
    virtual void OnDrag(CWnd* window, UINT flags, const CPoint& point);
    virtual void OnDragLeave(CWnd* window, UINT flags, const CPoint& point);
    virtual void OnKeyDown(CWnd* window, UINT message, UINT flags, LPARAM lParam);

    CPoint m_ptDown;        // client point of the last press
    CPoint m_ptLast;        // client point of the last move or release seen
    POINT m_ptCursor;       // screen cursor at the last press or move
    int m_nReserved1;       // for the derived class
    int m_nReserved2;
    int m_nDragState;
};

} // namespace UXK
