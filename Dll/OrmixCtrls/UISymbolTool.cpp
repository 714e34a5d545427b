#include "UISymbolTool.h"

#include "UIToolInternal.h"

namespace UXK {

using namespace ToolInternal;

CUISymbolTool::CUISymbolTool(DrawShape kind)
    : CUIDownTool(kind)
{
}

void CUISymbolTool::Relay(CUICanvas* canvas, UINT message, UINT flags, const CPoint& point)
{
    CUIObject* front = FrontSelected(canvas);
    if (front == nullptr)
        return;
    const LPARAM position = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    front->RelayEvent(canvas, message, flags, position);
}

void CUISymbolTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    Relay(canvas, WM_LBUTTONDOWN, flags, point);
}

void CUISymbolTool::OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (FrontSelected(canvas) == nullptr)
        return;
    Relay(canvas, WM_LBUTTONUP, flags, point);
    ::ReleaseCapture();
    ArrowCursor();
}

void CUISymbolTool::OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    Relay(canvas, WM_MOUSEMOVE, flags, point);
}

void CUISymbolTool::OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    Relay(canvas, WM_LBUTTONDBLCLK, flags, point);
}

void CUISymbolTool::OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    Relay(canvas, WM_RBUTTONDOWN, flags, point);
}

} // namespace UXK
