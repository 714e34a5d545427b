// Mix-in that runs the same drag gesture from the cursor's screen position
// and the asynchronous state of the left button.
#pragma once

#include "UITypes.h"

class CWnd;

namespace UXK {

class ORMIXCTRLS_API CUINotifyHandlerEx {
public:
    enum {
        DragNone = -1,      // no press seen yet
        DragPressed = 0,
        DragEntering = 1,
        DragDragging = 2,
        DragEnded = 3,
    };

    CUINotifyHandlerEx();
    CUINotifyHandlerEx(const CUINotifyHandlerEx& other) = default;
    CUINotifyHandlerEx& operator=(const CUINotifyHandlerEx& other) = default;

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

    POINT m_ptDown;         // screen cursor at the last press
    POINT m_ptLast;         // screen cursor at the last move or release
    int m_nIndex;           // what the derived class drags; -1 after every press and release
    int m_nReserved;
    int m_nDragState;
};

} // namespace UXK
