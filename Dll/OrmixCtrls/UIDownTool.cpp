#include "UIDownTool.h"

#include "UIToolInternal.h"

using namespace Gdiplus;

namespace UXK {

CUIDownTool::CUIDownTool(DrawShape kind)
    : CUIToolBase(kind)
{
}

void CUIDownTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (canvas == nullptr)
        return;
    CUIToolBase::OnLButtonDown(canvas, flags, point);
    CUIObject* object = CreateUIObject(RectF(static_cast<REAL>(run_down.x), static_cast<REAL>(run_down.y), 0.0f, 0.0f),
                                       run_drawshape);
    if (object == nullptr)
        return;
    if (object->IsEmptyArea()) {
        object->Release();
        return;
    }
    canvas->Select(object, 0);
    canvas->InvalidateObject(object);
    run_drawshape = DrawShape::Select;
}

void CUIDownTool::OnRButtonDown(CUICanvas*, UINT, const CPoint&)
{
    run_drawshape = DrawShape::Select;
}

} // namespace UXK
