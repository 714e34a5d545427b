// The select tool: a press selects, a drag on the single selected object
// moves its body or one of its handles, and a drag on empty canvas selects
// by rubber band.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUISelectTool : public CUIToolBase {
public:
    // Gesture states.
    enum State {
        StateNone = 0,      // nothing, or a plain click
        StateMove = 1,      // moving the body of the selected object
        StateHandle = 2,    // dragging a handle
        StateBand = 3,      // rubber band
    };

    // Registers a select tool (kind Select, state 0).
    CUISelectTool();
    CUISelectTool(const CUISelectTool& other);
    CUISelectTool& operator=(const CUISelectTool& other);

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;

    // The primary select tool (the first registered), which the drawing
    // tools hand their gestures to; null before any is registered.
    static CUISelectTool* Primary();

    int m_nState;

private:
    // Keeps a dragged handle where the object allows it: with Control held
    // on a line through the neighbouring handle, else inside the rectangle
    // the object's ControlHandle gives.
    static void ConstrainHandle(CUIObject* object, UINT flags, CPoint& point);
};

} // namespace UXK
