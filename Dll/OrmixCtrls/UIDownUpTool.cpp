#include "UIDownUpTool.h"

#include "UIObjectList.h"
#include "UISelectTool.h"
#include "UIToolInternal.h"

using namespace Gdiplus;

namespace UXK {

using namespace ToolInternal;

CUIDownUpTool::CUIDownUpTool(DrawShape kind)
    : CUIToolBase(kind)
{
}

void CUIDownUpTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDown(canvas, flags, point);

    CUIObject* object = CreateUIObject(RectF(static_cast<REAL>(run_down.x), static_cast<REAL>(run_down.y), 0.0f, 0.0f),
                                       run_drawshape);
    if (object == nullptr)
        return;
    CUIDocument* document = canvas->GetDocument();
    document->AppendObject(object, canvas);
    // A group made here has no other owner than the document.
    if (dynamic_cast<CUIObjectList*>(object) != nullptr)
        document->AdoptGroup(object);
    document->SetShapeName(object);
    object->SetText(object->GetShapeName());
    canvas->Select(object, 0);
    canvas->InvalidateObject(object);

    // The drag that follows pulls the new object's bottom-right handle.
    if (CUISelectTool* select = CUISelectTool::Primary())
        select->m_nState = CUISelectTool::StateHandle;
    run_handle = 2;
}

void CUIDownUpTool::OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas) || !HasCapture(canvas))
        return;
    if (CUISelectTool* select = CUISelectTool::Primary())
        select->OnMouseMove(canvas, flags, point);
}

void CUIDownUpTool::OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUISelectTool* select = CUISelectTool::Primary();
    CUIObject* object = FrontSelected(canvas);
    if (object == nullptr) {
        // Nothing to finish; the press's capture must not outlive the gesture.
        if (HasCapture(canvas))
            CUIToolBase::OnLButtonUp(canvas, flags, point);
        return;
    }

    // The release point in client coordinates equals document coordinates
    // on screen, where one document unit is one pixel.
    const bool nearPress = point.x >= run_down.x - 3 && point.x < run_down.x + 3
        && point.y >= run_down.y - 3 && point.y < run_down.y + 3;
    if (nearPress) {
        // A click without a drag: the new object is abandoned.
        CUIDocument* document = canvas->GetDocument();
        document->RemoveObject(object, 0);
        canvas->Deselect(object);
        document->RemoveObject(object, 1);
        run_drawshape = DrawShape::Select;
        if (select != nullptr)
            select->m_nState = CUISelectTool::StateNone;
        ::ReleaseCapture();
        ArrowCursor();
        return;
    }
    if (select != nullptr)
        select->OnLButtonUp(canvas, flags, point);
}

void CUIDownUpTool::OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDblClk(canvas, flags, point);
}

} // namespace UXK
