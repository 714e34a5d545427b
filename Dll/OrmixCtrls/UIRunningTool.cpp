#include "UIRunningTool.h"

namespace UXK {

CUIRunningTool::CUIRunningTool(DrawShape kind)
    : CUIToolBase(kind)
{
}

void CUIRunningTool::OnLButtonDown(CUICanvas*, UINT, const CPoint&)
{
}

void CUIRunningTool::OnLButtonUp(CUICanvas*, UINT, const CPoint&)
{
}

void CUIRunningTool::OnMouseMove(CUICanvas*, UINT, const CPoint&)
{
}

void CUIRunningTool::OnLButtonDblClk(CUICanvas*, UINT, const CPoint&)
{
}

void CUIRunningTool::OnRButtonDown(CUICanvas*, UINT, const CPoint&)
{
}

} // namespace UXK
