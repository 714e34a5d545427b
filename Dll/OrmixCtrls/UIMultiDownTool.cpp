#include "UIMultiDownTool.h"

#include "UIGeometry.h"
#include "UIObjectPoly.h"
#include "UISelectTool.h"
#include "UIToolInternal.h"

using namespace Gdiplus;

namespace UXK {

using namespace ToolInternal;

CUIMultiDownTool::CUIMultiDownTool(DrawShape kind)
    : CUIToolBase(kind)
{
}

void CUIMultiDownTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    const CPoint previous = run_down;
    CUIToolBase::OnLButtonDown(canvas, flags, point);
    CPoint p = run_down;
    CUIDocument* document = canvas->GetDocument();

    if (run_handle == -1) {
        // No line under construction: start one at the press point.
        RectF rect(static_cast<REAL>(p.x), static_cast<REAL>(p.y), 0.0f, 0.0f);
        CUIObject* object = CreateUIObject(rect, run_drawshape);
        if (object == nullptr)
            return;
        object->Init(run_drawshape, rect);
        document->AppendObject(object, nullptr);
        // Named as every new object is, so that it never takes the name of
        // one already on the canvas (drawn, pasted or read from a file).
        document->SetShapeName(object);
        if (CUIObjectPoly* poly = dynamic_cast<CUIObjectPoly*>(object)) {
            PointF first = PointGdiFromAtl(p);
            poly->AddPoint(first);
        }
        canvas->Select(object, 0);
        canvas->InvalidateObject(object);
        run_handle = 1;
    } else {
        if (flags & MK_CONTROL)
            MoveControl(previous, p);
        CUIObject* front = FrontSelected(canvas);
        if (front != nullptr) {
            CUIObjectPoly* poly = dynamic_cast<CUIObjectPoly*>(front);
            PointF next = PointGdiFromAtl(p);
            if (poly != nullptr && poly->LastPoint(next, front->m_bMovable ? 0 : 1)) {
                // The object has all its points: this press ends it.
                OnLButtonDblClk(canvas, flags, point);
            } else {
                if (poly != nullptr)
                    poly->AddPoint(next);
                ++run_handle;
            }
            canvas->InvalidateObject(front);
        }
    }

    run_down = p;
    run_last = p;
    if (CUISelectTool* select = CUISelectTool::Primary())
        select->m_nState = CUISelectTool::StateHandle;
}

void CUIMultiDownTool::OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas) || !HasCapture(canvas))
        return;
    if (CUISelectTool* select = CUISelectTool::Primary())
        select->OnMouseMove(canvas, flags, point);
}

void CUIMultiDownTool::OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas) || run_handle != 1)
        return;
    CPoint p = point;
    canvas->ClientToDoc(p);
    const bool nearPress = p.x >= run_down.x - 5 && p.x < run_down.x + 5
        && p.y >= run_down.y - 5 && p.y < run_down.y + 5;
    if (nearPress)
        return;
    // A drag away from the first point places the second point here.
    ::ReleaseCapture();
    ArrowCursor();
    OnLButtonDown(canvas, flags, point);
}

void CUIMultiDownTool::OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    ::ReleaseCapture();
    ArrowCursor();
    CPoint p = point;
    canvas->ClientToDoc(p);
    if (flags & MK_CONTROL)
        MoveControl(run_down, p);
    CUIObject* front = FrontSelected(canvas);
    if (front != nullptr) {
        if (CUIObjectPoly* poly = dynamic_cast<CUIObjectPoly*>(front)) {
            PointF last = PointGdiFromAtl(p);
            // Where the loose end was is repainted without it: a finished
            // object has none.
            canvas->InvalidateObject(front);
            if (!poly->LastPoint(last, 0))
                poly->AddPoint(last);
            poly->m_ptFloating = PointF(0.0f, 0.0f);
            canvas->InvalidateObject(front);
        }
    }
    run_handle = -1;
    run_drawshape = DrawShape::Select;
}

} // namespace UXK
