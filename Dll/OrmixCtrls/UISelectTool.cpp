#include "UISelectTool.h"

#include "UIGeometry.h"
#include "UIToolInternal.h"

using namespace Gdiplus;

namespace UXK {

using namespace ToolInternal;

CUISelectTool::CUISelectTool()
    : CUIToolBase(DrawShape::Select), m_nState(StateNone)
{
}

CUISelectTool::CUISelectTool(const CUISelectTool& other)
    : CUIToolBase(other), m_nState(other.m_nState)
{
}

CUISelectTool& CUISelectTool::operator=(const CUISelectTool& other)
{
    CUIToolBase::operator=(other);
    m_nState = other.m_nState;
    return *this;
}

CUISelectTool* CUISelectTool::Primary()
{
    return dynamic_cast<CUISelectTool*>(FindTool(DrawShape::Select));
}

void CUISelectTool::ConstrainHandle(CUIObject* object, UINT flags, CPoint& point)
{
    if (object == nullptr)
        return;
    if (flags & MK_CONTROL) {
        const int anchor = run_handle == 1 ? 2 : run_handle - 1;
        PointF anchorPoint = object->GetHandlePoint(anchor);
        MoveControl(PointAtlFromGdi(anchorPoint), point);
        return;
    }
    RectF allowed;
    if (object->ControlHandle(run_handle, allowed))
        MoveControl(RectAtlFromGdi(allowed), point);
}

void CUISelectTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDown(canvas, flags, point);
    m_nState = StateNone;
    run_handle = -1;

    // Only the single selected object is moved or resized by a press on it.
    if (canvas->m_selection.size() == 1) {
        CUIObject* object = canvas->m_selection.front();
        PointF down = PointGdiFromAtl(run_down);
        run_handle = object->HitTest(down, 1);
        const int count = object->GetHandleCount();
        if (run_handle >= 0 && run_handle < count - 1) {
            m_nState = StateHandle;
            PointF handlePoint = object->GetHandlePoint(run_handle);
            run_down = PointAtlFromGdi(handlePoint);
            run_last = run_down;
            ::SetCursor(object->GetHandleCursor(run_handle));
            return;
        }
        if (run_handle == count - 1) {
            m_nState = StateMove;
            return;
        }
    }

    CUIObject* hit = canvas->GetDocument()->ObjectAt(run_down);
    if (hit != nullptr && !canvas->IsSelected(hit)) {
        canvas->Select(hit, (flags & MK_SHIFT) ? 1 : 0);
        m_nState = StateNone;
        run_handle = hit->GetHandleCount() - 1;
    } else if (hit != nullptr) {
        if (flags & MK_SHIFT)
            canvas->Deselect(hit);
        else
            run_handle = hit->GetHandleCount() - 1;
        m_nState = StateNone;
    } else {
        m_nState = StateBand;
        if (!canvas->m_selection.empty())
            canvas->Select(nullptr, 0);
    }
}

void CUISelectTool::OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CPoint p = point;
    canvas->ClientToDoc(p);

    if (!HasCapture(canvas)) {
        // Hovering: the cursor shows what a press on the selected object does.
        if (canvas->m_selection.size() == 1 && run_drawshape == DrawShape::Select) {
            CUIObject* object = canvas->m_selection.front();
            PointF hover = PointGdiFromAtl(p);
            run_handle = object->HitTest(hover, 1);
            if (run_handle >= 0 && run_handle < object->GetHandleCount())
                ::SetCursor(object->GetHandleCursor(run_handle));
        } else {
            run_handle = -1;
        }
        return;
    }

    switch (m_nState) {
    case StateBand:
        if (run_last != run_down)
            FocusRect(canvas, run_down, run_last);
        FocusRect(canvas, run_down, p);
        run_last = p;
        return;
    case StateNone:
        run_last = p;
        return;
    case StateHandle: {
        CUIObject* front = FrontSelected(canvas);
        if (front == nullptr)
            return;
        if (front->m_bMovable)
            ConstrainHandle(front, flags, p);
        break;
    }
    case StateMove:
        break;
    default:
        return;
    }
    CPoint from = run_last - run_down;
    CPoint to = p - run_down;
    canvas->MoveTo(run_handle, from, to, 0);
    run_last = p;
}

void CUISelectTool::OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas) || !HasCapture(canvas))
        return;
    CPoint p = point;
    canvas->ClientToDoc(p);

    if (p != run_down) {
        bool finalMove = false;
        switch (m_nState) {
        case StateNone:
        case StateBand: {
            FocusRect(canvas, run_down, run_last);
            // The band as it was dragged, not normalised: a band dragged up
            // and to the left holds no corner of any object.
            CRect band(run_down.x, run_down.y, p.x, p.y);
            const int contained = (::GetKeyState(VK_LSHIFT) < 0) ? 1 : 0;
            canvas->SelectWithinRect(band, 0, contained);
            break;
        }
        case StateMove:
            finalMove = true;
            break;
        case StateHandle:
            if (!canvas->m_selection.empty()) {
                ConstrainHandle(canvas->m_selection.front(), flags, p);
                finalMove = true;
            }
            break;
        default:
            break;
        }
        if (finalMove) {
            CPoint from = run_last - run_down;
            CPoint to = p - run_down;
            canvas->MoveTo(run_handle, from, to, 1);
        }
    }

    ::ReleaseCapture();
    ArrowCursor();
    run_handle = -1;
    m_nState = StateNone;
}

void CUISelectTool::OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDblClk(canvas, flags, point);
}

} // namespace UXK
